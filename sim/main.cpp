// tarvik-sim: the simulated tester on a pseudo-terminal, for trying the program without a tester.
// Prints the port path on its first line and answers until SIGINT or SIGTERM.

#include "sim/SimScenarioFile.h"
#include "sim/TesterSimulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <pthread.h>

namespace {

// Leaves *value untouched when the option is absent, so a value from the scenario file or the
// field default stays. Text that is not a whole number, or any negative number, is refused with a
// message, so the -1 "never" setting cannot be given here; 0 is accepted, and for --silent-after
// it answers no command at all.
bool intOption(const QCommandLineParser &p, const QString &name, int *value)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const int v = p.value(name).toInt(&ok);
    if (!ok || v < 0) {
        std::fprintf(stderr, "tarvik-sim: --%s needs a number of 0 or more\n", qPrintable(name));
        return false;
    }
    *value = v;
    return true;
}

// "\r", "\n", "\t", "\\" and "\xHH" as the bytes they name; everything else as written.
QByteArray unescaped(const QString &text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // A lone backslash at the very end is copied as it is: "ab\" stays "ab\".
        if (in[i] != '\\' || i + 1 >= in.size()) {
            out += in[i];
            continue;
        }
        // Skips the backslash and reads the byte it escapes; "\\" and unknown escapes fall through
        // to the last branch and give that byte alone.
        const char c = in[++i];
        if (c == 'r')
            out += '\r';
        else if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == 'x' && i + 2 < in.size()) {
            bool ok = false;
            const int v = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(v);
                i += 2;
            } else {
                out += "\\x";
            }
        } else
            out += c;
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    // Signals are taken by sigwait below; block them before any thread exists.
    sigset_t stopSignals;
    // SIGHUP is included so that closing the terminal also stops the simulator through stop().
    // Threads started later inherit this mask, so none of them can receive these signals and end
    // the process by the default action before stop() runs.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvik-sim"));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated Tarvik-E1 tester on a pseudo-terminal. Prints the port path, then answers "
        "the program until interrupted."));
    p.addHelpOption();
    const QList<QCommandLineOption> options = {
        {"link", "Also reach the port through a symbolic link at <path>.", "path"},
        {"baud", "Pace replies at <rate> baud, 10 bits a byte (default: unpaced).", "rate"},
        {"scenario", "Read values and faults from the JSON <file>.", "file"},
        {"transcript", "Write every received byte, by command, to <file> (JSON lines).", "file"},
        {"silent-after", "Stop answering after <n> commands.", "n"},
        {"no-ok", "Replies lack \"OK\"."},
        {"lowercase-ok", "Replies carry \"ok\" instead of \"OK\"."},
        {"old-firmware", "Report firmware 0.3.81."},
        {"no-serial", "Identify without \"s/n:\"."},
        {"garbage", "Put <n> random bytes before every reply and after every ETX.", "n"},
        {"truncate", "Drop the last <n> bytes of every reply.", "n"},
        {"frame-overrun", "Screen frames run past the last pixel."},
        {"hangup-after", "Hang up the line on the command after the first <n>.", "n"},
        {"hangup-in-reply", "Hang up <n> bytes into every reply but those to \"ati\" and \"at\".",
         "n"},
        {"freeze-in-reply",
         "Stop sending for good <n> bytes into a reply (not to \"ati\" or \"at\").", "n"},
        {"split-ok", "Send the \"OK\" of each reply as \"O\", a pause of <ms>, \"K\".", "ms"},
        {"junk",
         "Send <text> after every ETX, as a tester with stale output would "
         "(C escapes such as \\r\\n allowed).",
         "text"},
    };
    p.addOptions(options);
    // Exits the process on --help or on an unknown option.
    p.process(app);

    // The scenario file is read before the options, so each option given overrides or adds to it.
    // Exit status 2 means bad arguments; 1 means the pseudo-terminal could not be opened.
    SimScenario scenario;
    if (p.isSet("scenario")) {
        QString error;
        if (!loadScenarioFile(p.value("scenario"), &scenario, &error)) {
            std::fprintf(stderr, "tarvik-sim: %s\n", qPrintable(error));
            return 2;
        }
    }
    int baud = 0;
    if (!intOption(p, "baud", &baud) || !intOption(p, "silent-after", &scenario.silentAfterCommands)
        || !intOption(p, "garbage", &scenario.garbageBytes)
        || !intOption(p, "truncate", &scenario.truncateReplies)
        || !intOption(p, "hangup-after", &scenario.hangUpAfterCommands)
        || !intOption(p, "hangup-in-reply", &scenario.hangUpInReply)
        || !intOption(p, "freeze-in-reply", &scenario.freezeInReply)
        || !intOption(p, "split-ok", &scenario.splitOkMs))
        return 2;
    if (p.isSet("junk"))
        scenario.junkAfterEtx = unescaped(p.value("junk"));
    // These flags can only switch a fault on; one set by the scenario file stays set.
    scenario.noOk = scenario.noOk || p.isSet("no-ok");
    scenario.lowerCaseOk = scenario.lowerCaseOk || p.isSet("lowercase-ok");
    scenario.noSerialMarker = scenario.noSerialMarker || p.isSet("no-serial");
    scenario.frameOverrun = scenario.frameOverrun || p.isSet("frame-overrun");
    if (p.isSet("old-firmware"))
        scenario.firmware = QLatin1String(SimScenario::OldFirmware);

    TesterSimulator sim(scenario);
    sim.setBaudRate(baud);
    if (p.isSet("transcript"))
        sim.setTranscriptFile(p.value("transcript"));
    if (p.isSet("link"))
        sim.setLinkPath(p.value("link"));
    if (!sim.start()) {
        std::fprintf(stderr, "tarvik-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    // Flushed at once, so a parent process reading stdout through a pipe gets the path while the
    // simulator keeps running.
    std::printf("%s\n", qPrintable(sim.portPath()));
    std::fflush(stdout);

    int sig = 0;
    // Returns on the first of SIGINT, SIGTERM or SIGHUP; the exit status is 0 for each.
    sigwait(&stopSignals, &sig);
    sim.stop();
    return 0;
}
