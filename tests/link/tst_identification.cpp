// Reading the tester's answer to "ati\n".
#include "link/DeviceProtocol.h"

#include <QTest>

class TestIdentification : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void versionText_data();
    void versionText();
};

void TestIdentification::parse_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("hasSerial");
    QTest::addColumn<int>("serial");
    QTest::addColumn<bool>("hasMcu");
    QTest::addColumn<quint32>("version");

    const auto reply = [](const char *serial, const char *mcu) {
        return QByteArray("ati\r\nTarvik-E1 2 Mbit/s communications tester\r\ns/n: ") + serial
               + "\r\n" + mcu + "\r\nOK\r\n";
    };
    QTest::newRow("six digits, leading zero")
        << reply("012345", "MCU v.0.3.82") << true << 12345 << true << 850u;
    // A serial that is out of range or not all digits reads as 0, while hasSerial stays true
    // because the marker was found.
    QTest::newRow("six digits above 65535")
        << reply("065536", "MCU v.0.3.82") << true << 0 << true << 850u;
    QTest::newRow("65535 fits") << reply("065535", "MCU v.0.3.82") << true << 65535 << true << 850u;
    QTest::newRow("not a number") << reply("12a456", "MCU v.0.3.82") << true << 0 << true << 850u;
    // Digits end at the line end, so a short serial still reads as the number it shows.
    QTest::newRow("short serial ends at the line end")
        << reply("42", "MCU v.0.3.82") << true << 42 << true << 850u;
    // A field ends at its line end: the short forms read as the numbers they show.
    QTest::newRow("s/n: 12 and MCU v.1")
        << reply("12", "MCU v.1") << true << 12 << true << 0x010000u;
    QTest::newRow("0.3.81") << reply("000001", "MCU v.0.3.81") << true << 1 << true << 849u;
    QTest::newRow("1.0.0") << reply("000001", "MCU v.1.0.0") << true << 1 << true << 65536u;
    // A lone CR or a lone LF ends a field just as CR LF does.
    QTest::newRow("last field then CR")
        << QByteArray("s/n: 000007\rMCU v.1.2.3\rOK\r") << true << 7 << true << 0x010203u;
    QTest::newRow("last field then LF")
        << QByteArray("s/n: 000007\nMCU v.1.2.3\nOK\n") << true << 7 << true << 0x010203u;
    QTest::newRow("window is 13 characters")
        << QByteArray("s/n: 1 MCU ver.0.3.82") << true << 0 << true << 0x000308u;
    // A field that is not a number counts as 0 and the others keep their places: 0.x.82 gives
    // 0<<16 | 0<<8 | 82 = 82.
    QTest::newRow("field not a number")
        << QByteArray("s/n: 1 MCU v.0.x.82") << true << 0 << true << 82u;
    // Missing fields count as 0: v.2 gives 2<<16 = 0x020000.
    QTest::newRow("missing fields")
        << QByteArray("s/n: 1 MCU v.2") << true << 0 << true << 0x020000u;
    // A field far too large for its place gives 0xFFFFFFFF and does not wrap to a small version.
    QTest::newRow("huge field does not wrap")
        << QByteArray("s/n:  MCU.4294967295") << true << 0 << true << 0xFFFFFFFFu;
    QTest::newRow("no s/n") << QByteArray("ati\r\nTarvik-E1\r\nMCU v.0.3.82\r\nOK\r\n") << false
                            << 0 << true << 850u;
    QTest::newRow("no MCU") << QByteArray("ati\r\ns/n: 012345\r\nOK\r\n") << true << 12345 << false
                            << 0u;
    QTest::newRow("markers are case-sensitive")
        << QByteArray("S/N: 012345 mcu v.0.3.82") << false << 0 << false << 0u;
    // A marker with nothing after it still sets hasSerial, with the serial left at 0.
    QTest::newRow("marker at the very end") << QByteArray("xxs/n:") << true << 0 << false << 0u;
    // The explicit length 24 keeps the zero byte and the text after it, yet parsing stops at the
    // zero, so the MCU marker is never seen.
    QTest::newRow("text ends at a zero byte")
        << QByteArray("s/n: 000042\0MCU v.0.3.82", 24) << true << 42 << false << 0u;
    QTest::newRow("empty") << QByteArray() << false << 0 << false << 0u;
}

void TestIdentification::parse()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, hasSerial);
    QFETCH(int, serial);
    QFETCH(bool, hasMcu);
    QFETCH(quint32, version);

    const Identification id = parseIdentification(reply);
    QCOMPARE(id.hasSerialMarker, hasSerial);
    QCOMPARE(int(id.serialNumber), serial);
    QCOMPARE(id.hasMcuMarker, hasMcu);
    QCOMPARE(id.version, version);
}

void TestIdentification::versionText_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QString>("text");
    // versionText prints the packed fields back; 0x01FFFF01 gives 511.255.1, so the major takes
    // every bit above the low 16.
    QTest::newRow("lowest accepted") << LowestAcceptedVersion << QStringLiteral("v.0.3.82");
    QTest::newRow("0.3.81") << 849u << QStringLiteral("v.0.3.81");
    QTest::newRow("1.0.0") << 65536u << QStringLiteral("v.1.0.0");
    QTest::newRow("large") << 0x01FFFF01u << QStringLiteral("v.511.255.1");
}

void TestIdentification::versionText()
{
    QFETCH(quint32, version);
    QFETCH(QString, text);
    QCOMPARE(::versionText(version), text);
}

QTEST_GUILESS_MAIN(TestIdentification)
#include "tst_identification.moc"
