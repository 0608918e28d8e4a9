// The measurement downloads through the main window's slots, against the simulated tester on a
// real pseudo-terminal: what reaches the text page and the table, every error text, and the
// port closed on every way out (a second attempt can open it again).
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "link/DeviceSession.h"
#include "link/ExchangeBounds.h"
#include "meas/EventStatistics.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"
#include "sim/SimCharacteristics.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// Builds one zeroed record of EventRecord::Size bytes and writes three little-endian fields into
// it: the 32-bit bit count at offsets 4 to 7, the one-byte LOS at 20, and the 16-bit status at 27
// and 28. For example, bit 1439 puts 0x9F, 0x05, 0, 0 at offsets 4 to 7.
QByteArray recordBytes(quint32 bit, quint8 los, quint16 status = 2)
{
    QByteArray r(EventRecord::Size, '\0');
    // Shifting by 0, 8, 16 and 24 and keeping the low byte through char() gives least significant
    // byte first.
    for (int i = 0; i < 4; ++i)
        r[4 + i] = char(bit >> (8 * i));
    r[20] = char(los);
    r[27] = char(status);
    r[28] = char(status >> 8);
    return r;
}

// Joins EventStatistics::RecordCount records. Record k carries bit count k, so table row 1439
// reads "1439". LOS is 1 only in record 5. Status is 2 for the first recorded records and 0 for
// the rest, so fullBlock(3) marks only records 0, 1 and 2.
QByteArray fullBlock(int recorded)
{
    QByteArray block;
    for (int k = 0; k < EventStatistics::RecordCount; ++k)
        block += recordBytes(quint32(k), k == 5 ? 1 : 0, k < recorded ? 2 : 0);
    return block;
}

// A tester of our own on a pseudo-terminal for what the simulator cannot do on purpose: a reply
// whose "O" and "K" come in two separate reads.
class SplitOkTester
{
public:
    // Opens the master side of a pseudo-terminal and starts the answering thread only after the
    // slave path is known. On any failure it returns early with no thread and an empty portPath(),
    // which the test checks before it uses the port.
    SplitOkTester()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
            return;
        slave = QString::fromLocal8Bit(ptsname(master));
        thread = std::thread([this] { run(); });
    }
    // The worker checks stopping at least every 20 ms poll, so the join waits that long, or up to
    // the 400 ms pause inside the "atm3" answer. The master is closed only after the join, because
    // the thread still reads from it until then.
    ~SplitOkTester()
    {
        stopping = true;
        if (thread.joinable())
            thread.join();
        if (master >= 0)
            ::close(master);
    }
    QString portPath() const { return slave; }

private:
    // The result of write() is discarded on purpose. The negation cast keeps the unused-result
    // warning quiet.
    void send(const QByteArray &bytes) { (void)!::write(master, bytes.constData(), bytes.size()); }
    // Reads one byte at a time until '\n' ends a command, then answers like the tester: the
    // command echoed with "\r\n", then the reply. It answers only the three exact lines "ati",
    // "at" and "atm3". Any other line gets no answer and is dropped.
    void run()
    {
        QByteArray line;
        while (!stopping) {
            pollfd p{master, POLLIN, 0};
            // Times out after 20 ms so the loop comes back to check stopping even when the port
            // stays silent.
            if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
                continue;
            char c = 0;
            if (::read(master, &c, 1) != 1)
                continue;
            // A 0x03 byte throws away whatever part of a command has been gathered so far.
            if (c == '\x03') {
                line.clear();
                continue;
            }
            line += c;
            if (c != '\n')
                continue;
            if (line == "ati\n")
                send("ati\r\nTester s/n: 000042 MCU v.0.3.82\r\n");
            else if (line == "at\n")
                send("at\r\nOK\r\n");
            else if (line == "atm3\n") {
                // This first part ends in the lone "O", and the matching "K" goes out after the
                // pause.
                send("atm3\r\nJITTER 0.125 0.250 O");
                // Long enough for the program to have taken the first part in its own read.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                send("K\r\n");
            }
            line.clear();
        }
    }

    // Holds -1 when the pseudo-terminal could not be opened. The destructor closes it only when it
    // is not -1.
    int master = -1;
    QString slave;
    // Atomic because the test thread sets it while the worker thread reads it.
    std::atomic<bool> stopping{false};
    std::thread thread;
};

} // namespace

// Each test slot runs against a fresh window and a fresh set of scripted dialogs, built by init()
// and torn down by cleanup(). A test starts a simulator only if it needs one.
class TestMeasDownload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void resultsTextIntoThePage_data();
    void resultsTextIntoThePage();
    void eventStatisticsFillTheTable();
    void eventStatisticsOneCharacterShort();
    void secondGetDuringDownloadIsIgnored();
    void characteristicsFillTheTable_data();
    void characteristicsFillTheTable();
    void characteristicWithOkSplitAcrossReads();
    void missingOkShowsItsTextAndClosesThePort_data();
    void missingOkShowsItsTextAndClosesThePort();
    void hangUpAfterIdentification_data();
    void hangUpAfterIdentification();
    void noPortAsksForOne();
    void silentTesterIsReportedWithinTheBound_data();
    void silentTesterIsReportedWithinTheBound();
    void endlessResultsEndAtTheSizeBound();
    void cutReplyIsAFailureWithItsCause_data();
    void cutReplyIsAFailureWithItsCause();
    void noiseAfterEtxAndSplitOkStillLoad_data();
    void noiseAfterEtxAndSplitOkStillLoad();

    void textExport();

private:
    void startSimulator(const SimScenario &scenario);
    void prefillTable();

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
    std::unique_ptr<TesterSimulator> sim;
    QStringList progressLabels; // what the progress window was told, in order
};

// The progress labels are cleared and the connection is made again for each new window, so every
// test sees only the labels from its own download.
void TestMeasDownload::init()
{
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
    progressLabels.clear();
    connect(window->deviceSession, &DeviceSession::progressChanged, this,
            [this](int, const QString &label) { progressLabels << label; });
}

// Destroys the window first and only then stops and drops the simulator, so the simulator is never
// gone while the window still exists. sim stays null in tests that use SplitOkTester or no port at
// all.
void TestMeasDownload::cleanup()
{
    window.reset();
    if (sim)
        sim->stop();
    sim.reset();
    dialogs.reset();
}

// Points the settings at the simulator's pseudo-terminal, so every download slot opens that port.
void TestMeasDownload::startSimulator(const SimScenario &scenario)
{
    sim = std::make_unique<TesterSimulator>(scenario);
    QVERIFY(sim->start());
    window->settingsForm->setPortName(sim->portPath());
}

// Puts a known state in place: one "Before" column, one row, and tab 0. The failure tests then
// check that this state is still there. The row is given as "kept;" and reads back as the single
// cell "kept".
void TestMeasDownload::prefillTable()
{
    window->resultTable->clearTable();
    window->resultTable->addColumn(QStringLiteral("Before"));
    window->resultTable->addRow(QStringLiteral("kept;"));
    window->tabWidget->setCurrentIndex(0);
}

// The reply holds the echoed command, blank lines, the page text and "OK". Counting the first row:
// 6 + 4 + 6 + 4 = 20 characters. The 15-character row has no text at all, and its page comes out
// empty.
void TestMeasDownload::resultsTextIntoThePage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("page");
    QTest::newRow("20 characters")
        << QByteArray("atm0\r\n\r\n\r\nABCDE\nOK\r\n") << QStringLiteral("ABCDE");
    QTest::newRow("15 characters") << QByteArray("atm0\r\n\r\n\r\n\nOK\r\n") << QString();
    QTest::newRow("lines") << QByteArray("atm0\r\n\r\n\r\nES: 0\nSES: 12\nOK\r\n")
                           << QStringLiteral("ES: 0\nSES: 12");
}

// The old text is there so the test can prove the page was replaced, even when the new page is
// empty.
void TestMeasDownload::resultsTextIntoThePage()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, page);
    SimScenario scenario;
    scenario.replyOverride.insert("atm0\n", reply);
    startSimulator(scenario);
    window->measurementText->setPlainText(QStringLiteral("old text"));

    window->loadMesFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QCOMPARE(window->measurementText->toPlainText(), page);
    // A successful text download switches to tab 2, whereas table downloads switch to tab 3.
    QCOMPARE(window->tabWidget->currentIndex(), 2);
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(dialogs->popupTexts().last(), QStringLiteral("Data was sucsessfully load"));
    QCOMPARE(dialogs->popups.last().durationMs, 1500);
    // mid(1) skips the first command, the identification. After it only "at" and then the download
    // command may follow.
    QCOMPARE(sim->commands().mid(1), (QList<QByteArray>{"at\n", "atm0\n"}));
}

// With eventStartTime 0 the first row is stamped 01.01.70 00:00, and each row is one minute later.
// The 1440 rows cover one day and end at 23:59.
void TestMeasDownload::eventStatisticsFillTheTable()
{
    SimScenario scenario;
    scenario.eventStartTime = 0;
    scenario.eventBlock = fullBlock(EventStatistics::RecordCount);
    startSimulator(scenario);

    window->measLoadEventStat();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QCOMPARE(window->resultTypeComboBox->currentIndex(), 0);
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));
    ExtTable *table = window->resultTable;
    // 14 columns and result type 0 show that the event statistics layout was chosen, not that of a
    // characteristic.
    QCOMPARE(table->columnCount(), 14);
    QCOMPARE(table->headerLabels(), EventStatistics::headers());
    QCOMPARE(table->rowCount(), 1440);
    QCOMPARE(table->rowTexts(0).first(), QStringLiteral("01.01.70 00:00"));
    QCOMPARE(table->rowTexts(1).first(), QStringLiteral("01.01.70 00:01"));
    QCOMPARE(table->rowTexts(1439).first(), QStringLiteral("01.01.70 23:59"));
    QCOMPARE(table->rowTexts(1439).at(2), QStringLiteral("1439")); // BIT
    QCOMPARE(table->rowTexts(5).at(7), QStringLiteral("1"));       // LOS
    QCOMPARE(window->tabWidget->currentIndex(), 3);

    // The progress window's label follows the reply; no popup competes with it.
    QVERIFY(!progressLabels.isEmpty());
    QCOMPARE(progressLabels.last(), QStringLiteral("Loading data 100%"));
    QVERIFY(!dialogs->popupTexts().contains(QStringLiteral("Loading data 100%")));
    const QStringList popups = dialogs->popupTexts();
    QVERIFY(popups.contains(QStringLiteral("Copy 0 row")));
    // Row copies report themselves one by one, so the popup just before the success text is the
    // last row, 1439.
    QCOMPARE(popups.at(popups.size() - 2), QStringLiteral("Copy 1439 row"));
    QCOMPARE(popups.last(), QStringLiteral("Events statistics\n was loaded succesfully"));
    QCOMPARE(dialogs->popups.last().durationMs, 2000);
    QCOMPARE(window->resultChart->view(), MeasurementChart::View::EventStatistics);
    QCOMPARE(sim->commands().mid(1), (QList<QByteArray>{"at\n", "atm2\n"}));
}

void TestMeasDownload::eventStatisticsOneCharacterShort()
{
    // 16 + 83520 - 1 characters, still ending in "OK".
    const QByteArray full
        = "atm2\r\n\r\n" + QByteArray("00000000") + fullBlock(3).toHex().toUpper() + "OK\r\n";
    SimScenario scenario;
    // left() cuts off the full reply's own closing "OK\r\n". The "OK" added here is what ends the
    // shorter reply.
    scenario.replyOverride.insert("atm2\n",
                                  full.left(EventStatistics::MinimumReplyLength - 3) + "OK");
    startSimulator(scenario);
    prefillTable();

    window->measLoadEventStat();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Error while loading")});
    // Failures use the caption "r4id"; textExport shows that its messages use "R4ID".
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("r4id"));
    // The table keeps its prefilled header and the tab stays at 0, so a reply that is too short
    // changes nothing on screen.
    QCOMPARE(window->resultTable->headerLabels(), QStringList{QStringLiteral("Before")});
    QCOMPARE(window->tabWidget->currentIndex(), 0);
}

void TestMeasDownload::secondGetDuringDownloadIsIgnored()
{
    startSimulator(SimScenario());
    // Runs from the events the download lets through after each chunk and row.
    int attempts = 0;
    // Fires every 5 ms while the event download runs and tries to start the two other downloads.
    // None of them may send anything or change the result.
    QTimer again;
    connect(&again, &QTimer::timeout, this, [&] {
        // A few dozen tries make the point; an endless stream of them would only starve the
        // event loop the download's news arrives through.
        if (!window->isDeviceBusy() || attempts >= 40) {
            again.stop();
            return;
        }
        ++attempts;
        window->measLoadJTFResults();
        window->loadMesFromDevice();
    });
    again.start(5);
    window->measLoadEventStat();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    // The timer stops itself on the first tick after the session goes idle, so the test waits for
    // that before it looks at the counts.
    QTRY_VERIFY(!again.isActive());
    // Without at least one attempt made while busy, the checks below would prove nothing.
    QVERIFY(attempts > 0);
    QCOMPARE(window->resultTypeComboBox->currentIndex(), 0);
    QCOMPARE(window->resultTable->columnCount(), 14);
    // Only "at" and "atm2" follow the identification, so neither the JTF nor the text slot reached
    // the port.
    QCOMPARE(sim->commands().mid(1), (QList<QByteArray>{"at\n", "atm2\n"}));
    QVERIFY(dialogs->shown.isEmpty());
}

void TestMeasDownload::characteristicsFillTheTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("popup");

    // The closing "OK" stays in the token it touches; a last frequency without a value shows
    // alone.
    QTest::newRow("jitter") << 1 << QByteArray("atm3\r\nJITTER 0.11 0.12 0.13\r\nOK\r\n")
                            << QStringList{"N", "Jitter, UI"}
                            << QList<QStringList>{{"1", "0.11"},
                                                  {"2", "0.12"},
                                                  {"3", "0.13\r\nOK\r\n"}}
                            << "Jitter measurements\n was loaded succesfully";
    // Values come in frequency and value pairs. The separate "OK" token after 20000 becomes that
    // frequency's value.
    QTest::newRow("MTJ") << 2 << QByteArray("atm4\r\nMTJ 10 0.15 3600 1.2 20000 OK")
                         << QStringList{"Frequency, Hz", "Tolerable jitter, UI",
                                        "G.823 lower limit, UI"}
                         << QList<QStringList>{{"10", "0.15", "0.200"},
                                               {"3600", "1.2", "1.000"},
                                               {"20000", "OK", "0.200"}}
                         << "MTJ characteristics\n was loaded succesfully";
    // An odd number of numbers leaves 5000 without a value. Its cell keeps the touching "\r\nOK",
    // and the three other cells stay empty.
    QTest::newRow("JTF") << 3 << QByteArray("atm5\r\nJTF 10 0.1 100 -8 5000\r\nOK")
                         << QStringList{"Frequency, Hz", "Transfer Function, dB",
                                        "G.736, jitter reduction, dB",
                                        "G.736, no jitter reduction, dB"}
                         << QList<QStringList>{{"10", "0.1", "-19.500", "-19.500"},
                                               {"100", "-8", "-7.458", "0.500"},
                                               {"5000\r\nOK", "", "", ""}}
                         << "JTF characteristics\n was loaded succesfully";
}

void TestMeasDownload::characteristicsFillTheTable()
{
    QFETCH(int, type);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, popup);
    // For example, type 3 gives '2' + 3 = '5', so the command is "atm5\n".
    const QByteArray command = QByteArray("atm") + char('2' + type) + '\n';
    SimScenario scenario;
    scenario.replyOverride.insert(command, reply);
    startSimulator(scenario);

    window->resultTypeComboBox->setCurrentIndex(type);
    window->mtButtonHBoxLoad();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));
    QCOMPARE(window->resultTable->headerLabels(), headers);
    QCOMPARE(window->resultTable->allRowTexts(), rows);
    QCOMPARE(dialogs->popupTexts().last(), popup);
    QCOMPARE(window->tabWidget->currentIndex(), 3);
    // The chart view follows the type in step. For type 3 that is View(4).
    QCOMPARE(window->resultChart->view(), MeasurementChart::View(1 + type));
    QCOMPARE(sim->commands().mid(1), (QList<QByteArray>{"at\n", command}));
}

void TestMeasDownload::characteristicWithOkSplitAcrossReads()
{
    // Used instead of the simulator because its "atm3" answer sends the "O" and the "K" in
    // separate writes, 400 ms apart.
    SplitOkTester tester;
    QVERIFY(!tester.portPath().isEmpty());
    window->settingsForm->setPortName(tester.portPath());
    QElapsedTimer clock;
    clock.start();
    window->measLoadJitterDate();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));
    QCOMPARE(window->resultTable->rowCount(), 3);
    QCOMPARE(window->resultTable->rowTexts(1), (QStringList{"2", "0.250"}));
    // The "O" and "K" from the two reads were joined into one "OK\r\n" token, which fills the last
    // value cell.
    QCOMPARE(window->resultTable->rowTexts(2), (QStringList{"3", "OK\r\n"}));
    // Complete at the "K". A reader that looked at the last read alone would wait out all of its
    // 100 reads of 1500 ms; the bound only tells the two apart.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
}

void TestMeasDownload::missingOkShowsItsTextAndClosesThePort_data()
{
    QTest::addColumn<int>("slot"); // -1 text page, else the table's result type
    QTest::addColumn<QString>("text");
    QTest::newRow("results text") << -1 << "Error while loading configuration.";
    QTest::newRow("event statistics") << 0 << "Error";
    QTest::newRow("jitter") << 1 << "Error";
    QTest::newRow("MTJ") << 2 << "Error";
    QTest::newRow("JTF") << 3 << "Error";
}

// Each run tries twice on one simulator. Seeing the same error and two "at" commands shows the
// first failure closed the port and the second attempt could open it again.
void TestMeasDownload::missingOkShowsItsTextAndClosesThePort()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    SimScenario scenario;
    scenario.noOk = true;
    startSimulator(scenario);
    prefillTable();
    window->measurementText->setPlainText(QStringLiteral("old"));

    // A table slot sets the result type on each pass before pressing load, the same way the
    // characteristic tests do.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (slot < 0) {
            window->loadMesFromDevice();
            QVERIFY(waitUntilIdle(*window->deviceSession));
        } else {
            window->resultTypeComboBox->setCurrentIndex(slot);
            window->mtButtonHBoxLoad();
            QVERIFY(waitUntilIdle(*window->deviceSession));
        }
    }
    // The same text twice: the second attempt opened the port again.
    QCOMPARE(dialogs->texts(), (QStringList{text, text}));
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("r4id"));
    QCOMPARE(sim->commands().count("at\n"), 2);
    if (slot < 0) {
        // A failed download leaves the page it would have replaced.
        QCOMPARE(window->measurementText->toPlainText(), QStringLiteral("old"));
    } else {
        QCOMPARE(window->resultTable->rowTexts(0), QStringList{QStringLiteral("kept")});
        QCOMPARE(window->tabWidget->currentIndex(), 0);
    }
}

void TestMeasDownload::hangUpAfterIdentification_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("results text") << -1 << QStringList{"Error while loading configuration."};
    QTest::newRow("event statistics") << 0 << QStringList{"Error"};
    QTest::newRow("jitter") << 1 << QStringList{"Error"};
}

// The expected message is the slot's own headline, a newline, the port path, and the cause.
void TestMeasDownload::hangUpAfterIdentification()
{
    QFETCH(int, slot);
    QFETCH(QStringList, texts);
    SimScenario scenario;
    // Answers only the first command and hangs up on the second, so the failure comes after
    // identification.
    scenario.hangUpAfterCommands = 1; // answers "ati", hangs up on "at"
    startSimulator(scenario);
    prefillTable();
    if (slot < 0) {
        window->loadMesFromDevice();
        QVERIFY(waitUntilIdle(*window->deviceSession));
    } else {
        window->resultTypeComboBox->setCurrentIndex(slot);
        window->mtButtonHBoxLoad();
        QVERIFY(waitUntilIdle(*window->deviceSession));
    }
    // The line went away before the tester could answer "at": the message says so.
    QCOMPARE(dialogs->texts(),
             QStringList{texts.first() + QLatin1Char('\n') + sim->portPath()
                         + QStringLiteral(": the line was hung up (cable or adapter unplugged).")});
    QCOMPARE(window->resultTable->rowTexts(0), QStringList{QStringLiteral("kept")});
}

void TestMeasDownload::silentTesterIsReportedWithinTheBound_data()
{
    QTest::addColumn<int>("slot"); // -1 text page, 4 the SLA figures, else the result type
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundMs"); // the exchange's own bound, and a margin for a slow machine
    QTest::newRow("results text") << -1 << "Error while loading configuration." << 1000;
    QTest::newRow("event statistics") << 0 << "Error while loading" << ExchangeBounds::ReplyStartMs;
    QTest::newRow("jitter") << 1 << "Error" << ExchangeBounds::ReplyStartMs;
    QTest::newRow("SLA figures") << 4 << "Error while loading" << 2000;
}

// Covers the SLA figures as well, through the SLA widget's check with one part, as row slot 4.
void TestMeasDownload::silentTesterIsReportedWithinTheBound()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(int, boundMs);
    SimScenario scenario;
    scenario.silentAfterCommands = 2; // answers "ati" and "at", then nothing
    startSimulator(scenario);
    prefillTable();
    window->measurementText->setPlainText(QStringLiteral("old"));

    QElapsedTimer clock;
    clock.start();
    if (slot < 0) {
        window->loadMesFromDevice();
    } else if (slot == 4) {
        window->slaWidget->setPartCount(1);
        window->slaWidget->check();
    } else {
        window->resultTypeComboBox->setCurrentIndex(slot);
        window->mtButtonHBoxLoad();
    }
    // Waits for idle up to four times the bound. The check below allows the bound plus 10000 ms;
    // for the results text row that is 11000 ms.
    QVERIFY(waitUntilIdle(*window->deviceSession, 4 * boundMs));
    const qint64 ms = clock.elapsed();
    qInfo("reported after %lld ms", ms);
    QVERIFY2(ms < boundMs + 10000, qPrintable(QString::number(ms)));
    QCOMPARE(dialogs->texts(), QStringList{text + QLatin1Char('\n') + sim->portPath()
                                           + QStringLiteral(": the tester stopped answering.")});
    // Filtering on "succ" catches every success popup however it is worded, so no success message
    // may appear after a failure.
    QVERIFY(dialogs->popupTexts().filter(QStringLiteral("succ")).isEmpty());
    QCOMPARE(window->measurementText->toPlainText(), QStringLiteral("old"));
    QCOMPARE(window->resultTable->rowTexts(0), QStringList{QStringLiteral("kept")});
}

void TestMeasDownload::endlessResultsEndAtTheSizeBound()
{
    // A line that never stops talking: the page is not the noise, and the wait has an end.
    SimScenario scenario;
    // A reply twice as long as ExchangeBounds::TextReplyBytes, with no "OK". The download must
    // stop at the size bound instead of reading on.
    scenario.replyOverride.insert("atm0\n", QByteArray(2 * ExchangeBounds::TextReplyBytes, 'x'));
    startSimulator(scenario);
    window->measurementText->setPlainText(QStringLiteral("old"));
    window->loadMesFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QCOMPARE(dialogs->texts(), QStringList{"Error while loading configuration."});
    QCOMPARE(window->measurementText->toPlainText(), QStringLiteral("old"));
}

// Two loops of three rows each give six rows: every slot once with a hang-up and once with a
// freeze.
void TestMeasDownload::cutReplyIsAFailureWithItsCause_data()
{
    QTest::addColumn<int>("slot");    // -1 text page, else the result type
    QTest::addColumn<bool>("hangUp"); // else the tester freezes
    QTest::addColumn<QString>("text");
    for (const bool hangUp : {true, false}) {
        const char *how = hangUp ? "hang-up" : "freeze";
        QTest::addRow("results text, %s", how)
            << -1 << hangUp << "Error while loading configuration.";
        QTest::addRow("event statistics, %s", how) << 0 << hangUp << "Error while loading";
        QTest::addRow("jitter, %s", how) << 1 << hangUp << "Error";
    }
}

void TestMeasDownload::cutReplyIsAFailureWithItsCause()
{
    QFETCH(int, slot);
    QFETCH(bool, hangUp);
    QFETCH(QString, text);
    SimScenario scenario;
    // Well into the reply (the jitter rows have begun), short of its "OK".
    (hangUp ? scenario.hangUpInReply : scenario.freezeInReply) = 60;
    startSimulator(scenario);
    prefillTable();
    window->measurementText->setPlainText(QStringLiteral("old"));

    if (slot < 0) {
        window->loadMesFromDevice();
    } else {
        window->resultTypeComboBox->setCurrentIndex(slot);
        window->mtButtonHBoxLoad();
    }
    QVERIFY(waitUntilIdle(*window->deviceSession));
    // The cause text tells a hang-up apart from a freeze. Only the part after the port path
    // differs.
    const QString cause
        = hangUp ? QStringLiteral(": the line was hung up (cable or adapter unplugged).")
                 : QStringLiteral(": the tester stopped answering.");
    QCOMPARE(dialogs->texts(), QStringList{text + QLatin1Char('\n') + sim->portPath() + cause});
    QVERIFY(dialogs->popupTexts().filter(QStringLiteral("succ")).isEmpty());
    QCOMPARE(window->measurementText->toPlainText(), QStringLiteral("old"));
    QCOMPARE(window->resultTable->rowTexts(0), QStringList{QStringLiteral("kept")});
    // Only the table slots switch tabs when they succeed, so the unchanged tab is checked for them
    // alone.
    if (slot >= 0)
        QCOMPARE(window->tabWidget->currentIndex(), 0);
}

void TestMeasDownload::noiseAfterEtxAndSplitOkStillLoad_data()
{
    QTest::addColumn<int>("slot");   // -1 text page, else the result type
    QTest::addColumn<bool>("noise"); // else a split "OK"
    for (const bool noise : {true, false}) {
        const char *fault = noise ? "noise after ETX" : "split OK";
        QTest::addRow("results text, %s", fault) << -1 << noise;
        QTest::addRow("event statistics, %s", fault) << 0 << noise;
        QTest::addRow("jitter, %s", fault) << 1 << noise;
    }
}

// Stale text after ETX carries an "OK" of its own, and a split "OK" arrives in two parts 150 ms
// apart. In both cases the download must complete, with nothing shown and no value shifted.
void TestMeasDownload::noiseAfterEtxAndSplitOkStillLoad()
{
    QFETCH(int, slot);
    QFETCH(bool, noise);
    SimScenario scenario;
    if (noise)
        scenario.junkAfterEtx = "xx OK\r\nERROR\r\n"; // stale text with an "OK" of its own
    else
        scenario.splitOkMs = 150;
    startSimulator(scenario);

    if (slot < 0) {
        window->loadMesFromDevice();
    } else {
        window->resultTypeComboBox->setCurrentIndex(slot);
        window->mtButtonHBoxLoad();
    }
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(QLatin1Char('|'))));
    if (slot < 0) {
        QVERIFY(window->measurementText->toPlainText().startsWith(
            QStringLiteral("TARVIK-E1 MEASUREMENT RESULTS")));
    } else if (slot == 0) {
        QCOMPARE(window->resultTable->rowCount(), 1440);
    } else {
        // Row 1 holds the first value, not the stale text, and no value has moved down.
        QCOMPARE(window->resultTable->rowCount(), 60);
        // The expected values come from the same data the simulator sends, so the first and last
        // rows are compared with whatever it uses.
        const QList<QByteArray> values
            = SimCharacteristics::valuesText(SimCharacteristics::defaultJitter()).split(' ');
        QCOMPARE(window->resultTable->rowTexts(0).at(1), QString::fromLatin1(values.first()));
        QCOMPARE(window->resultTable->rowTexts(59).at(1), QString::fromLatin1(values.last()));
    }
}

// With no port set, both slots show no dialog and change nothing. They bring up the settings form
// so a port can be chosen.
void TestMeasDownload::noPortAsksForOne()
{
    window->settingsForm->setPortName(QString());
    prefillTable();
    window->measurementText->setPlainText(QStringLiteral("old"));
    window->measLoadJTFResults();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->loadMesFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(window->measurementText->toPlainText(), QStringLiteral("old"));
    QCOMPARE(window->resultTable->rowTexts(0), QStringList{QStringLiteral("kept")});
    QVERIFY(window->settingsForm->isVisible());
    // The form is hidden again so the test leaves nothing open on screen.
    window->settingsForm->hide();
}

// Goes through four cases in order: nothing to save, a cancelled file request, a bare name saved
// with the filter's suffix added, and a folder that does not exist.
void TestMeasDownload::textExport()
{
    QTemporaryDir dir;
    window->measurementText->clear();
    window->measSaveToFile();
    QCOMPARE(dialogs->texts(), QStringList{QStringLiteral("Nothing to save")});
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("R4ID"));
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Information);
    QVERIFY(dialogs->fileRequests.isEmpty());

    // Clears what was recorded so far, so index 0 below refers to this step's dialogs.
    dialogs->clear();
    window->measurementText->setPlainText(QStringLiteral("ES: 0\nSES: 12"));
    // No file name is queued, so the scripted file request comes back empty, as if cancelled.
    window->measSaveToFile(); // cancelled
    QCOMPARE(dialogs->fileRequests.size(), 1);
    QCOMPARE(dialogs->fileRequests[0].filter, QStringLiteral("Text (*.txt)"));
    QCOMPARE(dialogs->fileRequests[0].directory, QStringLiteral("."));
    QVERIFY(dialogs->shown.isEmpty());
    // The cancelled request writes nothing into the temporary folder.
    QVERIFY(QDir(dir.path()).isEmpty());

    const QString name = dir.filePath(QStringLiteral("results"));
    dialogs->fileNames.enqueue(name);
    window->measSaveToFile();
    QFile f(name + ".txt"); // the filter's suffix for a bare name
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("ES: 0\nSES: 12"));

    dialogs->fileNames.enqueue(dir.filePath(QStringLiteral("none/results.txt")));
    window->measSaveToFile();
    // Exactly one headline here also shows that the successful save before it showed no dialog.
    QCOMPARE(dialogs->headlines(), QStringList{QStringLiteral("Can't open file")});
    QVERIFY(dialogs->details().at(0).endsWith(QStringLiteral("none does not exist.")));
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("R4ID"));
}

// The test object is destroyed before the application, and the temporary settings folder is
// removed last.
int main(int argc, char *argv[])
{
    // A settings folder of our own: the user's settings are neither read nor changed.
    QTemporaryDir configDir;
    // Set before QApplication is built, so the application's config and data folders
    // (XDG_CONFIG_HOME and XDG_DATA_HOME) point into the temporary folder.
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    TestMeasDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_measdownload.moc"
