#pragma once

#include "sla/SlaTypes.h"

#include <QList>
#include <QString>

#include <optional>

// Judges the tester's G.821 figures against the objectives allocated to the parts of a network.
// Pure rules: the SLA page reads the rows and figures, this turns them into the result text
// (lines of ";"-separated fields, the first line the column headings).
namespace SlaEvaluation {

// The share of one part under a norm; empty when the part is longer than its table allows.
std::optional<Sla::PartAllocation> allocate(int norm, const Sla::PartRow &row);

struct Limits
{
    double esrNorm = 0; // permanent norm
    double sesrNorm = 0;
    double bberNorm = 0;
    double s1Es = 0; // operational norm, in seconds
    double s2Es = 0;
    double s1Ses = 0;
    double s2Ses = 0;
};

enum class Verdict { None, Passed, Conditional, NotPassed };

struct Outcome
{
    QString text;       // empty when there is no result
    int failedRow = -1; // the first part whose length is beyond its share table
    Limits limits;
    // The tester's percentages in the unit they are judged in: ratios under the permanent norm,
    // counts of seconds in the measurement time under the operational one.
    Sla::Figures judged;
    QString units;                   // one sentence naming those units, shown under the result
    Verdict verdict = Verdict::None; // the overall one ("Total:"); None without a result
};

// The tester reports %ES, %SES and %BBE as percentages of the measurement time; the norms are
// ratios (permanent) or counts of seconds (operational, over measurementSeconds).
Sla::Figures judgedFigures(int norm, double measurementSeconds, const Sla::Figures &percentages);
// The sentence under a result that names its units.
QString unitsNote(int norm, double measurementSeconds);

// Only the first selections.partCount rows are used.
Outcome evaluate(const Sla::Selections &selections, const QList<Sla::PartRow> &rows,
                 const Sla::Figures &figures);

// Recognises the (translated) verdict and overall words of a result text.
Verdict verdictOf(const QString &word);
// A verdict as it is stored, in no language: "passed", "conditional", "not passed"; "" for None.
QString verdictName(Verdict verdict);
// The verdict a stored name stands for; None for any other text.
Verdict verdictNamed(const QString &name);
// The overall words of a verdict in the user's language ("Test passed", ...); "" for None.
QString overallWords(Verdict verdict);

} // namespace SlaEvaluation
