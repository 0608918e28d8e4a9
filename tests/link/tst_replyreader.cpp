// The reading styles against a tester played on a pseudo-terminal.
#include "link/Commands.h"
#include "link/PtyPair.h"
#include "link/ReplyReader.h"

#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Long enough that finishing in under half of it shows the reader did not wait out a whole read.
constexpr int LongReadMs = 6000;

// Members are built in order, so the pty exists before the port opens its slave; open's result is
// not checked here, and tests that need it verify isOpen.
struct Link
{
    PtyPair pty;
    SerialPort port;
    Link()
    {
        port.setName(pty.slavePath());
        port.open();
    }
};

} // namespace

class TestReplyReader : public QObject
{
    Q_OBJECT

private slots:
    void presenceCheck_data();
    void presenceCheck();
    void untilOkEndsWhenTheReplyIsComplete_data();
    void untilOkEndsWhenTheReplyIsComplete();
    void untilOkGivesUpAtItsBound_data();
    void untilOkGivesUpAtItsBound();
    void untilOkStopsAtAnError();
    void untilOkTakesTheReplyFromItsEcho_data();
    void untilOkTakesTheReplyFromItsEcho();
    void presenceFindsAnOkThatComesInTwoParts();
    void untilSilence();
};

void TestReplyReader::presenceCheck_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("passes");
    QTest::newRow("echo, line ends, OK") << QByteArray("at\r\nOK\r\n") << true;
    // The echo is where the reply begins: an "OK" without it is not the answer to "at".
    QTest::newRow("OK alone") << QByteArray("OK") << false;
    QTest::newRow("stale OK, no echo") << QByteArray("xx OK\r\nERROR\r\n") << false;
    // Stale text before the echo is skipped, because the reply counts from "at\r\n" onward.
    QTest::newRow("stale text, then the reply")
        << QByteArray("xx OK\r\nERROR\r\nat\r\n\r\nOK\r\n") << true;
    // An OK before the echo does not count, so an echo followed by ERROR fails.
    QTest::newRow("stale OK, echo without OK") << QByteArray("xx OK\r\nat\r\nERROR\r\n") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("lower-case ok") << QByteArray("at\r\nok\r\n") << false;
    QTest::newRow("no OK") << QByteArray("at\r\nERROR\r\n") << false;
    // The explicit length keeps the zero byte; an OK behind it is not found.
    QTest::newRow("OK behind a zero byte") << QByteArray("at\r\n\0OK\r\n", 8) << false;
}

void TestReplyReader::presenceCheck()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, passes);

    Link link;
    QVERIFY(link.port.isOpen());
    QVERIFY(link.pty.send(reply));
    QCOMPARE(ReplyReader::presenceCheck(link.port, 10, 200), passes);
    // The check itself writes Command::Presence to the tester and nothing else.
    QCOMPARE(link.pty.receive(64, 200), Command::Presence);
}

void TestReplyReader::untilOkEndsWhenTheReplyIsComplete_data()
{
    // Each piece after the first is sent once the reader has taken the one before.
    QTest::addColumn<QByteArrayList>("pieces");
    // alsoRequired names text that must have arrived before an OK may end the reply.
    QTest::addColumn<QByteArray>("alsoRequired");

    QTest::newRow("whole reply") << QByteArrayList{"atm3\r\n1;0.25;\r\n2;0.5;\r\nOK\r\n"}
                                 << QByteArray();
    QTest::newRow("O and K in two writes")
        << QByteArrayList{"atm4\r\n1;2;\r\nO", "K\r\n"} << QByteArray();
    QTest::newRow("line end after OK comes late")
        << QByteArrayList{"atm5\r\n1;2;\r\nOK", "\r\n"} << QByteArray();
    // An OK with other text after it on its line does not end the reply.
    QTest::newRow("OK early in a long reply goes on")
        << QByteArrayList{"atm2\r\nOK so far, more rows follow\r\n", "3;4;\r\nOK\r\n"}
        << QByteArray();
    // The first OK comes before "Far end", so the reader goes on to the second one.
    QTest::newRow("waits for the required text")
        << QByteArrayList{"atm0\r\nNear end\r\nES 0\r\nOK\r\n", "Far end\r\nES 1\r\nOK\r\n"}
        << QByteArray("Far end");
}

void TestReplyReader::untilOkEndsWhenTheReplyIsComplete()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QByteArray, alsoRequired);

    Link link;
    QVERIFY(link.pty.send(pieces.first()));
    // expectedSoFar is how much text the reader should hold when the next piece is due.
    qsizetype expectedSoFar = pieces.first().size();
    int next = 1;

    ReplyReader::UntilOk how;
    // chunk is far larger than any reply, so a read that ended only at its byte count would wait
    // out the whole time-out.
    how.chunk = 10000;
    how.timeoutMs = LongReadMs;
    how.maxReads = 100;
    how.alsoRequired = alsoRequired;
    // onChunk gets the text gathered so far; once that text holds every piece sent, the next piece
    // goes out, so each piece lands in a later read.
    how.onChunk = [&](const QByteArray &text) {
        if (next < pieces.size() && text.size() == expectedSoFar) {
            expectedSoFar += pieces[next].size();
            link.pty.send(pieces[next++]);
        }
    };

    QElapsedTimer clock;
    clock.start();
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(link.port, how);
    // Well before one read's time-out: the reader must not wait out a read sized for more.
    QVERIFY2(clock.elapsed() < LongReadMs / 2, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(reply.complete);
    QVERIFY(!reply.error);
    // join with no separator rebuilds the exact byte stream that was sent.
    QCOMPARE(reply.text, pieces.join());

    // The line end after "OK" was taken with the reply and cannot shift the next fixed read.
    QVERIFY(link.pty.send("at\r\nOK\r\n.."));
    // Exactly these ten bytes come back, starting at "at", so no CR or LF of the previous reply
    // was left in the port.
    QCOMPARE(ReplyReader::readFixed(link.port, 10, LongReadMs), QByteArray("at\r\nOK\r\n.."));
}

void TestReplyReader::untilOkGivesUpAtItsBound_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("maxReads");
    QTest::addColumn<int>("maxEmptyReads");
    QTest::addColumn<int>("maxTotalMs");
    QTest::addColumn<int>("startMs");
    QTest::addColumn<int>("quietMs");

    // Each row sets the one bound that has to end the read, since the reply never completes:
    // silence, a lower-case ok that does not count, or text with no OK.
    QTest::newRow("silent, empty reads") << QByteArray() << 0 << 3 << 0 << 0 << 0;
    QTest::newRow("lower-case ok, read limit")
        << QByteArray("atm3\r\n1;2;\r\nok\r\n") << 3 << 0 << 0 << 0 << 0;
    QTest::newRow("silent, time limit") << QByteArray() << 0 << 0 << 300 << 0 << 0;
    // With every bound 0 the read must still end, within the test's 30 s limit.
    QTest::newRow("no bound named") << QByteArray("no end") << 0 << 0 << 0 << 0 << 0;
    // Reads enough for an hour: only the start and quiet bounds end these.
    QTest::newRow("never begins") << QByteArray() << 120000 << 0 << 0 << 300 << 60000;
    QTest::newRow("begun, then silent")
        << QByteArray("atm3\r\n1;2;") << 120000 << 0 << 0 << 60000 << 300;
}

void TestReplyReader::untilOkGivesUpAtItsBound()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, maxReads);
    QFETCH(int, maxEmptyReads);
    QFETCH(int, maxTotalMs);
    QFETCH(int, startMs);
    QFETCH(int, quietMs);

    Link link;
    if (!reply.isEmpty())
        QVERIFY(link.pty.send(reply));
    ReplyReader::UntilOk how;
    how.chunk = 1000;
    how.timeoutMs = 30;
    how.maxReads = maxReads;
    how.maxEmptyReads = maxEmptyReads;
    how.maxTotalMs = maxTotalMs;
    how.startMs = startMs;
    how.quietMs = quietMs;

    QElapsedTimer clock;
    clock.start();
    const ReplyReader::Reply got = ReplyReader::readUntilOk(link.port, how);
    // 30 s is only a guard against a hang; the bounds tested are far shorter, apart from the read
    // count sized for an hour.
    QVERIFY(clock.elapsed() < 30000);
    QVERIFY(!got.complete);
    QVERIFY(!got.error);
    // The text read so far is returned unchanged even though the reply is not complete.
    QCOMPARE(got.text, reply);
}

void TestReplyReader::untilOkStopsAtAnError()
{
    Link link;
    QVERIFY(link.pty.send("atm2\r\n1;2;"));
    ReplyReader::UntilOk how;
    how.timeoutMs = LongReadMs;
    how.maxReads = 100;
    // Closing the master after the first chunk hangs up the slave, so the next read fails and
    // readUntilOk reports an error at once instead of waiting out LongReadMs.
    how.onChunk = [&](const QByteArray &) { link.pty.closeMaster(); };

    QElapsedTimer clock;
    clock.start();
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(link.port, how);
    QVERIFY(clock.elapsed() < LongReadMs / 2);
    QVERIFY(reply.error);
    QVERIFY(!reply.complete);
    QCOMPARE(reply.text, QByteArray("atm2\r\n1;2;"));
}

void TestReplyReader::untilOkTakesTheReplyFromItsEcho_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QByteArray>("text");

    // What the tester still said after ETX: its "OK" must not end the jitter reply.
    QTest::newRow("stale OK before the echo")
        << QByteArray("xx OK\r\nERROR\r\natm3\r\nJITTER 0.1 0.2 OK\r\n") << true
        << QByteArray("atm3\r\nJITTER 0.1 0.2 OK\r\n");
    QTest::newRow("stale text only") << QByteArray("xx OK\r\nERROR\r\n") << false << QByteArray();
    // The echo of a different command is not a start, so no text is kept and the reply stays
    // incomplete.
    QTest::newRow("echo of another command")
        << QByteArray("atm4\r\nMTJ 1 2 OK\r\n") << false << QByteArray();
    // "atm3" counts as the echo only when a line end follows it, so the earlier "xatm3 OK" is
    // skipped with the stale text.
    QTest::newRow("command text not followed by a line end")
        << QByteArray("xatm3 OK\r\natm3\r\n1 OK\r\n") << true << QByteArray("atm3\r\n1 OK\r\n");
}

void TestReplyReader::untilOkTakesTheReplyFromItsEcho()
{
    QFETCH(QByteArray, received);
    QFETCH(bool, complete);
    QFETCH(QByteArray, text);

    Link link;
    QVERIFY(link.pty.send(received));
    ReplyReader::UntilOk how;
    // As the rows show, the echo of Command::Jitter is "atm3\r\n"; only text from that echo onward
    // forms the reply.
    how.echo = Command::Jitter;
    how.timeoutMs = 100;
    how.startMs = 300;
    how.quietMs = 300;
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(link.port, how);
    QCOMPARE(reply.complete, complete);
    QCOMPARE(reply.text, text);
    // received counts every byte taken from the port, the skipped stale text included.
    QCOMPARE(reply.received, received.size());
}

void TestReplyReader::presenceFindsAnOkThatComesInTwoParts()
{
    // "O", a pause longer than the whole described read, then "K".
    Link link;
    std::thread tester([&] {
        link.pty.send("at\r\n\r\nO");
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        link.pty.send("K\r\n");
    });
    // The reader must keep the "O" across the pause and join it with the "K" that comes later.
    const bool passed = ReplyReader::presenceCheck(link.port, 50, 100);
    tester.join();
    QVERIFY(passed);
}

void TestReplyReader::untilSilence()
{
    Link link;
    QVERIFY(link.pty.send("stale\r\natm0\r\nresults\r\nOK\n"));
    // Stale text before the echo of Command::Results is dropped, and the reply counts as complete
    // because it ends in OK, here followed by LF alone.
    const ReplyReader::Reply whole
        = ReplyReader::readUntilSilence(link.port, 4, 50, 3, 1000, Command::Results);
    QVERIFY(whole.complete);
    QCOMPARE(whole.text, QByteArray("atm0\r\nresults\r\nOK\n"));

    // Cut off before its "OK": the text is kept, but the reply is not whole.
    QVERIFY(link.pty.send("atm0\r\nresul"));
    QVERIFY(!ReplyReader::readUntilSilence(link.port, 4, 50, 3, 1000, Command::Results).complete);

    // A line that never falls silent is cut off at the byte bound.
    QVERIFY(link.pty.send(QByteArray(3000, 'x')));
    // With no echo given, text counts from the first byte; the 1000-byte bound cuts the endless
    // line at exactly 1000 and marks overflow.
    const ReplyReader::Reply endless = ReplyReader::readUntilSilence(link.port, 100, 50, 3, 1000);
    QCOMPARE(endless.text.size(), 1000);
    QVERIFY(endless.overflow && !endless.complete);
}

QTEST_GUILESS_MAIN(TestReplyReader)
#include "tst_replyreader.moc"
