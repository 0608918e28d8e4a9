// Times the measurement downloads end to end against the simulator paced at 115200 baud,
// through the main window's slots with the real message popup:
// - event statistics (83540 characters, about 7.3 s of line time): total, line time, and the
//   time from the last byte to the filled table (target under 0.5 s, popups and all);
// - an MTJ characteristic: total against the connection opening plus its line time
//   (target within 0.3 s).
#include "app/SettingsFormImpl.h"
#include "app/ShowMessage.h"
#include "app/mainformimpl.h"
#include "common/QtUserDialogs.h"
#include "link/DeviceProtocol.h"
#include "meas/EventStatistics.h"
#include "meas/ui/ExtTable.h"
#include "sim/TesterSimulator.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

constexpr int Baud = 115200;
constexpr double LastByteToTableTargetMs = 500;
constexpr double CharacteristicOverheadTargetMs = 300;

double lineMs(qint64 characters)
{
    return characters * 10 * 1000.0 / Baud;
}

// The real popup; unexpected messages are counted.
class TimedDialogs : public QtUserDialogs
{
public:
    QElapsedTimer *clock = nullptr;
    qint64 lastProgressMs = -1; // the progress report follows each chunk at once
    int messages = 0;
    int message(QWidget *, Kind, const QString &, const QString &text, int, int, int) override
    {
        std::printf("unexpected message: %s\n", qPrintable(text));
        ++messages;
        return Ok;
    }
};

// Only the figures: the offscreen platform warns on every popup it cannot raise.
void quietWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietWarnings);
    QTemporaryDir configDir; // never the user's settings
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);

    QByteArray block;
    for (int k = 0; k < EventStatistics::RecordCount; ++k) {
        QByteArray r(EventRecord::Size, '\0');
        r[4] = char(k % 7);
        r[27] = 2;
        block += r;
    }
    SimScenario scenario;
    scenario.eventStartTime = 1700000000;
    scenario.eventBlock = block;
    QByteArray mtj;
    for (int i = 0; i < 65; ++i)
        mtj += QByteArray::number(10 * (i + 1) * 31) + " 1.5" + (i < 64 ? " " : "");
    scenario.characteristics["mtj"] = mtj;
    TesterSimulator sim(scenario);
    sim.setBaudRate(Baud);
    if (!sim.start()) {
        std::printf("simulator did not start\n");
        return 1;
    }

    QElapsedTimer clock;
    TimedDialogs dialogs;
    dialogs.clock = &clock;
    UserDialogs::install(&dialogs);
    MainformImpl window;
    dialogs.setPopupHandler([&window](const QString &text, int durationMs) {
        window.showMessage->popup(text, quint16(qBound(0, durationMs, 65535)));
    });
    window.settingsForm->setPortName(sim.portPath());
    QObject::connect(window.deviceSession, &DeviceSession::progressChanged,
                     [&] { dialogs.lastProgressMs = clock.elapsed(); });
    window.resize(1000, 700);
    window.show();
    app.processEvents();

    // The connection opening alone: identification and its reads.
    clock.start();
    openDevicePort({sim.portPath(), 0}).port->close();
    const double openingMs = clock.elapsed();
    std::printf("connection opening (identification):   %8.1f ms\n", openingMs);

    clock.restart();
    window.measLoadEventStat();
    (void)QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 120000);
    const double totalMs = clock.elapsed();
    const double tailMs = totalMs - dialogs.lastProgressMs;
    const double eventLineMs = lineMs(EventStatistics::ExpectedReplyLength + 10);
    std::printf("event statistics: rows %d\n", window.resultTable->rowCount());
    std::printf("  total                                 %8.1f ms\n", totalMs);
    std::printf("  line time of the reply                %8.1f ms\n", eventLineMs);
    std::printf("  last byte to filled table             %8.1f ms   target %.0f ms, ratio %.2f\n",
                tailMs, LastByteToTableTargetMs, tailMs / LastByteToTableTargetMs);

    window.resultTypeComboBox->setCurrentIndex(2);
    const qint64 mtjReply = 6 + 4 + mtj.size() + 5 + 10; // echo, title, numbers, "OK", presence
    clock.restart();
    window.mtButtonHBoxLoad();
    (void)QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 120000);
    const double mtjMs = clock.elapsed();
    const double overheadMs = mtjMs - openingMs - lineMs(mtjReply);
    std::printf("MTJ characteristic: rows %d\n", window.resultTable->rowCount());
    std::printf("  total                                 %8.1f ms\n", mtjMs);
    std::printf("  opening + line time                   %8.1f ms\n", openingMs + lineMs(mtjReply));
    std::printf("  beyond that                           %8.1f ms   target %.0f ms, ratio %.2f\n",
                overheadMs, CharacteristicOverheadTargetMs,
                overheadMs / CharacteristicOverheadTargetMs);

    sim.stop();
    UserDialogs::install(nullptr);
    return dialogs.messages == 0 ? 0 : 1;
}
