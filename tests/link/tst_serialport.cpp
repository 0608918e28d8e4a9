// The port's contract, on a raw pseudo-terminal the test plays the tester on.
#include "link/PtyPair.h"
#include "link/SerialPort.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <termios.h>
#include <unistd.h>

namespace {

// Upper bounds only catch a hang or a missing wake-up; the program's own target is 100 ms.
constexpr int WakeBoundMs = 1000;
// Far longer than any expected wait, so finishing under half of it shows the read returned early
// by design.
constexpr int LongReadMs = 10000;

// stamp stays -1 until the other thread sets it, which makes the result one more than the elapsed
// time.
qint64 msSince(const std::atomic<qint64> &stamp, const QElapsedTimer &clock)
{
    return clock.elapsed() - stamp.load();
}

} // namespace

class TestSerialPort : public QObject
{
    Q_OBJECT

private slots:
    void readReturnsAtCountOrAfterTimeout_data();
    void readReturnsAtCountOrAfterTimeout();
    void bytesPassUnchangedAndAreNotEchoed();
    void lineSpeedKeptUnlessChosen_data();
    void lineSpeedKeptUnlessChosen();
    void openFailsWithReason_data();
    void openFailsWithReason();
    void secondOpenFailsWhileFirstHoldsThePort();
    void hangUpDuringReadIsAnErrorAtOnce();
    void cancelWakesBlockedReadFromAnotherThread();
    void failedWriteClosesThePort_data();
    void failedWriteClosesThePort();
    void closeIsIdempotent();
};

void TestSerialPort::readReturnsAtCountOrAfterTimeout_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("waitsOutTimeout");

    // Six of the ten bytes arrive, so the read returns them only once its 400 ms time-out has
    // passed.
    QTest::newRow("6 of 10: after the time-out")
        << QByteArray("at\r\nOK") << 10 << 400 << 6 << true;
    QTest::newRow("all 10: at once")
        << QByteArray("at\r\nOK\r\n..") << 10 << LongReadMs << 10 << false;
    // Only the 10 bytes asked for are returned; the other 3 stay in the port for a later read.
    QTest::newRow("more than asked: the rest stays")
        << QByteArray("0123456789abc") << 10 << LongReadMs << 10 << false;
    QTest::newRow("nothing: 0 after the time-out") << QByteArray() << 10 << 300 << 0 << true;
}

void TestSerialPort::readReturnsAtCountOrAfterTimeout()
{
    QFETCH(QByteArray, sent);
    QFETCH(int, asked);
    QFETCH(int, timeoutMs);
    QFETCH(int, expected);
    QFETCH(bool, waitsOutTimeout);

    PtyPair pty;
    QVERIFY(pty.isValid());
    SerialPort port;
    port.setName(pty.slavePath());
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    QVERIFY(pty.send(sent));

    char buffer[64] = {};
    QElapsedTimer clock;
    clock.start();
    const int got = port.read(buffer, asked, timeoutMs);
    const qint64 took = clock.elapsed();

    QCOMPARE(got, expected);
    // qMax keeps the -1 error return from becoming a negative length.
    QCOMPARE(QByteArray(buffer, qMax(got, 0)), sent.left(expected));
    if (waitsOutTimeout)
        QVERIFY2(took >= timeoutMs, qPrintable(QString::number(took))); // never early
    else
        QVERIFY2(took < LongReadMs / 2, qPrintable(QString::number(took)));
    QVERIFY(port.isOpen());
}

void TestSerialPort::bytesPassUnchangedAndAreNotEchoed()
{
    // A terminal left cooked would map CR to LF, treat 0x03 as an interrupt and echo input back
    // to the tester.
    PtyPair pty;
    SerialPort port;
    port.setName(pty.slavePath());
    QVERIFY(port.open());

    // The explicit length 13 keeps the embedded zero byte and the "OK\r" after it.
    const QByteArray awkward("\r\n\x03\x7f\x1a\x11\x13\x04\xff\0OK\r", 13);
    QVERIFY(pty.send(awkward));
    QByteArray buffer(awkward.size(), '\0');
    QCOMPARE(port.read(buffer.data(), int(buffer.size()), LongReadMs), int(awkward.size()));
    QCOMPARE(buffer, awkward);
    // Nothing comes back on the master, because the slave does not echo its input.
    QCOMPARE(pty.receive(64, 100), QByteArray());

    const QByteArray command("\x03"
                             "ati\n");
    QCOMPARE(port.write(command.constData(), int(command.size())), int(command.size()));
    QCOMPARE(pty.receive(int(command.size()), 5000), command);
}

void TestSerialPort::lineSpeedKeptUnlessChosen_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("expected");
    // 0 keeps the B2400 set on the master before open; any other value replaces it.
    QTest::newRow("system default") << 0 << int(B2400);
    QTest::newRow("115200 chosen") << 115200 << int(B115200);
    QTest::newRow("9600 chosen") << 9600 << int(B9600);
}

void TestSerialPort::lineSpeedKeptUnlessChosen()
{
    QFETCH(int, chosen);
    QFETCH(int, expected);

    PtyPair pty;
    // The master's terminal calls act on the slave's settings.
    termios before{};
    QCOMPARE(::tcgetattr(pty.masterFd(), &before), 0);
    ::cfsetispeed(&before, B2400);
    ::cfsetospeed(&before, B2400);
    QCOMPARE(::tcsetattr(pty.masterFd(), TCSANOW, &before), 0);

    SerialPort port;
    port.setName(pty.slavePath());
    port.setBaudRate(chosen);
    QVERIFY2(port.open(), qPrintable(port.errorString()));

    termios after{};
    QCOMPARE(::tcgetattr(pty.masterFd(), &after), 0);
    QCOMPARE(int(::cfgetospeed(&after)), expected);
    // Besides the speed, open sets 8 data bits and turns off canonical mode, echo and signal
    // characters.
    QCOMPARE(after.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(after.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
}

void TestSerialPort::openFailsWithReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("reasonContains");

    // An empty reasonContains only requires some reason, since contains with an empty string is
    // true for any text.
    QTest::newRow("missing device") << QStringLiteral("/dev/tarvik-no-such-port") << 0 << QString();
    QTest::newRow("no name") << QString() << 0 << QString();
    QTest::newRow("not a serial port") << QStringLiteral("<file>") << 0 << QString();
    // 12345 is no standard speed, so open fails even on a real terminal and names the speed in its
    // reason.
    QTest::newRow("unsupported speed")
        << QStringLiteral("<pty>") << 12345 << QStringLiteral("12345");
}

void TestSerialPort::openFailsWithReason()
{
    QFETCH(QString, name);
    QFETCH(int, baud);
    QFETCH(QString, reasonContains);

    PtyPair pty;
    QTemporaryDir dir;
    if (name == QLatin1String("<file>")) {
        name = dir.filePath(QStringLiteral("plain-file"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (name == QLatin1String("<pty>")) {
        name = pty.slavePath();
    }

    SerialPort port;
    port.setName(name);
    port.setBaudRate(baud);
    QVERIFY(!port.open());
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QVERIFY2(port.errorString().contains(reasonContains), qPrintable(port.errorString()));
    char byte;
    // A port that failed to open reads -1 and writes 0 bytes.
    QCOMPARE(port.read(&byte, 1, 10), -1);
    QCOMPARE(port.write("x", 1), 0);
}

void TestSerialPort::secondOpenFailsWhileFirstHoldsThePort()
{
    PtyPair pty;
    SerialPort first;
    first.setName(pty.slavePath());
    QVERIFY(first.open());

    SerialPort second;
    second.setName(pty.slavePath());
    // While first holds the slave, second cannot open it.
    QVERIFY(!second.open());
    QVERIFY(!second.errorString().isEmpty());

    // Closing must release both the lock and the terminal's exclusive flag.
    first.close();
    QVERIFY2(second.open(), qPrintable(second.errorString()));
    QVERIFY(pty.send("OK"));
    char buffer[2];
    QCOMPARE(second.read(buffer, 2, LongReadMs), 2);
}

void TestSerialPort::hangUpDuringReadIsAnErrorAtOnce()
{
    PtyPair pty;
    SerialPort port;
    port.setName(pty.slavePath());
    QVERIFY(port.open());

    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> hungUpAt{-1};
    // The delay only makes it likely that the read is already blocked; the check holds either way.
    std::thread tester([&] {
        ::usleep(200 * 1000);
        hungUpAt = clock.elapsed();
        pty.closeMaster();
    });
    char buffer[10];
    const int got = port.read(buffer, 10, LongReadMs);
    const qint64 late = msSince(hungUpAt, clock);
    tester.join();

    // The hang-up ends the read with -1 and closes the port within WakeBoundMs of the hang-up, not
    // after LongReadMs.
    QCOMPARE(got, -1);
    QVERIFY2(late < WakeBoundMs, qPrintable(QString::number(late)));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    // Unusable until reopened: the next read fails at once instead of waiting.
    clock.restart();
    QCOMPARE(port.read(buffer, 10, LongReadMs), -1);
    QVERIFY(clock.elapsed() < WakeBoundMs);
}

void TestSerialPort::cancelWakesBlockedReadFromAnotherThread()
{
    PtyPair pty;
    SerialPort port;
    port.setName(pty.slavePath());
    QVERIFY(port.open());

    // Run twice: with nothing waiting, and with three bytes already sent before the read begins.
    for (const QByteArray &early : {QByteArray(), QByteArray("at\r")}) {
        QVERIFY(pty.send(early));
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> cancelledAt{-1};
        std::thread stopper([&] {
            ::usleep(200 * 1000);
            cancelledAt = clock.elapsed();
            port.cancel();
        });
        char buffer[10];
        const int got = port.read(buffer, 10, LongReadMs);
        const qint64 late = msSince(cancelledAt, clock);
        stopper.join();

        // A cancelled read hands over what it has, or -1 when nothing came.
        QCOMPARE(got, early.isEmpty() ? -1 : int(early.size()));
        QVERIFY2(late < WakeBoundMs, qPrintable(QString::number(late)));
        QVERIFY(port.isOpen());
    }

    // A stop requested between reads ends the next read at once...
    port.cancel();
    char byte;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(port.read(&byte, 1, LongReadMs), -1);
    QVERIFY(clock.elapsed() < WakeBoundMs);
    // ...but does not leak into a new connection.
    port.cancel();
    port.close();
    QVERIFY(port.open());
    // 0 and not -1: a plain time-out with nothing read, so the earlier cancel was cleared by
    // close.
    QCOMPARE(port.read(&byte, 1, 50), 0);
}

void TestSerialPort::failedWriteClosesThePort_data()
{
    QTest::addColumn<bool>("testerGone");
    QTest::newRow("tester gone") << true;
    QTest::newRow("line stuck, nothing drains it") << false;
}

void TestSerialPort::failedWriteClosesThePort()
{
    QFETCH(bool, testerGone);

    PtyPair pty;
    SerialPort port;
    port.setName(pty.slavePath());
    QVERIFY(port.open());
    // With the master closed the write meets a hang-up; otherwise the pty buffer fills and nothing
    // drains it.
    if (testerGone)
        pty.closeMaster();

    // Far more than a pseudo-terminal buffers, so a stuck line cannot take it within 100 ms.
    const QByteArray data(4 * 1024 * 1024, 'x');
    QElapsedTimer clock;
    clock.start();
    const int written = port.write(data.constData(), int(data.size()));
    // write returns fewer bytes than asked, and together with the closed port this is how a failed
    // write shows.
    QVERIFY(written < data.size());
    QVERIFY2(clock.elapsed() < WakeBoundMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!port.isOpen());
    char buffer[4];
    QCOMPARE(port.read(buffer, 4, 100), -1);
}

void TestSerialPort::closeIsIdempotent()
{
    PtyPair pty;
    {
        SerialPort port;
        port.setName(pty.slavePath());
        QVERIFY(port.open());
        // A second close on a port that is already closed has no effect.
        port.close();
        port.close();
        QVERIFY(!port.isOpen());
        QVERIFY(port.open());
        // Destroyed while open: the destructor releases it.
    }
    // A port left unreleased would make this open fail, as a second open does while the first
    // holds the port.
    SerialPort again;
    again.setName(pty.slavePath());
    QVERIFY2(again.open(), qPrintable(again.errorString()));
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serialport.moc"
