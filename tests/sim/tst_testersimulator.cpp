/*
 * Exercises TesterSimulator in-process over its pseudo-terminal, with PtyClient standing in for
 * the program. Each test sets up a SimScenario, starts the simulator, opens portPath() and sends
 * commands, often preceded by ETX. It then checks the sizes, layout and timing of the replies
 * against the SimReplies constants, or checks commands() and transcript() for what the simulator
 * heard. The helpers in the anonymous namespace parse replies the way the program does: the
 * firmware version window, the pixel runs of a frame and space-separated tokens.
 */
#include "sim/PtyClient.h"

#include "limits/JitterLimits.h"
#include "sim/SimCharacteristics.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimEventStatistics.h"
#include "sim/SimReplies.h"
#include "sim/TesterSimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Sent ahead of a command; the key entry and stale bytes tests show that it ends key entry and an
// unfinished reply.
constexpr char Etx = 0x03;

// The firmware version as the program reads it: the 13 characters from "MCU", split at ".",
// fields 1 to 3.
QString versionInWindow(const QByteArray &reply)
{
    const qsizetype m = reply.indexOf("MCU");
    if (m < 0)
        return {};
    // Example: the window "MCU v.0.3.82\n" splits into "MCU v", "0", "3" and "82\n", which gives
    // 0.3.82; fewer than four fields gives an empty string.
    const QList<QByteArray> f = reply.mid(m, 13).split('.');
    if (f.size() < 4)
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(f[1].trimmed().toUInt())
        .arg(f[2].trimmed().toUInt())
        .arg(f[3].trimmed().toUInt());
}

// Pixels a frame reply paints before its end marker: the runs start 7 bytes after "at-".
qint64 framePixels(const QByteArray &reply, bool *ended)
{
    qint64 pixels = 0;
    *ended = false;
    // If "at-" is missing, indexOf returns -1 and scanning starts at byte 6. Each pair is one run:
    // the low five bits of the first byte times 256 plus the second byte, so 0x21 0x10 adds
    // 1*256+16 = 272. A 0 0 pair ends the frame and sets ended.
    for (qsizetype i = reply.indexOf("at-") + 7; i + 1 < reply.size(); i += 2) {
        const quint8 a = quint8(reply[i]), b = quint8(reply[i + 1]);
        if (a == 0 && b == 0) {
            *ended = true;
            break;
        }
        pixels += (a & 0x1F) * 256 + b;
    }
    return pixels;
}

QList<QByteArray> tokens(const QByteArray &text)
{
    // Splitting on single spaces leaves empty pieces wherever spaces repeat; removing them keeps
    // only the words. Line breaks do not split.
    QList<QByteArray> t = text.split(' ');
    t.removeAll(QByteArray());
    return t;
}

} // namespace

class TestTesterSimulator : public QObject
{
    Q_OBJECT

private slots:
    void fixedRepliesFitTheProgramsReads_data();
    void fixedRepliesFitTheProgramsReads();
    void identificationPlacesSerialAndVersionWhereTheProgramLooks();
    void eventStatisticsReplyIsExactlyTheExpectedLength();
    void resultsPageCarriesNearAndFarEndG821Sections();
    void characteristicsFillTheTablesAndRespectTheMasks();
    void keyEntryTakesKeysUntilEtxAndAcknowledges();
    void recordSentWithAtnComesBackWithAtm9();
    void malformedRecordKeepsTheStoredOne();
    void pacingFollowsTheLineRate();
    void closingThePortMidReplyLeavesNoStaleBytes_data();
    void closingThePortMidReplyLeavesNoStaleBytes();
    void transcriptGroupsBytesByCommand();
    void faultsMakeRepliesMisbehave_data();
    void faultsMakeRepliesMisbehave();
    void silenceAndHangUpAfterNCommands();
    void replyCutOffAfterNBytes_data();
    void replyCutOffAfterNBytes();
    void okSplitByAPause();
    void staleTextAfterEveryEtx();
    void ledWordFollowsTheScript();
    void replyOverrideIsServedVerbatim();
    void linkPointsAtThePortWhileRunning();
    void stopIsQuickDuringAPacedReply();
};

void TestTesterSimulator::fixedRepliesFitTheProgramsReads_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("needsOk");

    QTest::newRow("presence") << QByteArray("at\n") << SimReplies::PresenceSize << true;
    QTest::newRow("identification")
        << QByteArray("ati\n") << SimReplies::IdentificationSize << true;
    QTest::newRow("LED state") << QByteArray("atm1\n") << SimReplies::LedStateSize << true;
    QTest::newRow("key entry start")
        << QByteArray("atc7\n") << SimReplies::KeyEntryStartSize << false;
    // The configuration reply is 8 bytes in front of the record's 150 hex digits and 6 bytes after
    // them.
    QTest::newRow("configuration") << QByteArray("atm9\n") << 8 + 150 + 6 << true;
}

void TestTesterSimulator::fixedRepliesFitTheProgramsReads()
{
    QFETCH(QByteArray, command);
    QFETCH(int, size);
    QFETCH(bool, needsOk);

    TesterSimulator sim;
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    QVERIFY(port.send(QByteArray(1, Etx) + command));

    // Exactly size bytes: a read of that size completes at once, and nothing follows.
    const QByteArray reply = port.read(size, 5000);
    QCOMPARE(reply.size(), size);
    // chopped(1) drops the line feed; each reply begins with an echo of its command.
    QVERIFY(reply.startsWith(command.chopped(1)));
    QCOMPARE(reply.contains("OK"), needsOk);
    // A further 200 ms of silence proves size covers the whole reply.
    QVERIFY(port.read(1, 200).isEmpty());

    if (command == "atm1\n") {
        bool ok = false;
        // The LED word is four hex digits at LedWordOffset.
        reply.mid(SimReplies::LedWordOffset, 4).toUInt(&ok, 16);
        QVERIFY2(ok, reply.constData());
    }
    if (command == "atm9\n") {
        QCOMPARE(reply.indexOf("atm9"), 0);
        QByteArray record;
        QVERIFY(SimConfigRecord::fromHex(reply.mid(SimReplies::ConfigDataOffset, 150), &record));
        QCOMPARE(record, sim.configRecord());
    }
}

void TestTesterSimulator::identificationPlacesSerialAndVersionWhereTheProgramLooks()
{
    SimScenario s;
    s.serialNumber = QStringLiteral("004711");
    s.firmware = QStringLiteral("1.0.0");
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send("ati\n");
    const QByteArray reply = port.read(SimReplies::IdentificationSize, 5000);

    const qsizetype sn = reply.indexOf("s/n:");
    QVERIFY(sn >= 0);
    // The serial number starts five bytes after "s/n:", past the colon and one separator.
    QCOMPARE(reply.mid(sn + 5, 6), QByteArray("004711"));
    QCOMPARE(versionInWindow(reply), QStringLiteral("1.0.0"));
}

void TestTesterSimulator::eventStatisticsReplyIsExactlyTheExpectedLength()
{
    SimScenario s;
    // Four distinct bytes make the byte order visible in the hex digits of the reply.
    s.eventStartTime = 0x12345678;
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send(QByteArray("\x03"
                         "at\n"));
    QCOMPARE(port.read(SimReplies::PresenceSize, 5000).size(), SimReplies::PresenceSize);
    port.send(QByteArray("\x03"
                         "atm2\n"));

    // Asking for one byte more than expected makes the read run to its timeout, which proves
    // nothing follows the reply.
    const QByteArray reply = port.read(SimReplies::EventStatisticsSize + 1, 3000);
    QCOMPARE(reply.size(), SimReplies::EventStatisticsSize);
    QVERIFY(reply.right(10).contains("OK"));
    QVERIFY(!reply.chopped(4).contains("OK"));         // "OK" only at the very end
    QCOMPARE(reply.mid(8, 8), QByteArray("78563412")); // least significant byte first

    // The reply layout is 8 bytes of echo, then 8 hex digits of start time, then the block as hex
    // digits.
    const QByteArray block = QByteArray::fromHex(reply.mid(16, 2 * SimEventStatistics::BlockSize));
    QCOMPARE(block.size(), SimEventStatistics::BlockSize);
    // A whole day of minutes, with a few errored minutes and a loss of signal among them.
    int recorded = 0, errored = 0, los = 0;
    const auto &f = SimEventStatistics::fields();
    for (int r = 0; r < SimEventStatistics::RecordCount; ++r) {
        // The status field at offset 27 must read 2 in every record of the day.
        recorded += SimEventStatistics::field(block, r, {"status", 27, 2}) == 2;
        errored += SimEventStatistics::field(block, r, f[1]) > 40; // BIT
        los += SimEventStatistics::field(block, r, f[6]) > 0;      // LOS
    }
    QCOMPARE(recorded, SimEventStatistics::RecordCount);
    QVERIFY(errored >= 3 && errored < 20);
    QVERIFY(los >= 1 && los < 10);
}

void TestTesterSimulator::resultsPageCarriesNearAndFarEndG821Sections()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send(QByteArray("\x03"
                         "at\n"
                         "atm0\n"));
    // Both replies arrive together; the fixed presence size is cut off before the results page is
    // checked.
    QByteArray reply = port.readUntilQuiet(300, 5000);
    QVERIFY(reply.startsWith("at\r\n\r\nOK\r\n"));
    reply = reply.mid(SimReplies::PresenceSize);

    QVERIFY(reply.startsWith("atm0"));
    QVERIFY(reply.right(10).contains("OK"));
    // The page the program shows drops 10 characters in front and 5 behind.
    const QByteArray page = reply.mid(10).chopped(5);
    QVERIFY(page.startsWith("TARVIK-E1"));
    QVERIFY(!page.contains("OK"));

    const qsizetype g821 = reply.indexOf("G.821");
    const qsizetype farEnd = reply.indexOf("Far end", g821);
    QVERIFY(g821 >= 0 && farEnd > g821);
    // The near-end section runs from "G.821" up to "Far end". Each of %ES, %SES and %BBE needs a
    // number from 0 up to, but not including, 100 between its colon and the line feed.
    const QByteArray nearEnd = reply.mid(g821, farEnd - g821);
    for (const char *tag : {"%ES", "%SES", "%BBE"}) {
        const qsizetype at = nearEnd.indexOf(tag);
        QVERIFY2(at >= 0, tag);
        const qsizetype colon = nearEnd.indexOf(':', at);
        const qsizetype lf = nearEnd.indexOf('\n', colon);
        QVERIFY(colon > at && lf > colon);
        bool ok = false;
        const double v = nearEnd.mid(colon + 1, lf - colon - 1).trimmed().toDouble(&ok);
        QVERIFY2(ok && v >= 0 && v < 100, tag);
    }
    QVERIFY(reply.indexOf("%ES", farEnd) > farEnd); // the far end has its own figures
}

void TestTesterSimulator::characteristicsFillTheTablesAndRespectTheMasks()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));

    // Each fetch sends ETX and the command, then collects bytes until 300 ms pass without one.
    auto fetch = [&](const QByteArray &command) {
        port.send(QByteArray(1, Etx) + command);
        const QByteArray reply = port.readUntilQuiet(300, 5000);
        return reply;
    };

    const QList<QByteArray> jitter = tokens(fetch("atm3\n"));
    // Only spaces split tokens, so the echoed command and the title word share the first token.
    QVERIFY(jitter.first().startsWith("atm3"));
    QVERIFY2(jitter.first().endsWith("JITTER"), jitter.first().constData()); // the title word
    // One title token, JitterCount values, then the token holding OK.
    QCOMPARE(jitter.size(), 1 + SimCharacteristics::JitterCount + 1);
    QVERIFY(jitter.last().startsWith("OK")); // beyond the 60 shown values

    for (const QByteArray &command : {QByteArray("atm4\n"), QByteArray("atm5\n")}) {
        const QByteArray reply = fetch(command);
        QVERIFY(reply.right(10).contains("OK"));
        const QList<QByteArray> t = tokens(reply);
        QVERIFY2(t.first().endsWith(command == "atm4\n" ? "MTJ" : "JTF"), t.first().constData());
        // 65 pairs fill the table, so the closing "OK" lands past its last row.
        QCOMPARE(t.size(), 1 + 2 * SimCharacteristics::PointCount + 1);
        for (int i = 1; i + 1 < t.size(); i += 2) {
            bool okF = false, okV = false;
            const double f = t[i].toDouble(&okF);
            const double v = t[i + 1].toDouble(&okV);
            QVERIFY(okF && okV);
            if (command == "atm4\n") {
                // MTJ values must lie above the G.823 limit at their frequency; JTF values must
                // lie below the G.736 limit for both values of its flag.
                QVERIFY2(v > JitterLimits::g823Limit(f), t[i].constData());
            } else {
                QVERIFY2(v < JitterLimits::g736Limit(f, true), t[i].constData());
                QVERIFY2(v < JitterLimits::g736Limit(f, false), t[i].constData());
            }
        }
    }
}

void TestTesterSimulator::keyEntryTakesKeysUntilEtxAndAcknowledges()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));

    port.send("at\n");
    QCOMPARE(port.read(10, 5000).size(), 10);
    port.send("atc7\n");
    // The key-entry start reply is 8 bytes and carries no OK.
    QCOMPARE(port.read(8, 5000).size(), 8);
    // Key bytes are no commands, not even the carriage return of the Enter key.
    port.send(QByteArray("w\r\n"));
    QVERIFY(port.read(1, 300).isEmpty());
    port.send(QByteArray(1, Etx));
    // ETX ends key entry and brings a 4-byte acknowledgement containing OK.
    const QByteArray ack = port.read(4, 5000);
    QCOMPARE(ack.size(), 4);
    QVERIFY(ack.contains("OK"));

    port.send("at\n");
    QCOMPARE(port.read(10, 5000), SimReplies::presence());
    // The key bytes are kept as one entry, line ending included; the ETXs are not among the
    // commands.
    QCOMPARE(sim.commands(), (QList<QByteArray>{"at\n", "atc7\n", QByteArray("w\r\n"), "at\n"}));
}

void TestTesterSimulator::recordSentWithAtnComesBackWithAtm9()
{
    TesterSimulator sim;
    QVERIFY(sim.start());

    QByteArray record(SimConfigRecord::Size, '\0');
    // Consecutive bytes differ by 7, wrapping past 255, so shifted or repeated bytes would show in
    // the compare.
    for (int i = 0; i < record.size(); ++i)
        record[i] = char(i * 7 + 3);

    // As the program sends it: ETX and "atn\n", a pause, the 150 lower-case digits, close.
    {
        PtyClient port;
        QVERIFY(port.open(sim.portPath()));
        port.send(QByteArray(1, Etx) + "atn\n");
        QThread::msleep(200); // the program's own pause before the record
        // toHex writes lower-case digits; leaving the block closes the port before the check.
        port.send(record.toHex());
    }
    // The record is stored while the simulator runs on its own, so QTRY polls until it matches.
    QTRY_COMPARE_WITH_TIMEOUT(sim.configRecord(), record, 5000);

    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send(QByteArray(1, Etx) + "atm9\n");
    const QByteArray reply = port.readUntilQuiet(300, 5000);
    QCOMPARE(reply.indexOf("atm9"), 0);
    // The data starts at byte 8; fromHex turns the 150 digits back into the record.
    QCOMPARE(QByteArray::fromHex(reply.mid(8, 150)), record);
}

void TestTesterSimulator::malformedRecordKeepsTheStoredOne()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    const QByteArray before = sim.configRecord();
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send("atn\n");
    // 'z' is no hex digit, so the record is rejected.
    port.send(QByteArray(150, 'z'));
    port.send("at\n"); // answered again once the record is taken
    QCOMPARE(port.read(10, 5000), SimReplies::presence());
    QCOMPARE(sim.configRecord(), before);
    // Entry 0 is "atn\n"; entry 1 holds the 150 bytes that followed it, logged as Data.
    QCOMPARE(sim.transcript().at(1).kind, TranscriptEntry::Data);
}

void TestTesterSimulator::pacingFollowsTheLineRate()
{
    // 8000 bytes at 115200 baud, 10 bits a byte: about 0.69 s on the line.
    const int size = 8000;
    const int baud = 115200;
    SimScenario s;
    s.replyOverride.insert("atm3\n", QByteArray(size, 'j'));
    TesterSimulator sim(s);
    sim.setBaudRate(baud);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));

    port.send("atm3\n");
    // Timing starts at the first byte, so the simulator's reaction time is not measured.
    const QByteArray first = port.read(1, 5000);
    QCOMPARE(first.size(), 1);
    QElapsedTimer t;
    t.start();
    const QByteArray rest = port.read(size - 1, 10000);
    const double seconds = t.nsecsElapsed() / 1e9;
    QCOMPARE(rest.size(), size - 1);

    // 7999 bytes * 10 bits / 115200 baud gives about 0.694 s; the measured time must fall within
    // 10 %, about 69 ms either way.
    const double expected = (size - 1) * 10.0 / baud;
    QVERIFY2(qAbs(seconds - expected) < 0.1 * expected,
             qPrintable(QStringLiteral("%1 s for %2 bytes, expected %3 s")
                            .arg(seconds)
                            .arg(size - 1)
                            .arg(expected)));
}

void TestTesterSimulator::closingThePortMidReplyLeavesNoStaleBytes_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<bool>("reopenAtOnce");
    QTest::addColumn<int>("staleLimit");
    // Paced, reopened at once: the ETX in front of the next exchange ends the old reply; what
    // was already on its way fits the program's discarding read.
    QTest::newRow("paced, reopened at once") << 115200 << true << 2000;
    // Unpaced, the reply fills the kernel's buffers; the close itself must discard them.
    QTest::newRow("unpaced, reopened later") << 0 << false << 0;
}

void TestTesterSimulator::closingThePortMidReplyLeavesNoStaleBytes()
{
    QFETCH(int, baud);
    QFETCH(bool, reopenAtOnce);
    QFETCH(int, staleLimit);
    TesterSimulator sim;
    sim.setBaudRate(baud);
    QVERIFY(sim.start());
    {
        PtyClient port;
        QVERIFY(port.open(sim.portPath()));
        port.send(QByteArray(1, Etx) + "atm2\n");
        QCOMPARE(port.read(1000, 5000).size(), 1000);
    } // closed with most of the 83540 characters still to come
    if (!reopenAtOnce)
        QTest::qWait(300);

    // As the program opens a port: ETX, a short discarding read, then the exchange.
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send(QByteArray(1, Etx));
    // Whatever arrives before 200 ms of quiet is left over from the old reply and must stay within
    // staleLimit.
    const QByteArray drained = port.readUntilQuiet(200, 2000);
    QVERIFY2(drained.size() <= staleLimit, qPrintable(QString::number(drained.size())));
    port.send("at\n");
    QCOMPARE(port.read(10, 5000), SimReplies::presence());
    // Nothing may follow the presence reply, so no old bytes turn up late.
    QVERIFY(port.read(1, 300).isEmpty());
}

void TestTesterSimulator::transcriptGroupsBytesByCommand()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("transcript.jsonl"));
    TesterSimulator sim;
    sim.setTranscriptFile(file);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));

    // One polling cycle with a key, preceded by an aborted partial line.
    const QList<QPair<QByteArray, int>> steps = {
        {"xy\x03", 0}, {"at\n", 10},   {"atc7\n", 8}, {"s", 0},      {"\x03", 4},
        {"at\n", 10},  {"atm1\n", 18}, {"at\n", 10},  {"at-\n", -1},
    };
    for (const auto &[bytes, replySize] : steps) {
        port.send(bytes);
        if (replySize > 0)
            QCOMPARE(port.read(replySize, 5000).size(), replySize);
        else if (replySize < 0)
            port.readUntilQuiet(200, 5000);
    }

    // The stray "xy" and the ETXs are not counted as commands; the key "s" is.
    QCOMPARE(sim.commands(),
             (QList<QByteArray>{"at\n", "atc7\n", "s", "at\n", "atm1\n", "at\n", "at-\n"}));
    const QList<TranscriptEntry> entries = sim.transcript();
    QList<TranscriptEntry::Kind> kinds;
    QByteArray all;
    for (int i = 0; i < entries.size(); ++i) {
        kinds.append(entries[i].kind);
        all += entries[i].command;
        if (i > 0)
            QVERIFY(entries[i].msSinceStart >= entries[i - 1].msSinceStart);
    }
    using E = TranscriptEntry;
    // Ten entries: the stray "xy", ETX, "at", "atc7", the key "s", ETX, then four commands.
    QCOMPARE(kinds, (QList<E::Kind>{E::Stray, E::Etx, E::Command, E::Command, E::Keys, E::Etx,
                                    E::Command, E::Command, E::Command, E::Command}));
    QByteArray sent;
    for (const auto &step : steps)
        sent += step.first;
    QCOMPARE(all, sent); // every received byte, nothing twice

    sim.stop();
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QCOMPARE(lines.size(), entries.size() + 1); // each line ends in a line feed
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(lines[i]).object();
        // Each line holds hex, text, ms and kind fields for its entry.
        QCOMPARE(QByteArray::fromHex(o.value("hex").toString().toLatin1()), entries[i].command);
        QCOMPARE(o.value("text").toString().toLatin1(), entries[i].command);
        QCOMPARE(o.value("ms").toInteger(), entries[i].msSinceStart);
    }
    QCOMPARE(QJsonDocument::fromJson(lines[3]).object().value("kind").toString(),
             QStringLiteral("command"));
    QCOMPARE(QJsonDocument::fromJson(lines[4]).object().value("kind").toString(),
             QStringLiteral("keys"));
}

void TestTesterSimulator::faultsMakeRepliesMisbehave_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("no OK") << "noOk" << QByteArray("at\n");
    QTest::newRow("lower-case ok") << "lowerCaseOk" << QByteArray("at\n");
    QTest::newRow("no serial marker") << "noSerialMarker" << QByteArray("ati\n");
    QTest::newRow("old firmware") << "oldFirmware" << QByteArray("ati\n");
    QTest::newRow("garbage before replies") << "garbage" << QByteArray("atm1\n");
    QTest::newRow("truncated replies") << "truncate" << QByteArray("atm1\n");
    QTest::newRow("frame overrun") << "frameOverrun" << QByteArray("at-\n");
}

void TestTesterSimulator::faultsMakeRepliesMisbehave()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, command);

    SimScenario s;
    // Only the fault named by the row is set; the others keep their defaults.
    s.noOk = fault == "noOk";
    s.lowerCaseOk = fault == "lowerCaseOk";
    s.noSerialMarker = fault == "noSerialMarker";
    if (fault == "oldFirmware")
        s.firmware = QStringLiteral("0.3.81");
    s.garbageBytes = fault == "garbage" ? 5 : 0;
    s.truncateReplies = fault == "truncate" ? 3 : 0;
    s.frameOverrun = fault == "frameOverrun";
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send(command);
    const QByteArray reply = port.readUntilQuiet(300, 5000);

    if (fault == "noOk") {
        QCOMPARE(reply.size(), SimReplies::PresenceSize);
        QVERIFY(!reply.contains("OK"));
    } else if (fault == "lowerCaseOk") {
        QVERIFY(reply.contains("ok") && !reply.contains("OK"));
    } else if (fault == "noSerialMarker") {
        QVERIFY(!reply.contains("s/n:"));
        // Without the serial marker the version window still reads 0.3.82.
        QCOMPARE(versionInWindow(reply), QStringLiteral("0.3.82"));
    } else if (fault == "oldFirmware") {
        QCOMPARE(versionInWindow(reply), QStringLiteral("0.3.81"));
    } else if (fault == "garbage") {
        // Five non-zero bytes come in front of the echo.
        QCOMPARE(reply.size(), SimReplies::LedStateSize + 5);
        QVERIFY(!reply.startsWith("atm1"));
        QCOMPARE(reply.indexOf("atm1"), 5);
        QVERIFY(!reply.left(5).contains('\0'));
    } else if (fault == "truncate") {
        // A truncation of 3 removes the last three bytes of the reply.
        QCOMPARE(reply.size(), SimReplies::LedStateSize - 3);
    } else if (fault == "frameOverrun") {
        bool ended = false;
        // The runs add up to more than 76800 pixels, yet the end pair still arrives.
        QVERIFY(framePixels(reply, &ended) > 76800);
        QVERIFY(ended);
    }
}

void TestTesterSimulator::silenceAndHangUpAfterNCommands()
{
    {
        SimScenario s;
        s.silentAfterCommands = 2;
        TesterSimulator sim(s);
        QVERIFY(sim.start());
        PtyClient port;
        QVERIFY(port.open(sim.portPath()));
        for (int i = 0; i < 2; ++i) {
            port.send("at\n");
            QCOMPARE(port.read(10, 5000).size(), 10);
        }
        // The third command is recorded but not answered, and the port stays open.
        port.send("at\n");
        QVERIFY(port.read(1, 500).isEmpty());
        QVERIFY(!port.hungUp());
        QCOMPARE(sim.commands().size(), 3); // still heard
    }
    {
        SimScenario s;
        s.hangUpAfterCommands = 1;
        TesterSimulator sim(s);
        QVERIFY(sim.start());
        PtyClient port;
        QVERIFY(port.open(sim.portPath()));
        port.send("at\n");
        QCOMPARE(port.read(10, 5000).size(), 10);
        port.send("atm1\n");
        QElapsedTimer t;
        t.start();
        // After one answered command the next one makes the simulator hang up; the read comes back
        // empty and flags hungUp in well under a second.
        QVERIFY(port.read(18, 5000).isEmpty());
        QVERIFY(port.hungUp());
        QVERIFY(t.elapsed() < 1000);
    }
}

void TestTesterSimulator::replyCutOffAfterNBytes_data()
{
    QTest::addColumn<bool>("hangUp"); // else the tester freezes
    QTest::newRow("hang-up") << true;
    QTest::newRow("freeze") << false;
}

void TestTesterSimulator::replyCutOffAfterNBytes()
{
    QFETCH(bool, hangUp);
    SimScenario s;
    (hangUp ? s.hangUpInReply : s.freezeInReply) = 7;
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    // "at" is answered whole, so a program gets as far as its command.
    port.send("at\n");
    QCOMPARE(port.read(SimReplies::PresenceSize, 5000), SimReplies::presence());
    port.send("atm1\n");
    // Exactly 7 bytes of the atm1 reply arrive: "atm1\r\n\r".
    QCOMPARE(port.readUntilQuiet(300, 5000), QByteArray("atm1\r\n\r"));
    QCOMPARE(port.hungUp(), hangUp);
    if (!hangUp) {
        // Frozen for good: not even "at" is answered any more.
        port.send("at\n");
        QVERIFY(port.read(1, 300).isEmpty());
    }
}

void TestTesterSimulator::okSplitByAPause()
{
    SimScenario s;
    s.splitOkMs = 400;
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send("at\n");
    // The pause is far longer than the quiet that ends the first read.
    QCOMPARE(port.readUntilQuiet(100, 5000), QByteArray("at\r\n\r\nO"));
    // The rest of the reply follows the pause.
    QCOMPARE(port.read(3, 5000), QByteArray("K\r\n"));
}

void TestTesterSimulator::staleTextAfterEveryEtx()
{
    SimScenario s;
    s.junkAfterEtx = "xx OK\r\nERROR\r\n";
    s.garbageBytes = 3;
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    for (int i = 0; i < 2; ++i) {
        port.send(QByteArray(1, Etx));
        const QByteArray junk = port.readUntilQuiet(200, 5000);
        // Each ETX brings the junk text and then 3 garbage bytes, so garbage follows ETX as well
        // as coming before replies.
        QCOMPARE(junk.size(), s.junkAfterEtx.size() + 3);
        QVERIFY(junk.startsWith(s.junkAfterEtx));
        QVERIFY(!junk.contains('\0'));
    }
}

void TestTesterSimulator::ledWordFollowsTheScript()
{
    SimScenario s;
    s.ledScript = {0x0A05, 0x8000};
    s.ledStepMs = 300;
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    QSet<QByteArray> seen;
    QElapsedTimer t;
    t.start();
    // Asks about every 50 ms until both script words have been seen, giving up after 10 s.
    while (seen.size() < 2 && t.elapsed() < 10000) {
        port.send("atm1\n");
        const QByteArray reply = port.read(SimReplies::LedStateSize, 5000);
        seen.insert(reply.mid(SimReplies::LedWordOffset, 4));
        QTest::qWait(50);
    }
    QCOMPARE(seen, (QSet<QByteArray>{"0A05", "8000"}));
}

void TestTesterSimulator::replyOverrideIsServedVerbatim()
{
    SimScenario s;
    s.noOk = true; // faults do not touch an override
    s.replyOverride.insert("ati\n", "ati\r\ns/n: 070000\r\nMCU v.0.3.82\nOK\r\n");
    TesterSimulator sim(s);
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send("ati\n");
    // The override comes back byte for byte, including its bare line feed and the OK that noOk
    // would remove.
    QCOMPARE(port.readUntilQuiet(300, 5000), s.replyOverride.value("ati\n"));
}

void TestTesterSimulator::linkPointsAtThePortWhileRunning()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("ttyTarvik"));
    TesterSimulator sim;
    sim.setLinkPath(link);
    QVERIFY(sim.start());
    QCOMPARE(QFileInfo(link).symLinkTarget(), sim.portPath());
    PtyClient port;
    QVERIFY(port.open(link));
    port.send("at\n");
    QCOMPARE(port.read(10, 5000), SimReplies::presence());
    port.close();
    sim.stop();
    // stop removes the link.
    QVERIFY(!QFileInfo(link).isSymLink());
}

void TestTesterSimulator::stopIsQuickDuringAPacedReply()
{
    TesterSimulator sim;
    sim.setBaudRate(1200); // "atm2" would take 12 minutes
    QVERIFY(sim.start());
    PtyClient port;
    QVERIFY(port.open(sim.portPath()));
    port.send("atm2\n");
    QVERIFY(!port.read(4, 5000).isEmpty());
    QElapsedTimer t;
    t.start();
    // A second stop right after the first must return at once; the two together take under 500 ms.
    sim.stop();
    sim.stop();
    QVERIFY(t.elapsed() < 500);
    // After stop, whatever was still queued reaches the port, but fewer than 1000 bytes in a
    // second.
    QVERIFY(port.read(100000, 1000).size() < 1000);
}

QTEST_GUILESS_MAIN(TestTesterSimulator)
#include "tst_testersimulator.moc"
