// The commissioning report: made from what the window downloaded from the simulator and
// archived, for the current job and for entries chosen in the archive window; read back as text
// with pdftotext (poppler-utils). Parts without an entry say they were not measured.
#include "app/ArchiveForm.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/CsvImport.h"
#include "common/AppSettings.h"
#include "meas/ui/ExtTable.h"
#include "report/CommissioningReport.h"
#include "report/ReportPdf.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The job set on the window in every test. Its fields appear in the report under their labels, and
// the circuit ID also starts the proposed file name and appears in the message for a job without
// entries.
const JobDetails TheJob{QStringLiteral("E1-0042"),      QStringLiteral("Northern Grid"),
                        QStringLiteral("Exchange 5"),   QStringLiteral("Tower 12"),
                        QStringLiteral("Anna Petrova"), QStringLiteral("Repair after the storm")};

// The PDF's text in reading order, and its page count; empty when poppler cannot read it.
QString pdfText(const QString &path, int *pages = nullptr)
{
    // pdftotext gets up to a minute. A timeout or a non-zero exit returns an empty string, which
    // then fails every later contains check.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0)
        return {};
    if (pages) {
        // The page count comes from the Pages line of pdfinfo and is 0 when that line is missing;
        // pdfinfo's exit code is not checked.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished(60000);
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
        *pages = match.hasMatch() ? match.captured(1).toInt() : 0;
    }
    // One space between words, whatever the layout's columns.
    return QString::fromUtf8(text.readAllStandardOutput())
        .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

// Each test gets a fresh window, scripted dialogs, temporary directory and empty archive; only
// some tests start the simulator.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportOfTheJobHoldsEveryPart();
    void chosenEntriesLeaveTheOthersNotMeasured();
    void jobWithoutEntriesIsToldNotWritten();
    void importedResultsAreDrawnAsDownloadedOnes();
    void slaTableIsReadFromTheStoredReport_data();
    void slaTableIsReadFromTheStoredReport();
    void slaVerdictKeepsItsCodeInAnyLanguage_data();
    void slaVerdictKeepsItsCodeInAnyLanguage();
    void oddValuesStillMakeAReport();

private:
    void startSimulator();
    void downloadEverything();

    // Answers the window's dialogs: fileNames queues the paths handed to save requests, while
    // texts and fileRequests record what was shown and asked.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
    std::unique_ptr<TesterSimulator> sim;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestReport::initTestCase()
{
    // QProcess::execute returns a non-zero value when pdftotext cannot start or fails. A skip in
    // initTestCase skips every test in the class.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) != 0)
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TestReport::init()
{
    // Settings and the user archive are wiped so no test sees entries another test left behind;
    // main points both at a temporary directory.
    AppSettings::open().clear();
    QFile::remove(ArchiveLocation::userArchive().databaseName);
    dir = std::make_unique<QTemporaryDir>();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
    // Every report and message in these tests is built for this job.
    window->setCurrentJob(TheJob);
}

void TestReport::cleanup()
{
    // The window, which holds the device session, is destroyed before the simulator it talks to is
    // stopped. The directory goes last, which deletes the written PDFs.
    window.reset();
    if (sim)
        sim->stop();
    sim.reset();
    dialogs.reset();
    dir.reset();
}

void TestReport::startSimulator()
{
    SimScenario scenario;
    // The report prints this serial as s/n: 777, without the leading zeros, and the firmware
    // exactly as given.
    scenario.serialNumber = QStringLiteral("000777");
    scenario.firmware = QStringLiteral("0.4.1");
    sim = std::make_unique<TesterSimulator>(scenario);
    QVERIFY(sim->start());
    // Points the window's port setting at the simulator so its downloads go there.
    window->settingsForm->setPortName(sim->portPath());
}

void TestReport::downloadEverything()
{
    // Each download waits until the device session is idle before the next one starts. The SLA
    // check runs last, with one part.
    window->loadFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->loadMesFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->measLoadEventStat();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->measLoadMTJResults();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->measLoadJTFResults();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->slaWidget->setPartCount(1);
    window->slaWidget->check();
    QVERIFY(waitUntilIdle(*window->deviceSession));
}

void TestReport::reportOfTheJobHoldsEveryPart()
{
    startSimulator();
    downloadEverything();
    const QString path = dir->filePath(QStringLiteral("report.pdf"));
    // The queued path answers the save request, so the report lands in the temporary directory.
    dialogs->fileNames.enqueue(path);
    window->reportForJob();
    // No message may appear; if one does, all the messages are printed on failure.
    QVERIFY2(dialogs->texts().isEmpty(), qPrintable(dialogs->texts().join(u'\n')));
    QCOMPARE(dialogs->fileRequests.size(), 1);
    // The proposed file name begins with report- followed by the circuit ID.
    QVERIFY(dialogs->fileRequests[0].directory.startsWith(QLatin1String("report-E1-0042-")));

    int pages = 0;
    const QString text = pdfText(path, &pages);
    // A report with every part spans 3 to 8 pages; the count is printed on failure.
    QVERIFY2(pages >= 3 && pages <= 8, qPrintable(QString::number(pages)));
    // The job, the tester, the configuration, the period and every result, each under its
    // heading; the signatures close it.
    const QStringList expected{"Commissioning report",
                               "Circuit ID: E1-0042",
                               "Customer: Northern Grid",
                               "Site A: Exchange 5",
                               "Site B: Tower 12",
                               "Operator: Anna Petrova",
                               "Notes: Repair after the storm",
                               "s/n: 777",
                               "Firmware: 0.4.1",
                               "Line interface: Term",
                               "Line code: HDB3",
                               "Framing: PCM30, CRC-4 On",
                               "Time slots received:",
                               "Start: 05.12.2025 00:00 UTC",
                               "Duration: 24 h 00 min",
                               "Results page",
                               "%ES",
                               "Event statistics",
                               "Errors per minute",
                               "Alarm minutes",
                               "Maximum tolerable jitter (MTJ)",
                               "Against the G.823 mask: passed",
                               "Against G.736 with jitter reduction: passed",
                               "Service level (G.821)",
                               "SLA verdict:",
                               "Signatures"};
    for (const QString &part : expected)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in:\n") + text));
    // With every part downloaded, no part may say it was not measured, and the signatures must
    // come after the SLA verdict.
    QVERIFY2(!text.contains(QLatin1String("Not measured")), qPrintable(text));
    QVERIFY(text.indexOf(QLatin1String("Signatures")) > text.indexOf(QLatin1String("SLA verdict")));
    // The verdict is the check's overall one, not the sentence naming the units under the table.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("SLA verdict: Test (not )?passed"))),
             qPrintable(text));
}

void TestReport::chosenEntriesLeaveTheOthersNotMeasured()
{
    startSimulator();
    window->measLoadMTJResults();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->loadMesFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));

    window->archiveFormShow();
    auto *form = window->findChild<ArchiveForm *>();
    QVERIFY(form);
    auto *table = form->findChild<QTableWidget *>();
    // The two downloads made two archive entries, and row 1 is the older one.
    QCOMPARE(table->rowCount(), 2);
    table->selectRow(1); // the older: the MTJ curve
    auto *report = form->findChild<QPushButton *>(QStringLiteral("reportButton"));
    QVERIFY(report && report->isEnabled());
    const QString path = dir->filePath(QStringLiteral("chosen.pdf"));
    dialogs->fileNames.enqueue(path);
    // Clicking reports only the chosen entry, still under the current job's details.
    report->click();

    const QString text = pdfText(path);
    QVERIFY2(text.contains(QLatin1String("Against the G.823 mask: passed")), qPrintable(text));
    QVERIFY2(text.contains(QLatin1String("Circuit ID: E1-0042")), qPrintable(text));
    // Four parts not measured (results page, event statistics, JTF, SLA), no configuration.
    QCOMPARE(text.count(QLatin1String("Not measured.")), 4);
    QVERIFY2(text.contains(QLatin1String("No configuration archived.")), qPrintable(text));
    // No results page text appears, %ES included.
    QVERIFY(!text.contains(QLatin1String("%ES")));
}

void TestReport::jobWithoutEntriesIsToldNotWritten()
{
    // No simulator runs and the archive is empty, so the report is refused.
    const QString path = dir->filePath(QStringLiteral("none.pdf"));
    dialogs->fileNames.enqueue(path);
    window->reportForJob();
    // Exactly one message appears, naming the circuit ID. No save request is made and the queued
    // path stays unused, so no file is written.
    QCOMPARE(dialogs->texts().size(), 1);
    QVERIFY2(dialogs->texts()[0].contains(QLatin1String("E1-0042")),
             qPrintable(dialogs->texts()[0]));
    QVERIFY(dialogs->fileRequests.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestReport::importedResultsAreDrawnAsDownloadedOnes()
{
    // Each table downloaded and archived, then saved as the table's "Save" writes it.
    startSimulator();
    QStringList files;
    // Calls each download through a member pointer, waits for it, then writes the shown table to
    // its CSV file.
    for (const auto &[load, name] : {std::pair{&MainformImpl::measLoadEventStat, "events.csv"},
                                     std::pair{&MainformImpl::measLoadMTJResults, "mtj.csv"},
                                     std::pair{&MainformImpl::measLoadJTFResults, "jtf.csv"}}) {
        (window.get()->*load)();
        QVERIFY(waitUntilIdle(*window->deviceSession));
        files << dir->filePath(QLatin1String(name));
        QVERIFY(window->resultTable->exportCsv(files.last()));
    }
    Archive archive;
    QList<ArchiveSummary> rows;
    // An empty filter lists every entry, which here means the three downloads.
    QVERIFY(archive.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 3);
    QList<ArchiveEntry> downloaded, imported;
    for (const ArchiveSummary &row : std::as_const(rows)) {
        downloaded.append(ArchiveEntry{});
        QVERIFY(archive.load(row.id, downloaded.last()).succeeded());
    }
    for (const QString &file : std::as_const(files)) {
        imported.append(ArchiveEntry{});
        // Each CSV is read back into an entry with no raw reply, so the report must rebuild its
        // data from the table alone.
        QVERIFY(CsvImport::readFile(file, std::nullopt, imported.last()).succeeded());
        QVERIFY(imported.last().reply.isEmpty());
    }

    // The files give the report the minutes and points the tester's replies gave it.
    const CommissioningReport fromTester = ReportAssembly::fromEntries(downloaded);
    const CommissioningReport fromFiles = ReportAssembly::fromEntries(imported);
    QVERIFY(fromTester.hasEvents && fromTester.hasMtj && fromTester.hasJtf);
    QVERIFY(fromFiles.hasEvents && fromFiles.hasMtj && fromFiles.hasJtf);
    QCOMPARE(fromFiles.eventStart, fromTester.eventStart);
    QCOMPARE(fromFiles.periodStart, fromTester.periodStart);
    QCOMPARE(fromFiles.periodMinutes, fromTester.periodMinutes);
    QCOMPARE(fromFiles.minutes.size(), fromTester.minutes.size());
    for (qsizetype k = 0; k < fromTester.minutes.size(); ++k)
        QCOMPARE(fromFiles.minutes[k].counters(), fromTester.minutes[k].counters());
    QCOMPARE(ReportAssembly::totals(fromFiles.minutes), ReportAssembly::totals(fromTester.minutes));
    for (const auto &[files, tester] :
         {std::pair{&fromFiles.mtj, &fromTester.mtj}, std::pair{&fromFiles.jtf, &fromTester.jtf}}) {
        QCOMPARE(files->size(), tester->size());
        for (qsizetype i = 0; i < tester->size(); ++i) {
            QCOMPARE(files->at(i).frequency, tester->at(i).frequency);
            QCOMPARE(files->at(i).value, tester->at(i).value);
            // Whether each point can be judged must also agree, not just its frequency and value.
            QCOMPARE(Characteristic::judgeable(files->at(i)),
                     Characteristic::judgeable(tester->at(i)));
        }
    }
    // The summaries for both curves must also come out the same.
    QCOMPARE(Characteristic::mtjSummary(fromFiles.mtj), Characteristic::mtjSummary(fromTester.mtj));
    QCOMPARE(Characteristic::jtfSummary(fromFiles.jtf), Characteristic::jtfSummary(fromTester.jtf));

    const QString path = dir->filePath(QStringLiteral("imported.pdf"));
    QString error;
    // The report from the files is written directly, without the window; error carries the reason
    // if writing fails.
    QVERIFY2(ReportPdf::writeFile(path, fromFiles, &error), qPrintable(error));
    const QString text = pdfText(path);
    for (const char *part : {"Alarm minutes", "Against the G.823 mask: passed",
                             "Against G.736 with jitter reduction: passed"})
        QVERIFY2(text.contains(QLatin1String(part)), qPrintable(text));
    QCOMPARE(text.count(QLatin1String("Not measured.")), 2); // the results page and the SLA
}

void TestReport::slaTableIsReadFromTheStoredReport_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("lastRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("units");

    // The stored check text is made of semicolon-separated lines. The table starts at the line
    // after Testing results:, and the date and network sections before it are not part of it.
    const QString head = QStringLiteral(
        "Service Level Agreement;\nDate:;\n;01.02.2026 10:00:00;\n\nNetwork struct:\n;No.;Type;\n"
        ";1;A;\n\n");
    // The header keeps an empty first cell above the row names, while each row drops the line's
    // leading and trailing empty fields. The final line holding only a semicolon is no row, which
    // leaves ESR, SESR and Total.
    QTest::newRow("operational")
        << head
               + QStringLiteral("Testing results:\n;Current "
                                "vals;S1;S2;Result;\n;ESR:;0.0001;0.0002;0.0005;passed;\n"
                                ";SESR:;0;0.0001;0.0002;passed;\n;Total:;;;;Test passed;\n;")
        << QStringList{"", "Current vals", "S1", "S2", "Result"}
        << QStringList{"Total:", "", "", "", "Test passed"} << 3 << QString();
    // The sentence naming the units follows the table; it is no row, and "Total:" stays last.
    QTest::newRow("units sentence")
        << head
               + QStringLiteral("Testing results:\n;Current Vals;S1;S2;Result;\n"
                                ";ESR:;1.8e+02;6.2e+01;9.8e+01;Not passed;\n"
                                ";Total:;;;;Test not passed;\n;Values, S1 and S2 are seconds.;\n;")
        << QStringList{"", "Current Vals", "S1", "S2", "Result"}
        << QStringList{"Total:", "", "", "", "Test not passed"} << 2
        << QStringLiteral("Values, S1 and S2 are seconds.");
    // Whatever the check stores, units in its headings included, is taken as it is.
    QTest::newRow("units named") << head
                                        + QStringLiteral(
                                            "Testing results:\n;Measured, %;Limit, "
                                            "%;Result;\n;ESR:;0.01;0.02;not passed;\n;")
                                 << QStringList{"", "Measured, %", "Limit, %", "Result"}
                                 << QStringList{"ESR:", "0.01", "0.02", "not passed"} << 1
                                 << QString();
    // CR LF line ends read like LF ones: one header cell after the empty one, and one row.
    QTest::newRow("CR LF") << QStringLiteral("SLA;\r\n\r\nTesting results:\r\n;A;\r\n;x;1;\r\n;")
                           << QStringList{"", "A"} << QStringList{"x", "1"} << 1 << QString();
    // An empty text gives no headers, no rows and no units.
    QTest::newRow("nothing") << QString() << QStringList{} << QStringList{} << 0 << QString();
}

void TestReport::slaTableIsReadFromTheStoredReport()
{
    QFETCH(QString, report);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, lastRow);
    QFETCH(int, rows);
    QFETCH(QString, units);
    QStringList readHeaders;
    QList<QStringList> readRows;
    QString readUnits;
    // The last argument receives the units sentence, and it stays empty when the text has none.
    ReportAssembly::readSlaTable(report, readHeaders, readRows, &readUnits);
    QCOMPARE(readHeaders, headers);
    QCOMPARE(readRows.size(), rows);
    QCOMPARE(readUnits, units);
    if (rows > 0)
        QCOMPARE(readRows.last(), lastRow);
}

void TestReport::slaVerdictKeepsItsCodeInAnyLanguage_data()
{
    QTest::addColumn<QStringList>("verdicts"); // the row words, the last one the overall
    QTest::addColumn<bool>("codeStored");      // false: an entry archived before the code
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("colour");
    // Words of another language than the one the report is made in.
    const QStringList russian{QStringLiteral("Пройден"), QStringLiteral("Не пройден"),
                              QStringLiteral("Тест не пройден")};
    // With the code stored, the total's own word is shown whatever its language, and the colour
    // follows the code.
    QTest::newRow("other language, code stored")
        << russian << true << russian.last() << int(SlaEvaluation::Verdict::NotPassed);
    // In an older entry, words in another language yield no verdict text and no colour.
    QTest::newRow("other language, older entry: no colour")
        << russian << false << QString() << int(SlaEvaluation::Verdict::None);
    // A row worse than the total: the check's own verdict stands for it.
    QTest::newRow("row not passed, total conditional")
        << QStringList{"Not passed", "Passed", "Test passed conditionally"} << true
        << "Test passed conditionally" << int(SlaEvaluation::Verdict::Conditional);
    // Without a code, English words are read, and the worst one in the table gives the verdict and
    // the colour.
    QTest::newRow("older entry: the worst word of the table")
        << QStringList{"Passed", "Passed conditionally", "Test passed conditionally"} << false
        << "Test passed conditionally" << int(SlaEvaluation::Verdict::Conditional);
}

void TestReport::slaVerdictKeepsItsCodeInAnyLanguage()
{
    QFETCH(QStringList, verdicts);
    QFETCH(bool, codeStored);
    QFETCH(QString, shown);
    QFETCH(int, colour);
    SlaReportData data;
    data.normText = QStringLiteral("Operativ");
    data.resultHeaders = {QStringLiteral("Current Vals"), QStringLiteral("Result")};
    // Three rows, the last being Total: with an empty value, each carrying one verdict word.
    data.resultRows = {{QStringLiteral("ESR:"), {QStringLiteral("1.0e+00"), verdicts[0]}},
                       {QStringLiteral("SESR:"), {QStringLiteral("0.0e+00"), verdicts[1]}},
                       {QStringLiteral("Total:"), {QString(), verdicts[2]}}};
    // Only an entry with the code stored carries the expected verdict; an older one is built with
    // None.
    data.verdict = codeStored ? SlaEvaluation::Verdict(colour) : SlaEvaluation::Verdict::None;
    // The entry is built as a finished SLA check would archive it, with no reply and with empty
    // selections and figures.
    const ArchiveEntry entry
        = ArchiveDownloads::slaCheck(QByteArray(), Sla::Selections{}, data, Sla::Figures{});

    const CommissioningReport report = ReportAssembly::fromEntries({entry});
    QVERIFY(report.hasSla);
    // In every case the Total row keeps its word exactly as stored.
    QCOMPARE(report.slaRows.last().last(), verdicts[2]);
    QCOMPARE(report.slaVerdict, shown);
    QCOMPARE(int(report.slaVerdictCode), colour);
}

void TestReport::oddValuesStillMakeAReport()
{
    // Values a damaged reply may hold: not numbers, infinities, far outside every axis; an
    // event statistics without a recorded minute; a huge results page.
    CommissioningReport report;
    report.job.circuitId = QStringLiteral("E1-ODD");
    // After the first token, twelve values mix NaN, both infinities and 1e300 with ordinary
    // numbers.
    const QStringList tokens{"atm4",  "nan",   "1", "inf", "2",    "100", "-inf",
                             "1e300", "1e300", "0", "5",   "1000", "0.5"};
    report.mtj = Characteristic::pairs(tokens);
    // The same points serve as both the MTJ and the JTF curve, so both charts receive them.
    report.jtf = report.mtj;
    report.hasMtj = report.hasJtf = true;
    report.hasEvents = true;
    report.periodStart = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    // A period of zero minutes stands for event statistics with no recorded minute.
    report.periodMinutes = 0;
    report.hasResults = true;
    // 400 short lines plus one 5000-character line, then 200 SLA rows with 300-character cells,
    // push the report past five pages.
    report.resultsPage = QStringLiteral("line\n").repeated(400) + QString(5000, u'x');
    report.hasSla = true;
    report.slaHeaders = {QString(), QStringLiteral("A")};
    report.slaRows
        = QList<QStringList>(200, QStringList{QStringLiteral("row"), QString(300, u'y')});

    const QString path = dir->filePath(QStringLiteral("odd.pdf"));
    QString error;
    QVERIFY2(ReportPdf::writeFile(path, report, &error), qPrintable(error));
    int pages = 0;
    const QString text = pdfText(path, &pages);
    // Writing must succeed, and the job and the closing signatures must still be in the text.
    QVERIFY2(pages > 5, qPrintable(QString::number(pages)));
    QVERIFY(text.contains(QLatin1String("E1-ODD")));
    QVERIFY(text.contains(QLatin1String("Signatures")));
}

int main(int argc, char *argv[])
{
    // Settings and the archive live in this temporary directory, which is set before QApplication
    // starts and removed when main returns after the tests.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    TestReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_report.moc"
