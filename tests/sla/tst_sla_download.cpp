// A whole check against the simulated tester on a pseudo-terminal: the "atm0" exchange, the
// near-end figures, the failures the user is told about, and the results table.
#include "app/JobReporter.h"
#include "link/DeviceProtocol.h"
#include "link/JobContext.h"
#include "sim/TesterSimulator.h"
#include "sla/G821Download.h"
#include "sla/ui/SLAWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

// Frames a body as a full reply, with the echoed "atm0" line first and a closing "OK" line last.
// So page("X") gives "atm0\r\nX\r\nOK\r\n", and rows built with it differ from a good page only in
// the body.
QByteArray page(const QByteArray &body)
{
    return "atm0\r\n" + body + "\r\nOK\r\n";
}

// This is the first line of every expected failure text except the "no OK to at" row. Rows for a
// silent tester add a second line holding %1, which the test fills with the simulator's port path.
const QString ErrorWhileLoading = QStringLiteral("Error while loading");

} // namespace

// Each test starts its own TesterSimulator and session, so one row's scenario never carries over
// into the next.
class TestSlaDownload : public QObject
{
    Q_OBJECT

private slots:
    void checkReadsNearEndFigures_data();
    void checkReadsNearEndFigures();
    void failedDownloadTellsWhy_data();
    void failedDownloadTellsWhy();
    void checkUnderBothNormsFillsResults_data();
    void checkUnderBothNormsFillsResults();
    void tooLongPartEndsCheckWithInformation();
};

void TestSlaDownload::checkReadsNearEndFigures_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: the simulator's own page
    QTest::addColumn<double>("es");
    QTest::addColumn<double>("ses");
    QTest::addColumn<double>("bbe");

    // An empty reply leaves the simulator's own page in place, whose near-end %ES, %SES and %BBE
    // are 0.204, 0.175 and 0.0243.
    QTest::newRow("simulator page") << QByteArray() << 0.204 << 0.175 << 0.0243;
    // More than one 2000-byte read: "Far end" arrives at once, "OK" only in a later read.
    QTest::newRow("late OK") << "atm0\r\nG.821\r\n%ES: 1\r\n%SES: 2\r\n%BBE: 3\r\nFar end\r\n"
                                    + QByteArray(4500, '.') + "\r\nOK\r\n"
                             << 1.0 << 2.0 << 3.0;
    // Figures are taken by tag, not by position, so a page that lists %SES first still gives %ES
    // 0.25.
    QTest::newRow("%SES before %ES")
        << page("G.821\r\n%SES : 0.5\r\n%ES : 0.25\r\n%BBE : 0.75\r\nFar end") << 0.25 << 0.5
        << 0.75;
    // Bare line feeds are accepted, and so are blanks between a tag and its colon.
    QTest::newRow("blanks before colon")
        << page("G.821\n%ES   : 0.125\n%SES: 0\n%BBE: 0\nFar end") << 0.125 << 0.0 << 0.0;
}

void TestSlaDownload::checkReadsNearEndFigures()
{
    QFETCH(QByteArray, reply);
    QFETCH(double, es);
    QFETCH(double, ses);
    QFETCH(double, bbe);

    SimScenario scenario;
    // Only a non-empty reply replaces the simulator's answer. It is keyed by the command text with
    // the line feed the job sends.
    if (!reply.isEmpty())
        scenario.replyOverride.insert("atm0\n", reply);
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    JobContext context(PortSettings{sim.portPath(), 0}, nullptr);
    Sla::Figures figures;
    // The job's outcome is checked before the figures it filled are compared. QCOMPARE on doubles
    // is fuzzy, so parsed text such as 0.204 matches the literal.
    QVERIFY(G821Download::job(context, figures).succeeded());
    QCOMPARE(figures.es, es);
    QCOMPARE(figures.ses, ses);
    QCOMPARE(figures.bbe, bbe);
    // Only the last two commands are checked: an "at" probe must come right before "atm0",
    // whatever was sent earlier.
    const QList<QByteArray> commands = sim.commands();
    QCOMPARE(commands.mid(commands.size() - 2), (QList<QByteArray>{"at\n", "atm0\n"}));
}

void TestSlaDownload::failedDownloadTellsWhy_data()
{
    QTest::addColumn<QByteArray>("reply");
    // noOk makes the simulator's replies lack OK, and silentAfter sets the scenario's
    // silentAfterCommands, with -1 for none. message is the whole text of the single dialog
    // expected.
    QTest::addColumn<bool>("noOk");
    QTest::addColumn<int>("silentAfter");
    QTest::addColumn<QString>("message");

    // A page whose figures lie only past "Far end" has an empty near-end section. It fails like a
    // page with no "G.821" or with a tag missing.
    QTest::newRow("figures only after far end")
        << page("G.821 Near end\r\nFar end\r\n%ES: 1\r\n%SES: 1\r\n%BBE: 1") << false << -1
        << ErrorWhileLoading;
    QTest::newRow("no G.821") << page("%ES: 1\r\n%SES: 1\r\n%BBE: 1\r\nFar end") << false << -1
                              << ErrorWhileLoading;
    QTest::newRow("tag missing") << page("G.821\r\n%ES: 1\r\n%BBE: 1\r\nFar end") << false << -1
                                 << ErrorWhileLoading;
    // Without a closing OK the job can only stop on silence, so this row expects the
    // stopped-answering line with the port path.
    QTest::newRow("page never ends with OK")
        << QByteArray("atm0\r\nG.821\r\n%ES: 1\r\n%SES: 1\r\n%BBE: 1\r\nFar end\r\n") << false << -1
        << ErrorWhileLoading + "\n%1: the tester stopped answering.";
    // A line that never stops talking is cut off at 64 KiB, as the other text replies are.
    QTest::newRow("endless page") << QByteArray("atm0\r\n" + QByteArray(2 * 64 * 1024, 'x'))
                                  << false << -1 << ErrorWhileLoading;
    QTest::newRow("silent after at")
        << QByteArray() << false << 2 << ErrorWhileLoading + "\n%1: the tester stopped answering.";
    // With no OK to the "at" probe, the text has no "Error while loading" line.
    QTest::newRow("no OK to at") << QByteArray() << true << -1 << "Not response for AT";
}

void TestSlaDownload::failedDownloadTellsWhy()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, noOk);
    QFETCH(int, silentAfter);
    QFETCH(QString, message);

    SimScenario scenario;
    if (!reply.isEmpty())
        scenario.replyOverride.insert("atm0\n", reply);
    scenario.noOk = noOk;
    scenario.silentAfterCommands = silentAfter;
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    ScriptedDialogs dialogs;
    DeviceSession session;
    // The settings source reads the port path each time it is called, so it captures sim by
    // reference. sim is declared first and so outlives the session.
    session.setSettingsSource([&] { return PortSettings{sim.portPath(), 0}; });
    // A fixed 1 is handed to the widget here, where checkUnderBothNormsFillsResults hands it the
    // serial number reported by identified.
    SLAWidget widget(session, [] { return 1; });
    // Parented to widget, so the object made with new is deleted along with the widget.
    new JobReporter(session, &widget); // the window's, which tells how a job failed
    // One part row gives the check a network to judge once figures arrive.
    widget.setPartCount(1);

    QElapsedTimer clock;
    clock.start();
    // The clock spans the check and the wait for the session to go idle, so the bound below covers
    // the whole failure path.
    widget.check();
    QVERIFY(waitUntilIdle(session));
    // A tester that stops sending is given up after about 2 s of silence, well before 30 s.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    // A page that breaks off says why on a second line.
    QCOMPARE(
        dialogs.texts(),
        QStringList{message.contains(QLatin1String("%1")) ? message.arg(sim.portPath()) : message});
    // A failed download is shown as a Critical dialog with the caption "r4id", and no popup
    // appears beside it.
    QCOMPARE(dialogs.shown.at(0).kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs.shown.at(0).caption, QStringLiteral("r4id"));
    QVERIFY(dialogs.popups.isEmpty());
    // The results table stays hidden, so no results are shown after a failed download.
    QVERIFY(widget.findChild<QTableWidget *>("resultsTable")->isHidden());
}

void TestSlaDownload::checkUnderBothNormsFillsResults_data()
{
    // Each row gives the shape of the results table, its top-left and bottom-right cells, and a
    // word the units label must contain.
    QTest::addColumn<int>("norm");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("esValue");
    QTest::addColumn<QString>("overall");
    QTest::addColumn<QString>("unit");
    // The simulator's %ES 0.204 and %SES 0.175 are above the objectives of two short parts.
    QTest::newRow("operational: seconds of 900") << int(Sla::Operational) << 3 << 4 << "1.8e+00"
                                                 << "Test not passed"
                                                 << "900 s";
    // Permanent shows ratios: %ES 0.204 divided by 100 is 2.04e-3, printed "2.0e-03", in 4 rows
    // (ESR, SESR, BBER, Total) of 3 columns. The operational row instead shows 0.204 % of 900 s,
    // 1.836 s, as "1.8e+00", in 3 rows of 4 columns with S1 and S2.
    QTest::newRow("permanent: ratios") << int(Sla::Permanent) << 4 << 3 << "2.0e-03"
                                       << "Test not passed"
                                       << "ratios";
}

void TestSlaDownload::checkUnderBothNormsFillsResults()
{
    QFETCH(int, norm);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QString, esValue);
    QFETCH(QString, overall);
    QFETCH(QString, unit);

    TesterSimulator sim;
    QVERIFY(sim.start());
    ScriptedDialogs dialogs;
    // serial is set by the identified signal and read through the lambda, so the widget sees
    // whatever number the session reported; it must end as 12345.
    quint16 serial = 0;
    DeviceSession session;
    session.setSettingsSource([&] { return PortSettings{sim.portPath(), 0}; });
    QObject::connect(&session, &DeviceSession::identified,
                     [&](const QString &, int, quint16 number, quint32) { serial = number; });
    SLAWidget widget(session, [&] { return serial; });
    // The norm value is used directly as the combo box index, so the box's order must match Sla's
    // norm values.
    widget.findChild<QComboBox *>("normBox")->setCurrentIndex(norm);
    widget.setPartCount(2);

    widget.check();
    QVERIFY(waitUntilIdle(session));
    // On failure, the dialog texts joined with '|' are printed to show what went wrong.
    QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.texts().join(u'|')));
    // A successful load shows exactly one popup, lasting 1500 ms, and no dialog.
    QCOMPARE(dialogs.popupTexts(), QStringList{"Data was sucsessfully load"});
    QCOMPARE(dialogs.popups.at(0).durationMs, 1500);
    const auto *results = widget.findChild<QTableWidget *>("resultsTable");
    QVERIFY(!results->isHidden());
    QCOMPARE(results->rowCount(), rows);
    QCOMPARE(results->columnCount(), columns);
    QCOMPARE(results->item(0, 0)->text(), esValue);
    // The bottom-right cell holds the overall verdict of the Total row.
    QCOMPARE(results->item(rows - 1, columns - 1)->text(), overall);
    const auto *units = widget.findChild<QLabel *>("resultsUnitsLabel");
    QVERIFY(units && !units->isHidden());
    QVERIFY2(units->text().contains(unit), qPrintable(units->text()));
    // The report data carries the same units note as the label, so a saved report and the screen
    // agree.
    QCOMPARE(widget.reportData().resultUnits, units->text());
    QCOMPARE(serial, quint16(12345));
}

void TestSlaDownload::tooLongPartEndsCheckWithInformation()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    ScriptedDialogs dialogs;
    DeviceSession session;
    session.setSettingsSource([&] { return PortSettings{sim.portPath(), 0}; });
    SLAWidget widget(session, [] { return 1; });
    new JobReporter(session, &widget);
    int checks = 0;
    // checks counts emissions of checked; it must stay 0 when evaluation refuses a part.
    QObject::connect(&widget, &SLAWidget::checked, [&] { ++checks; });
    widget.setPartCount(2);
    // Row 1 of the parts table is the second of the two parts; its length is edited as text, as a
    // user would type it.
    auto *parts = widget.findChild<QTableWidget *>("partsTable");
    parts->item(1, SLAWidget::LengthColumn)->setText("99999"); // beyond every share table

    widget.check();
    QVERIFY(waitUntilIdle(session));
    QCOMPARE(dialogs.texts(), QStringList{"Error: too long part length"});
    // A part beyond the tables is reported in an Information dialog, not a Critical one as for a
    // failed download, with the same caption.
    QCOMPARE(dialogs.shown.at(0).kind, UserDialogs::Kind::Information);
    QCOMPARE(dialogs.shown.at(0).caption, QStringLiteral("r4id"));
    QVERIFY(dialogs.popups.isEmpty());
    QCOMPARE(checks, 0);
    QVERIFY(widget.findChild<QTableWidget *>("resultsTable")->isHidden());
}

// The widgets here need a QApplication, which QTEST_MAIN creates when the test links Qt Widgets.
QTEST_MAIN(TestSlaDownload)
#include "tst_sla_download.moc"
