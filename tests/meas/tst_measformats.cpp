// Pure rules of the measurements: limits, the event record and reply, the characteristic
// tokens and the CSV text.
#include "archive/ArchiveEntry.h"
#include "limits/JitterLimits.h"
#include "meas/Characteristic.h"
#include "meas/CsvWriter.h"
#include "meas/EventStatistics.h"
#include "meas/MeasurementKinds.h"
#include "meas/ResultsText.h"

#include <QLocale>
#include <QSet>
#include <QTest>

namespace {

// A block of hexadecimal digits for the given records (status 2 each), padded with records of
// status 0 to the full 1440.
QByteArray eventDigits(const QList<QByteArray> &records)
{
    QByteArray block;
    for (const QByteArray &r : records)
        block += r;
    // Zero padding makes every filler record status 0, where recordedMinutes stops, so only the
    // given records count as minutes.
    block.append(EventStatistics::BlockSize - block.size(), '\0');
    return block.toHex().toUpper();
}

// Sets only CODE (bytes 0 to 3), CRC (8 and 9), LSS (26) and status (27 and 28), low byte first,
// matching the layout in eventRecordFieldsAndRowLine; the rest stays zero.
QByteArray record(quint32 code, quint16 crc, quint8 lss, quint16 status = 2)
{
    QByteArray r(EventRecord::Size, '\0');
    for (int i = 0; i < 4; ++i)
        r[i] = char(code >> (8 * i));
    r[8] = char(crc);
    r[9] = char(crc >> 8);
    r[26] = char(lss);
    r[27] = char(status);
    r[28] = char(status >> 8);
    return r;
}

} // namespace

// Qt Test runs these slots in declared order after initTestCase; each _data slot supplies the rows
// for the slot of the same name.
class TestMeasFormats : public QObject
{
    Q_OBJECT

private slots:
    // A zone far from UTC, so a time shown in local time would be caught.
    void initTestCase() { qputenv("TZ", "Asia/Kathmandu"); }

    void limits_data();
    void limits();
    void limitTextIgnoresLocale();

    void startTimeFromDigitPairs_data();
    void startTimeFromDigitPairs();
    void eventReplyLengthCheck();
    void eventRecordFieldsAndRowLine();
    void recordedMinutesStopAtFirstStatusOtherThanTwo();
    void minuteTimesInUtc_data();
    void minuteTimesInUtc();
    void progressPercent();

    void resultsTextFraming_data();
    void resultsTextFraming();

    void tokensSplitAtSingleSpacesOnly();
    void jitterRowsNumberTokensOneToSixty();
    void pairRowsWithLimitsAndBounds();
    void maskVerdicts();

    void csvText();

    void everyKindIsWholeAndArchivedAsATable();
};

void TestMeasFormats::limits_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *mask, double f, const char *text) {
        QTest::addRow("%s %g Hz", mask, f)
            << QString::fromLatin1(mask) << f << QString::fromLatin1(text);
    };
    // G.823: 1.500 from 20 to 2400 Hz, then 3600/f (1.000 at 3600 Hz, 0.360 at 10000 Hz) down to
    // 0.200 from 18000 Hz on; below 20 Hz it is 0.200 too.
    row("G.823", 10, "0.200");
    row("G.823", 20, "1.500");
    row("G.823", 2400, "1.500");
    row("G.823", 3600, "1.000");
    row("G.823", 10000, "0.360");
    row("G.823", 18000, "0.200");
    row("G.823", 20000, "0.200");
    row("G.823", 0, "0.200"); // a frequency token that is not a number
    // With reduction: 0.500 dB from 20 to 40 Hz, then falling (0.286 at 41 Hz) to the -19.500
    // floor just after 400 Hz; below 20 Hz the floor applies.
    row("G.736 reduction", 20, "0.500");
    row("G.736 reduction", 40, "0.500");
    row("G.736 reduction", 41, "0.286");
    row("G.736 reduction", 100, "-7.458");
    row("G.736 reduction", 400, "-19.499");
    row("G.736 reduction", 401, "-19.500");
    row("G.736 reduction", 10, "-19.500");
    row("G.736 reduction", 0, "-19.500");
    row("G.736 no reduction", 1400, "0.500");
    row("G.736 no reduction", 5000, "-10.556");
    row("G.736 no reduction", 14000, "-19.500");
    row("G.736 no reduction", 19.9, "-19.500");
    row("G.736 no reduction", 0, "-19.500");
}

void TestMeasFormats::limits()
{
    QFETCH(QString, mask);
    QFETCH(double, frequency);
    QFETCH(QString, expected);
    double value = 0;
    if (mask == QLatin1String("G.823"))
        value = JitterLimits::g823Limit(frequency);
    else
        value = JitterLimits::g736Limit(frequency, mask == QLatin1String("G.736 reduction"));
    // limitText rounds to three decimals, so each row checks the text, not the double.
    QCOMPARE(JitterLimits::limitText(value), expected);
}

void TestMeasFormats::limitTextIgnoresLocale()
{
    // The default is restored before the comparisons because a failing QCOMPARE returns from the
    // slot and would leave German number formatting in place for the later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString text = JitterLimits::limitText(1.5);
    // Under German formatting the limit still uses a point, and the value token 1,2 comes out
    // unchanged.
    const QStringList lines = Characteristic::mtjRowLines(
        Characteristic::pairs(Characteristic::tokens(QStringLiteral("x 3600 1,2"))));
    QLocale::setDefault(before);
    QCOMPARE(text, QStringLiteral("1.500"));
    QCOMPARE(lines, QStringList{QStringLiteral("3600;1,2;1.000;")});
}

void TestMeasFormats::startTimeFromDigitPairs_data()
{
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<quint32>("expected");
    // Four bytes, least significant first: 78 56 34 12 reads as 0x12345678.
    QTest::newRow("pairs reordered") << QByteArray("78563412") << quint32(0x12345678);
    QTest::newRow("lower case") << QByteArray("efbeadde") << quint32(0xdeadbeef);
    QTest::newRow("zero") << QByteArray("00000000") << quint32(0);
    QTest::newRow("not hexadecimal") << QByteArray("7856341G") << quint32(0);
    QTest::newRow("too short") << QByteArray("785634") << quint32(0);
}

void TestMeasFormats::startTimeFromDigitPairs()
{
    QFETCH(QByteArray, digits);
    QFETCH(quint32, expected);
    QCOMPARE(EventStatistics::startTimeFromDigits(digits), expected);
}

void TestMeasFormats::eventReplyLengthCheck()
{
    const QByteArray full
        = QByteArray("\r\natm2\r\n") + "78563412" + eventDigits({record(7, 3, 1)}) + "\r\nOK";
    QCOMPARE(full.size(), EventStatistics::ExpectedReplyLength);

    EventStatistics::Download d;
    QVERIFY(EventStatistics::decodeReply(full, d));
    QCOMPARE(d.startTime, quint32(0x12345678));
    QCOMPARE(d.eventBlock.size(), EventStatistics::BlockSize);
    QCOMPARE(quint8(d.eventBlock[0]), quint8(7));

    // Exactly the header and data is enough; one character less is not.
    QVERIFY(EventStatistics::decodeReply(full.left(EventStatistics::MinimumReplyLength), d));
    QVERIFY(!EventStatistics::decodeReply(full.left(EventStatistics::MinimumReplyLength - 1), d));
    QVERIFY(!EventStatistics::decodeReply(QByteArray(), d));

    // A pair that is not hexadecimal reads as 0, the rest of the block is unaffected.
    QByteArray damaged = full;
    // Index 16 is the first digit after the 8-character echo and the 8 start-time digits, so only
    // block byte 0 is damaged and reads 0; byte 26, the LSS of that record, still reads 1.
    damaged[16] = 'Z';
    QVERIFY(EventStatistics::decodeReply(damaged, d));
    QCOMPARE(quint8(d.eventBlock[0]), quint8(0));
    QCOMPARE(quint8(d.eventBlock[26]), quint8(1));
}

void TestMeasFormats::eventRecordFieldsAndRowLine()
{
    QByteArray r(EventRecord::Size, '\0');
    const uchar bytes[EventRecord::Size] = {0xff, 0xff, 0xff, 0xff, // CODE: largest 32-bit value
                                            0x01, 0x02, 0x03, 0x04, // BIT
                                            0xff, 0xff,             // CRC: largest 16-bit value
                                            0x10, 0x00, 0x00, 0x00, // FASE
                                            0x34, 0x12,             // MFSE
                                            0x00, 0x00, 0x00, 0x80, // REBE
                                            1,    2,    3,    4,    5, 6, 255, // LOS .. LSS
                                            0x02, 0x00};                       // status
    for (int i = 0; i < EventRecord::Size; ++i)
        r[i] = char(bytes[i]);
    // Fields are read low byte first and printed unsigned: BIT 01 02 03 04 is 0x04030201 =
    // 67305985, MFSE 34 12 is 4660, and CODE and REBE with the top bit set stay positive.
    const EventRecord rec = EventRecord::decode(r.constData());
    QVERIFY(rec.holdsData());
    QVERIFY(rec.inAlarm());
    QCOMPARE(EventStatistics::rowLine(0, 0, rec),
             QStringLiteral("01.01.70 00:00;4294967295;67305985;65535;16;4660;2147483648;"
                            "1;2;3;4;5;6;255;"));
    // One header for the time and one for each of the 13 record fields.
    QCOMPARE(EventStatistics::headers().size(), 14);
}

void TestMeasFormats::recordedMinutesStopAtFirstStatusOtherThanTwo()
{
    const auto block = [](const QList<QByteArray> &records) {
        return QByteArray::fromHex(eventDigits(records));
    };
    // Status 0 in the first record ends the list at once, although a status-2 record follows.
    QCOMPARE(EventStatistics::recordedMinutes(block({record(1, 0, 0, 0), record(2, 0, 0)})).size(),
             0);
    const QList<EventRecord> some = EventStatistics::recordedMinutes(
        block({record(1, 0, 0), record(2, 0, 0), record(3, 0, 0, 1), record(4, 0, 0)}));
    QCOMPARE(some.size(), 2);
    QCOMPARE(some[1].code, quint32(2));

    QList<QByteArray> all;
    for (int k = 0; k < EventStatistics::RecordCount; ++k)
        all << record(k, 0, 0);
    QCOMPARE(EventStatistics::recordedMinutes(block(all)).size(), 1440);
    // A short block never reads past its end.
    QCOMPARE(EventStatistics::recordedMinutes(block(all).left(100)).size(), 3);
}

void TestMeasFormats::minuteTimesInUtc_data()
{
    QTest::addColumn<quint32>("start");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("expected");
    // initTestCase moved the process 5 hours 45 minutes off UTC, so these texts match only if
    // minuteText formats in UTC; minute k adds k * 60 seconds to start.
    QTest::newRow("epoch") << quint32(0) << 0 << QStringLiteral("01.01.70 00:00");
    QTest::newRow("epoch second row") << quint32(0) << 1 << QStringLiteral("01.01.70 00:01");
    QTest::newRow("last of 1440") << quint32(0) << 1439 << QStringLiteral("01.01.70 23:59");
    QTest::newRow("afternoon") << quint32(1700000000) << 0 << QStringLiteral("14.11.23 22:13");
    QTest::newRow("over midnight")
        << quint32(1700000000) << 120 << QStringLiteral("15.11.23 00:13");
    // 0xffffffff plus 1439 minutes is past 32 bits, and the expected text shows the time carried
    // on past that point instead of wrapping back to the epoch.
    QTest::newRow("end of 32 bits")
        << quint32(0xffffffff) << 1439 << QStringLiteral("08.02.06 06:27");
}

void TestMeasFormats::minuteTimesInUtc()
{
    QFETCH(quint32, start);
    QFETCH(int, minute);
    QFETCH(QString, expected);
    QCOMPARE(EventStatistics::minuteText(start, minute), expected);
}

void TestMeasFormats::progressPercent()
{
    // 83540 characters is exactly 100; 10000 * 100 / 83540 = 11.97 shows as 11, so the percent is
    // truncated, and it is not capped: 90000 gives 107.
    QCOMPARE(EventStatistics::progressPercent(0), 0u);
    QCOMPARE(EventStatistics::progressPercent(10000), 11u);
    QCOMPARE(EventStatistics::progressPercent(83539), 99u);
    QCOMPARE(EventStatistics::progressPercent(83540), 100u);
    QCOMPARE(EventStatistics::progressPercent(90000), 107u);
}

void TestMeasFormats::resultsTextFraming_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    // The payload is the reply less its first 10 and last 5 characters: 20 - 10 - 5 leaves ABCDE,
    // and the trailing ! shows the end is cut by count, not by finding OK.
    QTest::newRow("20 characters")
        << QByteArray("0123456789ABCDE\r\nOK") + "!" << QStringLiteral("ABCDE");
    QTest::newRow("15 characters") << QByteArray("0123456789ABCDE") << QString();
    QTest::newRow("3 characters") << QByteArray("abc") << QString();
    // The first 10 characters are atm0 and three line breaks, and the last 5 are \n, OK and \r\n;
    // the line breaks inside stay.
    QTest::newRow("line breaks kept")
        << QByteArray("atm0\r\n\r\n\r\nBER 0\r\nES 1\nOK\r\n") << QStringLiteral("BER 0\r\nES 1");
    // Bytes above 127 map one to one onto the same code points, so 0xe9 becomes é.
    QTest::newRow("8-bit bytes one to one")
        << QByteArray("0123456789\xe9\xff\nOK\r\n") << QStringLiteral("\u00e9\u00ff");
}

void TestMeasFormats::resultsTextFraming()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    QCOMPARE(ResultsText::payload(reply), expected);
}

void TestMeasFormats::tokensSplitAtSingleSpacesOnly()
{
    // Only a single space separates: a double space leaves an empty token that is dropped, and a
    // line break does not split, so OK stays with 0.2.
    QCOMPARE(Characteristic::tokens(QStringLiteral("atm3  0.1 0.2\r\nOK")),
             (QStringList{"atm3", "0.1", "0.2\r\nOK"}));
    QCOMPARE(Characteristic::tokens(QStringLiteral("  ")), QStringList());
    QCOMPARE(Characteristic::tokens(QStringLiteral("a\tb c")), (QStringList{"a\tb", "c"}));
}

void TestMeasFormats::jitterRowsNumberTokensOneToSixty()
{
    using namespace Characteristic;
    // The first token is skipped as a header; the rest are numbered from 1 as number;value;.
    QCOMPARE(jitterRowLines(jitterValues(tokens(QStringLiteral("word 0.1 0.2")))),
             (QStringList{"1;0.1;", "2;0.2;"}));

    QStringList many{QStringLiteral("head")};
    for (int i = 1; i <= 70; ++i)
        many << QString::number(i / 100.0);
    const QStringList lines = jitterRowLines(jitterValues(many));
    // Values past the sixtieth are dropped: 70 in, 60 rows out.
    QCOMPARE(lines.size(), 60);
    QCOMPARE(lines.first(), QStringLiteral("1;0.01;"));
    QCOMPARE(lines.last(), QStringLiteral("60;0.6;"));
    QVERIFY(jitterValues({QStringLiteral("only")}).isEmpty());
}

void TestMeasFormats::pairRowsWithLimitsAndBounds()
{
    using namespace Characteristic;
    // A last frequency without a value leaves an empty value field; a frequency that is not a
    // number gets the limits of 0 Hz; the closing "OK" stays in its token.
    const QList<Pair> p = pairs(tokens(QStringLiteral("hdr 100 2.5 abc 1.0 3600 0.9\r\nOK 5000")));
    // Past the header, tokens pair up as frequency and value: 100/2.5, abc/1.0, 3600/0.9\r\nOK,
    // and 5000 with no value.
    QCOMPARE(p.size(), 4);
    // The G.823 limit is added: 0.200 for abc as for 0 Hz, and 3600/5000 = 0.720.
    QCOMPARE(mtjRowLines(p), (QStringList{"100;2.5;1.500;", "abc;1.0;0.200;",
                                          "3600;0.9\r\nOK;1.000;", "5000;;0.720;"}));
    QCOMPARE(jtfRowLines(p.mid(0, 2)),
             (QStringList{"100;2.5;-7.458;0.500;", "abc;1.0;-19.500;-19.500;"}));

    QStringList tokens200{QStringLiteral("hdr")};
    for (int i = 0; i < 200; ++i)
        tokens200 << QString::number(10 + i);
    const QList<Pair> bounded = pairs(tokens200);
    // 100 pairs would fit but only 65 are kept; pair k starts at token 10 + 2k, so the 65th (k =
    // 64) starts at 138.
    QCOMPARE(bounded.size(), 65);
    QCOMPARE(bounded.last().frequencyToken, QStringLiteral("138"));
    QVERIFY(pairs({QStringLiteral("hdr")}).isEmpty());
    // nan gets the 0.200 of a frequency that is not a number, and 1e3 is read as 1000 Hz with
    // 1.500; neither pair is judgeable, with nan as frequency and inf as value.
    const QList<Pair> odd = pairs(tokens(QStringLiteral("hdr nan 1 1e3 inf")));
    QCOMPARE(mtjRowLines(odd), (QStringList{"nan;1;0.200;", "1e3;inf;1.500;"}));
    QVERIFY(!judgeable(odd[0]) && !judgeable(odd[1]));
}

void TestMeasFormats::maskVerdicts()
{
    using namespace Characteristic;
    // MTJ: 0.15 UI at 10 Hz is below 0.2; 1.6 at 100 Hz is fine; the word is not judged.
    const QList<Pair> mtj = pairs(tokens(QStringLiteral("h 10 0.15 100 1.6 200 x 0 5")));
    // Only the 10 Hz and 100 Hz pairs are counted: besides 200 Hz with value x, the 0 Hz pair with
    // value 5 is left out.
    QCOMPARE(mtjVerdict(mtj).judged, 2);
    QCOMPARE(mtjVerdict(mtj).violations, 1);
    QVERIFY(mtjSummary(mtj).contains(QStringLiteral("FAIL")));

    // JTF: 0 dB at 100 Hz passes only the mask without jitter reduction.
    const QList<Pair> jtf = pairs(tokens(QStringLiteral("h 100 0 30 0.1")));
    // With reduction 100 Hz allows -7.458 dB, so 0 dB is a violation; without reduction it allows
    // 0.500. The 30 Hz pair at 0.1 dB passes both.
    QCOMPARE(jtfVerdict(jtf, true).violations, 1);
    QCOMPARE(jtfVerdict(jtf, false).violations, 0);
    QVERIFY(jtfVerdict(jtf, false).passed());
    // The JTF summary reports both masks, so these pairs give a FAIL and a PASS together.
    const QString summary = jtfSummary(jtf);
    QVERIFY(summary.contains(QStringLiteral("FAIL")));
    QVERIFY(summary.contains(QStringLiteral("PASS")));
    // With nothing judged the verdict is not a pass.
    QVERIFY(!mtjVerdict({}).passed());
}

void TestMeasFormats::csvText()
{
    // Each field, the last too, ends with a semicolon and each line with \n; a comma inside a
    // field is written without quotes.
    QCOMPARE(CsvWriter::csvText({"N", "Jitter, UI"}, {{"1", "0.1"}, {"2", ""}}),
             QByteArray("N;Jitter, UI;\n1;0.1;\n2;;\n"));
    QCOMPARE(CsvWriter::csvText({}, {}), QByteArray("\n"));
}

QTEST_GUILESS_MAIN(TestMeasFormats)
// The table of kinds drives the window, tarvikctl and the archive: a row with a missing piece,
// a name the archive does not know or a command given twice would only show at run time.
void TestMeasFormats::everyKindIsWholeAndArchivedAsATable()
{
    QSet<QString> names;
    QSet<QByteArray> commands;
    for (const MeasurementKind &kind : MeasurementKinds::all()) {
        const QString name = QLatin1String(kind.name);
        QVERIFY2(!names.contains(name), kind.name);
        QVERIFY2(!commands.contains(kind.command()), kind.name);
        names << name;
        commands << kind.command();
        QVERIFY2(kind.command().startsWith("atm") && kind.command().endsWith('\n'), kind.name);
        // Both lookups must return this very entry, compared by address, not an equal one.
        QCOMPARE(MeasurementKinds::byName(name), &kind);
        QCOMPARE(&MeasurementKinds::of(kind.id), &kind);
        QVERIFY2(!kind.headers().isEmpty() && kind.rows, kind.name);
        QVERIFY2(kind.label && kind.archiveLabel && kind.action && kind.icon && kind.loading
                     && kind.loaded && kind.ctlSummary && kind.ctlDescription,
                 kind.name);

        const std::optional<EntryKind> stored = EntryKinds::fromKey(name);
        QVERIFY2(stored && EntryKinds::isTable(*stored), kind.name);

        const ChartDescription &chart = kind.chart;
        QVERIFY2(chart.title && chart.yTitle, kind.name);
        // A kind has a compare choice exactly when its chart is comparable.
        QVERIFY2(kind.importName && (kind.compareChoice != nullptr) == chart.comparable(),
                 kind.name);
        // Each chart shape needs its own summary; a frequency curve also needs masks, each with
        // every part set.
        switch (chart.shape) {
        case ChartDescription::Shape::EventMinutes:
            QVERIFY2(chart.eventsSummary, kind.name);
            break;
        case ChartDescription::Shape::Values:
            QVERIFY2(chart.valuesSummary && chart.xTitle && chart.curveName, kind.name);
            break;
        case ChartDescription::Shape::FrequencyCurve:
            QVERIFY2(chart.pairsSummary && chart.curveName && !chart.masks.isEmpty(), kind.name);
            for (const ChartMask &mask : chart.masks)
                QVERIFY2(mask.name && mask.limit && mask.violates && mask.marksName, kind.name);
            break;
        }
    }
    // Every table the archive keeps is one of the kinds.
    int tables = 0;
    for (const EntryKind stored : EntryKinds::all())
        tables += EntryKinds::isTable(stored) ? 1 : 0;
    QCOMPARE(names.size(), tables);
}

#include "tst_measformats.moc"
