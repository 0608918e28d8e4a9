// Exercises the Win32 serial backend against a tester (or tarvik-sim behind a COM port) and
// prints one line per behaviour. Built and run by scripts/check-windows; not part of the CTest
// suite. The tester must hang up on the second command (tarvik-sim --hangup-after 1).
// Usage: serial_backend_check.exe COM5
#include "link/SerialPortBackend.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Counts failed checks; only report() increments it, and main's exit code is 1 whenever it is
// non-zero.
int failures = 0;

long long msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// Pads the check name to 46 columns so details line up, and flushes at once so earlier lines stay
// visible if a later check blocks.
void report(bool ok, const char *what, const std::string &detail)
{
    std::printf("%s  %-46s %s\n", ok ? "PASS" : "FAIL", what, detail.c_str());
    std::fflush(stdout);
    if (!ok)
        ++failures;
}

std::string describe(int got, long long ms, const SerialPortBackend &port)
{
    return "returned " + std::to_string(got) + " after " + std::to_string(ms) + " ms (error "
           + std::to_string(int(port.error())) + ", system " + std::to_string(port.systemError())
           + ")";
}

// Escapes control and non-ASCII bytes as two hex digits from the high and low nibble, so byte 0x1b
// prints as \x1b.
std::string printable(const char *bytes, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c >= 0x7f)
            out += "\\x" + std::string(1, "0123456789abcdef"[c >> 4]) + "0123456789abcdef"[c & 15];
        else
            out += char(c);
    }
    return out;
}

// Reads whatever is still coming so the next check starts on a quiet line.
void drain(SerialPortBackend &port)
{
    char sink[256];
    // Keeps reading while each 300 ms read fills all 256 bytes; the first short or empty read
    // means the line has gone quiet.
    while (port.read(sink, int(sizeof sink), 300) == int(sizeof sink)) {}
}

} // namespace

int main(int argc, char **argv)
{
    const std::string name = argc > 1 ? argv[1] : "COM5";
    char buffer[64] = {};

    auto port = SerialPortBackend::create();
    report(port->open(name, 0) && port->isOpen(), "open", name);
    if (!port->isOpen()) {
        std::printf("system error %d: nothing else can be checked\n", port->systemError());
        return 1;
    }

    auto second = SerialPortBackend::create();
    // The first port is still open here, so opening the same name again is expected to fail with
    // the Busy error.
    const bool refused = !second->open(name, 0);
    report(refused && second->error() == SerialPortBackend::Error::Busy,
           "second open is refused as busy",
           "error " + std::to_string(int(second->error())) + ", system "
               + std::to_string(second->systemError()));

    port->close();
    report(port->open(name, 0), "close releases the port: it opens again",
           "system " + std::to_string(port->systemError()));

    // The 450 to 3000 ms window below allows for timer granularity on either side of the 500 ms
    // timeout.
    auto start = Clock::now();
    int got = port->read(buffer, 16, 500);
    long long ms = msSince(start);
    report(got == 0 && ms >= 450 && ms < 3000, "read on a quiet line times out (500 ms)",
           describe(got, ms, *port));

    const int written = port->write("at\n", 3, 1000);
    start = Clock::now();
    // Passing needs all 8 requested bytes well before the 5 s limit, showing the read returns once
    // its bytes arrive.
    got = port->read(buffer, 8, 5000);
    ms = msSince(start);
    report(written == 3 && got == 8 && ms < 2000, "read returns when its bytes arrive (5 s limit)",
           "wrote " + std::to_string(written) + ", " + describe(got, ms, *port) + " \""
               + printable(buffer, got) + "\"");
    drain(*port);

    // The other thread cancels after 300 ms; the blocked read must then return -1 quickly while
    // the port stays open.
    std::thread stopper([&port] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        port->cancel();
    });
    start = Clock::now();
    got = port->read(buffer, 16, 10000);
    ms = msSince(start);
    // Joined before reporting so the thread no longer touches the port during later checks.
    stopper.join();
    report(got == -1 && ms < 3000 && port->isOpen(), "cancel() wakes a blocked read (10 s limit)",
           describe(got, ms, *port));

    // The cancel comes before the read starts, and the check expects it to still end the next read
    // at once.
    port->cancel();
    start = Clock::now();
    got = port->read(buffer, 16, 10000);
    ms = msSince(start);
    report(got == -1 && ms < 1000, "a cancel before the read ends it at once",
           describe(got, ms, *port));

    // The second command makes the simulator close its side of the line.
    port->write("at\n", 3, 1000);
    start = Clock::now();
    got = port->read(buffer, 16, 5000);
    ms = msSince(start);
    // The hang-up must make the read return -1 and leave the port closed by the backend itself.
    report(got == -1 && ms < 4500 && !port->isOpen(), "hang-up ends the read and closes the port",
           describe(got, ms, *port));

    // Called whether or not the hang-up already closed the port.
    port->close();
    std::printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
