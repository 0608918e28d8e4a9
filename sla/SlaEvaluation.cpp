/*
 * Turns part rows and the tester's percentages into verdicts. evaluate() first runs allocate()
 * over the judged rows, each looking its length up in a share table chosen by norm, network type
 * and the international flag, and it stops at the first row with no share. The summed shares then
 * give either three permanent ratio limits or operational S1/S2 bounds in seconds. The output of
 * judgedFigures() is compared with them through compare(), so values that are nearly equal in
 * binary count as equal. The verdict words come from translatable sources, so verdictOf() can read
 * them back in either language, while verdictName() and verdictNamed() give a stored form in no
 * language.
 */
#include "sla/SlaEvaluation.h"

#include "sla/ShareTables.h"

#include <QCoreApplication>

#include <cmath>

namespace SlaEvaluation {
namespace {

constexpr double EsObjective = 0.02;
constexpr double SesObjective = 0.001;
constexpr double EsrFactor = 0.04;
constexpr double SesrFactor = 0.001;
constexpr double StsAllowance = 1.01;
constexpr double RrsAllowance = 1.05;
constexpr uint RrsMinimumKm = 2500; // the RRS allowance counts only for longer parts

QString localized(const char *source)
{
    return QCoreApplication::translate("SLA", source);
}

QString num(double value)
{
    // Scientific notation with one decimal, so 0.0016 becomes 1.6e-03.
    return QString::number(value, 'e', 1);
}

// Fields joined by ";", ended by a line feed.
QString line(const QStringList &fields)
{
    return fields.join(u';') + u'\n';
}

// The words of a result: shown in the user's language, recognised in it and in English.
const char *const PassedWord = QT_TRANSLATE_NOOP("SLA", "Passed");
const char *const NotPassedWord = QT_TRANSLATE_NOOP("SLA", "Not passed");
const char *const ConditionalWord = QT_TRANSLATE_NOOP("SLA", "Passed conditionally");
const char *const TestPassedWord = QT_TRANSLATE_NOOP("SLA", "Test passed");
const char *const TestNotPassedWord = QT_TRANSLATE_NOOP("SLA", "Test not passed");
const char *const TestConditionalWord = QT_TRANSLATE_NOOP("SLA", "Test passed conditionally");

// Each verdict is listed twice, once as the per-figure word and once as the "Test" overall word,
// so verdictOf() maps both forms to the same verdict.
const std::pair<const char *, Verdict> VerdictWords[] = {
    {PassedWord, Verdict::Passed},           {TestPassedWord, Verdict::Passed},
    {ConditionalWord, Verdict::Conditional}, {TestConditionalWord, Verdict::Conditional},
    {NotPassedWord, Verdict::NotPassed},     {TestNotPassedWord, Verdict::NotPassed},
};

QString passed()
{
    return localized(PassedWord);
}
QString notPassed()
{
    return localized(NotPassedWord);
}
QString conditional()
{
    return localized(ConditionalWord);
}
QString testPassed()
{
    return localized(TestPassedWord);
}
QString testNotPassed()
{
    return localized(TestNotPassedWord);
}
QString testConditional()
{
    return localized(TestConditionalWord);
}
QString currentVals()
{
    return localized(QT_TRANSLATE_NOOP("SLA", "Current Vals"));
}
QString result()
{
    return localized(QT_TRANSLATE_NOOP("SLA", "Result"));
}
QString total()
{
    return localized(QT_TRANSLATE_NOOP("SLA", "Total:"));
}

// A figure read as a short decimal from the tester and a limit computed from the shares rarely
// meet exactly in binary: values within a billionth of each other are the same reading.
int compare(double value, double limit)
{
    // The tolerance scales with the larger magnitude: for a limit of 0.0016, values within 1.6e-12
    // of it compare equal. When both values are 0 the scale is 0, and only an exact 0 matches.
    const double scale = std::max(std::abs(value), std::abs(limit));
    if (std::abs(value - limit) <= scale * 1e-9)
        return 0;
    return value < limit ? -1 : 1;
}

struct Bounds
{
    double s1;
    double s2;
};

// Operational bounds in seconds: the expected count x with a margin of two standard deviations.
Bounds operationalBounds(double n, double objective, double k)
{
    // With 86400 s and a summed operational share of 0.03, n = 2592. For ES with k = 0.5, x = 2592
    // * 0.02 * 0.5 = 25.92 and d = 2 * 5.09 = 10.18, so S1 = 15.74 s and S2 = 36.10 s. S1 is
    // clamped at 0 when d exceeds x.
    const double x = n * objective * k;
    const double d = 2 * std::sqrt(x);
    return {std::max(0.0, x - d), x + d};
}

QString operationalVerdict(double v, const Bounds &b)
{
    // Later tests replace earlier ones: a figure equal to S2 ends as "Not passed".
    QString verdict;
    if (compare(v, b.s1) <= 0)
        verdict = passed();
    if (compare(v, b.s1) > 0 && compare(v, b.s2) < 0)
        verdict = conditional();
    if (compare(v, b.s2) >= 0)
        verdict = notPassed();
    return verdict;
}

} // namespace

Sla::Figures judgedFigures(int norm, double measurementSeconds, const Sla::Figures &percentages)
{
    // Divided first: a percentage that is a short decimal stays the nearest ratio to it.
    const auto judged = [&](double percent) {
        // For example, 0.16 %ES gives 0.0016 under the permanent norm, and 0.0016 * 86400 = 138.24
        // seconds over 24 hours under the operational one.
        return norm == Sla::Permanent ? percent / 100 : percent / 100 * measurementSeconds;
    };
    return {judged(percentages.es), judged(percentages.ses), judged(percentages.bbe)};
}

QString unitsNote(int norm, double measurementSeconds)
{
    if (norm == Sla::Permanent) {
        return localized(QT_TRANSLATE_NOOP("SLA", "Values and norms are ratios: the tester's %ES, "
                                                  "%SES and %BBE divided by 100."));
    }
    return QCoreApplication::translate("SLA", "Values, S1 and S2 are seconds with errors in the "
                                              "measurement time of %1 s: the tester's %ES and "
                                              "%SES divided by 100 and multiplied by %1.")
        .arg(measurementSeconds);
}

std::optional<Sla::PartAllocation> allocate(int norm, const Sla::PartRow &row)
{
    Sla::PartAllocation allocation;
    if (norm == Sla::Permanent) {
        // The permanent norm uses the PBN table only for a PBN part, and every other network type
        // uses the PIN table. The international flag is not read on this path.
        const auto table = row.networkType == Sla::Pbn ? ShareTables::permanentPbn()
                                                       : ShareTables::permanentPin();
        const auto share = ShareTables::lookup(table, row.length);
        if (!share)
            return std::nullopt;
        allocation.permanentShare = *share;
        allocation.sts = row.sts;
        // The RRS allowance counts only for parts strictly longer than 2500 km, so a part of
        // exactly 2500 km with RRS set does not get it.
        allocation.rrs = row.rrs && row.length > RrsMinimumKm;
        return allocation;
    }
    // Under the operational norm, the international flag takes precedence over the network type.
    const auto table = row.international             ? ShareTables::operationalInternational()
                       : row.networkType == Sla::Pbn ? ShareTables::operationalPbn()
                                                     : ShareTables::operationalPin();
    const auto share = ShareTables::lookup(table, row.length);
    if (!share)
        return std::nullopt;
    allocation.operationalShare = *share;
    return allocation;
}

Outcome evaluate(const Sla::Selections &selections, const QList<Sla::PartRow> &rows,
                 const Sla::Figures &percentages)
{
    Outcome outcome;
    const double k = Sla::checkTypeFactor(selections.checkType);
    const double t = Sla::measurementSeconds(selections.measTime);

    double a = 0;
    double b = 0;
    bool sts = false;
    bool rrs = false;
    // Rows past partCount are ignored. A partCount larger than the list is cut to the list size,
    // and a zero or negative one judges no rows, which leaves both share sums at 0.
    const int count = std::min<qsizetype>(selections.partCount, rows.size());
    for (int i = 0; i < count; ++i) {
        const auto allocation = allocate(selections.norm, rows.at(i));
        if (!allocation) {
            // Stops at the first row with no share. The outcome's text, judged figures, limits and
            // verdict then keep their defaults.
            outcome.failedRow = i;
            return outcome;
        }
        // allocate() sets only the share of the chosen norm, so a collects operational shares and
        // b permanent ones. The STS and RRS flags hold if any judged part sets them.
        a += allocation->operationalShare;
        b += allocation->permanentShare;
        sts = sts || allocation->sts;
        rrs = rrs || allocation->rrs;
    }

    outcome.judged = judgedFigures(selections.norm, t, percentages);
    outcome.units = unitsNote(selections.norm, t);
    const Sla::Figures &f = outcome.judged;
    Limits &l = outcome.limits;
    if (selections.norm == Sla::Permanent) {
        // The permanent limits scale with the summed share b. With b = 0.04, the ESR norm is
        // 0.0016, the SESR norm is 0.00004 (0.0000404 with STS, then times 1.05 again with RRS),
        // and the BBER norm is 0.000012.
        l.esrNorm = EsrFactor * b;
        l.sesrNorm = SesrFactor * b;
        l.bberNorm = 1e-4 * b * 3; // in this order: a folded 3e-4 rounds differently
        if (sts)
            l.sesrNorm *= StsAllowance;
        if (rrs)
            l.sesrNorm *= RrsAllowance;
        // A figure equal to its norm, within the tolerance of compare(), passes; the overall test
        // passes only when all three figures pass.
        const bool esPassed = compare(f.es, l.esrNorm) <= 0;
        const bool sesPassed = compare(f.ses, l.sesrNorm) <= 0;
        const bool bbePassed = compare(f.bbe, l.bberNorm) <= 0;
        const QString esVerdict = esPassed ? passed() : notPassed();
        const QString sesVerdict = sesPassed ? passed() : notPassed();
        const QString bbeVerdict = bbePassed ? passed() : notPassed();
        const bool all = esPassed && sesPassed && bbePassed;
        const QString overall = all ? testPassed() : testNotPassed();
        outcome.verdict = all ? Verdict::Passed : Verdict::NotPassed;
        const QString norm = localized(QT_TRANSLATE_NOOP("SLA", "Norm"));
        outcome.text = line({QString(), currentVals(), norm, result()});
        outcome.text += line({QStringLiteral("ESR:"), num(f.es), num(l.esrNorm), esVerdict});
        outcome.text += line({QStringLiteral("SESR:"), num(f.ses), num(l.sesrNorm), sesVerdict});
        outcome.text += line({QStringLiteral("BBER:"), num(f.bbe), num(l.bberNorm), bbeVerdict});
        outcome.text += line({total(), QString(), QString(), overall});
        return outcome;
    }

    // n is the measurement time weighted by the summed operational share. BBE is not judged under
    // this norm.
    const double n = t * a;
    const Bounds esBounds = operationalBounds(n, EsObjective, k);
    const Bounds sesBounds = operationalBounds(n, SesObjective, k);
    l.s1Es = esBounds.s1;
    l.s2Es = esBounds.s2;
    l.s1Ses = sesBounds.s1;
    l.s2Ses = sesBounds.s2;
    QString overall;
    // The check passes when both figures are at or below S1 and fails when either is above S2; any
    // other case is conditional.
    if (compare(f.es, esBounds.s1) <= 0 && compare(f.ses, sesBounds.s1) <= 0) {
        overall = testPassed();
        outcome.verdict = Verdict::Passed;
    } else if (compare(f.es, esBounds.s2) > 0 || compare(f.ses, sesBounds.s2) > 0) {
        overall = testNotPassed();
        outcome.verdict = Verdict::NotPassed;
    } else {
        overall = testConditional();
        outcome.verdict = Verdict::Conditional;
    }
    outcome.text
        = line({QString(), currentVals(), QStringLiteral("S1"), QStringLiteral("S2"), result()});
    outcome.text += line({QStringLiteral("ESR:"), num(f.es), num(esBounds.s1), num(esBounds.s2),
                          operationalVerdict(f.es, esBounds)});
    outcome.text += line({QStringLiteral("SESR:"), num(f.ses), num(sesBounds.s1), num(sesBounds.s2),
                          operationalVerdict(f.ses, sesBounds)});
    // The operational text has no line feed after its last line.
    outcome.text += line({total(), QString(), QString(), QString(), overall}).chopped(1);
    return outcome;
}

Verdict verdictOf(const QString &word)
{
    // The program's own English words are known in every language, so a check stored in English
    // keeps its colours in a report made in Russian.
    for (const auto &[source, verdict] : VerdictWords) {
        if (word == localized(source) || word == QLatin1String(source))
            return verdict;
    }
    return Verdict::None;
}

namespace {
const std::pair<Verdict, const char *> VerdictNames[] = {
    {Verdict::Passed, "passed"},
    {Verdict::Conditional, "conditional"},
    {Verdict::NotPassed, "not passed"},
};
} // namespace

QString verdictName(Verdict verdict)
{
    for (const auto &[v, name] : VerdictNames) {
        // None has no entry, so it falls through to an empty string. verdictNamed() reverses this
        // mapping and gives None for an empty or unknown name.
        if (v == verdict)
            return QString::fromLatin1(name);
    }
    return {};
}

Verdict verdictNamed(const QString &name)
{
    for (const auto &[v, stored] : VerdictNames) {
        if (name == QLatin1String(stored))
            return v;
    }
    return Verdict::None;
}

QString overallWords(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Passed:
        return testPassed();
    case Verdict::Conditional:
        return testConditional();
    case Verdict::NotPassed:
        return testNotPassed();
    case Verdict::None:
        break;
    }
    return {};
}

} // namespace SlaEvaluation

namespace Sla {

double measurementSeconds(int measTimeIndex)
{
    static constexpr double Seconds[] = {900, 3600, 7200, 86400};
    // Indices 0 to 3 give 15 minutes, 1 hour, 2 hours and 24 hours in seconds. Any other index
    // gives 0, which makes every operational bound 0.
    return measTimeIndex >= 0 && measTimeIndex < 4 ? Seconds[measTimeIndex] : 0;
}

double checkTypeFactor(int checkTypeIndex)
{
    // "After repair" takes 0.75 rather than 0, which would make every bound 0.
    static constexpr double Factors[] = {0.5, 0.75, 0.5};
    // An index outside 0 to 2 falls back to 0.5.
    return checkTypeIndex >= 0 && checkTypeIndex < 3 ? Factors[checkTypeIndex] : 0.5;
}

} // namespace Sla
