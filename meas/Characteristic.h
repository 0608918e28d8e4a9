#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The jitter characteristics the tester sends as space-separated tokens ("atm3", "atm4",
// "atm5"), and the table rows made from them. Token 0 is not a value and is never shown.
namespace Characteristic {

inline constexpr int JitterRows = 60;
inline constexpr int MaxPairRows = 65;

// Split at single spaces, empty pieces dropped; line breaks and the closing "OK" stay inside
// the tokens they touch.
QStringList tokens(const QString &text);

// A token read as a number; 0 (and ok false) when it is not one.
double numberOf(const QString &token, bool *ok = nullptr);

// One frequency/value pair from token 1 on. A last frequency without a value has hasValue false.
struct Pair
{
    QString frequencyToken;
    QString valueToken;
    bool hasValue = false;
    double frequency = 0; // 0 when the token is not a number
    double value = 0;
    bool valueIsNumber = false;
};
QList<Pair> pairs(const QStringList &tokens, int maxRows = MaxPairRows);

// Jitter values: tokens 1 to 60 with their number n.
struct JitterValue
{
    int n = 0;
    QString token;
    double value = 0;
    bool isNumber = false;
};
QList<JitterValue> jitterValues(const QStringList &tokens);

QStringList jitterHeaders();
QStringList mtjHeaders();
QStringList jtfHeaders();

// Table lines, every cell followed by ";".
QStringList jitterRowLines(const QList<JitterValue> &values);
QStringList mtjRowLines(const QList<Pair> &pairs);
QStringList jtfRowLines(const QList<Pair> &pairs);

// How the measured points lie against a mask: a point violates the G.823 mask when its
// tolerable jitter is below the limit, the G.736 masks when its gain is above the limit.
// Points without a numeric frequency above 0 and value are not judged.
struct Verdict
{
    int judged = 0;
    int violations = 0;
    bool passed() const { return judged > 0 && violations == 0; }
};
bool violatesG823(const Pair &pair);
bool violatesG736(const Pair &pair, bool jitterReduction);
bool judgeable(const Pair &pair);
Verdict mtjVerdict(const QList<Pair> &pairs);
Verdict jtfVerdict(const QList<Pair> &pairs, bool jitterReduction);

// One-line summaries for the chart.
QString mtjSummary(const QList<Pair> &pairs);
QString jtfSummary(const QList<Pair> &pairs);

} // namespace Characteristic
