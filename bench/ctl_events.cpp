// Runs "tarvikctl events" as a user would, against the simulator paced at 115200 baud, and
// compares its wall time (process start to exit, file written) with the line time of every byte
// the tester sent in that run, counted from a --verbose run's traffic log.
// Target: wall time within line time + 300 ms.
// Then the same download at 9600 baud with standard error on a pseudo-terminal: the progress bar
// must show, and Ctrl+C must end the program within 200 ms.
#include "sim/TesterSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Baud = 115200;
constexpr double TargetMs = 300;
constexpr int Runs = 3;
constexpr int SlowBaud = 9600;
constexpr double InterruptTargetMs = 200;

struct Result
{
    int exitCode = -1;
    double wallMs = 0;
    QByteArray err;
};

Result runCtl(const QString &port, const QString &output, bool verbose, const QString &config)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_DATA_HOME"), config); // the archive too
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    process.setProcessEnvironment(env);
    QStringList arguments{"--port", port, "--speed", QString::number(Baud)};
    if (verbose)
        arguments << "--verbose";
    arguments << "events"
              << "-o" << output;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(TARVIKCTL_PATH), arguments);
    process.waitForFinished(120000);
    Result r;
    r.wallMs = double(clock.nsecsElapsed()) / 1e6;
    r.exitCode = process.exitCode();
    r.err = process.readAllStandardError();
    return r;
}

// tarvikctl on a terminal of its own: returns the terminal's text, the exit status and the time
// from SIGINT to exit.
struct TerminalRun
{
    QByteArray text;
    int exitCode = -1;
    double stopMs = -1;
};

TerminalRun interruptOnTerminal(const QString &port, const QString &output, const QString &config)
{
    TerminalRun r;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0)
        return r;
    if (pid == 0) {
        setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", config.toLocal8Bit().constData(), 1); // the archive too
        const QByteArray p = port.toLocal8Bit();
        const QByteArray o = output.toLocal8Bit();
        execl(TARVIKCTL_PATH, "tarvikctl", "--port", p.constData(), "--speed", "9600", "events",
              "-o", o.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    QElapsedTimer clock;
    clock.start();
    qint64 sentAt = -1;
    int status = 0;
    for (;;) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t got = read(master, buffer, sizeof buffer);
            if (got > 0)
                r.text.append(buffer, int(got));
        }
        // Well into the download, once the bar has shown a figure.
        if (sentAt < 0 && r.text.contains("left") && clock.elapsed() > 3000) {
            sentAt = clock.nsecsElapsed();
            kill(pid, SIGINT);
        }
        if (waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (clock.elapsed() > 120000) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
    }
    if (sentAt >= 0)
        r.stopMs = double(clock.nsecsElapsed() - sentAt) / 1e6;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    close(master);
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    TesterSimulator sim;
    sim.setBaudRate(Baud);
    if (!sim.start()) {
        std::printf("simulator did not start\n");
        return 1;
    }

    // Every byte the program read: the "<<" lines of the traffic log.
    const Result verbose = runCtl(sim.portPath(), dir.filePath("v.csv"), true, dir.path());
    const QRegularExpression in(QStringLiteral(" << (\\d+) "));
    qint64 received = 0;
    for (const QByteArray &line : verbose.err.split('\n')) {
        const auto match = in.match(QString::fromLatin1(line));
        if (match.hasMatch())
            received += match.captured(1).toLongLong();
    }
    const double lineMs = received * 10 * 1000.0 / Baud;
    std::printf("bytes from the tester                   %8lld\n", received);
    std::printf("line time at %d baud                %8.1f ms\n", Baud, lineMs);

    int failures = verbose.exitCode == 0 ? 0 : 1;
    double worst = 0;
    for (int i = 0; i < Runs; ++i) {
        const Result r = runCtl(sim.portPath(), dir.filePath("events.csv"), false, dir.path());
        failures += r.exitCode == 0 && QFile::exists(dir.filePath("events.csv")) ? 0 : 1;
        std::printf(
            "tarvikctl events, run %d: wall time     %8.1f ms   beyond line time %6.1f ms\n", i + 1,
            r.wallMs, r.wallMs - lineMs);
        worst = qMax(worst, r.wallMs - lineMs);
    }
    std::printf("worst beyond line time                  %8.1f ms   target %.0f ms, ratio %.2f\n",
                worst, TargetMs, worst / TargetMs);
    sim.stop();

    TesterSimulator slow;
    slow.setBaudRate(SlowBaud);
    if (!slow.start()) {
        std::printf("simulator did not start\n");
        return 1;
    }
    const QString partial = dir.filePath("interrupted.csv");
    const TerminalRun t = interruptOnTerminal(slow.portPath(), partial, dir.path());
    const bool bar = t.text.contains("[#") || t.text.contains("[.");
    std::printf("%d baud on a terminal: progress bar %s, exit status %d, output file %s\n",
                SlowBaud, bar ? "shown" : "MISSING", t.exitCode,
                QFile::exists(partial) ? "LEFT BEHIND" : "none");
    std::printf("Ctrl+C to exit                          %8.1f ms   target %.0f ms, ratio %.2f\n",
                t.stopMs, InterruptTargetMs, t.stopMs / InterruptTargetMs);
    slow.stop();
    failures += bar && t.exitCode == 130 && !QFile::exists(partial) && t.stopMs >= 0 ? 0 : 1;
    return failures == 0 ? 0 : 1;
}
