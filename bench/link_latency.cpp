// Prints how long a blocked read takes to notice cancel() and a hang-up, and how long "until OK"
// runs on after the "OK" has arrived, each against the 100 ms the polling thread's stop allows.
#include "link/ReplyReader.h"
#include "link/SerialPort.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Rounds = 30;
constexpr double TargetMs = 100.0;

struct Pty
{
    int master = -1;
    QString slave;
    Pty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            slave = QString::fromLocal8Bit(::ptsname(master));
    }
    ~Pty()
    {
        if (master >= 0)
            ::close(master);
    }
};

void report(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double worst = ms.back();
    std::printf("%-34s median %7.2f ms  worst %7.2f ms  worst/target %.2f\n", what, median, worst,
                worst / TargetMs);
}

// Time from the event (run on another thread after a pause) to the return of a blocked read.
template<typename Event>
double wakeLatency(SerialPort &port, Event event)
{
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> firedNs{0};
    std::thread other([&] {
        ::usleep(50 * 1000);
        firedNs = clock.nsecsElapsed();
        event();
    });
    char buffer[16];
    port.read(buffer, sizeof buffer, 10000);
    const qint64 returnedNs = clock.nsecsElapsed();
    other.join();
    return double(returnedNs - firedNs) / 1e6;
}

} // namespace

int main()
{
    QLoggingCategory::setFilterRules(QStringLiteral("tarvik.*.debug=false"));
    std::vector<double> cancel, hangUp, untilOk;
    for (int i = 0; i < Rounds; ++i) {
        Pty pty;
        SerialPort port;
        port.setName(pty.slave);
        if (!port.open()) {
            std::fprintf(stderr, "cannot open a pseudo-terminal: %s\n",
                         qPrintable(port.errorString()));
            return 1;
        }
        cancel.push_back(wakeLatency(port, [&] { port.cancel(); }));

        // "OK" arrives on its own; the reader should end within a slice and the quiet drain.
        QElapsedTimer clock;
        clock.start();
        std::atomic<qint64> sentNs{0};
        std::thread tester([&] {
            ::usleep(50 * 1000);
            sentNs = clock.nsecsElapsed();
            [[maybe_unused]] const ssize_t n = ::write(pty.master, "atm3\r\n1 2 3\r\nOK\r\n", 17);
        });
        ReplyReader::UntilOk how;
        how.timeoutMs = 1500;
        how.maxReads = 100;
        ReplyReader::readUntilOk(port, how);
        const qint64 doneNs = clock.nsecsElapsed();
        tester.join();
        untilOk.push_back(double(doneNs - sentNs) / 1e6);

        hangUp.push_back(wakeLatency(port, [&] {
            ::close(pty.master);
            pty.master = -1;
        }));
    }
    report("cancel() to read return", cancel);
    report("hang-up to read return", hangUp);
    report("\"OK\" arrived to until-OK return", untilOk);
    return 0;
}
