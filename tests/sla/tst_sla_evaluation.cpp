// Share tables, part allocation and the judgement of the G.821 figures under both norms.
#include "sla/ShareTables.h"
#include "sla/SlaCheck.h"
#include "sla/SlaEvaluation.h"

#include <QTest>

#include <cmath>

using Sla::PartRow;

// Registers these types with Qt's meta-type system so they can serve as QTest data columns and be
// read with QFETCH.
Q_DECLARE_METATYPE(std::span<const ShareTables::Step>)
Q_DECLARE_METATYPE(Sla::PartRow)
Q_DECLARE_METATYPE(Sla::Figures)

namespace {

// Length is the second argument here but the last field of PartRow. The brace order below must
// follow PartRow's fields: type, international, rrs, sts, length.
PartRow part(int type, uint length, bool international = false, bool rrs = false, bool sts = false)
{
    return PartRow{type, international, rrs, sts, length};
}

// Likewise, partCount is the second argument but the last field of Sla::Selections, whose fields
// run norm, checkType, measTime, partCount.
Sla::Selections selections(int norm, int partCount, int checkType = 0, int measTime = 0)
{
    return {norm, checkType, measTime, partCount};
}

// split keeps a trailing empty string when the text ends in a line feed, which lets tests see
// whether the last line was terminated.
QStringList lines(const QString &text)
{
    return text.split(u'\n');
}

} // namespace

class TestSlaEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void lookupTakesFirstStepAtOrAboveLength_data();
    void lookupTakesFirstStepAtOrAboveLength();
    void allocation_data();
    void allocation();
    void permanentExampleGivesLimitsAndPasses();
    void permanentAllowancesForStsAndLongRrs_data();
    void permanentAllowancesForStsAndLongRrs();
    void verdictsInTheUnitsTheyAreJudgedIn_data();
    void verdictsInTheUnitsTheyAreJudgedIn();
    void unitsNoteNamesTheUnitAndTime();
    void permanentBbeLimitTakenInRuleOrder_data();
    void permanentBbeLimitTakenInRuleOrder();
    void operational_data();
    void operational();
    void tooLongPartGivesNoResult();
    void checkGivesTableVerdictAndReport();
    void checkOfTooLongPartIsItsOutcome();
};

// Each row gives a length and the share of the first step whose bound is at or above it; -1 means
// lookup finds nothing. For permanent PBN, 2500 km sits on a bound and gets 0.04, while 2501 km
// moves to the next step, 0.08.
void TestSlaEvaluation::lookupTakesFirstStepAtOrAboveLength_data()
{
    QTest::addColumn<std::span<const ShareTables::Step>>("table");
    QTest::addColumn<uint>("length");
    QTest::addColumn<double>("share"); // -1: beyond the table

    QTest::newRow("PBN perm 0 km") << ShareTables::permanentPbn() << 0u << 0.004;
    QTest::newRow("PBN perm 2500 at bound") << ShareTables::permanentPbn() << 2500u << 0.04;
    QTest::newRow("PBN perm 2501 next step") << ShareTables::permanentPbn() << 2501u << 0.08;
    QTest::newRow("PBN perm 12500 last") << ShareTables::permanentPbn() << 12500u << 0.2;
    // 12500 km is the last bound of the permanent PBN table, so one km more is beyond it.
    QTest::newRow("PBN perm 12501 beyond") << ShareTables::permanentPbn() << 12501u << -1.0;
    // Shares do not grow with length in the permanent PIN table: 50 km gets 0.062 but 51 km only
    // 0.03.
    QTest::newRow("PIN perm 50 first") << ShareTables::permanentPin() << 50u << 0.062;
    QTest::newRow("PIN perm 51") << ShareTables::permanentPin() << 51u << 0.03;
    QTest::newRow("PIN perm 450") << ShareTables::permanentPin() << 450u << 0.063;
    QTest::newRow("PIN perm 600") << ShareTables::permanentPin() << 600u << 0.075;
    QTest::newRow("PIN perm 601") << ShareTables::permanentPin() << 601u << -1.0;
    QTest::newRow("PIN oper 50") << ShareTables::operationalPin() << 50u << 0.023;
    QTest::newRow("PIN oper 500") << ShareTables::operationalPin() << 500u << 0.063;
    QTest::newRow("PBN oper 2500") << ShareTables::operationalPbn() << 2500u << 0.05;
    // The international table reaches 30000 km, far past the PIN and PBN tables.
    QTest::newRow("intl 30000") << ShareTables::operationalInternational() << 30000u << 0.01;
    QTest::newRow("intl 30001") << ShareTables::operationalInternational() << 30001u << -1.0;
}

void TestSlaEvaluation::lookupTakesFirstStepAtOrAboveLength()
{
    QFETCH(std::span<const ShareTables::Step>, table);
    QFETCH(uint, length);
    QFETCH(double, share);
    // found is tested before it is dereferenced.
    const auto found = ShareTables::lookup(table, length);
    if (share < 0) {
        QVERIFY(!found);
    } else {
        QVERIFY(found);
        QCOMPARE(*found, share);
    }
}

void TestSlaEvaluation::allocation_data()
{
    QTest::addColumn<int>("norm");
    QTest::addColumn<PartRow>("row");
    // ok says whether allocate returns a value. share is read from the chosen norm's field only,
    // and sts and rrs are the marks the allocation keeps.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("share"); // of the chosen norm
    QTest::addColumn<bool>("sts");
    QTest::addColumn<bool>("rrs");

    using namespace Sla;
    // The permanent norm ignores the international flag, so PIN 601 km fails with or without it.
    QTest::newRow("perm PIN 601 fails")
        << int(Permanent) << part(Pin, 601) << false << 0.0 << false << false;
    QTest::newRow("perm PIN 601 intl still fails")
        << int(Permanent) << part(Pin, 601, true) << false << 0.0 << false << false;
    QTest::newRow("oper PIN 601 fails")
        << int(Operational) << part(Pin, 601) << false << 0.0 << false << false;
    // Under the operational norm an international part is looked up in the international table. So
    // PIN 601 km gets 0.03, and 30000 km still gets 0.01.
    QTest::newRow("oper PIN 601 intl")
        << int(Operational) << part(Pin, 601, true) << true << 0.03 << false << false;
    QTest::newRow("oper PIN 30000 intl")
        << int(Operational) << part(Pin, 30000, true) << true << 0.01 << false << false;
    QTest::newRow("perm intl ignored")
        << int(Permanent) << part(Pbn, 10000, true) << true << 0.16 << false << false;
    // The RRS mark counts only for parts longer than 2500 km: at 2500 km rrs stays false, and at
    // 2501 km it is set.
    QTest::newRow("perm RRS 2500 no effect")
        << int(Permanent) << part(Pbn, 2500, false, true) << true << 0.04 << false << false;
    QTest::newRow("perm RRS 2501 counts")
        << int(Permanent) << part(Pbn, 2501, false, true) << true << 0.08 << false << true;
    QTest::newRow("perm STS") << int(Permanent) << part(Pin, 100, false, false, true) << true
                              << 0.03 << true << false;
    // The operational norm keeps neither mark, even when both are set.
    QTest::newRow("oper marks unused")
        << int(Operational) << part(Pbn, 5000, false, true, true) << true << 0.08 << false << false;
    // 0 km is at or below the first bound and takes the first step.
    QTest::newRow("0 km first step")
        << int(Operational) << part(Pbn, 0) << true << 0.015 << false << false;
}

void TestSlaEvaluation::allocation()
{
    QFETCH(int, norm);
    QFETCH(PartRow, row);
    QFETCH(bool, ok);
    QFETCH(double, share);
    QFETCH(bool, sts);
    QFETCH(bool, rrs);
    const auto allocation = SlaEvaluation::allocate(norm, row);
    // bool(allocation) tells whether a share was found; its fields are read only when one was.
    QCOMPARE(bool(allocation), ok);
    if (!ok)
        return;
    QCOMPARE(norm == Sla::Permanent ? allocation->permanentShare : allocation->operationalShare,
             share);
    QCOMPARE(allocation->sts, sts);
    QCOMPARE(allocation->rrs, rrs);
}

// PBN 1000 km gives B = 0.016. The limits are 0.04·B = 6.4e-4 for ESR, 0.001·B = 1.6e-5 for SESR
// and 1e-4·B·3 = 4.8e-6 for BBER, and all-zero figures pass. failedRow -1 means no row was too
// long.
void TestSlaEvaluation::permanentExampleGivesLimitsAndPasses()
{
    const auto outcome
        = SlaEvaluation::evaluate(selections(Sla::Permanent, 1), {part(Sla::Pbn, 1000)}, {0, 0, 0});
    QCOMPARE(outcome.failedRow, -1);
    QCOMPARE(outcome.limits.esrNorm, 0.04 * 0.016);
    QCOMPARE(outcome.limits.sesrNorm, 0.001 * 0.016);
    QCOMPARE(outcome.limits.bberNorm, 1e-4 * 0.016 * 3);
    // The permanent text ends with a line feed, so splitting leaves an empty last element.
    QCOMPARE(lines(outcome.text),
             QStringList({";Current Vals;Norm;Result", "ESR:;0.0e+00;6.4e-04;Passed",
                          "SESR:;0.0e+00;1.6e-05;Passed", "BBER:;0.0e+00;4.8e-06;Passed",
                          "Total:;;;Test passed", ""}));
}

void TestSlaEvaluation::permanentAllowancesForStsAndLongRrs_data()
{
    QTest::addColumn<QList<PartRow>>("rows");
    QTest::addColumn<double>("sesrNorm");

    using namespace Sla;
    // Two PBN parts give B = 0.016 + 0.08 = 0.096. The STS part multiplies the SESR norm by 1.01,
    // and the RRS part over 2500 km multiplies it by 1.05.
    QTest::newRow("STS and RRS over 2500 km")
        << QList<PartRow>{part(Pbn, 1000, false, false, true), part(Pbn, 5000, false, true)}
        << 0.001 * 0.096 * 1.01 * 1.05;
    // At 2500 km the RRS mark does not count, so B = 0.016 + 0.04 = 0.056 gets only the STS
    // factor.
    QTest::newRow("RRS at 2500 km ignored")
        << QList<PartRow>{part(Pbn, 1000, false, false, true), part(Pbn, 2500, false, true)}
        << 0.001 * 0.056 * 1.01;
    // PBN 7500 km alone gives B = 0.12 with the RRS factor only.
    QTest::newRow("RRS alone") << QList<PartRow>{part(Pbn, 7500, false, true)}
                               << 0.001 * 0.12 * 1.05;
}

void TestSlaEvaluation::permanentAllowancesForStsAndLongRrs()
{
    QFETCH(QList<PartRow>, rows);
    QFETCH(double, sesrNorm);
    const auto outcome
        = SlaEvaluation::evaluate(selections(Sla::Permanent, int(rows.size())), rows, {0, 0, 0});
    // An absolute tolerance of 1e-15 is used, since evaluate may multiply the factors in another
    // order than here.
    QVERIFY(std::abs(outcome.limits.sesrNorm - sesrNorm) < 1e-15);
}

void TestSlaEvaluation::verdictsInTheUnitsTheyAreJudgedIn_data()
{
    // expected holds the result lines after the heading line, without the empty element left by a
    // closing line feed.
    QTest::addColumn<int>("norm");
    QTest::addColumn<int>("measTime");
    QTest::addColumn<QList<PartRow>>("rows");
    QTest::addColumn<Sla::Figures>("percentages"); // as the tester reports them
    QTest::addColumn<QStringList>("expected");     // the result lines after the headings

    using namespace Sla;
    // Operational, 15 min (900 s), "Bringing into servise": PIN 50 km + PIN 100 km, A = 0.053,
    // x(ES) = 0.477, S2(ES) = 1.86 s; x(SES) = 0.02385, S2(SES) = 0.333 s.
    const QList<PartRow> pin50And100{part(Pin, 50), part(Pin, 100)};
    // 1.0 % of 900 s is 9 s, and S2 = 0.477 + 2·√0.477 ≈ 1.86 s, so the row fails and with it the
    // total. S1 = 0.477 − 2·√0.477 is below 0 and is printed as 0.
    QTest::newRow("oper %ES 1.0 is 9 s, above S2")
        << int(Operational) << 0 << pin50And100 << Figures{1.0, 0, 0}
        << QStringList{"ESR:;9.0e+00;0.0e+00;1.9e+00;Not passed",
                       "SESR:;0.0e+00;0.0e+00;3.3e-01;Passed", "Total:;;;;Test not passed"};
    // 0.2 % of 900 s is 1.8 s, above S1 (0) but below S2 (1.86 s), so it is passed conditionally.
    QTest::newRow("oper %ES 0.2 is 1.8 s, between S1 and S2")
        << int(Operational) << 0 << pin50And100 << Figures{0.2, 0, 0}
        << QStringList{"ESR:;1.8e+00;0.0e+00;1.9e+00;Passed conditionally",
                       "SESR:;0.0e+00;0.0e+00;3.3e-01;Passed",
                       "Total:;;;;Test passed conditionally"};
    QTest::newRow("oper %SES 0.1 is 0.9 s, above S2")
        << int(Operational) << 0 << pin50And100 << Figures{0, 0.1, 0}
        << QStringList{"ESR:;0.0e+00;0.0e+00;1.9e+00;Passed",
                       "SESR:;9.0e-01;0.0e+00;3.3e-01;Not passed", "Total:;;;;Test not passed"};
    // measTime 3 is 24 h, or 86400 s. PBN 12500 km gives x(ES) = 146.88, S1 ≈ 122.6 s and S2 ≈
    // 171.1 s, and 0.1 % is 86.4 s, below S1. For SES, x = 7.344, S1 ≈ 1.92 s, and 0.001 % is
    // 0.864 s. With no BBER row, %BBE 50 changes nothing.
    QTest::newRow("oper 24 h: %ES and %SES below S1, BBE not judged")
        << int(Operational) << 3 << QList<PartRow>{part(Pbn, 12500)} << Figures{0.1, 0.001, 50}
        << QStringList{"ESR:;8.6e+01;1.2e+02;1.7e+02;Passed",
                       "SESR:;8.6e-01;1.9e+00;1.3e+01;Passed", "Total:;;;;Test passed"};

    // Permanent, PIN 50 km: B = 0.062, norms 2.48e-3 (ES), 6.2e-5 (SES), 1.86e-5 (BBE).
    const QList<PartRow> pin50{part(Pin, 50)};
    // Permanent figures are percentages divided by 100, so 0.1 % becomes 1.0e-03, below 2.48e-3.
    QTest::newRow("perm %ES 0.1 is 1.0e-03, below its norm")
        << int(Permanent) << 0 << pin50 << Figures{0.1, 0, 0}
        << QStringList{"ESR:;1.0e-03;2.5e-03;Passed", "SESR:;0.0e+00;6.2e-05;Passed",
                       "BBER:;0.0e+00;1.9e-05;Passed", "Total:;;;Test passed"};
    // The comparison is inclusive: figures exactly at their norms still pass.
    QTest::newRow("perm figures equal to their norms pass")
        << int(Permanent) << 0 << pin50 << Figures{0.248, 0.0062, 0.00186}
        << QStringList{"ESR:;2.5e-03;2.5e-03;Passed", "SESR:;6.2e-05;6.2e-05;Passed",
                       "BBER:;1.9e-05;1.9e-05;Passed", "Total:;;;Test passed"};
    // %SES 0.0063 gives 6.3e-5 against a norm of 6.2e-5, and one failing row fails the total.
    QTest::newRow("perm one step above a norm fails the test")
        << int(Permanent) << 0 << pin50 << Figures{0.248, 0.0063, 0.00186}
        << QStringList{"ESR:;2.5e-03;2.5e-03;Passed", "SESR:;6.3e-05;6.2e-05;Not passed",
                       "BBER:;1.9e-05;1.9e-05;Passed", "Total:;;;Test not passed"};
    QTest::newRow("perm %BBE 1.0 is 1.0e-02, far above")
        << int(Permanent) << 0 << pin50 << Figures{0, 0, 1.0}
        << QStringList{"ESR:;0.0e+00;2.5e-03;Passed", "SESR:;0.0e+00;6.2e-05;Passed",
                       "BBER:;1.0e-02;1.9e-05;Not passed", "Total:;;;Test not passed"};
}

void TestSlaEvaluation::verdictsInTheUnitsTheyAreJudgedIn()
{
    QFETCH(int, norm);
    QFETCH(int, measTime);
    QFETCH(QList<PartRow>, rows);
    QFETCH(Sla::Figures, percentages);
    QFETCH(QStringList, expected);
    const auto outcome = SlaEvaluation::evaluate(selections(norm, int(rows.size()), 0, measTime),
                                                 rows, percentages);
    QStringList text = lines(outcome.text);
    // The permanent text ends in a line feed and the operational one does not, so a trailing empty
    // element is dropped only when present.
    if (text.last().isEmpty())
        text.removeLast();
    // mid(1) skips the heading line, whose columns differ between the norms.
    QCOMPARE(text.mid(1), expected);
    QVERIFY(!outcome.units.isEmpty());
    // The overall verdict as a code says what its words say.
    QCOMPARE(outcome.verdict, SlaEvaluation::verdictOf(expected.last().section(u';', -1)));
}

void TestSlaEvaluation::unitsNoteNamesTheUnitAndTime()
{
    using namespace Sla;
    // An empty figures brace gives all zeros; only the units note is examined here.
    const auto permanent = SlaEvaluation::evaluate(selections(Permanent, 1), {part(Pin, 50)}, {});
    QVERIFY(permanent.units.contains(QStringLiteral("ratios")));
    // measTime 1 is 3600 s, as the note's text shows.
    const auto operational
        = SlaEvaluation::evaluate(selections(Operational, 1, 0, 1), {part(Pin, 50)}, {});
    QVERIFY(operational.units.contains(QStringLiteral("seconds")));
    QVERIFY(operational.units.contains(QStringLiteral("3600 s")));
}

void TestSlaEvaluation::permanentBbeLimitTakenInRuleOrder_data()
{
    QTest::addColumn<QList<PartRow>>("rows");
    QTest::addColumn<bool>("bbeAtLimit");
    // bbeAtLimit makes the tester's %BBE equal the limit. bberLine, when not empty, is the exact
    // BBER line expected.
    QTest::addColumn<QString>("bberLine");

    // 10^-4 x B first, then x 3: a folded 3e-4 x B lands one rounding step away for these.
    using namespace Sla;
    QTest::newRow("PIN 250 + PBN 7500 prints the rule's limit")
        << QList<PartRow>{part(Pin, 250), part(Pbn, 7500)} << false
        << QStringLiteral("BBER:;0.0e+00;5.2e-05;Passed");
    // This row checks only that a figure at the limit passes, not the printed line.
    QTest::newRow("PIN 600 + PBN 300, BBE at its limit passes")
        << QList<PartRow>{part(Pin, 600), part(Pbn, 300)} << true << QString();
}

void TestSlaEvaluation::permanentBbeLimitTakenInRuleOrder()
{
    QFETCH(QList<PartRow>, rows);
    QFETCH(bool, bbeAtLimit);
    QFETCH(QString, bberLine);
    double b = 0;
    // B is summed from allocate, the same shares evaluate uses. Every part here is within the
    // tables, so allocate returns a value.
    for (const PartRow &row : rows)
        b += SlaEvaluation::allocate(Sla::Permanent, row)->permanentShare;
    const double limit = 1e-4 * b * 3;
    const auto outcome = SlaEvaluation::evaluate(selections(Sla::Permanent, int(rows.size())), rows,
                                                 {0, 0, bbeAtLimit ? limit * 100 : 0});
    QCOMPARE(outcome.limits.bberNorm, limit);
    if (!bberLine.isEmpty())
        QCOMPARE(lines(outcome.text).at(3), bberLine);
    if (bbeAtLimit)
        QVERIFY(lines(outcome.text).at(3).endsWith(QStringLiteral(";Passed")));
}

void TestSlaEvaluation::operational_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("measTime");
    QTest::addColumn<QList<PartRow>>("rows");
    QTest::addColumn<double>("es");  // the tester's %ES
    QTest::addColumn<double>("ses"); // the tester's %SES
    // esSeconds is the ES figure turned into seconds. s1Es, s2Es and s2Ses are the limits evaluate
    // must produce, to within 1e-9.
    QTest::addColumn<double>("esSeconds");
    QTest::addColumn<double>("s1Es");
    QTest::addColumn<double>("s2Es");
    QTest::addColumn<double>("s2Ses");
    QTest::addColumn<QString>("esVerdict");
    QTest::addColumn<QString>("sesVerdict");
    QTest::addColumn<QString>("overall");

    using namespace Sla;
    const QList<PartRow> a005{part(Pbn, 2500)}; // A = 0.05
    // T = 900 s, k = 0.5: x(ES) = 0.45, x(SES) = 0.0225; 1 % of 900 s is 9 s.
    const double s2Es = 0.45 + 2 * std::sqrt(0.45);
    // S1 = 0.45 − 2·√0.45 is negative and is expected as 0. For SES, S2 is 0.0225 + 2·√0.0225 =
    // 0.3225.
    QTest::newRow("zero figures pass")
        << 0 << 0 << a005 << 0.0 << 0.0 << 0.0 << 0.0 << s2Es << 0.3225 << "Passed"
        << "Passed"
        << "Test passed";
    // 0.1 % of 900 s is 0.9 s, between S1 (0) and S2 ≈ 1.79 s.
    QTest::newRow("ES between S1 and S2")
        << 0 << 0 << a005 << 0.1 << 0.0 << 0.9 << 0.0 << s2Es << 0.3225 << "Passed conditionally"
        << "Passed"
        << "Test passed conditionally";
    // checkType 2 makes any nonzero figure conditional. %SES 0.001 is only 0.009 s, far below S2,
    // yet the SES row is passed conditionally.
    QTest::newRow("small totals: any figure conditional")
        << 2 << 0 << a005 << 0.0 << 0.001 << 0.0 << 0.0 << s2Es << 0.3225 << "Passed"
        << "Passed conditionally"
        << "Test passed conditionally";
    // 0.05 % of 900 s is 0.45 s, above the SES S2 of 0.3225.
    QTest::newRow("SES above S2 fails")
        << 0 << 0 << a005 << 0.0 << 0.05 << 0.0 << 0.0 << s2Es << 0.3225 << "Passed"
        << "Not passed"
        << "Test not passed";
    // Dividing S2 by 9 turns it back into a percent of 900 s, so the ES seconds equal S2 exactly.
    // That row is not passed, while the total is expected as passed conditionally.
    QTest::newRow("ES equal to S2: row fails, total conditional")
        << 0 << 0 << a005 << s2Es / 9 << 0.0 << s2Es << 0.0 << s2Es << 0.3225 << "Not passed"
        << "Passed"
        << "Test passed conditionally";
    // "After repair", k = 0.75: x(ES) = 0.675, x(SES) = 0.03375
    QTest::newRow("after repair k 0.75")
        << 1 << 0 << a005 << 0.0 << 0.0 << 0.0 << 0.0 << 0.675 + 2 * std::sqrt(0.675)
        << 0.03375 + 2 * std::sqrt(0.03375) << "Passed"
        << "Passed"
        << "Test passed";
    // 24 h over PBN 12500 km: x(ES) = 146.88, S1 well above 0; 1 % of 86400 s is 864 s.
    const double x = 86400 * 0.17 * 0.02 * 0.5;
    // For SES, xs = 86400·0.17·0.001·0.5 = 7.344 s.
    const double xs = 86400 * 0.17 * 0.001 * 0.5;
    // S1 = 146.88 − 2·√146.88 ≈ 122.64. The row's %ES of s1/864 puts the figure exactly on S1, and
    // a figure equal to S1 passes.
    const double s1 = x - 2 * std::sqrt(x);
    QTest::newRow("24 h long part, ES equal to S1 passes")
        << 0 << 3 << QList<PartRow>{part(Pbn, 12500)} << s1 / 864 << 0.001 << s1 << s1
        << x + 2 * std::sqrt(x) << xs + 2 * std::sqrt(xs) << "Passed"
        << "Passed"
        << "Test passed";
}

void TestSlaEvaluation::operational()
{
    QFETCH(int, checkType);
    QFETCH(int, measTime);
    QFETCH(QList<PartRow>, rows);
    QFETCH(double, es);
    QFETCH(double, ses);
    QFETCH(double, esSeconds);
    QFETCH(double, s1Es);
    QFETCH(double, s2Es);
    QFETCH(double, s2Ses);
    QFETCH(QString, esVerdict);
    QFETCH(QString, sesVerdict);
    QFETCH(QString, overall);

    const auto outcome = SlaEvaluation::evaluate(
        selections(Sla::Operational, int(rows.size()), checkType, measTime), rows, {es, ses, 7});
    QVERIFY(std::abs(outcome.limits.s1Es - s1Es) < 1e-9);
    QVERIFY(std::abs(outcome.limits.s2Es - s2Es) < 1e-9);
    QVERIFY(std::abs(outcome.limits.s2Ses - s2Ses) < 1e-9);
    const QStringList text = lines(outcome.text);
    // Heading, ESR, SESR and Total make four lines.
    QCOMPARE(text.size(), 4); // no line feed after the last line
    QCOMPARE(text.at(0), QStringLiteral(";Current Vals;S1;S2;Result"));
    // Rebuilds an expected row in the text's own format, exponent form with one decimal, so
    // computed limits can be compared as printed.
    const auto row = [](const QString &label, double v, double s1, double s2, const QString &w) {
        return label + u';' + QString::number(v, 'e', 1) + u';' + QString::number(s1, 'e', 1) + u';'
               + QString::number(s2, 'e', 1) + u';' + w;
    };
    QCOMPARE(text.at(1), row("ESR:", esSeconds, s1Es, s2Es, esVerdict));
    // Only the SESR verdict field is checked; its limits are covered by the checks above.
    QCOMPARE(text.at(2).section(u';', 4), sesVerdict);
    QCOMPARE(text.at(3), QStringLiteral("Total:;;;;") + overall);
}

void TestSlaEvaluation::tooLongPartGivesNoResult()
{
    using namespace Sla;
    // Row 1, PIN 601 km (not international), is beyond the tables under both norms, and row 0
    // fits. So row 1 is reported, though row 2 is also too long.
    const QList<PartRow> rows{part(Pbn, 100), part(Pin, 601), part(Pbn, 99999)};
    for (int norm : {int(Operational), int(Permanent)}) {
        const auto outcome = SlaEvaluation::evaluate(selections(norm, 3), rows, {0, 0, 0});
        QCOMPARE(outcome.failedRow, 1);
        QVERIFY(outcome.text.isEmpty());
    }
    // Rows beyond the part count are not looked at.
    QVERIFY(!SlaEvaluation::evaluate(selections(Permanent, 1), rows, {}).text.isEmpty());
}

void TestSlaEvaluation::checkGivesTableVerdictAndReport()
{
    SlaCheck::Input input;
    // Operational, two parts, check type 1 ("After repair" in the report) and measTime 0 (15 min).
    input.selections = selections(Sla::Operational, 2, 1, 0);
    // Lengths are text here, as typed into the parts table; run turns them into numbers.
    input.parts = {{Sla::Pbn, false, false, false, QStringLiteral("100")},
                   {Sla::Pin, true, false, true, QStringLiteral("50")}};
    // %ES 1.0 is 9 s of 900 s, above an S2 of 1.8 s, so the verdict is NotPassed.
    input.figures = {1.0, 0, 0};
    const SlaCheck::Result result = SlaCheck::run(input);
    QVERIFY(result.outcome.succeeded());
    QCOMPARE(result.evaluation.verdict, SlaEvaluation::Verdict::NotPassed);
    QCOMPARE(result.table.headers, (QStringList{"Current Vals", "S1", "S2", "Result"}));
    QCOMPARE(result.table.rows.size(), 3);
    QCOMPARE(result.table.rows.last().label, QStringLiteral("Total:"));
    // overallVerdict reads the verdict back from the table's Total row and must agree with the
    // evaluation.
    QCOMPARE(SlaCheck::overallVerdict(result.table), result.evaluation.verdict);

    // Type names are taken by index, so this list's order must match the Sla type values; Pbn
    // prints as "PBN" below.
    const QStringList types{"PIN", "PBN"};
    const SlaReportData data = SlaCheck::reportData(
        input, types, result.table, result.evaluation.units, result.evaluation.verdict, 4711,
        QDateTime(QDate(2026, 3, 1), QTime(9, 30)));
    const QStringList report = SlaReport::text(data).split(u'\n');
    QCOMPARE(report.mid(5, 5), (QStringList{"Norm:;", ";Operativ;", ";Check type:;After repair;",
                                            ";Measurmets time:;15min;", ""}));
    // International and STS marks print as X in their columns.
    QCOMPARE(report.mid(12, 2), (QStringList{";PBN;;;;100;", ";PIN;X;;X;50;"}));
    // Result rows are shifted one column right and end with a ';'.
    QCOMPARE(report.at(17), QStringLiteral(";ESR:;9.0e+00;0.0e+00;1.8e+00;Not passed;"));
    QCOMPARE(data.verdict, SlaEvaluation::Verdict::NotPassed);
}

void TestSlaEvaluation::checkOfTooLongPartIsItsOutcome()
{
    SlaCheck::Input input;
    input.selections = selections(Sla::Permanent, 1);
    input.parts = {{Sla::Pin, false, false, false, QStringLiteral("99999")}};
    const SlaCheck::Result result = SlaCheck::run(input);
    // A too-long part gives a failed outcome of Information severity, carrying its caption and
    // text.
    QCOMPARE(result.outcome.status, Outcome::Status::Failed);
    QCOMPARE(result.outcome.severity, Outcome::Severity::Information);
    QCOMPARE(result.outcome.caption, QStringLiteral("r4id"));
    QCOMPARE(result.outcome.text, QStringLiteral("Error: too long part length"));
    // failedRow is 0, the only row, and no table rows are built.
    QCOMPARE(result.evaluation.failedRow, 0);
    QVERIFY(result.table.rows.isEmpty());
}

// Nothing here makes widgets, so no GUI application object is needed.
QTEST_GUILESS_MAIN(TestSlaEvaluation)
#include "tst_sla_evaluation.moc"
