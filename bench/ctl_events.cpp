// Runs "tarvikctl events" as a user would, against the simulator paced at 115200 baud, and
// compares its wall time (process start to exit, file written) with the line time of every byte
// the tester sent in that run, counted from a --verbose run's traffic log.
// Target: wall time within line time + 300 ms.
#include "sim/TesterSimulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Baud = 115200;
constexpr double TargetMs = 300;
constexpr int Runs = 3;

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
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    process.setProcessEnvironment(env);
    QStringList arguments{"--port", port, "--speed", QString::number(Baud)};
    if (verbose)
        arguments << "--verbose";
    arguments << "events" << "-o" << output;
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
        std::printf("tarvikctl events, run %d: wall time     %8.1f ms   beyond line time %6.1f ms\n",
                    i + 1, r.wallMs, r.wallMs - lineMs);
        worst = qMax(worst, r.wallMs - lineMs);
    }
    std::printf("worst beyond line time                  %8.1f ms   target %.0f ms, ratio %.2f\n",
                worst, TargetMs, worst / TargetMs);
    sim.stop();
    return failures == 0 ? 0 : 1;
}
