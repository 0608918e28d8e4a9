// The remote view against the simulated tester on a pseudo-terminal: the polling cycle on the
// wire, keys, LEDs, the mirrored screen, and every way a connection ends.
#include "remote/RemoteFixture.h"

#include "remote/ScreenImage.h"
#include "remote/ui/Led.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
// The value is in milliseconds; a QTRY wait ends as soon as its condition holds, so only a failing
// test waits this long.
constexpr int Generous = 20000; // bounds a hang only

// The transcript as tokens: command lines, "keys:<bytes>", "ETX".
QStringList tokens(const TesterSimulator &sim)
{
    QStringList list;
    for (const TranscriptEntry &e : sim.transcript()) {
        switch (e.kind) {
        case TranscriptEntry::Command:
            list << QString::fromLatin1(e.command);
            break;
        case TranscriptEntry::Keys:
            list << QStringLiteral("keys:") + QString::fromLatin1(e.command);
            break;
        case TranscriptEntry::Etx:
            list << QStringLiteral("ETX");
            break;
        default:
            // Any other entry kind is kept as hex, so a failed comparison shows it instead of
            // dropping it.
            list << QStringLiteral("other:") + QString::fromLatin1(e.command.toHex());
            break;
        }
    }
    return list;
}

// Joins the bytes of every key entry in transcript order, so presses spread over several entries
// compare as one string; e.g. entries " " then "s\r" give " s\r".
QByteArray keyBytes(const TesterSimulator &sim)
{
    QByteArray all;
    for (const TranscriptEntry &e : sim.transcript()) {
        if (e.kind == TranscriptEntry::Keys)
            all += e.command;
    }
    return all;
}

// Counts the frame request "at-\n", which ends each polling cycle in the expected command order,
// so it also counts the cycles reached.
int frameCommands(const TesterSimulator &sim)
{
    return int(sim.commands().count(QByteArrayLiteral("at-\n")));
}

// Only ids 0 to KeyCount-1 are looked at; true only if every one of those keys is enabled.
bool keysEnabled(const RemoteFixture &f)
{
    for (int id = 0; id < Keypad::KeyCount; ++id) {
        if (!f.group->button(id)->isEnabled())
            return false;
    }
    return true;
}

// True if at least one of those keys is enabled; the tests use it to check that none is.
bool anyKeyEnabled(const RemoteFixture &f)
{
    for (int id = 0; id < Keypad::KeyCount; ++id) {
        if (f.group->button(id)->isEnabled())
            return true;
    }
    return false;
}

// Each state the view passes through, with what the screen said and whether a key worked then.
struct StateLog
{
    struct Entry
    {
        DeviceView::LinkState state;
        QString title;
        QString detail;
        bool keys;
    };

    // Each linkStateChanged emission records the screen notice and the key state at that moment,
    // so a test can still check a state the view has already left; the connection's context is the
    // view.
    explicit StateLog(RemoteFixture &f)
    {
        QObject::connect(f.view.get(), &DeviceView::linkStateChanged, f.view.get(),
                         [this, &f](DeviceView::LinkState state) {
                             entries << Entry{state, f.screen->noticeTitle(),
                                              f.screen->noticeDetail(), anyKeyEnabled(f)};
                         });
    }

    // The states alone, in emission order, for comparing sequences.
    QList<DeviceView::LinkState> states() const
    {
        QList<DeviceView::LinkState> list;
        for (const Entry &e : entries)
            list << e.state;
        return list;
    }

    QList<Entry> entries;
};

// Both patterns require a clock time in HH:mm:ss after the fixed text; the lost title's time is
// later compared with lostAt().
const QRegularExpression LostTitle(QStringLiteral("^Link lost at \\d\\d:\\d\\d:\\d\\d$"));
const QRegularExpression PictureMark(QStringLiteral("^Picture of \\d\\d:\\d\\d:\\d\\d$"));
} // namespace

class TestDeviceView : public QObject
{
    Q_OBJECT
private slots:
    void cycleCommandOrder_data();
    void cycleCommandOrder();
    void mirrorsTheScreenAndKeysChangeIt();
    void sevenQuickPressesSendSix();
    void everyConnectClickQueuesASpace();
    void ledWordFromTheTester();
    void overrunningFramesAreNotShown();
    void disconnectDuringAFrameReadIsImmediate();
    void watchdogEndsAFailedConnection_data();
    void watchdogEndsAFailedConnection();
    void silentTesterIsReportedWithoutTheWatchdog();
    void hangUpEndsTheConnectionAtOnce();
    void unopenableLogEndsTheConnection();
    void refusedConnectionReleasesTheButton();
    void screenTellsHowTheConnectionStands_data();
    void screenTellsHowTheConnectionStands();
    void reconnectsWhenTheLinkComesBack();
    void offEndsTheAttemptsToReconnect();
    void screenScalesInWholeSteps_data();
    void screenScalesInWholeSteps();
    void enlargedPixelsStaySharp();
};

// Each row expects two whole polling cycles just after the identify command "ati\n". Queued keys
// come first, as "at", "atc7", one entry holding all their bytes, then ETX; key ids 0 and 5 reach
// the tester as "1" and "m", in the order they were pressed.
void TestDeviceView::cycleCommandOrder_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expected");
    const QStringList cycle{"at\n", "atm1\n", "at\n", "at-\n"};
    QTest::newRow("no keys: no key entry") << QList<int>{} << cycle + cycle;
    QTest::newRow("two keys in one entry, in order")
        << QList<int>{0, 5} << QStringList{"at\n", "atc7\n", "keys:1m", "ETX"} + cycle + cycle;
}

void TestDeviceView::cycleCommandOrder()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expected);
    ScriptedDialogs dialogs;
    RemoteFixture f;
    QVERIFY(f.started);

    // The keys are sent before the thread starts, so they wait in the queue and go out in the
    // first cycle.
    for (int id : keys)
        f.view->sendKey(id);
    // Presses are paced: wait until both have reached the thread's queue.
    QTRY_COMPARE_WITH_TIMEOUT(f.view->portThread().pendingKeys(), int(keys.size()), Generous);
    QVERIFY(f.view->portThreadStart(QString()));
    // Three frame requests guarantee that the key preamble is followed by at least the two whole
    // cycles that the row lists.
    QTRY_VERIFY_WITH_TIMEOUT(frameCommands(f.sim) >= 3, Generous);
    f.view->requestStop();
    f.view->portThreadStop();

    const QStringList all = tokens(f.sim);
    // The comparison starts just after identification, so nothing the session sends before "ati"
    // is part of the check.
    const qsizetype identify = all.indexOf(QStringLiteral("ati\n"));
    QVERIFY(identify >= 0);
    // If the transcript is short, mid returns fewer tokens and the comparison fails.
    QCOMPARE(all.mid(identify + 1, expected.size()), expected);
    QVERIFY(dialogs.shown.isEmpty());
}

void TestDeviceView::mirrorsTheScreenAndKeysChangeIt()
{
    ScriptedDialogs dialogs;
    RemoteFixture f;
    QVERIFY(f.started);
    f.connectButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.view->isConnected(), Generous);
    // At least two frames must be shown before pixels are sampled.
    QTRY_VERIFY_WITH_TIMEOUT(f.view->framesShown() >= 2, Generous);

    // pixelIndex reads palette indices, so the picture is checked in the tester's colour numbers,
    // not in RGB.
    const QImage &image = f.view->screenImage();
    QCOMPARE(image.pixelIndex(100, 1), 1);   // the title bar is blue
    QCOMPARE(image.pixelIndex(100, 239), 7); // the status line white
    QVERIFY(!f.view->screenPixmap().isNull());
    QCOMPARE(f.screen->picture().size(), QSize(320, 240));

    // Down, then Enter: the menu opens "RESULTS" and the title changes.
    const QImage title = image.copy(0, 0, 320, 22);
    // QAbstractButton::click does nothing on a disabled button, so the keys are enabled by hand
    // first.
    f.group->button(12)->setEnabled(true);
    f.group->button(13)->setEnabled(true);
    f.group->button(12)->click();
    f.group->button(13)->click();
    // Only the 22-row title strip is compared, so the wait ends when the new title arrives,
    // whatever else changed.
    QTRY_VERIFY_WITH_TIMEOUT(f.view->screenImage().copy(0, 0, 320, 22) != title, Generous);
    // Down and Enter reach the tester as "s" and "\r"; endsWith allows for the connect click's
    // space that was sent before them.
    QTRY_VERIFY_WITH_TIMEOUT(keyBytes(f.sim).endsWith("s\r"), Generous);

    // fps() writes the frame rate and the compression ratio to the status bar, and the pattern
    // requires two decimals on the percentage.
    f.view->fps();
    QVERIFY2(QRegularExpression(QStringLiteral("^fps: \\d+, Compress: \\d+\\.\\d\\d%$"))
                 .match(f.status->currentMessage())
                 .hasMatch(),
             qPrintable(f.status->currentMessage()));
    QVERIFY(f.view->compression() > 50 && f.view->compression() < 100);

    // The second click disconnects at once: the state and the cleared status bar are checked right
    // after it, with no wait.
    f.connectButton->click();
    QVERIFY(!f.view->isConnected());
    QVERIFY(f.status->currentMessage().isEmpty());
    QVERIFY(dialogs.shown.isEmpty());
}

// Only six presses are queued: the seventh press and the connect click's space are both dropped,
// so exactly six "w" bytes reach the tester, and later cycles add none.
void TestDeviceView::sevenQuickPressesSendSix()
{
    ScriptedDialogs dialogs;
    RemoteFixture f;
    QVERIFY(f.started);
    for (int i = 0; i < 7; ++i)
        f.view->sendKey(6); // "Up"
    QCOMPARE(f.view->pendingKeys(), 6);
    f.connectButton->click(); // its space byte finds the queue full
    QTRY_COMPARE_WITH_TIMEOUT(keyBytes(f.sim), QByteArray("wwwwww"), Generous);
    const int frames = frameCommands(f.sim);
    // Two more frame requests after the six bytes arrived show that nothing was still waiting in
    // the queue.
    QTRY_VERIFY_WITH_TIMEOUT(frameCommands(f.sim) >= frames + 2, Generous);
    QCOMPARE(keyBytes(f.sim), QByteArray("wwwwww"));
    f.connectButton->click();
}

void TestDeviceView::everyConnectClickQueuesASpace()
{
    ScriptedDialogs dialogs;
    RemoteFixture f;
    QVERIFY(f.started);
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(keyBytes(f.sim), QByteArray(" "), Generous);
    f.connectButton->click(); // disconnect: its space waits for the next connection
    QVERIFY(!f.view->isConnected());
    // The space stays queued across the disconnect and goes out with the next connection's own
    // space, which makes three in all.
    QCOMPARE(f.view->pendingKeys(), 1);
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(keyBytes(f.sim), QByteArray("   "), Generous);
    f.connectButton->click();
    QVERIFY(dialogs.shown.isEmpty());
}

void TestDeviceView::ledWordFromTheTester()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.ledScript = {0x0A05};
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    f.connectButton->click();
    // The view must first hold the word read from the tester, and then the strip, which refreshes
    // on its own timer, must have drawn it; so both waits are needed.
    QTRY_COMPARE_WITH_TIMEOUT(f.view->ledStateWord(), quint16(0x0A05), Generous);
    QTRY_COMPARE_WITH_TIMEOUT(f.leds->displayedState(), quint16(0x0A05), Generous);
    QCOMPARE(f.leds->led(2)->state(), uchar(2)); // LOF red
    QCOMPARE(f.leds->led(7)->state(), uchar(1)); // LSS green
    f.connectButton->click();
    QCOMPARE(f.leds->led(2)->state(), uchar(0)); // grey while disconnected
    // The next connection starts from nothing, not from the LEDs of this one.
    QCOMPARE(f.view->ledStateWord(), quint16(0));
}

void TestDeviceView::overrunningFramesAreNotShown()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.frameOverrun = true;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    f.connectButton->click();
    // framesRead is counted by the port thread apart from framesShown, so the test can tell a
    // rejected frame from one that never came.
    QTRY_VERIFY_WITH_TIMEOUT(f.view->portThread().framesRead() >= 3, Generous);
    QVERIFY(f.view->isConnected());
    // Every frame overruns, so none is shown and no pixmap is built, yet the connection stays up.
    QCOMPARE(f.view->framesShown(), quint64(0));
    QVERIFY(f.view->screenPixmap().isNull());
    f.connectButton->click();
}

void TestDeviceView::disconnectDuringAFrameReadIsImmediate()
{
    // At 9600 baud a menu frame takes seconds on the line.
    ScriptedDialogs dialogs;
    RemoteFixture f({}, 9600);
    QVERIFY(f.started);
    f.connectButton->click();
    // A single frame request means the thread is still inside the slow read of the first frame
    // when the disconnect click comes.
    QTRY_VERIFY_WITH_TIMEOUT(frameCommands(f.sim) == 1, Generous);

    QElapsedTimer clock;
    clock.start();
    f.connectButton->click();
    const qint64 ms = clock.elapsed();
    qInfo("disconnected %lld ms after the click", ms);
    // One second is well below the frame's time on the line at 9600 baud, so a pass means the read
    // was abandoned rather than finished.
    QVERIFY2(ms < 1000, "the disconnect waited for the frame read");
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    f.view->portThreadStop(); // a second stop finds nothing to do
    QCOMPARE(f.view->framesShown(), quint64(0));

    // The port was released: the tester can be opened again at once.
    f.connectButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.view->isConnected(), Generous);
    // Two identifications: the first connection and the one made right after the disconnect.
    QCOMPARE(f.opens, 2);
    f.connectButton->click();
    QVERIFY(dialogs.shown.isEmpty());
}

void TestDeviceView::watchdogEndsAFailedConnection_data()
{
    QTest::addColumn<bool>("silent");
    // Blocked in a 4000 ms presence read: the read must be cancelled, not waited for.
    QTest::newRow("silent tester") << true;
    // The thread has already ended on a presence reply without "OK".
    QTest::newRow("replies without OK") << false;
}

void TestDeviceView::watchdogEndsAFailedConnection()
{
    QFETCH(bool, silent);
    ScriptedDialogs dialogs;
    SimScenario scenario;
    if (silent)
        scenario.silentAfterCommands = 6; // identification, one cycle, then nothing
    else
        scenario.noOk = true;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    // A 300 ms watchdog lets the failure be found well inside the 3500 ms bound, which is itself
    // below the 4000 ms presence read.
    f.view->setWatchdogInterval(300);
    QElapsedTimer clock;
    clock.start();
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 1, Generous);
    const qint64 ms = clock.elapsed();
    qInfo("failure reported after %lld ms", ms);
    QVERIFY(ms < 3500);
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("r4id"));
    // The text has two lines: a fixed headline, then the port path followed by the cause.
    const QStringList lines = dialogs.shown[0].text.split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Error while reading/writing com port!"));
    QCOMPARE(lines.value(1), f.sim.portPath() + QStringLiteral(": the tester stopped answering."));
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    // Besides the state and the button, the port thread and the LED refresh must both have ended.
    QVERIFY(!f.view->isRunning());
    QVERIFY(!f.leds->refreshing());
}

void TestDeviceView::silentTesterIsReportedWithoutTheWatchdog()
{
    // The polling ends on the 4000 ms presence read; the message follows at once, not at a
    // later watchdog tick.
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.silentAfterCommands = 6;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    // The watchdog interval is far beyond the test's timeout, so the report can only come from the
    // port thread ending on its own.
    f.view->setWatchdogInterval(10 * Generous);
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 1, Generous);
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Error while reading/writing com port!\n")
                                        + f.sim.portPath()
                                        + QStringLiteral(": the tester stopped answering."));
    QVERIFY(!f.view->isRunning());
    QVERIFY(!f.connectButton->isChecked());
}

void TestDeviceView::hangUpEndsTheConnectionAtOnce()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.hangUpAfterCommands = 7; // in the middle of the second cycle
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    QElapsedTimer clock;
    clock.start();
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 1, Generous);
    const qint64 ms = clock.elapsed();
    qInfo("hang-up reported after %lld ms", ms);
    // The report must arrive at least half a second before one watchdog interval, which shows the
    // hang-up was acted on directly and not on a watchdog tick.
    QVERIFY2(ms < DeviceView::WatchdogIntervalMs - 500, "waited for the watchdog");
    QCOMPARE(dialogs.shown[0].text,
             QStringLiteral("Error while reading/writing com port!\n") + f.sim.portPath()
                 + QStringLiteral(": the line was hung up (cable or adapter unplugged)."));
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    // A further stop after the failure must not raise a second dialog.
    f.view->portThreadStop();
    QCOMPARE(dialogs.shown.size(), 1);
}

void TestDeviceView::unopenableLogEndsTheConnection()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    // The word 0x8000 puts one LED into alarm, which the LED tests log as "LOS 1", so the strip
    // tries to write its log.
    scenario.ledScript = {0x8000};
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    // The log's folder does not exist, so opening the log fails, and that failure ends the
    // connection.
    f.leds->setLogSettings([] {
        return LedLogSettings{true, QStringLiteral("/nonexistent-dir/alarms.log")};
    });
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 1, Generous);
    QCOMPARE(dialogs.shown[0].text,
             QStringLiteral("Can't open log file\n/nonexistent-dir/alarms.log: the folder "
                            "/nonexistent-dir does not exist."));
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    // After the failure the strip shows nothing and holds no word.
    QCOMPARE(f.leds->displayedState(), quint16(0));
    QVERIFY(!f.view->isRunning());
}

void TestDeviceView::refusedConnectionReleasesTheButton()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.noSerialMarker = true; // not identified: no connection, and the user is told
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    f.connectButton->click();
    // The thread ends by itself when identification fails; the test only waits for that.
    QTRY_VERIFY_WITH_TIMEOUT(!f.view->isRunning(), Generous);
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    QVERIFY(!f.leds->refreshing());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown[0].text.contains(QStringLiteral("did not identify itself")));
}

void TestDeviceView::screenTellsHowTheConnectionStands_data()
{
    // Both counts are in commands; -1 leaves that failure out, and an empty cause marks the row
    // where the test clicks Off itself.
    QTest::addColumn<int>("hangUpAfter");
    QTest::addColumn<int>("silentAfter");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cause");
    // Identification, then whole cycles of four commands: each ends after pictures were shown.
    QTest::newRow("the user presses Off") << -1 << -1 << "Not connected" << QString();
    QTest::newRow("hang-up") << 15 << -1 << "Link lost"
                             << ": the line was hung up (cable or adapter unplugged).";
    QTest::newRow("silent tester") << -1 << 14 << "Link lost"
                                   << ": the tester stopped answering.";
}

void TestDeviceView::screenTellsHowTheConnectionStands()
{
    QFETCH(int, hangUpAfter);
    QFETCH(int, silentAfter);
    QFETCH(QString, title);
    QFETCH(QString, cause);
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.hangUpAfterCommands = hangUpAfter;
    scenario.silentAfterCommands = silentAfter;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    // The log is attached before connecting, so the Connecting state is caught too.
    StateLog log(f);

    // Before any connection: dimmed, no picture to mark, no key.
    QCOMPARE(f.screen->noticeTitle(), QStringLiteral("Not connected"));
    QVERIFY(f.screen->pictureMark().isEmpty());
    QVERIFY(!anyKeyEnabled(f));

    f.connectButton->click();
    // Pictures arrive; with a failing tester the link may be lost by the time this looks, so
    // what the screen said is taken from the log of states.
    QTRY_VERIFY_WITH_TIMEOUT(f.view->framesShown() >= 2, Generous);
    // value() gives a default entry when fewer states were logged, so these checks fail instead of
    // reading past the end.
    QCOMPARE(log.entries.value(0).state, DeviceView::LinkState::Connecting);
    QCOMPARE(log.entries.value(0).title, QStringLiteral("Connecting…"));
    QVERIFY(!log.entries.value(0).keys);
    QCOMPARE(log.entries.value(1).state, DeviceView::LinkState::Live);
    QVERIFY(log.entries.value(1).title.isEmpty()); // live: nothing dims the picture
    QVERIFY(log.entries.value(1).keys);

    if (cause.isEmpty())
        f.connectButton->click();
    // In the failure rows the simulator ends the link with no click; either way the test waits for
    // the thread to end.
    QTRY_VERIFY_WITH_TIMEOUT(!f.view->isRunning(), Generous);
    QVERIFY(!f.connectButton->isChecked());
    QVERIFY(!anyKeyEnabled(f));
    QVERIFY(f.screen->isDimmed());
    // startsWith, because the lost title carries a time after "Link lost".
    QVERIFY2(f.screen->noticeTitle().startsWith(title), qPrintable(f.screen->noticeTitle()));
    if (cause.isEmpty()) {
        QCOMPARE(f.view->linkState(), DeviceView::LinkState::Disconnected);
        QVERIFY(dialogs.shown.isEmpty());
    } else {
        QCOMPARE(f.view->linkState(), DeviceView::LinkState::Lost);
        QVERIFY2(LostTitle.match(f.screen->noticeTitle()).hasMatch(),
                 qPrintable(f.screen->noticeTitle()));
        // The time in the title is the view's lostAt to the second: its last eight characters are
        // HH:mm:ss.
        QCOMPARE(f.view->lostAt().toString(QStringLiteral("HH:mm:ss")),
                 f.screen->noticeTitle().right(8));
        QCOMPARE(f.screen->noticeDetail(), f.sim.portPath() + cause);
        // The dialog is raised once for the loss and carries the same cause as the screen.
        QCOMPARE(dialogs.shown.size(), 1); // once, with the same cause
        QVERIFY(dialogs.shown[0].text.endsWith(cause));
    }
    // The last picture stays, marked with when it was taken.
    QVERIFY(!f.screen->picture().isNull());
    QVERIFY2(PictureMark.match(f.screen->pictureMark()).hasMatch(),
             qPrintable(f.screen->pictureMark()));
    QVERIFY(f.screen->pictureTime() <= QDateTime::currentDateTime());
}

void TestDeviceView::reconnectsWhenTheLinkComesBack()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    // The first simulator hangs up after 11 commands, so the first link is live for a while and
    // then lost.
    scenario.hangUpAfterCommands = 11;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    // The same tester plugged in again, where the port name now leads.
    TesterSimulator again;
    QVERIFY(again.start());
    StateLog log(f);
    // Reconnecting is turned on before the click, so the loss leads to waiting instead of Lost.
    f.view->setReconnect(true);
    f.connectButton->click();

    QTRY_COMPARE_WITH_TIMEOUT(f.view->linkState(), DeviceView::LinkState::WaitingToRetry, Generous);
    QVERIFY(f.connectButton->isChecked()); // the user has not given up
    QVERIFY(!anyKeyEnabled(f));
    QVERIFY(LostTitle.match(f.screen->noticeTitle()).hasMatch());
    const QStringList lines = f.screen->noticeDetail().split(u'\n');
    QCOMPARE(lines.value(0),
             f.sim.portPath() + ": the line was hung up (cable or adapter unplugged).");
    QVERIFY2(QRegularExpression(QStringLiteral("^Connecting again in \\d+ s…$"))
                 .match(lines.value(1))
                 .hasMatch(),
             qPrintable(lines.value(1)));
    // Set only after the wait has been seen, so the attempts made before this go to the port that
    // hung up.
    f.port = again.portPath();

    QTRY_COMPARE_WITH_TIMEOUT(f.view->linkState(), DeviceView::LinkState::Live, Generous);
    // A frame counted after this point shows that pictures flow on the new link, not only that the
    // state changed.
    const quint64 shown = f.view->framesShown();
    QTRY_VERIFY_WITH_TIMEOUT(f.view->framesShown() > shown, Generous);
    QVERIFY(!f.screen->isDimmed());
    QVERIFY(keysEnabled(f));
    QVERIFY(dialogs.shown.isEmpty()); // said on the screen, not in a box
    // Waits and attempts (more than one when this test looked late), never given up between.
    const QList<DeviceView::LinkState> states = log.states();
    // The first four states are fixed; later entries may repeat WaitingToRetry and Retrying before
    // the final Live.
    QCOMPARE(states.mid(0, 4), (QList<DeviceView::LinkState>{DeviceView::LinkState::Connecting,
                                                             DeviceView::LinkState::Live,
                                                             DeviceView::LinkState::WaitingToRetry,
                                                             DeviceView::LinkState::Retrying}));
    QCOMPARE(states.last(), DeviceView::LinkState::Live);
    // Live occurs exactly twice: the first connection and the one that came back.
    QCOMPARE(states.count(DeviceView::LinkState::Live), 2);
    QVERIFY(!states.contains(DeviceView::LinkState::Lost));
    QVERIFY(!states.contains(DeviceView::LinkState::Disconnected));
    // The Retrying entry keeps the loss title and adds "Connecting again…" to its detail.
    QCOMPARE(log.entries[3].title, log.entries[2].title); // still the time of the loss
    QVERIFY(log.entries[3].detail.endsWith(QStringLiteral("Connecting again…")));

    f.connectButton->click();
    // Off on a reconnected live link ends it at once, with the plain not-connected notice.
    QCOMPARE(f.view->linkState(), DeviceView::LinkState::Disconnected);
    QCOMPARE(f.screen->noticeTitle(), QStringLiteral("Not connected"));
    again.stop();
}

void TestDeviceView::offEndsTheAttemptsToReconnect()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.hangUpAfterCommands = 11;
    RemoteFixture f(scenario);
    QVERIFY(f.started);
    StateLog log(f);
    f.view->setReconnect(true);
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(f.view->linkState(), DeviceView::LinkState::WaitingToRetry, Generous);
    // The adapter stays unplugged: the attempts fail, and the waits between them grow.
    f.port = QDir::temp().filePath(
        QStringLiteral("no-such-tty-%1").arg(QCoreApplication::applicationPid()));
    // At least two failed attempts, followed by a wait again, show that failed retries go back to
    // waiting rather than to Lost.
    QTRY_VERIFY_WITH_TIMEOUT(log.states().count(DeviceView::LinkState::Retrying) >= 2, Generous);
    QTRY_COMPARE_WITH_TIMEOUT(f.view->linkState(), DeviceView::LinkState::WaitingToRetry, Generous);
    QVERIFY2(f.screen->noticeDetail().contains(QStringLiteral("Connecting again in")),
             qPrintable(f.screen->noticeDetail()));
    // The notice names the path that was tried, not the simulator's.
    QVERIFY2(f.screen->noticeDetail().contains(f.port), qPrintable(f.screen->noticeDetail()));
    QVERIFY(f.connectButton->isChecked());
    QVERIFY(dialogs.shown.isEmpty());

    // Off during a wait ends everything at once: no thread is left running and no dialog is
    // raised.
    f.connectButton->click();
    QCOMPARE(f.view->linkState(), DeviceView::LinkState::Disconnected);
    QVERIFY(!f.view->isRunning());
    QCOMPARE(f.screen->noticeTitle(), QStringLiteral("Not connected"));
    QVERIFY(!f.connectButton->isChecked());
    QVERIFY(dialogs.shown.isEmpty());
}

// fittingScale picks the largest whole multiple of 320x240 that fits both dimensions, at most 3
// for Fit; a chosen step is lowered to fit but never below 1. E.g. 2000x700: 2000/320 gives 6 but
// 700/240 gives 2, so 2; 700x500 with 3 chosen gives min(2, 2) = 2.
void TestDeviceView::screenScalesInWholeSteps_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("shown");
    QTest::newRow("fit, the smallest room") << QSize(320, 240) << int(ScreenView::Fit) << 1;
    QTest::newRow("fit, a pixel short of 2x") << QSize(639, 600) << int(ScreenView::Fit) << 1;
    QTest::newRow("fit, exactly 2x") << QSize(640, 480) << int(ScreenView::Fit) << 2;
    QTest::newRow("fit, height decides") << QSize(2000, 700) << int(ScreenView::Fit) << 2;
    QTest::newRow("fit, no larger than 3x") << QSize(3000, 3000) << int(ScreenView::Fit) << 3;
    QTest::newRow("2x with room for 3x") << QSize(1000, 800) << 2 << 2;
    QTest::newRow("3x without room") << QSize(700, 500) << 3 << 2;
    QTest::newRow("1x") << QSize(1000, 800) << 1 << 1;
    QTest::newRow("less room than 1x") << QSize(100, 100) << 3 << 1;
}

void TestDeviceView::screenScalesInWholeSteps()
{
    QFETCH(QSize, room);
    QFETCH(int, chosen);
    QFETCH(int, shown);
    QCOMPARE(ScreenView::fittingScale(room, chosen), shown);
}

void TestDeviceView::enlargedPixelsStaySharp()
{
    // Every tester pixel a different neighbour from the next: any smoothing would mix them.
    QImage checker = ScreenImage::blank();
    for (int y = 0; y < checker.height(); ++y) {
        for (int x = 0; x < checker.width(); ++x)
            checker.setPixel(x, y, uint((x + y) % 2 ? 7 : (x % 8)));
    }
    ScreenView view;
    view.setPicture(QPixmap::fromImage(checker), QDateTime::currentDateTime());
    view.setScale(2);
    // With a chosen step, the size hint is the size for exactly that step.
    QCOMPARE(view.sizeHint(), view.sizeForScale(2));
    view.resize(view.sizeForScale(3)); // room for more: the chosen step is kept
    QCOMPARE(view.shownScale(), 2);
    const QImage painted = view.grab().toImage();
    const QRect area = view.contentsRect();
    // At step 2 the picture is 640x480, centred in the contents rect; this is its top-left corner.
    const QPoint origin(area.left() + (area.width() - 640) / 2,
                        area.top() + (area.height() - 480) / 2);
    // Converting to RGB32 turns each palette index into the colour the view should paint.
    const QImage source = checker.convertToFormat(QImage::Format_RGB32);
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(5, 7), QPoint(319, 239),
                           QPoint(160, 120), QPoint(37, 200)}) {
        const QRgb expected = source.pixel(p);
        for (int dy = 0; dy < 2; ++dy) {
            for (int dx = 0; dx < 2; ++dx) {
                // Each tester pixel must fill its whole 2x2 block with its own colour.
                const QPoint at = origin + QPoint(p.x() * 2 + dx, p.y() * 2 + dy);
                QCOMPARE(QColor(painted.pixel(at)).rgb(), QColor(expected).rgb());
            }
        }
    }
    // Changing the step tells whoever keeps it.
    QSignalSpy changed(&view, &ScreenView::scaleChanged);
    // Fit in a widget sized for step 3 shows 3, so the shown step changes and scaleChanged fires
    // exactly once.
    view.setScale(ScreenView::Fit);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(view.shownScale(), 3);
}

QTEST_MAIN(TestDeviceView)
#include "tst_device_view.moc"
