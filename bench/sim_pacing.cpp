// Prints, for a few line rates, the time a paced reply takes against the time the line needs
// (10 bits a byte); the ratio should stay within 1 +- 0.1. Then the unpaced time of the longest
// reply, the 83540-character event statistics.
#include "sim/PtyClient.h"

#include "sim/SimReplies.h"
#include "sim/TesterSimulator.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

void paced(int baud, int size)
{
    SimScenario s;
    s.replyOverride.insert("atm3\n", QByteArray(size, 'j'));
    TesterSimulator sim(s);
    sim.setBaudRate(baud);
    if (!sim.start())
        return;
    PtyClient port;
    port.open(sim.portPath());
    port.send("atm3\n");
    port.read(1, 5000);
    QElapsedTimer t;
    t.start();
    const int got = int(port.read(size - 1, 60000).size());
    const double seconds = t.nsecsElapsed() / 1e9;
    const double line = (size - 1) * 10.0 / baud;
    std::printf("%7d baud, %6d bytes: %.3f s, line %.3f s, ratio %.3f%s\n", baud, size, seconds,
                line, seconds / line, got == size - 1 ? "" : " (short)");
}

} // namespace

int main()
{
    paced(9600, 1200);
    paced(115200, 16000);
    paced(921600, 120000);

    TesterSimulator sim;
    sim.start();
    PtyClient port;
    port.open(sim.portPath());
    QElapsedTimer t;
    t.start();
    port.send("atm2\n");
    const int got = int(port.read(SimReplies::EventStatisticsSize, 10000).size());
    std::printf("unpaced event statistics: %d characters in %.1f ms\n", got,
                t.nsecsElapsed() / 1e6);
    return 0;
}
