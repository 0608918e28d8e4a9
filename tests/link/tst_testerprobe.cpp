// Looking for the tester on several ports: who answers, who is left alone, how long it may take,
// and that a stop ends the search at once.
#include "link/CancelToken.h"
#include "link/SerialPort.h"
#include "link/TesterProbe.h"
#include "sim/TesterSimulator.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

Q_DECLARE_METATYPE(SimScenario)

namespace {
constexpr int Generous = 20000; // only bounds a hang
}

class TestTesterProbe : public QObject
{
    Q_OBJECT

private slots:
    void findsTheTestersAndLeavesBusyPortsAlone();
    void probeJudgesWhatAnswers_data();
    void probeJudgesWhatAnswers();
    void silentPortEndsWithinTheBound();
    void stopEndsTheSearchAtOnce();
};

void TestTesterProbe::findsTheTestersAndLeavesBusyPortsAlone()
{
    SimScenario first;
    first.serialNumber = QStringLiteral("004711");
    SimScenario second;
    second.serialNumber = QStringLiteral("012345");
    second.firmware = QStringLiteral("1.2.3");
    TesterSimulator a(first), b(second), held;
    QVERIFY(a.start() && b.start() && held.start());

    // Another program holds the third tester's port.
    SerialPort other;
    other.setName(held.portPath());
    QVERIFY(other.open());
    held.clearTranscript();

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyGone"));
    const QStringList ports{a.portPath(), held.portPath(), missing, b.portPath(), a.portPath()};
    QList<int> reported;
    CancelToken cancel;
    QElapsedTimer clock;
    clock.start();
    const QList<ProbeResult> results = TesterProbe::findTesters(
        ports, 0, &cancel, [&](int done, int total, const ProbeResult &) {
            QCOMPARE(total, 4); // the repeated port is tried once
            reported << done;
        });
    // Each port is bounded; three answer at once and one is not even opened.
    QVERIFY2(clock.elapsed() < 4 * TesterProbe::DefaultBoundMs,
             qPrintable(QString::number(clock.elapsed())));

    QCOMPARE(reported, QList<int>({1, 2, 3, 4}));
    QCOMPARE(results.size(), 4);
    QCOMPARE(results[0].port, a.portPath());
    QCOMPARE(results[0].status, ProbeResult::Status::Found);
    QCOMPARE(results[0].identification.serialNumber, quint16(4711));
    QCOMPARE(results[0].identification.version, quint32(850));
    QCOMPARE(results[1].status, ProbeResult::Status::InUse);
    QVERIFY(!results[1].reason.isEmpty());
    QCOMPARE(results[2].status, ProbeResult::Status::CannotOpen);
    QCOMPARE(results[3].status, ProbeResult::Status::Found);
    QCOMPARE(results[3].identification.serialNumber, quint16(12345));
    QCOMPARE(results[3].identification.version, quint32(1 * 65536 + 2 * 256 + 3));

    // The busy port heard nothing, its holder still has it, and the testers heard only the
    // reset byte and the identification request.
    QVERIFY(held.transcript().isEmpty());
    QVERIFY(other.isOpen());
    for (TesterSimulator *sim : {&a, &b}) {
        QStringList heard;
        for (const TranscriptEntry &entry : sim->transcript())
            heard << (entry.kind == TranscriptEntry::Etx ? QStringLiteral("ETX")
                                                         : QString::fromLatin1(entry.command));
        QCOMPARE(heard, QStringList({"ETX", "ati\n"}));
    }
    other.close();
}

void TestTesterProbe::probeJudgesWhatAnswers_data()
{
    QTest::addColumn<SimScenario>("scenario");
    QTest::addColumn<int>("status");
    QTest::addColumn<quint32>("version");

    SimScenario tester;
    QTest::newRow("tester") << tester << int(ProbeResult::Status::Found) << quint32(850);
    SimScenario old;
    old.firmware = QString::fromLatin1(SimScenario::OldFirmware);
    // An old tester is still the tester: the list says its firmware is too old.
    QTest::newRow("old firmware") << old << int(ProbeResult::Status::Found) << quint32(849);
    SimScenario noSerial;
    noSerial.noSerialMarker = true;
    QTest::newRow("no serial marker")
        << noSerial << int(ProbeResult::Status::NotTester) << quint32(0);
    SimScenario garbage;
    garbage.replyOverride.insert("ati\n", QByteArray("Modem ready\r\nOK\r\n"));
    QTest::newRow("another device") << garbage << int(ProbeResult::Status::NotTester) << quint32(0);
}

void TestTesterProbe::probeJudgesWhatAnswers()
{
    QFETCH(SimScenario, scenario);
    QFETCH(int, status);
    QFETCH(quint32, version);
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    const ProbeResult result = TesterProbe::probe(sim.portPath(), 0, nullptr);
    QCOMPARE(int(result.status), status);
    if (result.status == ProbeResult::Status::Found)
        QCOMPARE(result.identification.version, version);
}

void TestTesterProbe::silentPortEndsWithinTheBound()
{
    SimScenario silent;
    silent.silentAfterCommands = 0;
    TesterSimulator sim(silent);
    QVERIFY(sim.start());
    constexpr int Bound = 400;
    QElapsedTimer clock;
    clock.start();
    const ProbeResult result = TesterProbe::probe(sim.portPath(), 0, nullptr, Bound);
    const qint64 took = clock.elapsed();
    QCOMPARE(result.status, ProbeResult::Status::NoAnswer);
    // The opening's own time-outs (1 s for stale input, 1 s for the reply) must not apply here.
    QVERIFY2(took < Bound + 1100, qPrintable(QString::number(took)));
}

void TestTesterProbe::stopEndsTheSearchAtOnce()
{
    SimScenario silent;
    silent.silentAfterCommands = 0;
    TesterSimulator s1(silent), s2(silent), s3(silent);
    QVERIFY(s1.start() && s2.start() && s3.start());

    CancelToken cancel;
    std::atomic<int> reports{0};
    QList<ProbeResult> results;
    QElapsedTimer clock;
    std::thread search([&] {
        results = TesterProbe::findTesters(
            {s1.portPath(), s2.portPath(), s3.portPath()}, 0, &cancel,
            [&](int, int, const ProbeResult &) { ++reports; }, Generous);
    });
    // The first port takes its whole (long) bound: stop in the middle of it.
    QTest::qWait(200);
    clock.start();
    cancel.cancel(false);
    search.join();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(reports.load(), 0);
    QVERIFY(results.isEmpty());
    // The stopped port is free again.
    SerialPort again;
    again.setName(s1.portPath());
    QVERIFY(again.open());
    again.close();
}

QTEST_GUILESS_MAIN(TestTesterProbe)
#include "tst_testerprobe.moc"
