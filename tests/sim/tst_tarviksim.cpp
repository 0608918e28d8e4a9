/*
 * Runs the tarvik-sim program as a separate process and calls its scenario-file parser directly.
 * The process test reads the port path from the first line of standard output and talks to the
 * port through the link with PtyClient. It then ends the program with SIGTERM and checks the exit
 * code, the removed link and the transcript. The parser tests feed JSON text to parseScenario and
 * either compare the resulting SimScenario fields or expect a failure that comes with a message.
 */
#include "sim/PtyClient.h"

#include "sim/SimConfigRecord.h"
#include "sim/SimScenarioFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The tarvik-sim program as a user starts it, and the scenario file it reads.
class TestTarvikSim : public QObject
{
    Q_OBJECT

private slots:
    void programPrintsPortServesAndEndsOnSigterm();
    void badScenarioStopsTheProgramWithAMessage();
    void scenarioFileSetsValuesAndFaults();
    void scenarioFileRejectsMalformedValues_data();
    void scenarioFileRejectsMalformedValues();
};

void TestTarvikSim::programPrintsPortServesAndEndsOnSigterm()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("ttyTarvik"));
    const QString transcript = dir.filePath(QStringLiteral("t.jsonl"));
    const QString scenario = dir.filePath(QStringLiteral("s.json"));
    QFile f(scenario);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"serialNumber": "000042"})");
    f.close();

    QProcess sim;
    sim.start(QStringLiteral(TARVIK_SIM_PROGRAM),
              {"--link", link, "--transcript", transcript, "--scenario", scenario, "--lowercase-ok",
               "--baud", "115200"});
    QVERIFY(sim.waitForStarted(10000));
    // The port path is the program's first output line; QTRY keeps the event loop running so
    // QProcess can deliver it.
    QTRY_VERIFY_WITH_TIMEOUT(sim.canReadLine(), 10000);
    const QString path = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY(path.startsWith(QLatin1String("/dev/")));
    QCOMPARE(QFileInfo(link).symLinkTarget(), path);

    PtyClient port;
    QVERIFY(port.open(link));
    // With --lowercase-ok the presence reply ends in a lower-case ok, so the 10-byte compare below
    // is "at\r\n\r\nok\r\n".
    port.send("ati\n");
    QVERIFY(port.read(200, 5000).contains("s/n: 000042"));
    port.send("at\n");
    QCOMPARE(port.read(10, 5000), QByteArray("at\r\n\r\nok\r\n"));
    port.close();

    // On Unix terminate sends SIGTERM; a normal exit with code 0 shows the program handles the
    // signal rather than being killed by it.
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(!QFileInfo(link).isSymLink());
    QFile t(transcript);
    QVERIFY(t.open(QIODevice::ReadOnly));
    // Two line feeds, one for each of the two commands sent above.
    QCOMPARE(t.readAll().count('\n'), 2);
}

void TestTarvikSim::badScenarioStopsTheProgramWithAMessage()
{
    QProcess sim;
    sim.start(QStringLiteral(TARVIK_SIM_PROGRAM), {"--scenario", "/nonexistent/s.json"});
    QVERIFY(sim.waitForFinished(10000));
    // Exit code 2 with the path in the message, and nothing on standard output, so no port path
    // line is ever printed.
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(sim.readAllStandardError().contains("/nonexistent/s.json"));
    QVERIFY(sim.readAllStandardOutput().isEmpty());
}

void TestTarvikSim::scenarioFileSetsValuesAndFaults()
{
    const QByteArray json = R"({
        "serialNumber": "065535", "firmware": "0.4.1",
        "leds": ["8000", 21845, "0x0A05"], "ledStepMs": 500,
        "configRecord": ")" + QByteArray(148, '0')
                            + R"(28",
        "results": "G.821\n%ES : 1\n",
        "statistics": {"start": "1970-01-01T00:00:00Z", "minutes": 3,
                       "events": [{"minute": 1, "BIT": 7, "LOS": 60}]},
        "jitter": [0.1, 0.2], "mtj": [[20, 5.5]], "jtf": [[100, -7.25]],
        "replies": {"atm5\n": "x"},
        "faults": {"silentAfter": 4, "lowercaseOk": true, "garbage": 2, "hangupAfter": 9,
                   "frameOverrun": true, "oldFirmware": true}
    })";
    SimScenario s;
    QString error;
    QVERIFY2(parseScenario(json, &s, &error), qPrintable(error));
    QCOMPARE(s.serialNumber, QStringLiteral("065535"));
    QCOMPARE(s.firmware, QStringLiteral("0.3.81")); // the fault wins over the value
    // LED strings are read as hexadecimal and numbers as decimal: 21845 is 0x5555.
    QCOMPARE(s.ledScript, (QList<quint16>{0x8000, 0x5555, 0x0A05}));
    QCOMPARE(s.ledStepMs, 500);
    QCOMPARE(s.configRecord.size(), SimConfigRecord::Size);
    // The record text is 148 '0' digits followed by "28", 150 hex digits in all, so its last byte,
    // at index 74, is 0x28.
    QCOMPARE(quint8(s.configRecord.at(74)), quint8(0x28));
    // Line feeds in the results text are turned into CR LF pairs.
    QCOMPARE(s.resultsText, QByteArray("G.821\r\n%ES : 1\r\n"));
    QCOMPARE(s.eventStartTime, 0);
    // Event records are 29 bytes each, counted from minute 0, so minute 1's BIT value sits at
    // offset 4 of the second record and its LOS value at offset 20.
    QCOMPARE(quint8(s.eventBlock.at(29 + 4)), quint8(7));      // minute 1, BIT
    QCOMPARE(quint8(s.eventBlock.at(29 + 20)), quint8(60));    // minute 1, LOS
    // With "minutes": 3 only minutes 0 to 2 are filled, so the byte at offset 27 of the fourth
    // record stays 0.
    QCOMPARE(quint8(s.eventBlock.at(3 * 29 + 27)), quint8(0)); // minute 3 not recorded
    // Values become space-separated text: jitter with three decimals, MTJ frequencies with one
    // decimal and JTF frequencies as whole numbers.
    QCOMPARE(s.characteristics.value("jitter"), QByteArray("0.100 0.200"));
    QCOMPARE(s.characteristics.value("mtj"), QByteArray("20.0 5.500"));
    QCOMPARE(s.characteristics.value("jtf"), QByteArray("100 -7.250"));
    QCOMPARE(s.replyOverride.value("atm5\n"), QByteArray("x"));
    QCOMPARE(s.silentAfterCommands, 4);
    QVERIFY(s.lowerCaseOk && s.frameOverrun && !s.noOk);
    QCOMPARE(s.garbageBytes, 2);
    QCOMPARE(s.hangUpAfterCommands, 9);
}

void TestTarvikSim::scenarioFileRejectsMalformedValues_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{serial");
    QTest::newRow("not an object") << QByteArray("[1, 2]");
    // Five hex digits need more than the 16 bits of an LED word.
    QTest::newRow("LED word too wide") << QByteArray(R"({"leds": ["10000"]})");
    QTest::newRow("LED number far out of range") << QByteArray(R"({"leds": [1e12]})");
    QTest::newRow("LED number negative") << QByteArray(R"({"leds": [-1]})");
    QTest::newRow("short record") << QByteArray(R"({"configRecord": "00ff"})");
    QTest::newRow("record not hexadecimal")
        << QByteArray(R"({"configRecord": ")") + QByteArray(150, 'g') + "\"}";
    QTest::newRow("event minute out of range")
        << QByteArray(R"({"statistics": {"events": [{"minute": 1440}]}})");
    QTest::newRow("bad start") << QByteArray(R"({"statistics": {"start": "yesterday"}})");
    QTest::newRow("MTJ point not a pair") << QByteArray(R"({"mtj": [[20]]})");
}

void TestTarvikSim::scenarioFileRejectsMalformedValues()
{
    QFETCH(QByteArray, json);
    SimScenario s;
    QString error;
    // Each row must fail and leave a message in error.
    QVERIFY(!parseScenario(json, &s, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(TestTarvikSim)
#include "tst_tarviksim.moc"
