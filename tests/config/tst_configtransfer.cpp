/*
 * Runs the configuration load and send through ConfigTransfer against a TesterSimulator serving a
 * port. Load runs readDevice over a JobContext for that port and, only on success,
 * applyDeviceRecord into a ParamStore. Send passes deviceRecord to writeDevice. The cases check
 * the decoded values, the exact bytes the simulator receives, and the command order and timing in
 * its transcript. They also check round trips, and that failed or impossible exchanges leave the
 * store untouched and report the expected Outcome.
 */
#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "link/DeviceProtocol.h"
#include "link/JobContext.h"
#include "sim/TesterSimulator.h"

#include <QtTest>

namespace {

// Copies every key and value, so a whole store can be compared at once. QMap's ordering makes that
// comparison independent of key order.
QMap<QString, QString> snapshot(const ParamStore &store)
{
    QMap<QString, QString> values;
    for (const QString &key : store.keys())
        values.insert(key, store.value(key));
    return values;
}

// A record with something other than the defaults in every field the program reads.
QByteArray testerRecord()
{
    // Offsets 37 and 38 hold 0x1797 = 6039 minutes, past 99:59, so the measurement time loads as
    // "99:59". Byte 69 = 180 loads as backlight "40".
    QByteArray r(75, '\0');
    const std::initializer_list<std::pair<int, quint8>> bytes = {
        {0, 2},    {1, 1},     {2, 2},  {3, 1},   {4, 2},     {5, 1},     {6, 0xfe},
        {7, 0xff}, {10, 0x06}, {14, 1}, {15, 3},  {16, 0xa5}, {20, 1},    {21, 1},
        {22, 16},  {26, 2},    {27, 4}, {28, 31}, {29, 1},    {30, 5},    {31, 1},
        {32, 5},   {33, 5},    {34, 6}, {35, 7},  {36, 5},    {37, 0x97}, {38, 0x17},
        {39, 3},   {40, 3},    {41, 1}, {64, 9},  {65, 1},    {66, 1},    {67, 1},
        {68, 1},   {69, 180},  {70, 1}, {71, 7},  {72, 55},   {74, 0xee},
    };
    for (const auto &[offset, value] : bytes)
        r[offset] = char(value);
    return r;
}

} // namespace

class TestConfigTransfer : public QObject
{
    Q_OBJECT

private slots:
    void loadTakesEveryFieldFromTester();
    void sendWritesExactBytes();
    void sendThenLoadGivesBackEveryValue();
    void badReplyLeavesStore_data();
    void badReplyLeavesStore();
    void failedSendIsReported();
    void noPortIsNoExchange();

private:
    // What the window does: the job on the simulator's port, then the record into the store.
    static Outcome load(ParamStore &store, const TesterSimulator &sim)
    {
        // Each call opens its own context on the simulator's port, as a separate window job would.
        JobContext context(PortSettings{sim.portPath(), 0}, nullptr);
        QByteArray record;
        // readDevice fills the record only for the exchange. The store is touched only when the
        // outcome succeeded, which badReplyLeavesStore relies on.
        const Outcome outcome = ConfigTransfer::readDevice(context, record);
        if (outcome.succeeded())
            ConfigTransfer(store).applyDeviceRecord(record);
        return outcome;
    }
    static Outcome send(ParamStore &store, const TesterSimulator &sim)
    {
        JobContext context(PortSettings{sim.portPath(), 0}, nullptr);
        // The bytes sent are whatever deviceRecord builds from the store at this moment.
        return ConfigTransfer::writeDevice(context, ConfigTransfer(store).deviceRecord());
    }
};

void TestConfigTransfer::loadTakesEveryFieldFromTester()
{
    SimScenario scenario;
    scenario.configRecord = testerRecord();
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    ParamStore store;
    QVERIFY(load(store, sim).succeeded());
    // applyRules runs after the load, as in the window, so the slot masks gain their second words,
    // "fffe 1" and "6 1". The record tests, with other bytes zero, get "fffe 10001" instead.
    store.applyRules();

    const QMap<QString, QString> expected = {
        {"lineInterface_Mode", "Monit"},
        {"lineInterface_StructCycle", "PCM31"},
        {"lineInterface_CRC4", "Inv"},
        {"lineInterface_LineCode", "AMI"},
        {"lineInterface_SendSync", "Sync"},
        {"lineInterface_LongHaul", "On"},
        {"lineInterface_TestSpeed_Receive", "fffe 1"},
        {"lineInterface_TestSpeed_Transmit", "6 1"},
        {"testPattern_Send", "On"},
        {"testPattern_Type", "2e15"},
        {"testPattern_User", "0000A5"},
        {"testPattern_Invert_Rx", "On"},
        {"testPattern_Invert_Tx", "On"},
        {"voiceFunction_Ts_Send", "16"},
        {"voiceFunction_Source", "1KHz"},
        {"voiceFunction_Sensit", "4"},
        {"voiceFunction_Ts_Recv", "31"},
        {"voiceFunction_Phone", "On"},
        {"voiceFunction_Volume", "5"},
        {"c_lineInterface_Coding", QString::fromUtf8("\xc2\xb5-law")},
        {"insertErrors_Type", "REBE"},
        {"insertErrors_Speed", "1e-7"},
        {"insertErrors_Count", "5000"},
        {"insertErrors_AlarmType", "ARTF"},
        {"insertErrors_Time", "5"},
        {"c_basicSettings_MeasTime", "99:59"},
        {"c_basicSettings_AutoPowerOff", "Type3"},
        {"c_basicSettings_LCDAutoOff", "10 min"},
        {"c_basicSettings_Lang", "Rus"},
        {"c_lineInterface_Ch_Val", "9"},
        {"c_lineInterface_Gen_ARA", "On"},
        {"c_lineInterface_Gen_AAIS", "On"},
        {"c_lineInterface_Gen_AEBE", "On"},
        {"c_lineInterface_AutoRec", "On"},
        {"contextMenu_Backlight", "40"},
        {"contextMenu_Beep", "On"},
        {"contextMenu_LedsBr", "7"},
        {"contextMenu_Contrast", "55"},
    };
    // Every listed key is compared, so a field decoded at the wrong offset shows up under its own
    // name.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(store.value(it.key()), it.value());

    // The exchange itself: the reset byte, then the command, nothing after it.
    const QList<TranscriptEntry> t = sim.transcript();
    // The load must end with the Etx entry followed by the "atm9" command, with nothing sent after
    // it.
    QVERIFY(t.size() >= 2);
    QCOMPARE(t[t.size() - 2].kind, TranscriptEntry::Etx);
    QCOMPARE(t.last().command, QByteArray("atm9\n"));
}

void TestConfigTransfer::sendWritesExactBytes()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    ParamStore store;
    // The frame structure is set and the rules applied before the send slot, because 16 is only
    // accepted under PCM31.
    store.setValue("lineInterface_Mode", "Tranz");
    store.setValue("lineInterface_StructCycle", "PCM31");
    store.applyRules();
    store.setValue("voiceFunction_Ts_Send", "16");
    store.setValue("contextMenu_Backlight", "1");
    store.setValue("contextMenu_Contrast", "77");
    store.setValue("c_basicSettings_MeasTime", "02:05");
    QVERIFY(send(store, sim).succeeded());

    // Expected bytes: mode index 1 and frame structure 1 at offsets 0 and 1, the default pattern
    // type 8, and slot 16. Then 02:05 = 125 minutes, backlight 1 as 131, and contrast 40 although
    // 77 was set.
    QByteArray expected(75, '\0');
    expected[0] = 1;
    expected[1] = 1;
    expected[15] = 8;
    expected[22] = 16;
    expected[37] = 125;
    expected[69] = char(131);
    expected[72] = 40;
    // The simulator takes the record on its own thread after the port has closed.
    QTRY_COMPARE_WITH_TIMEOUT(sim.configRecord(), expected, 10000);

    const QList<TranscriptEntry> t = sim.transcript();
    QVERIFY(t.size() >= 3);
    // The last three transcript entries must be the Etx, the "atn" command and then the record as
    // hex data.
    const TranscriptEntry &etx = t[t.size() - 3], &command = t[t.size() - 2], &data = t.last();
    QCOMPARE(etx.kind, TranscriptEntry::Etx);
    QCOMPARE(command.command, QByteArray("atn\n"));
    QCOMPARE(data.kind, TranscriptEntry::Data);
    QCOMPARE(data.command, expected.toHex()); // 150 lower-case characters
    // The tester needs its pause between the command and the record.
    QVERIFY2(data.msSinceStart - command.msSinceStart >= 180,
             qPrintable(QString::number(data.msSinceStart - command.msSinceStart)));
}

void TestConfigTransfer::sendThenLoadGivesBackEveryValue()
{
    TesterSimulator sim;
    QVERIFY(sim.start());
    ParamStore sent;
    // An unstructured frame together with a full mask "ffffffff FFFFFFFF" checks that every slot
    // bit survives the trip.
    sent.setValue("lineInterface_StructCycle", "unstr");
    sent.applyRules();
    sent.setValue("lineInterface_TestSpeed_Receive", "ffffffff FFFFFFFF");
    sent.setValue("testPattern_Type", "2e6");
    sent.setValue("testPattern_User", "ABCDEF");
    sent.setValue("insertErrors_Speed", "1e-5");
    sent.setValue("c_basicSettings_MeasTime", "00:59");
    sent.setValue("c_basicSettings_Lang", "Rus");
    sent.setValue("contextMenu_Backlight", "100");
    sent.setValue("contextMenu_LedsBr", "3");
    sent.setValue("voiceFunction_Volume", "2");
    QVERIFY(send(sent, sim).succeeded());
    // The simulator must hold exactly what encode makes of the sent store, which ties deviceRecord
    // to encode.
    QTRY_COMPARE_WITH_TIMEOUT(sim.configRecord(), ConfigRecord::encode(sent), 10000);

    ParamStore loaded;
    QVERIFY(load(loaded, sim).succeeded());
    loaded.applyRules();
    // Everything the record carries comes back; only the contrast (never sent) and the
    // hidden parameters the record does not carry may differ.
    QMap<QString, QString> a = snapshot(sent), b = snapshot(loaded);
    // These two keys are the only ones dropped: the contrast is never sent, and the channel value
    // is never written by encode.
    for (const char *notCarried : {"contextMenu_Contrast", "c_lineInterface_Ch_Val"}) {
        a.remove(notCarried);
        b.remove(notCarried);
    }
    QCOMPARE(b, a);
    // The contrast reads back as the 40 that the record always carries.
    QCOMPARE(loaded.value("contextMenu_Contrast"), QStringLiteral("40"));
}

void TestConfigTransfer::badReplyLeavesStore_data()
{
    // Lower-case hex of the full tester record; the rows below cut it short or spoil it.
    const QByteArray hex = testerRecord().toHex();
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("message");
    // 100 characters are only 50 bytes, too few for a record.
    QTest::newRow("short") << QByteArray("atm9\r\n\r\n" + hex.left(100) + "\r\nOK\r\n")
                           << "Error while loading configuration.";
    // Cut off after its echo: the message says the tester stopped.
    QTest::newRow("echo only") << QByteArray(
        "atm9\r\n") << "Error while loading configuration.\n%1: the tester stopped answering.";
    // Characters 40 and 41 become "zz", which is not a hex pair.
    QTest::newRow("not hex") << QByteArray("atm9\r\n\r\n" + QByteArray(hex).replace(40, 2, "zz")
                                           + "\r\nOK\r\n")
                             << "Error while loading configuration.";
    // A tester that never echoes the command is a failure the user hears of too.
    QTest::newRow("no echo") << QByteArray("ERROR\r\n") << "Error while loading configuration.";
}

void TestConfigTransfer::badReplyLeavesStore()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, message);
    SimScenario scenario;
    // replyOverride makes the simulator answer "atm9\n" with the row's reply instead of its
    // record.
    scenario.replyOverride.insert("atm9\n", reply);
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    ParamStore store;
    // A value other than the default, so that a partial apply would show in the snapshot.
    store.setValue("lineInterface_Mode", "Monit");
    const auto before = snapshot(store);
    const Outcome outcome = load(store, sim);
    QCOMPARE(outcome.status, Outcome::Status::Failed);
    QCOMPARE(snapshot(store), before);
    QCOMPARE(outcome.text,
             message.contains(QLatin1String("%1")) ? message.arg(sim.portPath()) : message);
    QCOMPARE(outcome.severity, Outcome::Severity::Critical);
    QCOMPARE(outcome.caption, QStringLiteral("r4id"));
}

void TestConfigTransfer::failedSendIsReported()
{
    SimScenario scenario;
    scenario.hangUpAfterCommands = 1; // answers "ati", hangs up on "atn"
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    ParamStore store;
    // A default store is enough, since the exchange fails before the record matters.
    const Outcome outcome = send(store, sim);
    QCOMPARE(outcome.status, Outcome::Status::Failed);
    QCOMPARE(outcome.text, QStringLiteral("Error while sending configuration."));
    QCOMPARE(outcome.caption, QStringLiteral("r4id"));
}

void TestConfigTransfer::noPortIsNoExchange()
{
    ParamStore store;
    const auto before = snapshot(store);
    // An empty PortSettings names no port, so both calls return NoPortConfigured without an
    // exchange. The empty record passed to writeDevice is never sent.
    JobContext context(PortSettings{}, nullptr);
    QByteArray record;
    QCOMPARE(ConfigTransfer::readDevice(context, record).status, Outcome::Status::NoPortConfigured);
    QCOMPARE(ConfigTransfer::writeDevice(context, record).status,
             Outcome::Status::NoPortConfigured);
    QCOMPARE(snapshot(store), before);
}

QTEST_GUILESS_MAIN(TestConfigTransfer)
#include "tst_configtransfer.moc"
