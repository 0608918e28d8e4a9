// Opening a tester: identification, firmware check and the messages the user sees.
#include "link/DeviceProtocol.h"
#include "link/PtyPair.h"
#include "link/ReplyReader.h"
#include "link/ScriptedTester.h"
#include "sim/TesterSimulator.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

namespace {

// Builds a full answer to "ati\n": the echo, a banner, the serial and firmware lines and a final
// OK, each ended by CR LF.
QByteArray identification(const QByteArray &serial, const QByteArray &firmware)
{
    return "ati\r\nTarvik-E1 2 Mbit/s communications tester\r\ns/n: " + serial + "\r\nMCU v."
           + firmware + "\r\nOK\r\n";
}

} // namespace

class TestDeviceProtocol : public QObject
{
    Q_OBJECT

private slots:
    void identifiesTheTester_data();
    void identifiesTheTester();
    void staleFrameTailIsDroppedBeforeIdentification();
    void opensTheSimulatedTester_data();
    void opensTheSimulatedTester();
    void openFailureNamesThePortAndTheReason_data();
    void openFailureNamesThePortAndTheReason();
    void permissionFailureTellsHowToFixIt();
};

// Each row is the tester's answer to "ati\n"; an empty reply means the tester stays silent after
// the reset byte.
void TestDeviceProtocol::identifiesTheTester_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("serial");      // -1: no serial number in the reply
    QTest::addColumn<QString>("message"); // its start; %1 is the port

    const QString foreign
        = QStringLiteral("The device on %1 (the line speed the system set) did not identify "
                         "itself as the tester.\nCheck that the tester is switched on");
    // 0.3.82 is the lowest firmware accepted, so it and anything above open; 0.3.81 is refused
    // with both versions named in the message.
    QTest::newRow("0.3.82 accepted")
        << identification("012345", "0.3.82") << true << 12345 << QString();
    QTest::newRow("1.0.0 accepted") << identification("000007", "1.0.0") << true << 7 << QString();
    QTest::newRow("0.3.81 refused")
        << identification("000007", "0.3.81") << false << 7
        << QStringLiteral("MCU version incompatible!\nCurrent  version: v.0.3.81\n"
                          "Required version: v.0.3.82");
    // Missing either marker means the device is not taken for the tester, even when the other
    // field is valid.
    QTest::newRow("no s/n: named")
        << QByteArray("ati\r\nTarvik-E1\r\nMCU v.0.3.82\r\nOK\r\n") << false << -1 << foreign;
    QTest::newRow("no MCU: named")
        << QByteArray("ati\r\ns/n: 000099\r\nOK\r\n") << false << 99 << foreign;
    QTest::newRow("no answer: what to check")
        << QByteArray() << false << -1
        << QStringLiteral("The tester does not answer on %1 (the line speed the system set).\n"
                          "Check that the tester is switched on and its cable is plugged in, "
                          "and that Settings name the port it is on and the tester's line "
                          "speed.");
}

void TestDeviceProtocol::identifiesTheTester()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, opened);
    QFETCH(int, serial);
    QFETCH(QString, message);

    PtyPair pty;
    QVERIFY(pty.isValid());
    OpenOutcome outcome;
    QByteArray sent;
    {
        // Output left over from before the reset byte: the opener must drop it before it asks
        // who is there, or it would read the wrong serial number and version.
        ScriptedTester tester(pty, {{"\x03", "s/n: 000666\r\nMCU v.0.0.1\r\n"}, {"ati\n", reply}});
        // Baud 0 keeps the line speed the system set, which is the speed the expected messages
        // quote.
        outcome = openDevicePort({pty.slavePath(), 0});
        // Taken inside the block, because the tester and its record of received bytes end with it.
        sent = tester.received();
    }
    std::unique_ptr<SerialPort> port = std::move(outcome.port);

    // The opener sends exactly the reset byte and then one identification command, nothing else.
    QCOMPARE(sent, QByteArray("\x03"
                              "ati\n"));
    QCOMPARE(bool(port), opened);
    QCOMPARE(outcome.status == OpenOutcome::Status::Opened, opened);
    if (port)
        QVERIFY(port->isOpen());
    // hasSerialMarker follows the s/n marker even when the opening is refused, as the "no MCU" row
    // shows with serial 99.
    QCOMPARE(outcome.identification.hasSerialMarker, serial >= 0);
    if (serial >= 0)
        QCOMPARE(int(outcome.identification.serialNumber), serial);
    if (message.isEmpty()) {
        QVERIFY(outcome.text.isEmpty());
    } else {
        // message holds only the start of the text, with %1 filled in by the slave path.
        QVERIFY2(outcome.text.startsWith(message.arg(pty.slavePath())), qPrintable(outcome.text));
        QCOMPARE(outcome.caption, QStringLiteral("r4id"));
    }

    // A refused tester's port is closed again, free for the next attempt.
    if (!port) {
        // Only a closed slave can be opened here, because a port held open refuses a second open,
        // as tst_serialport's secondOpenFailsWhileFirstHoldsThePort checks.
        SerialPort again;
        again.setName(pty.slavePath());
        QVERIFY2(again.open(), qPrintable(again.errorString()));
    }
}

// A remote-view connection ended without ETX can leave the rest of a screen frame on its way,
// far more than 2000 bytes; the next opening must not take frame bytes for the identification.
void TestDeviceProtocol::staleFrameTailIsDroppedBeforeIdentification()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    QByteArray frameTail;
    // 10000 two-byte pairs make 20000 bytes of frame data, ten times the 2000 named above, all
    // sent as the answer to the reset byte.
    for (int i = 0; i < 10000; ++i)
        frameTail += QByteArray("\xE0\x02", 2);
    OpenOutcome outcome;
    {
        ScriptedTester tester(pty,
                              {{"\x03", frameTail}, {"ati\n", identification("004242", "0.3.82")}});
        outcome = openDevicePort({pty.slavePath(), 0});
    }
    QCOMPARE(int(outcome.status), int(OpenOutcome::Status::Opened));
    // The serial must come from the real answer, 004242, and not from any frame byte.
    QCOMPARE(outcome.identification.serialNumber, quint16(4242));
    outcome.port->close();
}

void TestDeviceProtocol::opensTheSimulatedTester_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("noSerialMarker");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("storedSerial"); // -1: none in the reply
    QTest::addColumn<QString>("message");

    // 065536 still opens but is stored as 0, because it does not fit the 16-bit serial number;
    // 065535 is the largest serial that keeps its value.
    QTest::newRow("0.3.82 accepted") << "012345"
                                     << "0.3.82" << false << true << 12345 << QString();
    QTest::newRow("1.0.0 accepted") << "065535"
                                    << "1.0.0" << false << true << 65535 << QString();
    QTest::newRow("serial above 65535") << "065536"
                                        << "0.3.82" << false << true << 0 << QString();
    QTest::newRow("0.3.81 refused")
        << "000001"
        << "0.3.81" << false << false << 1
        << QStringLiteral("MCU version incompatible!\nCurrent  version: v.0.3.81\n"
                          "Required version: v.0.3.82");
    // noSerialMarker makes the simulator leave out the s/n marker, so the device is not taken for
    // the tester.
    QTest::newRow("no s/n") << "012345"
                            << "0.3.82" << true << false << -1
                            << QStringLiteral("The device on %1 (115200 baud) did not identify "
                                              "itself as the tester.");
}

void TestDeviceProtocol::opensTheSimulatedTester()
{
    QFETCH(QString, serial);
    QFETCH(QString, firmware);
    QFETCH(bool, noSerialMarker);
    QFETCH(bool, opened);
    QFETCH(int, storedSerial);
    QFETCH(QString, message);

    SimScenario scenario;
    scenario.serialNumber = serial;
    scenario.firmware = firmware;
    scenario.noSerialMarker = noSerialMarker;
    TesterSimulator tester(scenario);
    QVERIFY(tester.start());

    // 115200 is passed explicitly, which is why the "no s/n" message names 115200 baud instead of
    // the system's speed.
    OpenOutcome outcome = openDevicePort({tester.portPath(), 115200});
    const std::unique_ptr<SerialPort> port = std::move(outcome.port);
    QCOMPARE(bool(port), opened);
    if (storedSerial >= 0)
        QCOMPARE(int(outcome.identification.serialNumber), storedSerial);
    // Only as many lines of text as message has are compared; for an empty message that is the
    // first line alone, which must then be empty.
    QCOMPARE(outcome.text.section(QLatin1Char('\n'), 0, message.count(QLatin1Char('\n'))),
             message.arg(tester.portPath()));
    if (!port)
        return;

    // The port is the tester's and usable: it answers the presence check.
    const char etx = 0x03;
    // The reset byte and then the presence check on the returned port show that the opener left
    // the line usable.
    port->write(&etx, 1);
    QVERIFY(ReplyReader::presenceCheck(*port, 10, 4000));
    port->close();
    // The simulator records the commands it got; the identification command must be among them.
    QVERIFY(tester.commands().contains("ati\n"));

    // While one operation holds the tester, a second one is told the port is busy.
    const std::unique_ptr<SerialPort> first = openDevicePort({tester.portPath(), 0}).port;
    QVERIFY(first);
    const OpenOutcome second = openDevicePort({tester.portPath(), 0});
    QCOMPARE(second.status, OpenOutcome::Status::CannotOpen);
    QVERIFY(second.text.startsWith(QStringLiteral("Can't open port: ") + tester.portPath()
                                   + QLatin1Char('\n')));
}

void TestDeviceProtocol::openFailureNamesThePortAndTheReason_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("missing device") << false;
    QTest::newRow("busy port") << true;
}

void TestDeviceProtocol::openFailureNamesThePortAndTheReason()
{
    QFETCH(bool, busy);

    PtyPair pty;
    // In the busy row holder keeps the slave open, so openDevicePort's own open fails; in the
    // other row the path does not exist at all.
    SerialPort holder;
    QString name = QStringLiteral("/dev/tarvik-no-such-port");
    if (busy) {
        name = pty.slavePath();
        holder.setName(name);
        QVERIFY(holder.open());
    }

    const OpenOutcome outcome = openDevicePort({name, 0});
    QVERIFY(!outcome.port);
    QCOMPARE(outcome.status, OpenOutcome::Status::CannotOpen);
    QCOMPARE(outcome.caption, QStringLiteral("r4id"));
    const QStringList lines = outcome.text.split(QLatin1Char('\n'));
    // The first line names the port; the second holds the system's reason, whose wording the test
    // leaves open.
    QCOMPARE(lines.value(0), QStringLiteral("Can't open port: ") + name);
    QVERIFY(!lines.value(1).isEmpty()); // the system's reason
}

void TestDeviceProtocol::permissionFailureTellsHowToFixIt()
{
    // root passes permission checks, so clearing the mode bits would not make the open fail.
    if (::geteuid() == 0)
        QSKIP("root may open any device");
    PtyPair pty;
    // Empty permissions clear every mode bit on the slave device node.
    QVERIFY(QFile::setPermissions(pty.slavePath(), {}));
    const OpenOutcome outcome = openDevicePort({pty.slavePath(), 0});
    QVERIFY(!outcome.port);
    const QStringList lines = outcome.text.split(QLatin1Char('\n'));
    // Three lines: the port, the system's reason, and a hint that names the dialout group.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.value(0), QStringLiteral("Can't open port: ") + pty.slavePath());
    QVERIFY(lines.value(2).contains(QLatin1String("dialout")));
}

QTEST_MAIN(TestDeviceProtocol)
#include "tst_deviceprotocol.moc"
