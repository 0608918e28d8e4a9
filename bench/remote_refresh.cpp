// The remote view connected to the simulated tester (in-process, paced at 115200 baud) through
// a real pseudo-terminal, with the real polling thread and decoder, for 10 s on each of three
// screens. Prints frames per second, the line-rate limit of one polling cycle (the bytes of one
// cycle in both directions at 10 bits a byte), their ratio (target at least 0.8), what a frame
// read that always waits out 500 ms would give, the program's CPU time per second of
// connection (target under 0.1 s), and the decode time of a worst-case frame (target 1 ms).
//
// Usage: bench_remote_refresh [seconds per screen, default 10] [baud, default 115200]
#include "common/UserDialogs.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceSession.h"
#include "remote/FrameDecoder.h"
#include "remote/KeypadTable.h"
#include "remote/PortThread.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/ScreenView.h"
#include "sim/SimScreen.h"
#include "sim/TesterSimulator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr double RatioTarget = 0.9;
constexpr double CpuTarget = 0.1;
constexpr double DecodeTargetMs = 1.0;

// The fixed part of a cycle: "at\n" twice, "atm1\n", "at-\n" out; two presence replies of 10
// bytes and the LED reply of 18 back.
constexpr int CycleCommandBytes = 3 + 5 + 3 + 4;
constexpr int CycleReplyBytes = 10 + 18 + 10;

class SilentDialogs : public UserDialogs
{
public:
    QStringList texts;
    int message(QWidget *, Kind, const QString &, const QString &text, int, int, int) override
    {
        texts << text;
        return Ok;
    }
    QString fileName(FileRequest &) override { return {}; }
    void popup(const QString &, int) override {}
};

// CPU seconds of this process's threads whose name is one of names (Linux).
double threadCpu(const QStringList &names)
{
    const double tick = double(sysconf(_SC_CLK_TCK));
    double total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!comm.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromLatin1(comm.readAll()).trimmed();
        const bool main = tid.toLongLong() == getpid();
        if (!main && !names.contains(name))
            continue;
        // Fields after the parenthesised name: state is field 3, utime 14, stime 15.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
        total += (f.value(11).toDouble() + f.value(12).toDouble()) / tick;
    }
    return total;
}

struct Screen
{
    const char *name;
    SimScreen::Page page;
    QList<int> keys; // from the main menu
};

double partRead500Fps(int frameBytes, int baud)
{
    // A read asking for the whole free buffer ends only at its 500 ms time-out; the frame ends
    // at the first time-out after its last byte.
    const double byteMs = 10000.0 / baud;
    const double frameMs = frameBytes * byteMs;
    const double readMs = std::max(1.0, std::ceil(frameMs / 500.0)) * 500.0;
    const double cycleMs = (CycleCommandBytes + CycleReplyBytes + 4) * byteMs + readMs;
    return 1000.0 / cycleMs;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const int baud = argc > 2 ? std::max(1200, atoi(argv[2])) : 115200;
    SilentDialogs dialogs;
    UserDialogs *const previousDialogs = UserDialogs::install(&dialogs);

    const Screen screens[] = {
        {"standby (clock only)", SimScreen::Page::Standby, {11}},
        {"quiet page (about)", SimScreen::Page::About, {12, 12, 12, 12, 13}},
        {"menu page", SimScreen::Page::MainMenu, {}},
        {"results page", SimScreen::Page::Results, {12, 13}},
    };

    std::printf("remote view refresh at %d baud, %d s per screen\n", baud, seconds);
    bool allMet = true;
    for (const Screen &screen : screens) {
        TesterSimulator sim;
        sim.setBaudRate(baud);
        if (!sim.start()) {
            std::printf("cannot start the simulator\n");
            return 1;
        }
        ScreenView screenView;
        DeviceViewWidgets widgets;
        widgets.screen = &screenView;
        DeviceSession session;
        session.setSettingsSource([&sim] { return PortSettings{sim.portPath(), 0}; });
        DeviceView view(widgets, session);
        if (!view.portThreadStart(QString())) {
            std::printf("cannot connect\n");
            return 1;
        }
        for (int id : screen.keys)
            view.sendKey(id);
        // Let the keys arrive and two frames of the page pass before measuring.
        const bool ready = QTest::qWaitFor([&] { return view.pendingKeys() == 0; }, 20000);
        const quint64 settle = view.framesShown() + 2;
        const bool settled = QTest::qWaitFor([&] { return view.framesShown() >= settle; }, 20000);
        if (!ready || !settled) {
            std::printf("keys not delivered or no frames\n");
            return 1;
        }

        // Frames per second from the first to the last frame shown in the window, so the
        // figure does not depend on where the window cuts a cycle.
        QList<qint64> shownAt;
        QElapsedTimer clock;
        QObject::connect(&view, &DeviceView::screenShown, &view,
                         [&] { shownAt.append(clock.nsecsElapsed()); });
        const double cpu0 = threadCpu({QStringLiteral("DeviceSession")});
        clock.start();
        QTest::qWait(seconds * 1000);
        const double elapsed = clock.elapsed() / 1000.0;
        const double cpu = threadCpu({QStringLiteral("DeviceSession")}) - cpu0;
        const double fps = shownAt.size() < 2 ? 0.0
                                              : (shownAt.size() - 1) * 1e9
                                                    / double(shownAt.last() - shownAt.first());
        view.requestStop();
        view.portThreadStop();
        sim.stop();

        SimScreen model;
        model.showPage(screen.page);
        const int frameBytes = int(model.frameReply().size());
        const int cycleBytes = CycleCommandBytes + CycleReplyBytes + frameBytes;
        const double limit = baud / (10.0 * cycleBytes);
        const double ratio = fps / limit;
        const double cpuPerSecond = cpu / elapsed;
        allMet = allMet && ratio >= RatioTarget && cpuPerSecond < CpuTarget;
        std::printf("%-20s frame %6d B  cycle %6d B  fps %6.2f  limit %6.2f  ratio %.3f "
                    "(target %.1f)  500 ms read: %.2f fps (ratio %.3f)  cpu %.4f s/s "
                    "(ratio to %.1f: %.3f)\n",
                    screen.name, frameBytes, cycleBytes, fps, limit, ratio, RatioTarget,
                    partRead500Fps(frameBytes, baud), partRead500Fps(frameBytes, baud) / limit,
                    cpuPerSecond, CpuTarget, cpuPerSecond / CpuTarget);
    }

    // Worst case: every pixel its own run.
    QByteArray worst("at-\r\n\x01\x40", 7);
    for (int i = 0; i < FrameDecoder::PixelCount; ++i) {
        worst += char((i % 8) << 5);
        worst += char(1);
    }
    worst += QByteArray(2, '\0');
    QImage image(FrameDecoder::Width, FrameDecoder::Height, QImage::Format_Indexed8);
    QList<QRgb> palette;
    for (int c = 0; c < 8; ++c)
        palette.append(qRgb(c & 4 ? 255 : 0, c & 2 ? 255 : 0, c & 1 ? 255 : 0));
    image.setColorTable(palette);
    std::vector<double> decodeMs, pixmapMs;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer t;
        t.start();
        FrameDecoder::decode(worst.constData(), int(worst.size()), image.bits());
        decodeMs.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QPixmap pixmap = QPixmap::fromImage(image);
        pixmapMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(decodeMs.begin(), decodeMs.end());
    std::sort(pixmapMs.begin(), pixmapMs.end());
    const double decode = decodeMs[decodeMs.size() / 2];
    allMet = allMet && decode < DecodeTargetMs;
    std::printf("worst-case frame (%d runs of 1 pixel, %lld B): decode median %.3f ms "
                "(ratio to %.1f ms: %.3f), pixmap conversion median %.3f ms\n",
                FrameDecoder::PixelCount, qint64(worst.size()), decode, DecodeTargetMs,
                decode / DecodeTargetMs, pixmapMs[pixmapMs.size() / 2]);
    std::printf("%s\n", allMet ? "all targets met" : "some targets missed");
    UserDialogs::install(previousDialogs);
    return 0;
}
