// The screen frame decoder, the end-of-frame scanner, the LED word and the alarm log line.
#include "remote/FrameDecoder.h"
#include "remote/FrameScanner.h"
#include "remote/LedWord.h"
#include "sim/SimScreen.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

#include <vector>

namespace {
constexpr uchar Untouched = 5; // the picture before the frame: any colour no test run uses

// The bytes the tests place before the runs as the echo. It is seven bytes long, and the rows
// without it show the data starting at byte 6 instead.
QByteArray echo()
{
    return QByteArrayLiteral("at-\r\n\x01\x40");
}

// Packs a run into two bytes: the colour goes in the top three bits of the first byte, the
// length's upper five bits below it, and its low eight bits in the second byte. For example,
// run(4, 8191) gives 0x9F 0xFF. The colour must stay within 0 to 7 and the length within 0 to
// 8191, or the fields spill into each other.
QByteArray run(int colour, int length)
{
    return QByteArray(1, char(colour << 5 | length >> 8)) + char(length & 0xFF);
}

QByteArray marker()
{
    // Two zero bytes end a frame. Adjacent runs can put the same pair side by side across their
    // boundary, which the scanner rows exercise.
    return QByteArray(2, '\0');
}

// Full runs of one colour covering count pixels.
QByteArray cover(int colour, int count)
{
    // A count of 0 or less yields no runs. Otherwise every run but the last has MaxRunLength
    // pixels and the last one takes the remainder.
    QByteArray runs;
    for (; count > 0; count -= FrameDecoder::MaxRunLength)
        runs += run(colour, qMin(count, FrameDecoder::MaxRunLength));
    return runs;
}

using Probes = QList<QPair<int, int>>; // pixel index, expected colour
} // namespace

// Registers the outcome enum so it can be a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(FrameDecoder::Outcome)

class TestRemoteFormats : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void decodeNeverReadsPastTheBuffer();
    void simulatorFramesRoundTrip();
    void scannerEndsAtTheMarkerOnly_data();
    void scannerEndsAtTheMarkerOnly();
    void ledWordFromReply_data();
    void ledWordFromReply();
    void logLineIsEnglishWhateverTheLocale();
};

void TestRemoteFormats::decode_data()
{
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<FrameDecoder::Outcome>("outcome");
    QTest::addColumn<Probes>("probes");
    using O = FrameDecoder::Outcome;

    // Only the marker follows the echo, so no pixel is written and the first and last indexes keep
    // the fill.
    QTest::newRow("end marker only keeps the old picture")
        << echo() + marker() << O::Shown << Probes{{0, Untouched}, {76799, Untouched}};
    // The 8191 pixels fill indexes 0 to 8190, written here as 25 * 320 + 190; the next index stays
    // untouched.
    QTest::newRow("one red run of 8191")
        << echo() + run(4, 8191) + marker() << O::Shown
        << Probes{{0, 4}, {25 * 320 + 190, 4}, {25 * 320 + 191, Untouched}, {76799, Untouched}};
    // Once all 76800 pixels are written, a further run is ignored rather than discarding the
    // frame, and pixel 76799 keeps colour 2.
    QTest::newRow("exactly 76800 then a further run is shown")
        << echo() + cover(2, 76800) + run(6, 5) + marker() << O::Shown
        << Probes{{0, 2}, {76799, 2}};
    // 76799 pixels plus a run of 2 would need index 76800, so the frame is discarded. Pixel 76799
    // already holds colour 3, so pixels written before the overflow stay written.
    QTest::newRow("a run past pixel 76799 discards the frame")
        << echo() + cover(2, 76799) + run(3, 2) + marker() << O::Discarded
        << Probes{{0, 2}, {76798, 2}, {76799, 3}};
    // The empty run advances nothing: the colour-3 run still starts at pixel 0 and fills 0 to 3.
    QTest::newRow("colour with length 0 writes nothing")
        << echo() + run(1, 0) + run(3, 4) + marker() << O::Shown
        << Probes{{0, 3}, {3, 3}, {4, Untouched}};
    // Without an echo the six leading bytes are skipped, and the run fills pixels 0 to 9.
    QTest::newRow("no echo: data from byte 6") << QByteArray("XYZXYZ") + run(6, 10) + marker()
                                               << O::Shown << Probes{{9, 6}, {10, Untouched}};
    // The echo is found after the leading CR LF, and the run fills pixels 0 to 2.
    QTest::newRow("echo after noise") << QByteArray("\r\n") + echo() + run(7, 3) + marker()
                                      << O::Shown << Probes{{2, 7}, {3, Untouched}};
    // The search for the echo does not pass the zero bytes, so the trailing text is ignored. Data
    // starts at byte 6 and the run fills pixels 0 and 1.
    QTest::newRow("echo behind a zero byte is not searched")
        << QByteArray("ab\0\0\0\0", 6) + run(6, 2) + marker() + QByteArray("at-") << O::Shown
        << Probes{{1, 6}, {2, Untouched}};
    // The buffer's end closes the frame as the marker would: pixel 0 gets 5, pixels 1 to 100 get
    // 1, and pixel 101 is untouched.
    QTest::newRow("no end marker before the buffer's end")
        << echo() + run(5, 1) + run(1, 100) << O::Shown
        << Probes{{0, 5}, {1, 1}, {100, 1}, {101, Untouched}};
    // The polling thread fills the rest of its buffer with 0xFF: a frame that lost its end
    // marker then runs into the filler and is not shown.
    QTest::newRow("lost end marker in the filled buffer")
        << echo() + run(1, 100) + QByteArray(FrameDecoder::BufferSize - 11, char(0xFF))
        << O::Discarded << Probes{{0, 1}};
}

void TestRemoteFormats::decode()
{
    QFETCH(QByteArray, buffer);
    QFETCH(FrameDecoder::Outcome, outcome);
    QFETCH(Probes, probes);

    // Every pixel starts at Untouched so a probe can tell written pixels from unwritten ones. The
    // failure message is the probe's index.
    std::vector<uchar> pixels(FrameDecoder::PixelCount, Untouched);
    QCOMPARE(FrameDecoder::decode(buffer.constData(), int(buffer.size()), pixels.data()), outcome);
    for (const auto &[index, colour] : probes)
        QVERIFY2(pixels[size_t(index)] == colour, qPrintable(QString::number(index)));
}

void TestRemoteFormats::decodeNeverReadsPastTheBuffer()
{
    // Every prefix of a frame, copied to an exactly-sized heap block (the sanitizers and the
    // fuzzer catch a read past it).
    const QByteArray frame = echo() + run(4, 9) + run(2, 1000) + marker();
    // One picture is shared by all prefixes, and the whole frame is the last pass. Pixel 1008 is
    // its last written pixel: run(4, 9) fills 0 to 8 and run(2, 1000) fills 9 to 1008.
    std::vector<uchar> pixels(FrameDecoder::PixelCount, Untouched);
    // Sizes run from 0, an empty buffer, up to the whole frame. Every prefix must decode as Shown,
    // since a missing marker or a cut run only ends the frame early.
    for (int size = 0; size <= frame.size(); ++size) {
        std::vector<char> exact(frame.constData(), frame.constData() + size);
        QCOMPARE(FrameDecoder::decode(exact.data(), size, pixels.data()),
                 FrameDecoder::Outcome::Shown);
    }
    QCOMPARE(pixels[1008], uchar(2));
}

void TestRemoteFormats::simulatorFramesRoundTrip()
{
    // The simulated tester's every page, as the program decodes it, is the tester's picture.
    SimScreen screen;
    screen.setClock(125000);
    screen.pressKey('1'); // start a measurement: live counters
    for (auto page :
         {SimScreen::Page::MainMenu, SimScreen::Page::Measurement, SimScreen::Page::Results,
          SimScreen::Page::Configuration, SimScreen::Page::Settings, SimScreen::Page::About,
          SimScreen::Page::Standby}) {
        screen.showPage(page);
        const QByteArray reply = screen.frameReply();
        std::vector<uchar> pixels(FrameDecoder::PixelCount, Untouched);
        QCOMPARE(FrameDecoder::decode(reply.constData(), int(reply.size()), pixels.data()),
                 FrameDecoder::Outcome::Shown);
        // The decoded picture must match the simulator's own pixels byte for byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(pixels.data()), int(pixels.size())),
                 screen.pixels());

        // frameReply(true) yields a reply the decoder must discard. It is decoded into the picture
        // that was just compared.
        const QByteArray overrun = screen.frameReply(true);
        QCOMPARE(FrameDecoder::decode(overrun.constData(), int(overrun.size()), pixels.data()),
                 FrameDecoder::Outcome::Discarded);
    }
    // Keys move the picture: the menu cursor, then the page.
    screen.showPage(SimScreen::Page::MainMenu);
    // The picture is saved before 's' so the key's effect can be seen; Enter then opens the
    // Results page.
    const QByteArray before = screen.pixels();
    screen.pressKey('s');
    QVERIFY(screen.pixels() != before);
    screen.pressKey('\r');
    QCOMPARE(screen.page(), SimScreen::Page::Results);
}

void TestRemoteFormats::scannerEndsAtTheMarkerOnly_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("chunk");

    // A run whose length byte is 0 followed by a black run puts two zero bytes side by side;
    // that is not the end.
    const QByteArray tricky = echo() + run(3, 512) + run(0, 5) + run(1, 256) + run(0, 1) + marker();
    // The same frame is fed one byte at a time and then all at once, so the zero-pair rule must
    // hold wherever a read splits the data.
    QTest::newRow("zero bytes across runs, byte by byte") << tricky << 1;
    QTest::newRow("zero bytes across runs, in one piece") << tricky << int(tricky.size());
    SimScreen screen;
    screen.showPage(SimScreen::Page::Results);
    // Reads of 7 bytes split the runs and the marker at varying places.
    QTest::newRow("simulated results page, 7-byte reads") << screen.frameReply() << 7;
    // A black run of 4 starts with a zero byte followed by a non-zero one, which must not end the
    // frame.
    QTest::newRow("no echo") << QByteArray("XYZXYZ") + run(0, 4) + marker() << 3;
}

void TestRemoteFormats::scannerEndsAtTheMarkerOnly()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, chunk);
    // The bytes after the frame give a scanner that misses the marker something to read on into,
    // and the check inside the loop catches that.
    const QByteArray received = frame + "trailing";

    FrameScanner scanner;
    int size = 0;
    // Each call passes the whole prefix received so far, not just the new bytes. The size starts
    // at 0 and grows by chunk up to all of received; once it passes the frame without an end the
    // check fails, so the loop cannot run forever.
    while (!scanner.feed(received.constData(), size)) {
        QVERIFY2(size < frame.size(), "the scanner ran past the end marker");
        QVERIFY(scanner.needed(size) >= 1);
        size = int(qMin<qsizetype>(received.size(), size + chunk));
    }
    // The end offset is the byte just past the marker, which equals the frame's length.
    QCOMPARE(scanner.endOffset(), int(frame.size()));
}

void TestRemoteFormats::ledWordFromReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("used");
    QTest::addColumn<int>("word");

    // The hexadecimal line between the echo and OK is the word: 0A05 gives 0x0A05.
    QTest::newRow("0A05") << QByteArray("atm1\r\n\r\n0A05\r\nOK\r\n") << true << 0x0A05;
    QTest::newRow("FFFF") << QByteArray("atm1\r\n\r\nFFFF\r\nOK") << true << 0xFFFF;
    // Without an uppercase OK the reply is not used, and the caller keeps its old word.
    QTest::newRow("no OK keeps the old word") << QByteArray("atm1\r\n\r\n0A05\r\n") << false << 0;
    QTest::newRow("lower-case ok") << QByteArray("atm1\r\n\r\n0A05\r\nok") << false << 0;
    // The explicit length of 16 keeps the zero byte and the OK after it inside the array.
    QTest::newRow("OK behind a zero byte") << QByteArray("atm1\r\n\r\n0A05\0OK", 16) << false << 0;
    // A reply that has an OK is used even when its word line is not hexadecimal or is missing; the
    // word is then 0.
    QTest::newRow("not hexadecimal gives 0") << QByteArray("atm1\r\n\r\nZZ05\r\nOK") << true << 0;
    QTest::newRow("short reply gives 0") << QByteArray("OK") << true << 0;
}

void TestRemoteFormats::ledWordFromReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, used);
    QFETCH(int, word);
    const auto parsed = LedWord::fromReply(reply);
    QCOMPARE(parsed.has_value(), used);
    if (used)
        QCOMPARE(int(*parsed), word);
}

void TestRemoteFormats::logLineIsEnglishWhateverTheLocale()
{
    // The default locale is saved here and restored at the end, so later tests do not run under
    // the Russian one.
    const QLocale saved;
    // A Russian default locale must not change the month names or the field order in the line.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QDateTime when(QDate(2026, 12, 5), QTime(21, 3, 53));
    // Index 0 with the Alarm value writes LOS 1, index 7 with 3 writes LSS 0, and index 8 yields
    // an empty line.
    QCOMPARE(LedWord::logLine(when, 0, LedWord::Alarm), QByteArray("05 Dec 26 21:03:53 LOS 1\n"));
    QCOMPARE(LedWord::logLine(when, 7, 3), QByteArray("05 Dec 26 21:03:53 LSS 0\n"));
    QCOMPARE(LedWord::logLine(when, 8, LedWord::Alarm), QByteArray());
    QLocale::setDefault(saved);
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TestRemoteFormats)
#include "tst_remote_formats.moc"
