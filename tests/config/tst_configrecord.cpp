/*
 * Checks how parameter values held in a ParamStore become the fixed-size byte record the tester
 * keeps, and how the tester's hex reply becomes that record again. Values go in through setValue,
 * sometimes followed by applyRules. ConfigRecord::encode turns the store into the record, and
 * ConfigRecord::decode writes a record back into a store. Table-driven slots pin single fields in
 * each direction. The other slots check the catalogue's layout, the defaults, whole round trips
 * and the measurement-time text. A decode needs a following applyRules before the second word of a
 * slot mask appears.
 */
#include "config/ConfigRecord.h"
#include "config/ParamCatalogue.h"
#include "config/ParamStore.h"

#include <QtTest>

// Byte offsets in the tester's record that the cases below look at.
namespace {
// Builds a zero-filled record of ConfigRecord::Size bytes with only the listed offsets set. Every
// offset must lie inside the record. The char cast keeps values such as 0xfe as the raw byte.
QByteArray recordWith(std::initializer_list<std::pair<int, quint8>> bytes)
{
    QByteArray record(ConfigRecord::Size, '\0');
    for (const auto &[offset, value] : bytes)
        record[offset] = char(value);
    return record;
}

// Puts noise before the lower-case echo, a "> " prompt after it, and the OK line at the end.
// Because these rows still parse as Ok, they also show that parseReply skips text before the echo.
QByteArray reply(const QByteArray &hex)
{
    return "\x03garbage atm9\r\n> " + hex + "\r\nOK\r\n";
}
} // namespace

class TestConfigRecord : public QObject
{
    Q_OBJECT

private slots:
    void layoutFieldsFitAndDoNotOverlap();
    void encodeDefaults();
    // Each *_data slot fills the table that the slot of the same name then runs once per row.
    void sendConversions_data();
    void sendConversions();
    void loadConversions_data();
    void loadConversions();
    void loadedSlotMaskGetsExcludedMaskFromRules();
    void indexOutsideListLeavesParameter();
    void measTimeRoundTripsEveryMaskValue();
    void measTimeBeyondMaskShowsMaximum();
    void sendThenLoadGivesBackEveryValue();
    void parseReply_data();
    void parseReply();
};

// The layout is a column of the catalogue: a row added with a wrong offset must not overwrite
// another parameter's bytes or run past the record.
void TestConfigRecord::layoutFieldsFitAndDoNotOverlap()
{
    // Indexed by byte offset; each element holds the key of the entry that claimed that byte, and
    // an empty element means the byte is still free.
    QList<QByteArray> owner(ConfigRecord::Size);
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        // A field size of zero means the entry has no bytes in the record, so it is skipped rather
        // than checked.
        const int size = ConfigRecord::fieldSize(entry.record.field);
        if (size == 0)
            continue;
        // The field must end inside the record: for example, a 4-byte field at offset 72 would end
        // at 76, past a 75-byte record.
        QVERIFY2(entry.record.offset >= 0 && entry.record.offset + size <= ConfigRecord::Size,
                 entry.key);
        for (int k = entry.record.offset; k < entry.record.offset + size; ++k) {
            // The failure message names both the new key and the key that already owns the byte.
            QVERIFY2(owner[k].isEmpty(), QByteArray(entry.key) + " overlaps " + owner[k]);
            owner[k] = entry.key;
        }
    }
}

// A fresh store holds only defaults, so this pins what encode writes when nothing has been set.
void TestConfigRecord::encodeDefaults()
{
    ParamStore store;
    const QByteArray record = ConfigRecord::encode(store);
    QCOMPARE(record.size(), 75);
    // The default pattern type is written as its list index, 8.
    QCOMPARE(quint8(record[15]), quint8(8));  // pattern type "user"
    // The measurement time is stored as minutes, low byte first across offsets 37 and 38: 90 is
    // 0x005a, so 90 then 0.
    QCOMPARE(quint8(record[37]), quint8(90)); // 01:30 = 90 minutes
    QCOMPARE(quint8(record[38]), quint8(0));
    // A backlight of 100 is written as 255, not as 100.
    QCOMPARE(quint8(record[69]), quint8(255)); // backlight 100
    // The contrast byte is 40 here, and the sendConversions rows show it stays 40 whatever the
    // store holds.
    QCOMPARE(quint8(record[72]), quint8(40));
    // Bytes no parameter fills go out as zero.
    for (int offset = 42; offset <= 64; ++offset)
        QCOMPARE(quint8(record[offset]), quint8(0));
    QCOMPARE(quint8(record[73]), quint8(0));
    QCOMPARE(quint8(record[74]), quint8(0));
    // toHex gives two characters per byte, so 75 bytes give 150 characters, all lower-case.
    const QByteArray hex = ConfigRecord::toHex(record);
    QCOMPARE(hex.size(), 150);
    QCOMPARE(hex, hex.toLower());
}

void TestConfigRecord::sendConversions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // Only the first word, the slot mask, reaches the record. 0xfffe is stored low byte first as
    // fe ff 00 00, and the second word is not written.
    QTest::newRow("slots fffe") << "lineInterface_TestSpeed_Receive"
                                << "fffe 10001" << 6 << QByteArray("\xfe\xff\x00\x00", 4);
    // 0x80000001 becomes 01 00 00 80: the mask is a 32-bit little-endian value across offsets 10
    // to 13.
    QTest::newRow("transmit slots") << "lineInterface_TestSpeed_Transmit"
                                    << "80000001 1" << 10 << QByteArray("\x01\x00\x00\x80", 4);
    // The user pattern is read as hex and stored little-endian, so "0000A5" gives a5 00 00 00.
    QTest::newRow("user A5") << "testPattern_User"
                             << "0000A5" << 16 << QByteArray("\xa5\x00\x00\x00", 4);
    // Text that is not hex still passes setValue, but it encodes as all zeros.
    QTest::newRow("user unreadable") << "testPattern_User"
                                     << "00g0" << 16 << QByteArray("\x00\x00\x00\x00", 4);
    // The slot number is decimal, so "16" is 0x10 in a four-byte field. This value is only
    // accepted after the frame structure is set (see sendConversions).
    QTest::newRow("T/S send 16") << "voiceFunction_Ts_Send"
                                 << "16" << 22 << QByteArray("\x10\x00\x00\x00", 4);
    // The sensitivity text is read as hex; the load row with 0x0b coming back as "b" shows the
    // same base.
    QTest::newRow("sensit hex") << "voiceFunction_Sensit"
                                << "5" << 27 << QByteArray("\x05");
    // Unlike the sensitivity, the receive slot is decimal: "31" becomes 0x1f.
    QTest::newRow("T/S recv") << "voiceFunction_Ts_Recv"
                              << "31" << 28 << QByteArray("\x1f");
    QTest::newRow("volume") << "voiceFunction_Volume"
                            << "4" << 30 << QByteArray("\x04");
    // The coding is stored as its list index; µ-law is 1.
    QTest::newRow("coding micro") << "c_lineInterface_Coding" << QString::fromUtf8("\xc2\xb5-law")
                                  << 31 << QByteArray("\x01");
    // 99 × 60 + 59 = 5999 = 0x176f, stored low byte first as 6f 17.
    QTest::newRow("meas time 99:59") << "c_basicSettings_MeasTime"
                                     << "99:59" << 37 << QByteArray("\x6f\x17", 2); // 5999
    // Text without a colon is read as hours: 12 × 60 = 720 = 0x02d0, stored as d0 02.
    QTest::newRow("meas time no colon") << "c_basicSettings_MeasTime"
                                        << "12" << 37 << QByteArray("\xd0\x02", 2); // 720
    // The backlight rows fit 130 + 1.25 × value, computed from the value's low byte. So 100 gives
    // 255, 40 gives 180, 1 gives 131 and 0 gives 130.
    QTest::newRow("backlight 100") << "contextMenu_Backlight"
                                   << "100" << 69 << QByteArray("\xff");
    QTest::newRow("backlight 40") << "contextMenu_Backlight"
                                  << "40" << 69 << QByteArray("\xb4");
    QTest::newRow("backlight 1") << "contextMenu_Backlight"
                                 << "1" << 69 << QByteArray("\x83");
    QTest::newRow("backlight 0") << "contextMenu_Backlight"
                                 << "0" << 69 << QByteArray("\x82");
    // 256 keeps only its low byte, 0, and so it encodes like 0 as 130.
    QTest::newRow("backlight 256 low byte") << "contextMenu_Backlight"
                                            << "256" << 69 << QByteArray("\x82");
    // 300 keeps its low byte 44; 44 × 1.25 = 55, and 130 + 55 = 185 = 0xb9.
    QTest::newRow("backlight 300 low byte") << "contextMenu_Backlight"
                                            << "300" << 69 << QByteArray("\xb9");
    QTest::newRow("leds") << "contextMenu_LedsBr"
                          << "7" << 71 << QByteArray("\x07");
    // setValue accepts 99, but the record still carries 40 at offset 72.
    QTest::newRow("contrast ignored") << "contextMenu_Contrast"
                                      << "99" << 72 << QByteArray("\x28");
    // The channel value is read from offset 64 on load (see loadConversions), but encode leaves
    // that byte zero.
    QTest::newRow("channel value not sent") << "c_lineInterface_Ch_Val"
                                            << "77" << 64 << QByteArray("\x00", 1);
    QTest::newRow("beep") << "contextMenu_Beep"
                          << "On" << 70 << QByteArray("\x01");
}

void TestConfigRecord::sendConversions()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    ParamStore store;
    // The frame structure must be PCM31, with its rules applied, before slot 16 is offered.
    // Otherwise setValue below would refuse "16".
    if (key == "voiceFunction_Ts_Send") {
        store.setValue("lineInterface_StructCycle", "PCM31");
        store.applyRules();
    }
    // setValue returns false when it refuses a value, so a bad row fails here and not at the byte
    // comparison.
    QVERIFY(store.setValue(key, value));
    // Only this field's bytes are compared, so other fields may hold anything.
    QCOMPARE(ConfigRecord::encode(store).mid(offset, bytes.size()), bytes);
}

void TestConfigRecord::loadConversions_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Decode alone gives only the mask word; the second word appears once applyRules runs (see
    // loadedSlotMaskGetsExcludedMaskFromRules).
    QTest::newRow("slots fffe") << 6 << QByteArray("\xfe\xff\x00\x00", 4)
                                << "lineInterface_TestSpeed_Receive"
                                << "fffe";
    QTest::newRow("no slots") << 10 << QByteArray(4, '\0') << "lineInterface_TestSpeed_Transmit"
                              << "0";
    QTest::newRow("user A5") << 16 << QByteArray("\xa5\x00\x00\x00", 4) << "testPattern_User"
                             << "0000A5";
    // The pattern text has at least six digits, as in "0000A5". A wider value keeps all eight
    // digits, read little-endian from 78 56 34 12.
    QTest::newRow("user eight digits")
        << 16 << QByteArray("\x78\x56\x34\x12", 4) << "testPattern_User"
        << "12345678";
    QTest::newRow("T/S send") << 22 << QByteArray("\x05\x00\x00\x00", 4) << "voiceFunction_Ts_Send"
                              << "5";
    // The sensitivity comes back as lower-case hex text: 0x0b is "b".
    QTest::newRow("sensit hex text") << 27 << QByteArray("\x0b") << "voiceFunction_Sensit"
                                     << "b";
    // The receive slot comes back in decimal: 0x11 is "17".
    QTest::newRow("T/S recv") << 28 << QByteArray("\x11") << "voiceFunction_Ts_Recv"
                              << "17";
    QTest::newRow("volume") << 30 << QByteArray("\x03") << "voiceFunction_Volume"
                            << "3";
    // 0x005a is 90 minutes, shown as hours and minutes, "01:30".
    QTest::newRow("meas time 90") << 37 << QByteArray("\x5a\x00", 2) << "c_basicSettings_MeasTime"
                                  << "01:30";
    QTest::newRow("channel value") << 64 << QByteArray("\x2a") << "c_lineInterface_Ch_Val"
                                   << "42";
    QTest::newRow("backlight 255") << 69 << QByteArray("\xff") << "contextMenu_Backlight"
                                   << "100";
    QTest::newRow("backlight 131") << 69 << QByteArray("\x83") << "contextMenu_Backlight"
                                   << "0";
    QTest::newRow("backlight 180") << 69 << QByteArray("\xb4") << "contextMenu_Backlight"
                                   << "40";
    // A byte below 130 does not map back into 0 to 100: a 0 here loads as "104".
    QTest::newRow("backlight 0") << 69 << QByteArray("\x00", 1) << "contextMenu_Backlight"
                                 << "104";
    QTest::newRow("leds") << 71 << QByteArray("\x06") << "contextMenu_LedsBr"
                          << "6";
    // Decode reads the contrast byte, even though encode always writes 40 there.
    QTest::newRow("contrast") << 72 << QByteArray("\x37") << "contextMenu_Contrast"
                              << "55";
    QTest::newRow("coding") << 31 << QByteArray("\x01") << "c_lineInterface_Coding"
                            << QString::fromUtf8("\xc2\xb5-law");
    QTest::newRow("auto rec") << 68 << QByteArray("\x01") << "c_lineInterface_AutoRec"
                              << "On";
}

void TestConfigRecord::loadConversions()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Every byte outside the row's field stays zero, and only the row's key is compared
    // afterwards.
    QByteArray record(ConfigRecord::Size, '\0');
    record.replace(offset, bytes.size(), bytes);
    ParamStore store;
    ConfigRecord::decode(record, store);
    QCOMPARE(store.value(key), value);
}

// Decode puts "fffe" into the receive mask; applyRules then adds the second word, giving "fffe
// 10001".
void TestConfigRecord::loadedSlotMaskGetsExcludedMaskFromRules()
{
    ParamStore store;
    ConfigRecord::decode(recordWith({{6, 0xfe}, {7, 0xff}}), store);
    store.applyRules();
    QCOMPARE(store.value("lineInterface_TestSpeed_Receive"), QStringLiteral("fffe 10001"));
}

void TestConfigRecord::indexOutsideListLeavesParameter()
{
    // The values are set first, so a decode that overwrote them would show up as a change.
    ParamStore store;
    store.setValue("lineInterface_Mode", "Monit");
    store.setValue("insertErrors_AlarmType", "ARTF");
    // Offset 0 holds the mode index, and 4 is past its list; 0xff at offset 35 is likewise past
    // the alarm type's list. The 1 at offset 1 is a valid frame-structure index and shows that the
    // fields that do fit are still applied.
    ConfigRecord::decode(recordWith({{0, 4}, {35, 0xff}, {1, 1}}), store);
    QCOMPARE(store.value("lineInterface_Mode"), QStringLiteral("Monit"));
    QCOMPARE(store.value("insertErrors_AlarmType"), QStringLiteral("ARTF"));
    QCOMPARE(store.value("lineInterface_StructCycle"), QStringLiteral("PCM31"));
}

void TestConfigRecord::measTimeRoundTripsEveryMaskValue()
{
    ParamStore store;
    // Covers all 100 × 60 = 6000 texts from "00:00" to "99:59".
    for (int h = 0; h <= 99; ++h) {
        for (int m = 0; m <= 59; ++m) {
            const QString text
                = QStringLiteral("%1:%2").arg(h, 2, 10, QChar('0')).arg(m, 2, 10, QChar('0'));
            store.setValue("c_basicSettings_MeasTime", text);
            const QByteArray record = ConfigRecord::encode(store);
            // Overwriting the value between encode and decode means a decode that left the store
            // untouched cannot pass.
            store.setValue("c_basicSettings_MeasTime", "--");
            ConfigRecord::decode(record, store);
            // QFAIL stops at the first mismatch and names both the text that was sent and the text
            // that came back.
            if (store.value("c_basicSettings_MeasTime") != text)
                QFAIL(
                    qPrintable(text + " came back as " + store.value("c_basicSettings_MeasTime")));
        }
    }
}

void TestConfigRecord::measTimeBeyondMaskShowsMaximum()
{
    // 6000 minutes would be 100:00, which the two-digit hours cannot show, so any count from 6000
    // up, 65535 included, reads as "99:59".
    QCOMPARE(ConfigRecord::measTimeText(6000), QStringLiteral("99:59"));
    QCOMPARE(ConfigRecord::measTimeText(65535), QStringLiteral("99:59"));
    QCOMPARE(ConfigRecord::measTimeText(0), QStringLiteral("00:00"));
    // Minutes above 59 are accepted as they are, so "00:75" gives 75. That comes back as "01:15"
    // (60 + 15), not as the text that was sent.
    QCOMPARE(ConfigRecord::measTimeMinutes("00:75"), quint16(75));
    QCOMPARE(ConfigRecord::measTimeText(75), QStringLiteral("01:15"));
}

void TestConfigRecord::sendThenLoadGivesBackEveryValue()
{
    ParamStore sent;
    const QList<std::pair<QString, QString>> values = {
        {"lineInterface_Mode", "Mon-tr"},
        {"lineInterface_StructCycle", "PCM31"},
        {"lineInterface_CRC4", "Inv"},
        {"lineInterface_LineCode", "AMI"},
        {"lineInterface_SendSync", "Sync"},
        {"lineInterface_LongHaul", "On"},
        {"testPattern_Send", "On"},
        {"testPattern_Type", "55"},
        {"testPattern_User", "00ABCD"},
        {"testPattern_Invert_Rx", "On"},
        {"testPattern_Invert_Tx", "On"},
        {"voiceFunction_Ts_Send", "16"},
        {"voiceFunction_Source", "1KHz"},
        {"voiceFunction_Sensit", "5"},
        {"voiceFunction_Ts_Recv", "31"},
        {"voiceFunction_Phone", "On"},
        {"voiceFunction_Volume", "3"},
        {"insertErrors_Type", "REBE"},
        {"insertErrors_Speed", "1e-7"},
        {"insertErrors_Count", "5000"},
        {"insertErrors_AlarmType", "ARTF"},
        {"insertErrors_Time", "5"},
        {"c_basicSettings_MeasTime", "23:45"},
        {"c_basicSettings_AutoPowerOff", "Type3"},
        {"c_basicSettings_LCDAutoOff", "10 min"},
        {"c_basicSettings_Lang", "Rus"},
        {"c_lineInterface_Coding", QString::fromUtf8("\xc2\xb5-law")},
        {"c_lineInterface_Gen_ARA", "On"},
        {"c_lineInterface_Gen_AAIS", "On"},
        {"c_lineInterface_Gen_AEBE", "On"},
        {"c_lineInterface_AutoRec", "On"},
        {"contextMenu_LedsBr", "7"},
        {"contextMenu_Backlight", "100"},
        {"contextMenu_Beep", "On"},
    };
    // The frame structure first: it decides which voice slots may be picked.
    sent.setValue("lineInterface_StructCycle", "PCM31");
    // applyRules runs after the frame structure is set, so "16" is among the allowed send slots
    // when the list below is applied.
    sent.applyRules();
    for (const auto &[key, value] : values)
        QVERIFY2(sent.setValue(key, value), qPrintable(key));
    // The slot masks are set after the list and the rules run again. On load, the second words
    // must come back from the rules, since the record carries only the masks.
    sent.setValue("lineInterface_TestSpeed_Receive", "7ffefffe 1");
    sent.setValue("lineInterface_TestSpeed_Transmit", "2 1");
    sent.applyRules();

    ParamStore loaded;
    ConfigRecord::decode(ConfigRecord::encode(sent), loaded);
    // Without applyRules the loaded masks would lack their second words and would not equal the
    // sent text.
    loaded.applyRules();
    for (const auto &[key, value] : values)
        QCOMPARE(loaded.value(key), value);
    QCOMPARE(loaded.value("lineInterface_TestSpeed_Receive"), QStringLiteral("7ffefffe 1"));
    QCOMPARE(loaded.value("lineInterface_TestSpeed_Transmit"), QStringLiteral("2 1"));
    // The contrast is not in the list: it comes back as the 40 that encode always writes.
    QCOMPARE(loaded.value("contextMenu_Contrast"), QStringLiteral("40"));
}

void TestConfigRecord::parseReply_data()
{
    // 74 zero pairs plus "Ab" give 150 characters. Mixed case in the digits is accepted, and the
    // last byte is 0xab.
    const QByteArray full = QByteArray("00").repeated(74) + "Ab";
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("status");
    QTest::newRow("whole record") << reply(full) << int(ConfigRecord::ReplyStatus::Ok);
    QTest::newRow("no echo") << QByteArray("ERROR\r\n") << int(ConfigRecord::ReplyStatus::NoEcho);
    // The echo must be lower-case: "ATM9" counts as no echo at all.
    QTest::newRow("echo upper case")
        << QByteArray("ATM9\r\n> " + full) << int(ConfigRecord::ReplyStatus::NoEcho);
    QTest::newRow("empty") << QByteArray() << int(ConfigRecord::ReplyStatus::NoEcho);
    // Once the echo is present, a short hex body is Damaged rather than NoEcho: 149 characters
    // cannot make 75 pairs.
    QTest::newRow("one digit short")
        << QByteArray("atm9\r\n> " + full.left(149)) << int(ConfigRecord::ReplyStatus::Damaged);
    QTest::newRow("echo only") << QByteArray("atm9") << int(ConfigRecord::ReplyStatus::Damaged);
    // A non-hex character at position 100 spoils one pair, and that one pair makes the whole reply
    // Damaged.
    QTest::newRow("bad pair") << reply(QByteArray(full).replace(100, 1, "g"))
                              << int(ConfigRecord::ReplyStatus::Damaged);
    // A blank inside the hex body is not skipped; it spoils the first pair.
    QTest::newRow("blank in data")
        << reply(QByteArray(full).replace(0, 1, " ")) << int(ConfigRecord::ReplyStatus::Damaged);
}

void TestConfigRecord::parseReply()
{
    QFETCH(QByteArray, text);
    QFETCH(int, status);
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(text);
    QCOMPARE(int(parsed.status), status);
    // The record and hexText are only checked on Ok; other statuses are compared by status alone.
    if (parsed.status == ConfigRecord::ReplyStatus::Ok) {
        QCOMPARE(parsed.record.size(), 75);
        QCOMPARE(quint8(parsed.record[74]), quint8(0xab)); // the contrast byte's neighbour too
        QCOMPARE(parsed.hexText.size(), 150);
    }
}

QTEST_GUILESS_MAIN(TestConfigRecord)
#include "tst_configrecord.moc"
