// tarvikctl as a user runs it: a child process on the simulated tester's pseudo-terminal. Each
// command's file must be the very bytes the window's code writes for the same tester; failures
// give their exit statuses and the window's texts; Ctrl+C stops a download cleanly; the LED
// follower logs changes and outlives a tester that falls silent.
#include "archive/Archive.h"
#include "common/WholeFile.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "link/Commands.h"
#include "link/DeviceSession.h"
#include "link/SerialPort.h"
#include "meas/EventStatistics.h"
#include "meas/MeasJobs.h"
#include "meas/ResultsText.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/Meas.h"
#include "remote/ScreenImage.h"
#include "remote/ui/DeviceView.h"
#include "sim/SimReplies.h"
#include "sim/SimResults.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/ConfigRoundTrip.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// When a child reaches this limit, run kills it and returns exitCode -1 with no output, a status
// no test expects.
constexpr int ProcessTimeoutMs = 120000; // bounds a hang only

// exitCode stays -1 unless the child ended normally within the timeout; out and err are its raw
// standard output and standard error.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A missing file and an empty file both give an empty array, so callers that check isEmpty cannot
// tell them apart.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY here only returns from writeFile: the failure is recorded, but the calling
// test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Written as structure.csv for every sla run: a PBN row of 1000 km and a PIN row of 500 km with X
// under RRS. The expected SLA figures in these tests are worked out for these lengths.
const QByteArray Structure = "Network type;Internationl part;RRS;STS;Length, km ( <= );\n"
                             "PBN;;;;1000;\n"
                             "PIN;;X;;500;\n";

// Selects the window code that writes the comparison file in outputEqualsWhatTheWindowWrites; the
// four CSV measurements share one branch there.
enum class Output { Events, Jitter, Mtj, Jtf, Results, Config, Screen };

} // namespace

// Lets QTest::addColumn and QFETCH carry the enum. The macro is placed outside the anonymous
// namespace, at global scope.
Q_DECLARE_METATYPE(Output)

class TestTarvikCtl : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function and every data row, so each row gets a fresh
    // folder, dialogs and session.
    void init();
    void cleanup();

    void outputEqualsWhatTheWindowWrites_data();
    void outputEqualsWhatTheWindowWrites();
    void slaReportEqualsTheWindowsReport_data();
    void slaReportEqualsTheWindowsReport();
    void exitStatusesAndMessages_data();
    void exitStatusesAndMessages();
    void portInUseIsRefusedWithTheWindowsMessage();
    void interruptMidDownloadSendsEtxClosesThePortAndWritesNothing();
    void ledsLogChangesAndOutliveASilentSpell();
    void configSendCarriesTheFilesRecord();
    void configGetThenSendLeavesTheTestersRecord_data();
    void configGetThenSendLeavesTheTestersRecord();
    void resultsTextIsWhatTheTextPageHolds_data();
    void resultsTextIsWhatTheTextPageHolds();
    void jobOptionsSetTheRememberedJob();
    void downloadsAreArchivedWithTheJob_data();
    void downloadsAreArchivedWithTheJob();
    void archiveListShowExportImport();
    void configSendRefusesValuesTheTesterCannotTake();
    void ledsLogOnAFullDiskIsToldAndEndsNonZero();
    void fileSizeLimitIsAFileErrorNotASignal();
    void cutReplyFailsWithItsCauseAndWritesNothing_data();
    void cutReplyFailsWithItsCauseAndWritesNothing();
    void noiseAndSplitOkGiveTheSameFile_data();
    void noiseAndSplitOkGiveTheSameFile();
    void reportOfAJobFromTheArchive();
    void helpKeepsEverySummaryInItsColumn();

private:
    QString path(const QString &name) const { return dir->filePath(name); }
    void startSim(SimScenario scenario = {}, int baud = 0);
    Run run(const QStringList &arguments, bool withPort = true);
    void startCtl(QProcess &process, const QStringList &arguments);
    // Runs a job of the window's on the same tester and waits for its outcome.
    void windowJob(const DeviceSession::Job &job);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TesterSimulator> sim;
    std::unique_ptr<DeviceSession> session;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

void TestTarvikCtl::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    dialogs = std::make_unique<ScriptedDialogs>();
    session = std::make_unique<DeviceSession>();
    // The lambda reads sim on each call, so the session always uses the simulator startSim made
    // last, including a restarted one; with no simulator, the port name is empty.
    session->setSettingsSource([this] {
        return PortSettings{sim ? sim->portPath() : QString(), 0};
    });
}

// The session is destroyed before the simulator it talks to is stopped, and the temporary folder,
// which holds the simulator's link, goes last.
void TestTarvikCtl::cleanup()
{
    session.reset();
    if (sim)
        sim->stop();
    sim.reset();
    dialogs.reset();
    dir.reset();
}

// Replaces sim without stopping the old one; the tests that start a second simulator stop the
// first beforehand. The link is always "tester" in the temporary folder, so a restarted simulator
// answers on the same --port path.
void TestTarvikCtl::startSim(SimScenario scenario, int baud)
{
    sim = std::make_unique<TesterSimulator>(std::move(scenario));
    sim->setBaudRate(baud);
    sim->setLinkPath(path(QStringLiteral("tester")));
    QVERIFY(sim->start());
}

void TestTarvikCtl::startCtl(QProcess &process, const QStringList &arguments)
{
    // A settings folder of its own: the user's store is neither read nor changed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and data share one folder, so the child's archive database ends up under config/.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("config"))); // the archive too
    // HOME points into the temporary folder as well, so paths derived from it stay inside the
    // test's folder.
    env.insert(QStringLiteral("HOME"), dir->path());
    process.setProcessEnvironment(env);
    // Relative file arguments such as "out" or "structure.csv" resolve in the temporary folder,
    // where path() finds them.
    process.setWorkingDirectory(dir->path());
    // TARVIKCTL_PATH is a compile-time string naming the built tool.
    process.start(QStringLiteral(TARVIKCTL_PATH), arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
}

// With withPort, "--port <link>" goes before the caller's arguments, as a global option. Tests
// pass false when they bring their own --port, need no tester, or test the missing port.
Run TestTarvikCtl::run(const QStringList &arguments, bool withPort)
{
    QProcess process;
    QStringList all = arguments;
    if (withPort)
        all = QStringList{QStringLiteral("--port"), path(QStringLiteral("tester"))} + arguments;
    startCtl(process, all);
    Run result;
    // On timeout the child is killed and reaped, so it does not outlive the test; the returned Run
    // keeps exitCode -1 and empty output.
    if (!process.waitForFinished(ProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash or a signal counts as -1, so it can never pass for a real exit status.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Runs the window's code for the same download on the same simulator, after the child has exited.
void TestTarvikCtl::windowJob(const DeviceSession::Job &job)
{
    Outcome outcome;
    // The callback writes into the local outcome; this stays valid because waitUntilIdle returns
    // before windowJob does. start returning false fails the call.
    QVERIFY(session->start(job, [&](const Outcome &o) { outcome = o; }));
    QVERIFY(waitUntilIdle(*session));
    QVERIFY2(outcome.succeeded(), qPrintable(outcome.text));
}

void TestTarvikCtl::outputEqualsWhatTheWindowWrites_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("events CSV") << Output::Events << QStringList{"events", "-o", "out"};
    QTest::newRow("jitter CSV") << Output::Jitter << QStringList{"jitter", "-o", "out"};
    QTest::newRow("MTJ CSV") << Output::Mtj << QStringList{"mtj", "-o", "out"};
    QTest::newRow("JTF CSV") << Output::Jtf << QStringList{"jtf", "--output", "out"};
    QTest::newRow("results text") << Output::Results << QStringList{"results", "-o", "out"};
    QTest::newRow("configuration file")
        << Output::Config << QStringList{"config", "get", "-o", "out"};
    QTest::newRow("screen picture") << Output::Screen << QStringList{"screen", "-o", "out.png"};
    // Without -o or --output, the test reads the file from the child's standard output.
    QTest::newRow("events on standard output") << Output::Events << QStringList{"events"};
    QTest::newRow("configuration on standard output")
        << Output::Config << QStringList{"config", "get"};
}

void TestTarvikCtl::outputEqualsWhatTheWindowWrites()
{
    QFETCH(Output, output);
    QFETCH(QStringList, arguments);
    SimScenario scenario;
    // Line ends of both kinds and a no-break space: the page shows them as plain line feeds
    // and spaces, and so must the file.
    scenario.resultsText = "Line one\r\nLine\xa0two\rLine three\n\r\nend\r\n";
    startSim(scenario);

    // The child runs to the end first; only then does the window's code open the same port.
    const Run ctl = run(arguments);
    QVERIFY2(ctl.exitCode == 0, ctl.err.constData());
    // Not a terminal: no progress bar, and nothing else to say on success.
    QCOMPARE(ctl.err, QByteArray());
    // Both spellings of the option count; otherwise the file is the last argument, for example
    // "out.png".
    const bool toStdout = !arguments.contains(QStringLiteral("-o"))
                          && !arguments.contains(QStringLiteral("--output"));
    const QByteArray written = toStdout ? ctl.out : readAll(path(arguments.last()));
    QVERIFY(!written.isEmpty());

    const QString windowFile = path(QStringLiteral("window"));
    // Meas fills the ExtTable, and the table's exportCsv writes the window's CSV.
    Meas meas;
    ExtTable table;
    meas.setTable(&table);
    switch (output) {
    case Output::Events:
    case Output::Jitter:
    case Output::Mtj:
    case Output::Jtf: {
        // Maps the four CSV outputs to their measurement kinds.
        const MeasurementKind &kind
            = MeasurementKinds::of(output == Output::Events   ? MeasKind::EventStatistics
                                   : output == Output::Jitter ? MeasKind::Jitter
                                   : output == Output::Mtj    ? MeasKind::Mtj
                                                              : MeasKind::Jtf);
        // Shared ownership keeps the MeasData alive for both the job's copy of the lambda and this
        // scope.
        auto data = std::make_shared<MeasData>();
        windowJob([data, &kind](JobContext &c) { return kind.download(c, *data); });
        meas.show(kind, *data);
        QVERIFY(table.exportCsv(windowFile));
        break;
    }
    case Output::Results: {
        auto page = std::make_shared<QString>();
        windowJob([page](JobContext &c) { return MeasJobs::results(c, *page); });
        QTextEdit textPage;
        meas.setTextPage(&textPage);
        meas.showResults(*page);
        // The page's "Save".
        QVERIFY(WholeFile::write(windowFile, WholeFile::localEncoded(textPage.toPlainText())));
        break;
    }
    case Output::Config: {
        auto record = std::make_shared<QByteArray>();
        // The window's file is written from a ParamStore that holds the tester's record, not from
        // the raw record.
        windowJob([record](JobContext &c) { return ConfigTransfer::readDevice(c, *record); });
        ParamStore store;
        ConfigTransfer(store).applyDeviceRecord(*record);
        store.applyRules();
        QVERIFY(ConfigTransfer(store).writeFile(windowFile).succeeded());
        break;
    }
    case Output::Screen: {
        // The view gets no widgets. It runs its port thread until one frame is shown, and the
        // thread is stopped before the picture is taken and written as PNG.
        DeviceView view(DeviceViewWidgets{}, *session);
        QVERIFY(view.portThreadStart(QString()));
        QVERIFY(QTest::qWaitFor([&] { return view.framesShown() > 0; }, 30000));
        view.portThreadStop();
        QVERIFY(ScreenImage::writeFile(view.screenPixmap().toImage(), windowFile, "png"));
        break;
    }
    }
    // The comparison is byte for byte.
    QCOMPARE(written, readAll(windowFile));
}

void TestTarvikCtl::slaReportEqualsTheWindowsReport_data()
{
    // es and ses replace the values the default results text carries for %ES and %SES.
    QTest::addColumn<QByteArray>("es"); // the tester's %ES and %SES
    QTest::addColumn<QByteArray>("ses");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("verdicts");

    // 2 hours, "Low quality", PBN 1000 km + PIN 500 km: S1(ES) 1.5 s, S2(ES) 11.9 s.
    QTest::newRow("0.01 % is 0.72 s: passed") << QByteArray("0.010") << QByteArray("0.000") << 0
                                              << QByteArray("ESR: 7.2e-01 1.5e+00 1.2e+01 Passed");
    // 0.204 % of 7200 s is 14.688 s, printed as 1.5e+01, which is above S2(ES) of 11.9 s: Not
    // passed, exit status 4.
    QTest::newRow("0.204 % is 14.7 s: not passed")
        << QByteArray("0.204") << QByteArray("0.175") << 4
        << QByteArray("ESR: 1.5e+01 1.5e+00 1.2e+01 Not passed");
}

void TestTarvikCtl::slaReportEqualsTheWindowsReport()
{
    QFETCH(QByteArray, es);
    QFETCH(QByteArray, ses);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, verdicts);
    SimScenario scenario;
    // Each replace needs ": 0.204\r\n" and ": 0.175\r\n" in the default text; the second row puts
    // back those same values.
    scenario.resultsText = SimResults::defaultText()
                               .replace(": 0.204\r\n", ": " + es + "\r\n")
                               .replace(": 0.175\r\n", ": " + ses + "\r\n");
    startSim(scenario);
    writeFile(path(QStringLiteral("structure.csv")), Structure);

    const Run ctl
        = run({"sla", "--structure", "structure.csv", "--norm", "operational", "--check-type",
               "low", "--time", "2hrs", "--report", "report.csv", "--pdf", "report.pdf"});
    QVERIFY2(ctl.exitCode == exitCode, ctl.err.constData());
    QByteArray esLine;
    // The last line starting with "ESR:" is kept; simplified collapses runs of spaces, so column
    // padding does not affect the comparison.
    for (const QByteArray &line : ctl.out.split('\n')) {
        if (line.startsWith("ESR:"))
            esLine = line.simplified();
    }
    QCOMPARE(esLine, verdicts);
    QVERIFY(ctl.out.contains(exitCode == 0 ? "Test passed\n" : "Test not passed\n"));
    QVERIFY(ctl.out.contains("7200 s"));
    // Only the PDF header is checked.
    QVERIFY(readAll(path(QStringLiteral("report.pdf"))).startsWith("%PDF"));

    // The same check on the window's SLA page.
    quint16 serial = 0;
    // The serial comes from the session's identified signal; the page reads it through the
    // callback. The connection is made before the check starts, so an identification during the
    // check is seen.
    connect(session.get(), &DeviceSession::identified, this,
            [&](const QString &, int, quint16 number, quint32) { serial = number; });
    SLAWidget page(*session, [&] { return serial; });
    // fileNames holds the answers the next file dialogs receive, in order: first the structure
    // file to load, later the report to save.
    dialogs->fileNames << path(QStringLiteral("structure.csv"));
    page.loadTableData();
    // These choices must match --norm operational, --check-type low and --time 2hrs of the child's
    // run; a change on one side needs the same change on the other.
    page.findChild<QComboBox *>(QStringLiteral("normBox"))->setCurrentIndex(Sla::Operational);
    page.findChild<QComboBox *>(QStringLiteral("checkTypeBox"))->setCurrentIndex(2);
    page.findChild<QComboBox *>(QStringLiteral("measTimeBox"))->setCurrentIndex(2);
    page.check();
    QVERIFY(waitUntilIdle(*session));
    dialogs->fileNames << path(QStringLiteral("window.csv"));
    page.saveReport();
    // Any message box the page raised is listed in shown, and its texts become the failure
    // message.
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));

    QList<QByteArray> ours = readAll(path(QStringLiteral("report.csv"))).split('\n');
    QList<QByteArray> theirs = readAll(path(QStringLiteral("window.csv"))).split('\n');
    QCOMPARE(ours.size(), theirs.size());
    QVERIFY(ours.size() > 3);
    // Line 3 is the time the report was written.
    const QRegularExpression date(
        QStringLiteral("^;\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d;$"));
    QVERIFY(date.match(QString::fromLatin1(ours[2])).hasMatch());
    ours.removeAt(2);
    theirs.removeAt(2);
    QCOMPARE(ours, theirs);
}

void TestTarvikCtl::exitStatusesAndMessages_data()
{
    // fault picks the simulator scenario. In these rows, exit status 1 is a link or tester
    // failure, 2 a usage error, 3 a file error and 4 an SLA not passed.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // The "no port" fault also makes run leave out --port.
    QTest::newRow("no port configured")
        << "no port" << QStringList{"identify"} << 2 << "No port is configured";
    // This row brings its own --port, so run adds none.
    QTest::newRow("port that does not exist")
        << "" << QStringList{"--port", "/nonexistent/tty", "events"} << 1
        << "Can't open port: /nonexistent/tty";
    QTest::newRow("silent tester")
        << "silent" << QStringList{"events"} << 1 << "The tester does not answer on";
    QTest::newRow("old firmware") << "old firmware" << QStringList{"identify"} << 1
                                  << "MCU version incompatible!\nCurrent  version: v.0.3.81\n"
                                     "Required version: v.0.3.82";
    QTest::newRow("no OK to at") << "no ok" << QStringList{"jitter"} << 1 << ": Error\n";
    QTest::newRow("configuration file that is not one")
        << "" << QStringList{"config", "send", "garbage.cfg"} << 3 << "File is incorrect";
    QTest::newRow("configuration file that is not there")
        << "" << QStringList{"config", "send", "missing.cfg"} << 3 << "Can't open file";
    // The message is empty, which every stderr contains: only the status 4 is checked.
    QTest::newRow("SLA not passed")
        << "" << QStringList{"sla", "--structure", "structure.csv", "--norm", "permanent"} << 4
        << "";
    QTest::newRow("structure file that is not one")
        << "" << QStringList{"sla", "--structure", "garbage.cfg", "--norm", "permanent"} << 3
        << "File is incorrect";
    // A FIFO would block the open until something writes to it, past Ctrl+C.
    QTest::newRow("structure file that is a FIFO")
        << "" << QStringList{"sla", "--structure", "fifo", "--norm", "permanent"} << 3
        << "fifo: Can't open file (not a regular file)";
    QTest::newRow("configuration file that is a FIFO")
        << "" << QStringList{"config", "send", "fifo"} << 3 << "fifo: not a regular file.";
    QTest::newRow("screenshot that cannot be written")
        << "" << QStringList{"screen", "-o", "no/such/folder/s.png"} << 3
        << "Can't save screenshot. (";
    QTest::newRow("configuration that cannot be written")
        << "" << QStringList{"config", "get", "-o", "no/such/folder/c.cfg"} << 3
        << "c.cfg: the folder ";
    QTest::newRow("output that cannot be written")
        << "" << QStringList{"events", "-o", "no/such/folder/out.csv"} << 3 << "Can't open file";
    QTest::newRow("unknown command") << "" << QStringList{"fetch"} << 2 << "unknown command";
    QTest::newRow("unknown option")
        << "" << QStringList{"events", "--colour"} << 2 << "Unknown option";
    QTest::newRow("unknown key") << "" << QStringList{"keys", "F9"} << 2 << "unknown key";
    // Only the option's name has to appear in the text.
    QTest::newRow("unknown norm") << ""
                                  << QStringList{"sla", "--structure", "structure.csv", "--norm",
                                                 "strict"}
                                  << 2 << "--norm";
    QTest::newRow("unsupported speed") << "" << QStringList{"--speed", "12345", "identify"} << 2
                                       << "--speed 12345 is not supported; the speeds are 1200,";
    // The tool's texts name its own options, not the window's Settings.
    QTest::newRow("silent tester: check --port and --speed")
        << "silent" << QStringList{"identify"} << 1
        << "--port names the port it is on and --speed the tester's line speed";
    QTest::newRow("no port: give --port")
        << "no port" << QStringList{"identify"} << 2 << "give the tester's port with --port NAME";
    // The text has to quote the rejected second line of garbage.cfg.
    QTest::newRow("structure file: the line not taken")
        << "" << QStringList{"sla", "--structure", "garbage.cfg", "--norm", "permanent"} << 3
        << "File is incorrect\ngarbage.cfg, line 2: \"\x01\x02 not a file\"";
    QTest::newRow("structure file not there: the reason")
        << "" << QStringList{"sla", "--structure", "none.csv", "--norm", "permanent"} << 3
        << "none.csv: Can't open file (there is no such file)";
}

void TestTarvikCtl::exitStatusesAndMessages()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    SimScenario scenario;
    if (fault == QLatin1String("silent"))
        scenario.silentAfterCommands = 0;
    else if (fault == QLatin1String("old firmware"))
        scenario.firmware = QString::fromLatin1(SimScenario::OldFirmware);
    else if (fault == QLatin1String("no ok"))
        scenario.noOk = true;
    // Every row gets the same simulator setup and the same files, whichever of them the row uses.
    startSim(scenario);
    writeFile(path(QStringLiteral("garbage.cfg")), "PIN;;;\n\x01\x02 not a file\n");
    writeFile(path(QStringLiteral("structure.csv")), Structure);
    // mkfifo fails if the name exists; init gives each row a new folder, so it never does.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);

    // --port is added unless the row tests a missing port or gives one itself.
    const Run ctl = run(arguments, fault != QLatin1String("no port")
                                       && !arguments.contains(QStringLiteral("--port")));
    QVERIFY2(ctl.exitCode == exitCode, ctl.err.constData());
    // message only needs to appear somewhere in stderr.
    QVERIFY2(ctl.err.contains(message.toUtf8()), ctl.err.constData());
    // No text may point to the window's Settings.
    QVERIFY2(!ctl.err.contains("Settings"), ctl.err.constData());
    // Tester and link failures begin with the tool's name.
    if (exitCode == 1)
        QVERIFY2(ctl.err.startsWith("tarvikctl: "), ctl.err.constData());
}

void TestTarvikCtl::portInUseIsRefusedWithTheWindowsMessage()
{
    startSim();
    // holder keeps the simulator's port open for the whole run of the child.
    SerialPort holder;
    holder.setName(sim->portPath());
    QVERIFY(holder.open());
    // The child is given the simulator's port itself rather than the link, and run adds no --port.
    const Run ctl = run({"--port", sim->portPath(), "identify"}, false);
    QCOMPARE(ctl.exitCode, 1);
    QVERIFY2(ctl.err.contains("Can't open port: " + sim->portPath().toUtf8()), ctl.err.constData());
    QVERIFY2(ctl.err.contains("The port is in use by another program."), ctl.err.constData());
}

void TestTarvikCtl::interruptMidDownloadSendsEtxClosesThePortAndWritesNothing()
{
    startSim({}, 9600); // the event statistics take over a minute at this speed
    QProcess process;
    startCtl(process, {"--port", path(QStringLiteral("tester")), "events", "-o", "out.csv"});
    // Waits until the simulator has received the event statistics command atm2.
    QVERIFY(QTest::qWaitFor([&] { return sim->commands().contains(QByteArrayLiteral("atm2\n")); },
                            30000));
    QTest::qWait(300); // the download is under way
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // 130 is 128 plus SIGINT's number, 2, the shell convention for a run ended by Ctrl+C.
    QCOMPARE(process.exitCode(), 130);
    // An interrupted download leaves no partial file.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.csv"))));

    // The tester was told to stop: an ETX after the command (the simulator, busy sending at
    // 9600 baud, may take a moment to record it).
    const auto etxAfterCommand = [this] {
        const QList<TranscriptEntry> transcript = sim->transcript();
        qsizetype command = -1;
        for (qsizetype i = 0; i < transcript.size(); ++i) {
            if (transcript[i].command == "atm2\n")
                command = i;
        }
        for (qsizetype i = command + 1; command >= 0 && i < transcript.size(); ++i) {
            if (transcript[i].kind == TranscriptEntry::Etx)
                return true;
        }
        return false;
    };
    QVERIFY(QTest::qWaitFor(etxAfterCommand, 10000));

    // The port was closed: it opens again at once.
    SerialPort again;
    again.setName(sim->portPath());
    QVERIFY(again.open());
}

void TestTarvikCtl::ledsLogChangesAndOutliveASilentSpell()
{
    SimScenario scenario;
    scenario.ledScript = {0x0000, 0x8000, 0x0000, 0x0020}; // LOS red, off, SER red
    scenario.ledStepMs = 400;
    // About a second of polling, then silence until the line is plugged in again.
    scenario.silentAfterCommands = 30;
    startSim(scenario);

    QProcess process;
    startCtl(process, {"--port", path(QStringLiteral("tester")), "leds", "--log", "alarms.log"});
    // A final line feed leaves an empty last piece, so "a\nb\n" splits into 3 pieces and counts as
    // 2 lines.
    const auto logLines
        = [&] { return readAll(path(QStringLiteral("alarms.log"))).split('\n').size() - 1; };
    QVERIFY(QTest::qWaitFor([&] { return logLines() >= 2; }, 30000));
    // Each log line is a date, a time, the alarm name and 1 or 0.
    const QRegularExpression line(
        QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d\\d \\d\\d:\\d\\d:\\d\\d (LOS|SER) [01]$"));
    const QList<QByteArray> first = readAll(path(QStringLiteral("alarms.log"))).split('\n');
    for (int i = 0; i < 2; ++i)
        QVERIFY2(line.match(QString::fromLatin1(first[i])).hasMatch(), first[i].constData());

    // The tester falls silent: the follower says so and keeps trying.
    QByteArray err;
    // stderr is read as it arrives and collected in err, because a single read returns only what
    // has come so far.
    QVERIFY(QTest::qWaitFor(
        [&] {
            err += process.readAllStandardError();
            return err.contains("Connecting again");
        },
        30000));
    QVERIFY2(err.contains("the tester stopped answering"), err.constData());
    // Losing the tester does not end the follower.
    QCOMPARE(process.state(), QProcess::Running);

    // The cable is back: a tester answers on the same port name again.
    sim->stop();
    const int before = int(logLines());
    SimScenario healthy;
    healthy.ledScript = {0x0000, 0x0800}; // LOF red, then off
    healthy.ledStepMs = 400;
    startSim(healthy);
    QVERIFY(QTest::qWaitFor(
        [&] {
            err += process.readAllStandardError();
            // Passes only once the return has been told and the new simulator's script has added a
            // log line.
            return err.contains("answers again") && logLines() > before;
        },
        60000));

    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    // Every line on standard error is dated like the log, the lost link and its return too.
    err += process.readAllStandardError();
    const QRegularExpression dated(
        QStringLiteral("^\\d\\d [A-Z][a-z][a-z] \\d\\d \\d\\d:\\d\\d:\\d\\d \\S"));
    // Requires at least three dated lines on stderr.
    const QList<QByteArray> errLines = err.trimmed().split('\n');
    QVERIFY(errLines.size() >= 3);
    for (const QByteArray &errLine : errLines)
        QVERIFY2(dated.match(QString::fromLocal8Bit(errLine)).hasMatch(), errLine.constData());
    const QByteArray printed = process.readAllStandardOutput();
    // The first 40 bytes of standard output must be the start of the log, so the lines printed and
    // the lines logged begin the same way.
    QVERIFY(readAll(path(QStringLiteral("alarms.log"))).startsWith(printed.left(40)));
}

void TestTarvikCtl::configSendCarriesTheFilesRecord()
{
    startSim();
    ParamStore store;
    store.setValue(QStringLiteral("lineInterface_Mode"), QStringLiteral("Monit"));
    store.setValue(QStringLiteral("contextMenu_Backlight"), QStringLiteral("40"));
    QVERIFY(store.setValue(QStringLiteral("lineInterface_TestSpeed_Receive"),
                           QStringLiteral("10006 0")));
    QVERIFY(ConfigTransfer(store).writeFile(path(QStringLiteral("mine.cfg"))).succeeded());

    const Run ctl = run({"config", "send", "mine.cfg"});
    QVERIFY2(ctl.exitCode == 0, ctl.err.constData());
    // What the window's "Open Configuration" and "Send configuration" would have sent.
    ParamStore opened;
    QVERIFY(ConfigTransfer(opened).readFile(path(QStringLiteral("mine.cfg"))).succeeded());
    const QByteArray expected = ConfigTransfer(opened).deviceRecord();
    // The simulator takes the record from the line on its own thread, a moment after the send.
    (void)QTest::qWaitFor([&] { return sim->configRecord() == expected; }, 10000);
    QCOMPARE(sim->configRecord(), expected);

    // With --verify the record is read back and every parameter found taken.
    const Run verified = run({"config", "send", "--verify", "mine.cfg"});
    QVERIFY2(verified.exitCode == 0, verified.err.constData());
    QVERIFY2(verified.err.contains("it took every parameter"), verified.err.constData());

    const Run shown = run({"config", "show", "mine.cfg"});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY(shown.out.contains("Line interface / Mode: Monit\n"));
    // Time slots as the tree shows them: the slot list, not the masks.
    QVERIFY2(shown.out.contains(": 01, 02, 16\n"), shown.out.constData());
    QVERIFY(!shown.out.contains("10006"));
    // The whole listing is 44 lines.
    QCOMPARE(shown.out.count('\n'), 44);
}

void TestTarvikCtl::configGetThenSendLeavesTheTestersRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("decided"); // why expected differs from record, if it does
    // The rows come from the shared sample of tester records used by the config tests.
    for (const ConfigRoundTrip::Case &c : ConfigRoundTrip::sample())
        QTest::newRow(c.name.constData()) << c.record << c.expected << c.decided;
}

// The file "config get" writes, sent back by "config send", is the tester's own record.
void TestTarvikCtl::configGetThenSendLeavesTheTestersRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    SimScenario scenario;
    scenario.configRecord = record;
    startSim(scenario);

    // The child writes tester.cfg from the simulator's record.
    const Run got = run({"config", "get", "-o", "tester.cfg"});
    QVERIFY2(got.exitCode == 0, got.err.constData());
    // Clearing the transcript leaves only the send's traffic to inspect.
    sim->clearTranscript();
    const Run sent = run({"config", "send", "tester.cfg"});
    ParamStore store;
    ConfigFileCheck::Result check;
    // The test reads the file itself; the check's refused list decides which outcome the send must
    // have.
    QVERIFY(ConfigTransfer(store).readFile(path(QStringLiteral("tester.cfg")), &check).succeeded());
    if (!check.refused.isEmpty()) {
        // Decided: a value outside its parameter's list or range refuses the whole file, and
        // nothing reaches the tester.
        QVERIFY2(sent.exitCode == 3, sent.err.constData());
        // Nothing reached the tester: the record command atn was never sent.
        QVERIFY(!sim->commands().contains("atn\n"));
        return;
    }
    QVERIFY2(sent.exitCode == 0, sent.err.constData());
    // The simulator takes the record from the line on its own thread.
    const auto sentText = [this] {
        for (const TranscriptEntry &e : sim->transcript()) {
            if (e.kind == TranscriptEntry::Data)
                return e.command;
        }
        return QByteArray();
    };
    (void)QTest::qWaitFor([&] { return !sentText().isEmpty(); }, 10000);
    // The record goes over the line in hex.
    QCOMPARE(sentText(), expected.toHex());
}

void TestTarvikCtl::configSendRefusesValuesTheTesterCannotTake()
{
    startSim();
    // Half the keys missing: sent, with a warning that names them.
    writeFile(path(QStringLiteral("half.cfg")), "[q4config]\nlineInterface_Mode=Monit\n");
    const Run half = run({"config", "send", "half.cfg"});
    QVERIFY2(half.exitCode == 0, half.err.constData());
    // The warning lists the missing keys.
    QVERIFY2(half.err.contains("lacks these parameters: lineInterface_StructCycle, "),
             half.err.constData());
    // Despite the warning, the record was sent.
    QVERIFY(sim->commands().contains("atn\n"));

    // A value outside its range: refused by name, nothing sent.
    sim->clearTranscript();
    writeFile(path(QStringLiteral("wrapped.cfg")),
              "[q4config]\nlineInterface_Mode=Monit\ncontextMenu_LedsBr=-1\n");
    const Run wrapped = run({"config", "send", "wrapped.cfg"});
    QCOMPARE(wrapped.exitCode, 3);
    // Names the parameter and quotes the refused value.
    QVERIFY2(wrapped.err.contains("values the tester cannot take:\n  contextMenu_LedsBr = \"-1\""),
             wrapped.err.constData());
    // No success line may follow a refusal.
    QVERIFY(!wrapped.err.contains("sucsessfully"));
    // The simulator received no command at all.
    QVERIFY(sim->commands().isEmpty());
}

void TestTarvikCtl::ledsLogOnAFullDiskIsToldAndEndsNonZero()
{
    SimScenario scenario;
    scenario.ledScript = {0x0000, 0x8000}; // LOS red, then off, and again
    scenario.ledStepMs = 300;
    startSim(scenario);
    QProcess process;
    // Every write to /dev/full fails as on a full disk.
    startCtl(process, {"--port", path(QStringLiteral("tester")), "leds", "--log", "/dev/full"});
    QByteArray err;
    QByteArray out;
    // Waits for both the log failure on stderr and at least three LED lines on standard output.
    QVERIFY(QTest::qWaitFor(
        [&] {
            err += process.readAllStandardError();
            out += process.readAllStandardOutput();
            return err.contains("Can't open log file") && out.count('\n') >= 3;
        },
        30000));
    // Told once, with the system's reason; the LEDs are still followed.
    QVERIFY2(err.contains("/dev/full: Can't open log file (No space left on device)"),
             err.constData());
    // The log failure is told only once, however many LED changes follow.
    QCOMPARE(err.count("Can't open log file"), 1);
    QCOMPARE(process.state(), QProcess::Running);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // Even after Ctrl+C, a failed log makes the exit status 3, the file error status.
    QCOMPARE(process.exitCode(), 3);
}

void TestTarvikCtl::fileSizeLimitIsAFileErrorNotASignal()
{
    startSim();
    QProcess process;
    // The tool as a shell would start it: the signal at its default, a small file-size limit.
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered, to 4096 bytes; the hard limit keeps the value getrlimit
        // read.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    startCtl(process, {"--port", path(QStringLiteral("tester")), "events", "-o", "out.csv"});
    QVERIFY(process.waitForFinished(ProcessTimeoutMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitCode() == 3, err.constData());
    QVERIFY2(err.contains("File too large"), err.constData());
    // The oversize output leaves no file behind.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.csv"))));
}

void TestTarvikCtl::resultsTextIsWhatTheTextPageHolds_data()
{
    QTest::addColumn<QString>("page");
    QString everyByte;
    // Codes 1 to 255, each as a QChar in the Latin-1 range; 0 is left out. The string is used
    // twice over.
    for (int c = 1; c < 256; ++c)
        everyByte += QChar(c);
    QTest::newRow("every Latin-1 character") << everyByte + everyByte;
    QTest::newRow("line ends of every kind") << QStringLiteral("a\r\nb\rc\nd\n\re\r\r\n\n");
    QTest::newRow("ends in a line end") << QStringLiteral("last line\r\n");
    QTest::newRow("empty") << QString();
}

// The tool writes the results without a text page; what it writes must be what the window's
// page holds (and its "Save" writes) after showing the same download.
void TestTarvikCtl::resultsTextIsWhatTheTextPageHolds()
{
    QFETCH(QString, page);
    QTextEdit textPage;
    // QTextEdit::toPlainText gives plain line feeds and turns no-break spaces into ordinary
    // spaces, and pageText must give the same.
    textPage.insertPlainText(page);
    QCOMPARE(ResultsText::pageText(page), textPage.toPlainText());
}

void TestTarvikCtl::jobOptionsSetTheRememberedJob()
{
    // Runs "job" with no tester; returns stdout on success and stderr otherwise.
    const auto jobLines = [this] {
        const Run shown = run({QStringLiteral("job")}, false);
        return shown.exitCode == 0 ? QString::fromUtf8(shown.out) : QString::fromUtf8(shown.err);
    };
    // Each test's settings folder starts empty, so no job is remembered yet.
    QCOMPARE(jobLines(), QStringLiteral("No current job.\n"));

    // Job options with no command are a run of their own and end with 0.
    Run set
        = run({"--job", "E1-0042", "--customer", "Northern Grid", "--site-a", "Exchange 5"}, false);
    QVERIFY2(set.exitCode == 0, set.err.constData());
    QCOMPARE(jobLines(), QStringLiteral("Circuit: E1-0042\nCustomer: Northern Grid\n"
                                        "Site A: Exchange 5\nSite B: \nOperator: \nNotes: \n"));
    // The same circuit keeps its other fields; another circuit starts afresh.
    set = run({"--job", "E1-0042", "--operator", "Anna", "job"}, false);
    QCOMPARE(set.exitCode, 0);
    QCOMPARE(QString::fromUtf8(set.out),
             QStringLiteral("Circuit: E1-0042\nCustomer: Northern Grid\nSite A: Exchange 5\n"
                            "Site B: \nOperator: Anna\nNotes: \n"));
    // A new circuit starts with every other field empty.
    set = run({"--job", "E1-0043", "job"}, false);
    QVERIFY(QString::fromUtf8(set.out).startsWith("Circuit: E1-0043\nCustomer: \n"));

    const Run mistake = run({"--customer", "Someone", "job"}, false);
    QCOMPARE(mistake.exitCode, 2);
    QVERIFY2(mistake.err.contains("--customer needs --job."), mistake.err.constData());
    // A refused option leaves the remembered job as it was.
    QVERIFY(jobLines().startsWith("Circuit: E1-0043\n"));
}

void TestTarvikCtl::downloadsAreArchivedWithTheJob_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("kind");
    // kind is the archive kind key the entry must carry, empty when nothing may be archived.
    // shownIsTheOutput says whether the stored shown bytes must equal the output file.
    QTest::addColumn<bool>("shownIsTheOutput");
    QTest::newRow("results") << QStringList{"results", "-o", "out"} << "results" << false;
    QTest::newRow("events") << QStringList{"events", "-o", "out"} << "events" << true;
    QTest::newRow("jitter") << QStringList{"jitter", "-o", "out"} << "jitter" << true;
    QTest::newRow("mtj") << QStringList{"mtj", "-o", "out"} << "mtj" << true;
    QTest::newRow("jtf") << QStringList{"jtf", "-o", "out"} << "jtf" << true;
    QTest::newRow("config get") << QStringList{"config", "get", "-o", "out"} << "config-loaded"
                                << false;
    QTest::newRow("config send") << QStringList{"config", "send", "sent.cfg"} << "config-sent"
                                 << false;
    QTest::newRow("config send --verify")
        << QStringList{"config", "send", "--verify", "sent.cfg"} << "config-sent" << false;
    QTest::newRow("sla") << QStringList{"sla",    "--structure", "structure.csv",
                                        "--norm", "operational", "--report",
                                        "out"}
                         << "sla" << true;
    // --no-archive must leave the archive without entries.
    QTest::newRow("not archived") << QStringList{"--no-archive", "jtf", "-o", "out"} << "" << false;
}

void TestTarvikCtl::downloadsAreArchivedWithTheJob()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, kind);
    QFETCH(bool, shownIsTheOutput);
    startSim();
    writeFile(path(QStringLiteral("structure.csv")), Structure);
    ParamStore store;
    // sent.cfg is written from a default ParamStore for the config send rows.
    QVERIFY(ConfigTransfer(store).writeFile(path(QStringLiteral("sent.cfg"))).succeeded());

    // The job options come first; run then puts --port in front of them.
    const Run ctl = run(QStringList{"--job", "E1-0042", "--customer", "Northern Grid"} + arguments);
    // An SLA check that is not passed (exit status 4) is still a download to keep.
    QVERIFY2(ctl.exitCode == 0 || (kind == "sla" && ctl.exitCode == 4), ctl.err.constData());
    QVERIFY2(!ctl.err.contains("Not archived"), ctl.err.constData());

    // The child's data folder is its settings folder (startCtl).
    Archive archive(
        ArchiveLocation::sqliteFile(path(QStringLiteral("config/tarvikrc/archive.sqlite"))));
    QList<ArchiveSummary> rows;
    if (kind.isEmpty()) {
        // Passes if the database was never created, or if it exists and lists no entries.
        QVERIFY(!QFile::exists(archive.location().databaseName)
                || (archive.list({}, rows).succeeded() && rows.isEmpty()));
        return;
    }
    QVERIFY(archive.list({}, rows).succeeded());
    // Exactly one entry per download.
    QCOMPARE(rows.size(), 1);
    ArchiveEntry entry;
    QVERIFY(archive.load(rows[0].id, entry).succeeded());
    QCOMPARE(EntryKinds::key(entry.kind), kind);
    QCOMPARE(entry.job.circuitId, QStringLiteral("E1-0042"));
    QCOMPARE(entry.job.customer, QStringLiteral("Northern Grid"));
    // The serial and firmware that the simulator reports.
    QCOMPARE(entry.testerSerial, quint16(12345));
    QCOMPARE(entry.firmware, QStringLiteral("0.3.82"));
    QCOMPARE(entry.port, path(QStringLiteral("tester")));
    QVERIFY(!entry.reply.isEmpty());
    // The SLA row is left out here because its report holds a time line; it is compared further
    // down without that line.
    if (shownIsTheOutput && kind != QLatin1String("sla"))
        QCOMPARE(entry.shown, readAll(path(QStringLiteral("out"))));
    if (kind.startsWith(QLatin1String("config"))) {
        // The reply as the tester sent it, or the bytes the send put on the line; the record
        // (what the tester now holds) as it was shown.
        const QByteArray record = sim->configRecord();
        // A loaded config keeps the simulator's reply for the record. A sent config keeps ETX, the
        // write command and the record in hex, the bytes the send put on the line.
        QCOMPARE(entry.reply, kind == QLatin1String("config-loaded")
                                  ? SimReplies::configRecord(record)
                                  : Command::ETX + Command::WriteConfig + record.toHex());
        QCOMPARE(entry.shown, record.toHex());
    }
    if (kind == QLatin1String("sla")) {
        // The report without its time line, which names the second it was written.
        const auto withoutDate = [](QByteArray bytes) {
            QList<QByteArray> lines = bytes.split('\n');
            // A time written as dd.mm.yyyy hh:mm:ss has a colon and at least two dots, so such
            // lines are dropped.
            lines.removeIf(
                [](const QByteArray &line) { return line.contains(':') && line.count('.') >= 2; });
            return lines;
        };
        QCOMPARE(withoutDate(entry.shown), withoutDate(readAll(path(QStringLiteral("out")))));
        // The entry's inputs include the structure file's PIN row.
        QVERIFY(entry.inputs.contains("PIN;;X;;500;"));
    }
}

void TestTarvikCtl::archiveListShowExportImport()
{
    startSim();
    // This download becomes entry 1.
    Run r = run({"--job", "E1-0001", "events", "-o", "events.csv"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QByteArray events = readAll(path(QStringLiteral("events.csv")));

    // An earlier CSV joins the archive under another job.
    r = run({"--job", "E1-0002", "--customer", "Western Rail", "archive", "import", "events.csv"},
            false);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out, QByteArray("2\tevents\tevents.csv\n"));

    r = run({"archive", "list"}, false);
    QCOMPARE(r.exitCode, 0);
    QList<QByteArray> lines = r.out.trimmed().split('\n');
    // Two lines in all; the second is entry 1's, ending in kind, circuit, an empty field and the
    // serial.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[1].startsWith("1\t") && lines[1].endsWith("\tevents\tE1-0001\t\t12345"),
             lines[1].constData());
    // The lower-case "western" still selects entry 2.
    r = run({"archive", "list", "--customer", "western", "--kind", "events"}, false);
    QVERIFY2(r.out.startsWith("2\t") && r.out.count('\n') == 1, r.out.constData());
    // Only entry 1, the download from the tester, carries serial 12345.
    r = run({"archive", "list", "--serial", "12345"}, false);
    QCOMPARE(r.out.count('\n'), 1);

    // Exports are the bytes the window's "Save" wrote; several go into a folder.
    r = run({"archive", "export", "1", "-o", "again.csv"}, false);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(readAll(path(QStringLiteral("again.csv"))), events);
    QVERIFY(QDir().mkpath(path(QStringLiteral("out"))));
    // With -d, each entry gets its own file in the folder, named number-kind-circuit-... in this
    // format.
    r = run({"archive", "export", "1", "2", "-d", "out"}, false);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QStringList files = QDir(path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY2(files[0].startsWith("1-events-E1-0001-") && files[0].endsWith(".csv"),
             qPrintable(files[0]));
    // The imported entry exports the same bytes as the file it was imported from.
    QCOMPARE(readAll(path("out/" + files[1])), events);

    r = run({"archive", "show", "2"}, false);
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains("Circuit: E1-0002\nCustomer: Western Rail\n"), r.out.constData());
    QVERIFY2(r.out.contains("imported from " + path("events.csv").toLocal8Bit()),
             r.out.constData());
    // show ends with the stored bytes themselves.
    QVERIFY(r.out.endsWith(events));

    r = run({"archive", "show", "99"}, false);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("There is no entry 99."), r.err.constData());
    writeFile(path(QStringLiteral("notes.csv")), "Name;Phone;\n");
    r = run({"archive", "import", "notes.csv"}, false);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("cannot be imported"), r.err.constData());
    // Several entries with no -d folder is a usage error.
    r = run({"archive", "export", "1", "2"}, false);
    QCOMPARE(r.exitCode, 2);
}

namespace {

// The downloads with an output file, and what each says when its reply breaks off.
void addDownloadRows(const std::function<void(const char *name, const QStringList &arguments,
                                              const QString &message)> &add)
{
    // Each call gives a row name, the download's arguments and the message its cut reply must
    // give; the noise rows ignore the message.
    add("results", {"results", "-o", "out"}, "Error while loading configuration.");
    add("events", {"events", "-o", "out"}, "Error while loading");
    add("jitter", {"jitter", "-o", "out"}, "Error");
    add("MTJ", {"mtj", "-o", "out"}, "Error");
    add("JTF", {"jtf", "-o", "out"}, "Error");
    add("config get", {"config", "get", "-o", "out"}, "Error while loading configuration.");
    add("SLA", {"sla", "--structure", "structure.csv", "--norm", "permanent", "--report", "out"},
        "Error while loading");
}

} // namespace

void TestTarvikCtl::cutReplyFailsWithItsCauseAndWritesNothing_data()
{
    QTest::addColumn<bool>("hangUp"); // else the tester freezes
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Every download gets one row for a hang-up and one for a freeze.
    for (const bool hangUp : {true, false}) {
        addDownloadRows(
            [&](const char *name, const QStringList &arguments, const QString &message) {
                QTest::addRow("%s, %s", name, hangUp ? "hang-up" : "freeze")
                    << hangUp << arguments << message;
            });
    }
}

void TestTarvikCtl::cutReplyFailsWithItsCauseAndWritesNothing()
{
    QFETCH(bool, hangUp);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    SimScenario scenario;
    // Into the payload of every reply: past the echo, short of the "OK".
    (hangUp ? scenario.hangUpInReply : scenario.freezeInReply) = 40;
    startSim(scenario);
    writeFile(path(QStringLiteral("structure.csv")), Structure);

    const Run ctl = run(arguments);
    QVERIFY2(ctl.exitCode == 1, ctl.err.constData());
    // The second line of the error names the cause, which depends on the fault.
    const QString cause = hangUp
                              ? QStringLiteral("the line was hung up (cable or adapter unplugged).")
                              : QStringLiteral("the tester stopped answering.");
    const QString port = path(QStringLiteral("tester"));
    // The expected first two lines are "tarvikctl: <port>: <message>" and "<port>: <cause>";
    // anything may follow them.
    const QString expected = QStringLiteral("tarvikctl: ") + port + QStringLiteral(": ") + message
                             + QLatin1Char('\n') + port + QStringLiteral(": ") + cause;
    QVERIFY2(QString::fromLocal8Bit(ctl.err).startsWith(expected), ctl.err.constData());
    // A failed download leaves no output file.
    QVERIFY(!QFile::exists(path(QStringLiteral("out"))));
}

void TestTarvikCtl::noiseAndSplitOkGiveTheSameFile_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("arguments");
    for (const char *fault : {"noise after ETX", "split OK"}) {
        addDownloadRows([&](const char *name, const QStringList &arguments, const QString &) {
            QTest::addRow("%s, %s", name, fault) << QString::fromLatin1(fault) << arguments;
        });
    }
}

void TestTarvikCtl::noiseAndSplitOkGiveTheSameFile()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, arguments);
    writeFile(path(QStringLiteral("structure.csv")), Structure);
    startSim();
    // A clean run on a default simulator gives the reference file; SLA rows may end with 4.
    const Run clean = run(arguments);
    QVERIFY2(clean.exitCode == 0 || clean.exitCode == 4, clean.err.constData());
    const QByteArray expected = readAll(path(QStringLiteral("out")));
    QVERIFY(!expected.isEmpty());
    // The reference file is removed so that the faulty run has to write its own.
    QFile::remove(path(QStringLiteral("out")));
    sim->stop();

    SimScenario scenario;
    if (fault == QLatin1String("split OK")) {
        // splitOkMs sets the 150 ms split of the OK reply this row tests.
        scenario.splitOkMs = 150;
    } else {
        // Stale text with an "OK" of its own, and random bytes, after every ETX.
        scenario.junkAfterEtx = "xx OK\r\nERROR\r\n";
        scenario.garbageBytes = 7;
    }
    startSim(scenario);
    const Run faulty = run(arguments);
    // The faults must not change the exit status.
    QVERIFY2(faulty.exitCode == clean.exitCode, faulty.err.constData());
    // The SLA report carries the time of its check.
    const auto timeless = [](const QByteArray &bytes) {
        return QString::fromLatin1(bytes).replace(
            QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d")),
            QStringLiteral("(time)"));
    };
    QCOMPARE(timeless(readAll(path(QStringLiteral("out")))), timeless(expected));
}

void TestTarvikCtl::reportOfAJobFromTheArchive()
{
    startSim();
    // The job given here is remembered, so the events download that follows, run without --job, is
    // archived under E1-0007 too.
    Run r = run({"--job", "E1-0007", "--customer", "Western Rail", "mtj", "-o", "mtj.csv"});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    r = run({"events", "-o", "events.csv"});
    QVERIFY2(r.exitCode == 0, r.err.constData());

    // Without a tester: the report is made from the archive alone.
    r = run({"report", "--job", "E1-0007", "-o", "report.pdf"}, false);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QProcess text;
    // pdftotext prints the PDF's text; simplified folds its line breaks and spacing so the phrases
    // below can be matched.
    text.start(QStringLiteral("pdftotext"),
               {path(QStringLiteral("report.pdf")), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(60000));
    const QByteArray pdf = text.readAllStandardOutput().simplified();
    for (const char *part : {"Commissioning report", "E1-0007", "Western Rail", "s/n: 12345",
                             "Event statistics", "Against the G.823 mask: passed", "Signatures"})
        QVERIFY2(pdf.contains(part), part);
    // Three parts of the report have no download for this job and each shows this text.
    QCOMPARE(pdf.count("Not measured."), 3); // results page, JTF, SLA

    // The current job is the default; a job without entries, a bad entry and no file are told.
    r = run({"report", "-o", "again.pdf"}, false);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(QFile::exists(path(QStringLiteral("again.pdf"))));
    r = run({"report", "--job", "E1-9999", "-o", "none.pdf"}, false);
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("E1-9999"), r.err.constData());
    QVERIFY(!QFile::exists(path(QStringLiteral("none.pdf"))));
    // A non-numeric entry is a usage error.
    r = run({"report", "--entry", "x", "-o", "none.pdf"}, false);
    QCOMPARE(r.exitCode, 2);
    // Without -o, report refuses to run.
    r = run({"report", "--job", "E1-0007"}, false);
    QCOMPARE(r.exitCode, 2);
}

int main(int argc, char *argv[])
{
    // Settings and data for the test process itself also go to a temporary folder; it is set
    // before QApplication is built, and configDir lives until main returns.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    TestTarvikCtl test;
    return QTest::qExec(&test, argc, argv);
}

// A command whose usage is wider than its column once ran into its summary ("-o FILE.pdfthe
// commissioning report"); every summary starts in the column, after a space or on its own line.
void TestTarvikCtl::helpKeepsEverySummaryInItsColumn()
{
    const Run ctl = run({"--help"}, false);
    QCOMPARE(ctl.exitCode, 0);
    const QList<QByteArray> lines = ctl.out.split('\n');
    // The listing starts after the line that is exactly "Commands:".
    const qsizetype commands = lines.indexOf("Commands:");
    QVERIFY(commands >= 0);
    constexpr int SummaryColumn = 40;
    int summaries = 0;
    const QByteArray indent(SummaryColumn, ' ');
    // The listing ends at the first empty line.
    for (qsizetype i = commands + 1; i < lines.size() && !lines[i].isEmpty(); ++i) {
        const QByteArray &line = lines[i];
        // A line that starts with 40 spaces holds a summary on its own.
        const bool ownLine = line.startsWith(indent);
        const bool wrapped = i + 1 < lines.size() && lines[i + 1].startsWith(indent);
        // A usage line followed by such a line carries no summary itself and is skipped.
        if (wrapped && !ownLine)
            continue; // a usage wider than its column: the summary follows on its own line
        // Every other line must have a space at index 39 and its summary starting at index 40, the
        // first column after a 40-character usage.
        QVERIFY2(line.size() > SummaryColumn && line[SummaryColumn - 1] == ' '
                     && line[SummaryColumn] != ' ',
                 line.constData());
        ++summaries;
    }
    // At least one summary must have been checked.
    QVERIFY(summaries > 0);
}

#include "tst_tarvikctl.moc"
