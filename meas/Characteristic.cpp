/*
 * Turns the tester's space-separated characteristic reply into tokens, then into numbered jitter
 * values or frequency/value pairs, then into table lines whose cells each end in ";" and carry the
 * mask limits from JitterLimits. It also counts how the pairs lie against the G.823 and G.736
 * masks for the chart summaries. Token 0 is always skipped because every reader starts at index 1.
 * numberOf is the one place a token becomes a number, and judgeable is the one filter both
 * verdicts use.
 */
#include "meas/Characteristic.h"

#include "limits/JitterLimits.h"

#include <QCoreApplication>

#include <cmath>

namespace Characteristic {

QStringList tokens(const QString &text)
{
    // Only the space separates tokens, so "10  0.5" gives two tokens, while "0.5\nOK" stays one
    // token that is not a number.
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

double numberOf(const QString &token, bool *ok)
{
    bool converted = false;
    const double value = token.toDouble(&converted); // C locale: "." whatever the user's
    // "nan" and "inf" are no measured values; their limits are those of 0 Hz either way.
    converted = converted && std::isfinite(value);
    if (ok)
        *ok = converted;
    // A rejected token, including "nan" or "inf", yields 0, so its row is computed as if it were
    // at 0 Hz.
    return converted ? value : 0;
}

QList<Pair> pairs(const QStringList &tokens, int maxRows)
{
    QList<Pair> result;
    // Pairs start at token 1 and step by two, stopping after maxRows rows. Example: "X 10 0.5 20"
    // gives the pair (10, 0.5) and then 20 alone.
    for (qsizetype i = 1; i < tokens.size() && result.size() < maxRows; i += 2) {
        Pair p;
        p.frequencyToken = tokens[i];
        p.frequency = numberOf(p.frequencyToken);
        // In that example i is 3 and tokens.size() is 4, so the frequency 20 keeps hasValue false
        // and an empty valueToken.
        if (i + 1 < tokens.size()) {
            p.hasValue = true;
            p.valueToken = tokens[i + 1];
            p.value = numberOf(p.valueToken, &p.valueIsNumber);
        }
        result.append(p);
    }
    return result;
}

QList<JitterValue> jitterValues(const QStringList &tokens)
{
    QList<JitterValue> result;
    // n is both the token index and the row number, so the rows run from 1 to at most JitterRows,
    // or fewer when the reply is shorter.
    for (int n = 1; n <= JitterRows && n < tokens.size(); ++n) {
        JitterValue v;
        v.n = n;
        v.token = tokens[n];
        v.value = numberOf(v.token, &v.isNumber);
        result.append(v);
    }
    return result;
}

QStringList jitterHeaders()
{
    return {QStringLiteral("N"), QStringLiteral("Jitter, UI")};
}

QStringList mtjHeaders()
{
    return {QStringLiteral("Frequency, Hz"), QStringLiteral("Tolerable jitter, UI"),
            QStringLiteral("G.823 lower limit, UI")};
}

QStringList jtfHeaders()
{
    return {QStringLiteral("Frequency, Hz"), QStringLiteral("Transfer Function, dB"),
            QStringLiteral("G.736, jitter reduction, dB"),
            QStringLiteral("G.736, no jitter reduction, dB")};
}

QStringList jitterRowLines(const QList<JitterValue> &values)
{
    QStringList lines;
    for (const JitterValue &v : values)
        lines << QString::number(v.n) + QLatin1Char(';') + v.token + QLatin1Char(';');
    return lines;
}

// The value cell may be empty for a last frequency without a value; the table then stops the
// row at that empty field and shows only the frequency.
QStringList mtjRowLines(const QList<Pair> &pairs)
{
    QStringList lines;
    for (const Pair &p : pairs) {
        // The limit cell comes from frequency alone, so a row without a value, or with a
        // non-numeric frequency (0), still gets a limit.
        lines << p.frequencyToken + QLatin1Char(';') + p.valueToken + QLatin1Char(';')
                     + JitterLimits::limitText(JitterLimits::g823Limit(p.frequency))
                     + QLatin1Char(';');
    }
    return lines;
}

QStringList jtfRowLines(const QList<Pair> &pairs)
{
    QStringList lines;
    for (const Pair &p : pairs) {
        lines << p.frequencyToken + QLatin1Char(';') + p.valueToken + QLatin1Char(';')
                     + JitterLimits::limitText(JitterLimits::g736Limit(p.frequency, true))
                     + QLatin1Char(';')
                     + JitterLimits::limitText(JitterLimits::g736Limit(p.frequency, false))
                     + QLatin1Char(';');
    }
    return lines;
}

bool judgeable(const Pair &pair)
{
    // frequency > 0 also rules out a frequency token that did not parse, because numberOf turned
    // it into 0.
    return pair.hasValue && pair.valueIsNumber && pair.frequency > 0;
}

bool violatesG823(const Pair &pair)
{
    // A value exactly equal to the limit passes.
    return judgeable(pair) && pair.value < JitterLimits::g823Limit(pair.frequency);
}

bool violatesG736(const Pair &pair, bool jitterReduction)
{
    // As with G.823, a value equal to the limit is not a violation; only a strictly higher gain
    // counts.
    return judgeable(pair) && pair.value > JitterLimits::g736Limit(pair.frequency, jitterReduction);
}

Verdict mtjVerdict(const QList<Pair> &pairs)
{
    Verdict v;
    for (const Pair &p : pairs) {
        if (!judgeable(p))
            continue;
        // judged counts only the points that were checked, so Verdict::passed stays false when no
        // point was judgeable.
        ++v.judged;
        if (violatesG823(p))
            ++v.violations;
    }
    return v;
}

Verdict jtfVerdict(const QList<Pair> &pairs, bool jitterReduction)
{
    Verdict v;
    for (const Pair &p : pairs) {
        if (!judgeable(p))
            continue;
        ++v.judged;
        if (violatesG736(p, jitterReduction))
            ++v.violations;
    }
    return v;
}

namespace {

QString verdictText(const Verdict &v)
{
    // With zero judged points the text says so instead of reporting a PASS over nothing.
    if (v.judged == 0)
        return QCoreApplication::translate("Meas", "no points to judge");
    if (v.passed())
        return QCoreApplication::translate("Meas", "PASS (%1 points)").arg(v.judged);
    return QCoreApplication::translate("Meas", "FAIL (%1 of %2 points outside)")
        .arg(v.violations)
        .arg(v.judged);
}

} // namespace

QString mtjSummary(const QList<Pair> &pairs)
{
    return QCoreApplication::translate("Meas", "MTJ against the G.823 mask: %1")
        .arg(verdictText(mtjVerdict(pairs)));
}

QString jtfSummary(const QList<Pair> &pairs)
{
    // Each G.736 variant gets its own verdict over the same pairs, so one can pass while the other
    // fails.
    return QCoreApplication::translate("Meas", "JTF against G.736 with jitter reduction: %1; "
                                               "without jitter reduction: %2")
        .arg(verdictText(jtfVerdict(pairs, true)), verdictText(jtfVerdict(pairs, false)));
}

} // namespace Characteristic
