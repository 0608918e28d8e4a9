// The device session seen from the window, against the simulator on a pseudo-terminal:
// - GUI stall: every job through the main window at 9600 and 115200 baud, with a 10 ms timer on
//   the GUI thread; the longest gap between its ticks per job (target under 50 ms);
// - Cancel: from the Cancel click to the port closed and the window idle, at the opening and in
//   the middle of a reply (target under 200 ms);
// - failure latency while mirrored: a tester that falls silent (target under 4.5 s, the 4000 ms
//   presence read) and a hang-up (target under 0.5 s), from the last reply to the message;
// - opening: identification at 115200 baud against its line time (target line time + 150 ms).
// Usage: bench_session_jobs [seconds of each remote-view and 9600-baud event run]
#include "app/JobProgress.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "common/UserDialogs.h"
#include "link/DeviceProtocol.h"
#include "link/SerialPort.h"
#include "remote/ui/DeviceView.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr double StallTargetMs = 50;
constexpr double CancelTargetMs = 200;
constexpr double SilentTargetMs = 4500;
constexpr double HangUpTargetMs = 500;
constexpr double OpeningMarginMs = 150;
constexpr int IdentificationReplyBytes = 200 + 4; // the padded reply and "ati\n" echo framing

// Records the messages instead of showing them; popups are dropped.
class QuietDialogs : public UserDialogs
{
public:
    int messages = 0;
    QElapsedTimer *clock = nullptr;
    qint64 lastMessageMs = -1;
    int message(QWidget *, Kind, const QString &, const QString &, int, int, int) override
    {
        ++messages;
        if (clock)
            lastMessageMs = clock->elapsed();
        return Ok;
    }
    QString fileName(FileRequest &) override { return {}; }
    void popup(const QString &, int) override {}
};

// The longest gap between the ticks of a 10 ms timer on the GUI thread.
class StallMeter
{
public:
    StallMeter()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            worst = std::max(worst, clock.elapsed() - last);
            last = clock.elapsed();
        });
    }
    void start()
    {
        worst = 0;
        clock.start();
        last = 0;
        timer.start();
    }
    qint64 stop()
    {
        timer.stop();
        return worst;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 worst = 0;
};

bool waitIdle(MainformImpl &window, int ms = 600000)
{
    return QTest::qWaitFor([&] { return !window.isDeviceBusy(); }, ms);
}

void quietWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

struct Job
{
    const char *name;
    QByteArray command;
    std::function<void(MainformImpl &)> start;
};

const QList<Job> &jobs()
{
    static const QList<Job> list{
        {"configuration load", "atm9\n", [](MainformImpl &w) { w.loadFromDevice(); }},
        {"configuration send", "atn\n", [](MainformImpl &w) { w.sendToDevice(); }},
        {"results text", "atm0\n", [](MainformImpl &w) { w.loadMesFromDevice(); }},
        {"event statistics", "atm2\n", [](MainformImpl &w) { w.measLoadEventStat(); }},
        {"jitter", "atm3\n", [](MainformImpl &w) { w.measLoadJitterDate(); }},
        {"MTJ", "atm4\n", [](MainformImpl &w) { w.measLoadMTJResults(); }},
        {"JTF", "atm5\n", [](MainformImpl &w) { w.measLoadJTFResults(); }},
        {"SLA figures", "atm0\n",
         [](MainformImpl &w) {
             w.slaWidget->setPartCount(1);
             w.slaWidget->check();
         }},
    };
    return list;
}

bool waitForCommand(const TesterSimulator &sim, const QByteArray &command)
{
    return QTest::qWaitFor([&] { return sim.commands().contains(command); }, 60000);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietWarnings);
    QTemporaryDir configDir; // never the user's settings
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QuietDialogs dialogs;
    UserDialogs::install(&dialogs);
    bool allMet = true;
    StallMeter meter;

    std::printf("GUI stall: longest gap of a 10 ms timer on the GUI thread (target %.0f ms)\n",
                StallTargetMs);
    for (int baud : {115200, 9600}) {
        TesterSimulator sim;
        sim.setBaudRate(baud);
        if (!sim.start())
            return 1;
        MainformImpl window;
        window.settingsForm->setPortName(sim.portPath());
        window.show();
        QTest::qWait(100);
        for (const Job &job : jobs()) {
            meter.start();
            QElapsedTimer clock;
            clock.start();
            job.start(window);
            // The day of event statistics takes 90 s at 9600 baud: a few seconds show the stall.
            const bool endless = baud == 9600 && job.command == "atm2\n";
            const bool ended = endless ? (QTest::qWait(seconds * 1000), true) : waitIdle(window);
            if (endless) {
                window.deviceSession->cancel();
                waitIdle(window);
            }
            const qint64 worst = meter.stop();
            allMet = allMet && worst < StallTargetMs && ended;
            std::printf("  %6d baud  %-20s %7lld ms%s  stall %4lld ms  ratio %.2f\n", baud,
                        job.name, clock.elapsed(), endless ? " (cut)" : "     ", worst,
                        worst / StallTargetMs);
        }
        // The remote view: connecting (the opening's reads) and mirroring.
        meter.start();
        window.connectDevicePushButton->click();
        QTest::qWait(seconds * 1000);
        window.connectDevicePushButton->click();
        const qint64 worst = meter.stop();
        allMet = allMet && worst < StallTargetMs;
        std::printf("  %6d baud  %-20s %7d ms       stall %4lld ms  ratio %.2f\n", baud,
                    "remote view", seconds * 1000, worst, worst / StallTargetMs);
    }

    std::printf("Cancel: from the click to the port closed and the window idle (target %.0f ms)\n",
                CancelTargetMs);
    for (const Job &job : jobs()) {
        for (const QByteArray &point : {QByteArray("ati\n"), job.command}) {
            TesterSimulator sim;
            sim.setBaudRate(1200); // the opening and every reply take long enough to cut
            if (!sim.start())
                return 1;
            MainformImpl window;
            window.settingsForm->setPortName(sim.portPath());
            window.show();
            job.start(window);
            if (!waitForCommand(sim, point))
                return 1;
            QElapsedTimer clock;
            clock.start();
            if (QProgressDialog *progress = window.jobProgress->dialog())
                progress->findChild<QPushButton *>()->click();
            else
                window.deviceSession->cancel();
            waitIdle(window);
            const qint64 idleMs = clock.elapsed();
            SerialPort port;
            port.setName(sim.portPath());
            const bool free = port.open();
            port.close();
            allMet = allMet && idleMs < CancelTargetMs && free;
            std::printf("  %-20s at %-6s %4lld ms  port %s  ratio %.2f\n", job.name,
                        point == "ati\n" ? "opening" : "reply", idleMs, free ? "free" : "HELD",
                        idleMs / CancelTargetMs);
        }
    }

    std::printf("Failure while mirrored: from the last reply to the message\n");
    for (bool hangUp : {false, true}) {
        SimScenario scenario;
        // The opening is one command, a cycle three; the failure comes in the third cycle.
        const int answered = 1 + 3 * 2 + 1;
        if (hangUp)
            scenario.hangUpAfterCommands = answered;
        else
            scenario.silentAfterCommands = answered;
        TesterSimulator sim(scenario);
        if (!sim.start())
            return 1;
        MainformImpl window;
        window.settingsForm->setPortName(sim.portPath());
        window.show();
        QElapsedTimer clock;
        clock.start();
        dialogs.clock = &clock;
        dialogs.lastMessageMs = -1;
        qint64 lastReplyMs = -1;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (lastReplyMs < 0 && sim.commands().size() > answered)
                lastReplyMs = clock.elapsed();
        });
        watch.start();
        window.connectDevicePushButton->click();
        (void)QTest::qWaitFor([&] { return dialogs.lastMessageMs >= 0; }, 60000);
        const qint64 latency = dialogs.lastMessageMs - lastReplyMs;
        const double target = hangUp ? HangUpTargetMs : SilentTargetMs;
        allMet = allMet && dialogs.lastMessageMs >= 0 && latency < target;
        std::printf("  %-20s %6lld ms  target %.0f ms  ratio %.2f\n",
                    hangUp ? "hang-up" : "silent tester", latency, target, latency / target);
        dialogs.clock = nullptr;
    }

    {
        TesterSimulator sim;
        sim.setBaudRate(115200);
        if (!sim.start())
            return 1;
        QList<double> times;
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            OpenOutcome outcome = openDevicePort({sim.portPath(), 0});
            times << clock.nsecsElapsed() / 1e6;
            if (outcome.port)
                outcome.port->close();
        }
        std::sort(times.begin(), times.end());
        const double lineMs = IdentificationReplyBytes * 10 * 1000.0 / 115200;
        const double median = times[times.size() / 2];
        allMet = allMet && median < lineMs + OpeningMarginMs;
        std::printf("Opening at 115200 baud: median %.1f ms, worst %.1f ms; line time %.1f ms, "
                    "target %.1f ms, ratio %.2f\n",
                    median, times.last(), lineMs, lineMs + OpeningMarginMs,
                    median / (lineMs + OpeningMarginMs));
    }

    UserDialogs::install(nullptr);
    std::printf("%s\n", allMet ? "all targets met" : "SOME TARGETS MISSED");
    return allMet ? 0 : 1;
}
