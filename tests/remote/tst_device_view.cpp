// The remote view against the simulated tester on a pseudo-terminal: the polling cycle on the
// wire, keys, LEDs, the mirrored screen, and every way a connection ends.
#include "RemoteFixture.h"

#include "support/ScriptedDialogs.h"
#include "remote/Led.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {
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
            list << QStringLiteral("other:") + QString::fromLatin1(e.command.toHex());
            break;
        }
    }
    return list;
}

QByteArray keyBytes(const TesterSimulator &sim)
{
    QByteArray all;
    for (const TranscriptEntry &e : sim.transcript()) {
        if (e.kind == TranscriptEntry::Keys)
            all += e.command;
    }
    return all;
}

int frameCommands(const TesterSimulator &sim)
{
    return int(sim.commands().count(QByteArrayLiteral("at-\n")));
}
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
};

void TestDeviceView::cycleCommandOrder_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("expected");
    const QStringList cycle{"at\n", "atm1\n", "at\n", "at-\n"};
    QTest::newRow("no keys: no key entry") << QList<int>{} << cycle + cycle;
    QTest::newRow("two keys in one entry, in order")
        << QList<int>{0, 5}
        << QStringList{"at\n", "atc7\n", "keys:1m", "ETX"} + cycle + cycle;
}

void TestDeviceView::cycleCommandOrder()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, expected);
    ScriptedDialogs dialogs;
    RemoteFixture f;
    QVERIFY(f.started);

    for (int id : keys)
        f.view->sendKey(id);
    // Presses are paced: wait until both have reached the thread's queue.
    QTRY_COMPARE_WITH_TIMEOUT(f.view->portThread().pendingKeys(), int(keys.size()), Generous);
    QVERIFY(f.view->portThreadStart(QString()));
    QTRY_VERIFY_WITH_TIMEOUT(frameCommands(f.sim) >= 3, Generous);
    f.view->requestStop();
    f.view->portThreadStop();

    const QStringList all = tokens(f.sim);
    const qsizetype identify = all.indexOf(QStringLiteral("ati\n"));
    QVERIFY(identify >= 0);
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
    QTRY_VERIFY_WITH_TIMEOUT(f.view->framesShown() >= 2, Generous);

    const QImage &image = f.view->screenImage();
    QCOMPARE(image.pixelIndex(100, 1), 1);   // the title bar is blue
    QCOMPARE(image.pixelIndex(100, 239), 7); // the status line white
    QVERIFY(!f.view->screenPixmap().isNull());
    QCOMPARE(f.screen->pixmap().size(), QSize(320, 240));

    // Down, then Enter: the menu opens "RESULTS" and the title changes.
    const QImage title = image.copy(0, 0, 320, 22);
    f.group->button(12)->setEnabled(true);
    f.group->button(13)->setEnabled(true);
    f.group->button(12)->click();
    f.group->button(13)->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.view->screenImage().copy(0, 0, 320, 22) != title, Generous);
    QTRY_VERIFY_WITH_TIMEOUT(keyBytes(f.sim).endsWith("s\r"), Generous);

    f.view->fps();
    QVERIFY2(QRegularExpression(QStringLiteral("^fps: \\d+, Compress: \\d+\\.\\d\\d%$"))
                 .match(f.status->currentMessage())
                 .hasMatch(),
             qPrintable(f.status->currentMessage()));
    QVERIFY(f.view->compression() > 50 && f.view->compression() < 100);

    f.connectButton->click();
    QVERIFY(!f.view->isConnected());
    QVERIFY(f.status->currentMessage().isEmpty());
    QVERIFY(dialogs.shown.isEmpty());
}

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
    QTRY_VERIFY_WITH_TIMEOUT(f.view->portThread().framesRead() >= 3, Generous);
    QVERIFY(f.view->isConnected());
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
    QTRY_VERIFY_WITH_TIMEOUT(frameCommands(f.sim) == 1, Generous);

    QElapsedTimer clock;
    clock.start();
    f.connectButton->click();
    const qint64 ms = clock.elapsed();
    qInfo("disconnected %lld ms after the click", ms);
    QVERIFY2(ms < 1000, "the disconnect waited for the frame read");
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    f.view->portThreadStop(); // a second stop finds nothing to do
    QCOMPARE(f.view->framesShown(), quint64(0));

    // The port was released: the tester can be opened again at once.
    f.connectButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.view->isConnected(), Generous);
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
    const QStringList lines = dialogs.shown[0].text.split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("Error while reading/writing com port!"));
    QCOMPARE(lines.value(1), f.sim.portPath() + QStringLiteral(": the tester stopped answering."));
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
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
    f.view->setWatchdogInterval(10 * Generous);
    f.connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.shown.size(), 1, Generous);
    QCOMPARE(dialogs.shown[0].text,
             QStringLiteral("Error while reading/writing com port!\n") + f.sim.portPath()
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
    QVERIFY2(ms < DeviceView::WatchdogIntervalMs - 500, "waited for the watchdog");
    QCOMPARE(dialogs.shown[0].text,
             QStringLiteral("Error while reading/writing com port!\n") + f.sim.portPath()
                 + QStringLiteral(": the line was hung up (cable or adapter unplugged)."));
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    f.view->portThreadStop();
    QCOMPARE(dialogs.shown.size(), 1);
}

void TestDeviceView::unopenableLogEndsTheConnection()
{
    ScriptedDialogs dialogs;
    SimScenario scenario;
    scenario.ledScript = {0x8000};
    RemoteFixture f(scenario);
    QVERIFY(f.started);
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
    QTRY_VERIFY_WITH_TIMEOUT(!f.view->isRunning(), Generous);
    QVERIFY(!f.view->isConnected());
    QVERIFY(!f.connectButton->isChecked());
    QVERIFY(!f.leds->refreshing());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(dialogs.shown[0].text.contains(QStringLiteral("did not identify itself")));
}

QTEST_MAIN(TestDeviceView)
#include "tst_device_view.moc"
