// A configuration taken from the tester and sent straight back leaves the tester's record as it
// was, except where a decided behaviour names a difference. The generated table runs through
// the calls the window's "Load configuration" and "Send configuration" make, and through a
// configuration file as tarvikctl's "config get" and "config send" do; the window itself and the
// tool as a program are run against the simulator for a sample of it elsewhere.
#include "config/ConfigFileCheck.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "support/ConfigRoundTrip.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The tester's answer to "atm9", as it frames it (upper-case digits).
QByteArray testerReply(const QByteArray &record)
{
    return "atm9\r\n\r\n" + record.toHex().toUpper() + "\r\nOK\r\n";
}

// What the window does once the load has ended, then what its send carries.
QByteArray getThenSet(ParamStore &store, const QByteArray &reply)
{
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(reply);
    if (parsed.status != ConfigRecord::ReplyStatus::Ok)
        return {};
    ConfigTransfer(store).applyDeviceRecord(parsed.record);
    store.applyRules();
    return ConfigRecord::toHex(ConfigTransfer(store).deviceRecord());
}

} // namespace

class TestConfigRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowSendsTheRecordBack_data();
    void windowSendsTheRecordBack();
    void fileSendsTheRecordBack_data();
    void fileSendsTheRecordBack();

private:
    static void table();
    QTemporaryDir dir;
};

void TestConfigRoundTrip::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestConfigRoundTrip::table()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("decided");
    for (const ConfigRoundTrip::Case &c : ConfigRoundTrip::generated())
        QTest::newRow(c.name.constData()) << c.record << c.expected << c.decided;
}

void TestConfigRoundTrip::windowSendsTheRecordBack_data()
{
    table();
}

// A new window, and then the same window again: what the store held before the load must not
// decide what goes back.
void TestConfigRoundTrip::windowSendsTheRecordBack()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    QFETCH(QString, decided);
    QCOMPARE(decided.isEmpty(), expected == record);

    ParamStore store;
    QCOMPARE(getThenSet(store, testerReply(record)), expected.toHex());
    QCOMPARE(getThenSet(store, testerReply(record)), expected.toHex());
}

void TestConfigRoundTrip::fileSendsTheRecordBack_data()
{
    table();
}

// "config get -o FILE" then "config send FILE": each with a store of its own.
void TestConfigRoundTrip::fileSendsTheRecordBack()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    const QString path = dir.filePath(QStringLiteral("tester.cfg"));

    ParamStore got;
    QVERIFY(!getThenSet(got, testerReply(record)).isEmpty());
    QVERIFY(ConfigTransfer(got).writeFile(path).succeeded());

    ParamStore sent;
    ConfigFileCheck::Result check;
    QVERIFY(ConfigTransfer(sent).readFile(path, &check).succeeded());
    if (!check.refused.isEmpty()) {
        // Decided: a file that gives a parameter a value outside its list or range is refused
        // whole by "config send", so nothing is sent and the tester keeps its record.
        return;
    }
    QCOMPARE(ConfigRecord::toHex(ConfigTransfer(sent).deviceRecord()), expected.toHex());
}

QTEST_GUILESS_MAIN(TestConfigRoundTrip)
#include "tst_configroundtrip.moc"
