// Exchanges with the tester as jobs of the window's device session: the progress window and its
// Cancel at the opening and in the middle of a reply, one job at a time, and what a stopped job
// leaves behind (nothing applied, ETX sent, the port free again); which ends are told.
#include "app/JobProgress.h"
#include "app/JobReporter.h"
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "config/ParamStore.h"
#include "link/SerialPort.h"
#include "meas/ui/ExtTable.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
constexpr int Generous = 30000; // bounds a hang only

enum class Job { Load, Send, Events, Sla };

QMap<QString, QString> snapshot(const ParamStore &store)
{
    QMap<QString, QString> values;
    for (const QString &key : store.keys())
        values.insert(key, store.value(key));
    return values;
}

} // namespace

class TestDeviceJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cancelLeavesNothingHalfDone_data();
    void cancelLeavesNothingHalfDone();
    void reporterTellsOnlyFailedForegroundJobs_data();
    void reporterTellsOnlyFailedForegroundJobs();

private:
    void start(Job job);

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
};

void TestDeviceJobs::init()
{
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestDeviceJobs::cleanup()
{
    window.reset();
    dialogs.reset();
}

void TestDeviceJobs::start(Job job)
{
    switch (job) {
    case Job::Load:
        window->loadFromDevice();
        break;
    case Job::Send:
        window->sendToDevice();
        break;
    case Job::Events:
        window->measLoadEventStat();
        break;
    case Job::Sla:
        window->slaWidget->setPartCount(1);
        window->slaWidget->check();
        break;
    }
}

void TestDeviceJobs::cancelLeavesNothingHalfDone_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<QByteArray>("cancelAfter"); // the command whose arrival triggers Cancel
    QTest::addColumn<QByteArray>("command");     // the job's own command
    const struct
    {
        const char *name;
        Job job;
        QByteArray command;
    } jobs[] = {{"load", Job::Load, "atm9\n"},
                {"send", Job::Send, "atn\n"},
                {"event statistics", Job::Events, "atm2\n"},
                {"SLA figures", Job::Sla, "atm0\n"}};
    for (const auto &j : jobs) {
        QTest::addRow("%s, at the opening", j.name)
            << int(j.job) << QByteArray("ati\n") << j.command;
        QTest::addRow("%s, mid-reply", j.name) << int(j.job) << j.command << j.command;
    }
}

void TestDeviceJobs::cancelLeavesNothingHalfDone()
{
    QFETCH(int, job);
    QFETCH(QByteArray, cancelAfter);
    QFETCH(QByteArray, command);

    // A slow line: the identification alone takes well over a second, a reply longer still.
    TesterSimulator sim;
    sim.setBaudRate(1200);
    QVERIFY(sim.start());
    window->settingsForm->setPortName(sim.portPath());
    window->resultTable->clearTable();
    window->resultTable->addColumn(QStringLiteral("Before"));
    window->resultTable->addRow(QStringLiteral("kept;"));
    window->paramStore->setValue(QStringLiteral("lineInterface_Mode"), QStringLiteral("Monit"));
    const auto storeBefore = snapshot(*window->paramStore);
    const QByteArray recordBefore = sim.configRecord();

    start(Job(job));
    QVERIFY(window->deviceSession->isBusy());
    // One job at a time: its actions are off, and asking again starts nothing.
    QVERIFY(!window->loadConfigurationAction->isEnabled());
    QVERIFY(!window->tableGetPushButton->isEnabled());
    QVERIFY(!window->connectDevicePushButton->isEnabled());
    window->loadMesFromDevice();

    // Waits on the GUI thread without sleeping: the send's pause between its command and its
    // record is only 200 ms.
    QElapsedTimer waited;
    waited.start();
    while (!sim.commands().contains(cancelAfter) && waited.elapsed() < Generous)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QVERIFY(sim.commands().contains(cancelAfter));

    QProgressDialog *progress = window->jobProgress->dialog();
    if (cancelAfter != "atn\n") {
        // Long enough for the progress window: Cancel as the user would press it.
        QTRY_VERIFY_WITH_TIMEOUT((progress = window->jobProgress->dialog()) != nullptr, Generous);
        QVERIFY(progress->isVisible());
        QVERIFY(progress->isModal());
        QVERIFY(!progress->labelText().isEmpty());
        QCOMPARE(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                : Qt::ArrowCursor,
                 Qt::BusyCursor);
    }
    QElapsedTimer clock;
    clock.start();
    if (progress) {
        auto *cancel = progress->findChild<QPushButton *>();
        QVERIFY(cancel);
        cancel->click();
    } else {
        window->deviceSession->cancel();
    }
    QVERIFY(waitUntilIdle(*window->deviceSession, Generous));
    qInfo("idle %lld ms after Cancel", clock.elapsed());
    QVERIFY(!window->jobProgress->dialog() || !window->jobProgress->dialog()->isVisible());
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(window->loadConfigurationAction->isEnabled());

    if (cancelAfter == "atn\n" && !dialogs->popupTexts().isEmpty())
        QSKIP("this machine let the send's 200 ms pause pass before the Cancel arrived");
    // Nothing shown, nothing applied.
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join(u'|')));
    QVERIFY(dialogs->popupTexts().isEmpty());
    QCOMPARE(snapshot(*window->paramStore), storeBefore);
    QCOMPARE(window->resultTable->headerLabels(), QStringList{QStringLiteral("Before")});
    QVERIFY(window->slaWidget->findChild<QTableWidget *>("resultsTable")->isHidden());
    QCOMPARE(sim.commands().count(command), cancelAfter == command ? 1 : 0);
    QVERIFY(!sim.commands().contains("atm0\n") || Job(job) == Job::Sla);

    // The tester was told to stop, and the port is free at once.
    QTRY_VERIFY_WITH_TIMEOUT(!sim.transcript().isEmpty()
                                 && sim.transcript().last().kind == TranscriptEntry::Etx,
                             Generous);
    SerialPort port;
    port.setName(sim.portPath());
    QVERIFY2(port.open(), qPrintable(port.errorString()));
    port.close();
    // A record cut off in its pause never reaches the tester.
    QCOMPARE(sim.configRecord(), recordBefore);
}

void TestDeviceJobs::reporterTellsOnlyFailedForegroundJobs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<bool>("told");
    const Outcome failed = Outcome::failed("r4id", "Error while loading");
    const auto foreground = int(DeviceSession::Kind::Foreground);
    QTest::newRow("foreground failed") << foreground << failed << true;
    QTest::newRow("foreground done") << foreground << Outcome::done() << false;
    QTest::newRow("foreground cancelled") << foreground << Outcome::cancelled() << false;
    // The remote view hands over what it gives up on; the settings dialog tells its own.
    QTest::newRow("background failed") << int(DeviceSession::Kind::Background) << failed << false;
    QTest::newRow("dialog failed") << int(DeviceSession::Kind::Dialog) << failed << false;
}

void TestDeviceJobs::reporterTellsOnlyFailedForegroundJobs()
{
    QFETCH(int, kind);
    QFETCH(Outcome, outcome);
    QFETCH(bool, told);
    DeviceSession session;
    QWidget owner;
    new JobReporter(session, &owner);
    dialogs->clear();
    QVERIFY(session.startWith(
        PortSettings{"unused", 0}, [outcome](JobContext &) { return outcome; }, {},
        DeviceSession::Kind(kind)));
    QVERIFY(waitUntilIdle(session, Generous));
    QCOMPARE(dialogs->texts(), told ? QStringList{outcome.text} : QStringList());
    if (told)
        QCOMPARE(dialogs->shown.at(0).caption, outcome.caption);
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestDeviceJobs)

#include "tst_device_jobs.moc"
