// tarvikctl: the tester from the command line, for scripts and unattended collection. The same
// exchanges, formats and writers as the window, without a display.

#include "ctl/Commands.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"
#include "ctl/JobOptions.h"
#include "ctl/TarvikCtl.h"

#include "archive/TeamArchiveSettings.h"
#include "common/AppSettings.h"
#include "common/Translation.h"
#include "common/Version.h"
#include "link/SerialPort.h"
#include "meas/MeasurementKinds.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// The name is matched against the first positional argument, and the synopsis and summary feed the
// help. The summary is only marked for translation here and is translated when the help is
// printed.
struct CommandEntry
{
    const char *name;
    const char *synopsis;
    const char *summary;
    int (*run)(CtlRunner &, const QStringList &);
    // Set only for result-table entries. These are dispatched to CtlCommands::measurement instead
    // of through run.
    const MeasurementKind *kind = nullptr; // a result table: CtlCommands::measurement
};

// "job" has no run: main answers it when it stands alone. With further arguments it reaches the
// dispatch loop, matches no runnable entry and ends as an unknown command.
const CommandEntry fixedCommands[] = {
    {"identify", "[--json]", QT_TRANSLATE_NOOP("TarvikCtl", "serial number and firmware version"),
     CtlCommands::identify},
    {"config", "get|send|show ...",
     QT_TRANSLATE_NOOP("TarvikCtl", "read, send or list the configuration"), CtlCommands::config},
    {"results", "[-o FILE]", QT_TRANSLATE_NOOP("TarvikCtl", "the measurement results text"),
     CtlCommands::results},
    {"sla", "--structure FILE --norm NORM ...",
     QT_TRANSLATE_NOOP("TarvikCtl", "the SLA check, its report and PDF"), CtlCommands::sla},
    {"screen", "-o FILE.png", QT_TRANSLATE_NOOP("TarvikCtl", "one mirrored screen as a picture"),
     CtlCommands::screen},
    {"keys", "KEY...", QT_TRANSLATE_NOOP("TarvikCtl", "press tester keys"), CtlCommands::keys},
    {"report", "[--job ID | --entry N...] -o FILE.pdf",
     QT_TRANSLATE_NOOP("TarvikCtl", "the commissioning report from the archive (PDF)"),
     CtlCommands::report},
    {"archive", "list|show|export|import|sync ...",
     QT_TRANSLATE_NOOP("TarvikCtl", "the archive of every download"), CtlCommands::archive},
    {"job", "", QT_TRANSLATE_NOOP("TarvikCtl", "show the current job (set it with --job)"),
     nullptr},
    {"leds", "[--log FILE]",
     QT_TRANSLATE_NOOP("TarvikCtl", "follow the alarm LEDs until interrupted"), CtlCommands::leds},
};

// The commands in the order the help lists them: the result tables follow "results".
QList<CommandEntry> commandList()
{
    // Rebuilt on every call: the fixed entries in order, with every measurement kind inserted
    // right after "results".
    QList<CommandEntry> list;
    for (const CommandEntry &entry : fixedCommands) {
        list << entry;
        if (qstrcmp(entry.name, "results") != 0)
            continue;
        // Each result table takes the shared "[-o FILE]" synopsis and the kind's own summary.
        for (const MeasurementKind &kind : MeasurementKinds::all())
            list << CommandEntry{kind.name, "[-o FILE]", kind.ctlSummary, nullptr, &kind};
    }
    return list;
}

// The text is converted to the local 8-bit encoding. No newline is added and nothing is flushed.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

QString programHelp(const QCommandLineParser &parser)
{
    QString text
        = TarvikCtl::tr("Usage: tarvikctl [--port NAME] [--speed BAUD] [--quiet|--verbose] "
                        "[--job ID ...] COMMAND ...\n\n"
                        "The Tarvik-E1 tester from the command line: the same downloads, files and "
                        "checks as the TarvikRC window, without a display. The port and speed "
                        "default to the window's settings.\n\n");
    // The parser's text starts with its own generated usage line. Only the part from "Options:" on
    // is kept, and nothing is kept if that heading is absent.
    QString options = parser.helpText();
    const qsizetype at = options.indexOf(QStringLiteral("Options:"));
    text += at >= 0 ? options.mid(at) : QString();
    text += QLatin1Char('\n') + TarvikCtl::tr("Commands:") + QLatin1Char('\n');
    for (const CommandEntry &entry : commandList()) {
        const QString usage = QString::fromLatin1(entry.name) + QLatin1Char(' ')
                              + QString::fromLatin1(entry.synopsis);
        // A usage too wide for its column puts the summary on a line of its own, in the column.
        constexpr int UsageWidth = 38;
        text += QStringLiteral("  ") + usage.leftJustified(UsageWidth);
        // A usage of exactly 38 characters also breaks the line, since leftJustified adds no space
        // after it.
        if (usage.size() >= UsageWidth)
            text += QLatin1Char('\n') + QString(UsageWidth + 2, u' ');
        // Translated in the "TarvikCtl" context, the same context the QT_TRANSLATE_NOOP marks
        // used.
        text += TarvikCtl::tr(entry.summary) + QLatin1Char('\n');
    }
    text += QLatin1Char('\n')
            + TarvikCtl::tr(
                "\"tarvikctl COMMAND --help\" describes a command. Exit status: 0 success, "
                "1 tester or line failure, 2 usage, 3 file error, 4 SLA not passed, "
                "130 interrupted.")
            + QLatin1Char('\n');
    return text;
}

// The PDF report needs fonts, and so a QGuiApplication. On Linux it runs offscreen, with no
// display; on Windows the native platform needs none and brings the system's fonts, which the
// offscreen platform there does not find.
bool needsGui(int argc, char *argv[])
{
    // Runs on the raw argv before any application object exists. Arguments match by exact text
    // wherever they stand, and "--pdf" matches by its first five characters, so "--pdf=FILE"
    // counts too.
    bool slaCommand = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "report") == 0)
            return true;
        if (std::strcmp(argv[i], "sla") == 0)
            slaCommand = true;
        else if (slaCommand && std::strncmp(argv[i], "--pdf", 5) == 0)
            return true;
    }
    return false;
}

} // namespace

// Sets up the application, parses the global options and settings, then hands the remaining
// arguments to the named command. Returns that command's exit status.
int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // A file that reaches the user's file-size limit fails its write and is reported, as in the
    // window, instead of the signal ending the tool without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef Q_OS_WIN
    // Standard output carries the very bytes a file written with -o holds: no "\r" is added
    // before each line end, so a redirected download is the same file on every system.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // Only one application object may exist, so its kind is decided before it is built.
    std::unique_ptr<QCoreApplication> app;
    if (needsGui(argc, argv)) {
#ifndef Q_OS_WIN
        // The platform is chosen when QGuiApplication is constructed, so the variable must be set
        // first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("tarvikctl"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(TarvikVersion));
    installTranslation(*app);

    QCommandLineParser parser;
    // Everything after the command name, its own options and --help included, stays positional. It
    // is passed on in positional.mid(1), so "tarvikctl sla --help" reaches the sla command's
    // parser.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption portOption({QStringLiteral("p"), QStringLiteral("port")},
                                        TarvikCtl::tr("The tester's port (default: the window's)."),
                                        QStringLiteral("name"));
    const QCommandLineOption speedOption(
        {QStringLiteral("s"), QStringLiteral("speed")},
        TarvikCtl::tr("The line speed in baud (default: the window's)."), QStringLiteral("baud"));
    const QCommandLineOption quietOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                         TarvikCtl::tr("Errors only: no progress, no notes."));
    const QCommandLineOption verboseOption({QStringLiteral("v"), QStringLiteral("verbose")},
                                           TarvikCtl::tr("Also show every byte on the wire."));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        TarvikCtl::tr("Show this help."));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           TarvikCtl::tr("Show the version."));
    parser.addOptions(
        {portOption, speedOption, quietOption, verboseOption, helpOption, versionOption});
    // The job options are parsed here, before the command, and are applied to the stored job
    // further down.
    parser.addOptions(JobOptions::options());
    const QCommandLineOption noArchiveOption(
        QStringLiteral("no-archive"),
        TarvikCtl::tr("Keep this run's downloads out of the archive."));
    parser.addOption(noArchiveOption);

    CtlOptions options;
    // Usage errors go to standard error with a hint and give the usage status, 2 in the help's
    // list.
    const auto usage = [&](const QString &text) {
        print(stderr, QStringLiteral("tarvikctl: ") + text + QLatin1Char('\n')
                          + TarvikCtl::tr("Try \"tarvikctl --help\".") + QLatin1Char('\n'));
        return CtlExit::Usage;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(helpOption)) {
        print(stdout, programHelp(parser));
        return CtlExit::Success;
    }
    if (parser.isSet(versionOption)) {
        print(stdout, QStringLiteral("tarvikctl %1\n").arg(QCoreApplication::applicationVersion()));
        return CtlExit::Success;
    }
    if (parser.isSet(quietOption) && parser.isSet(verboseOption))
        return usage(TarvikCtl::tr("--quiet and --verbose exclude each other."));
    options.quiet = parser.isSet(quietOption);
    options.verbose = parser.isSet(verboseOption);

    QSettings settings = AppSettings::open();
    // The origin is CommandLine even when the name and speed come from the window's settings.
    options.port.origin = PortSettings::Origin::CommandLine;
    options.port.name
        = parser.isSet(portOption) ? parser.value(portOption) : AppSettings::portName(settings);
    // The settings' speed is the default. --speed replaces it only if it is a positive integer
    // found in SerialPort::standardBaudRates().
    options.port.baudRate = AppSettings::baudRate(settings);
    if (parser.isSet(speedOption)) {
        bool ok = false;
        options.port.baudRate = parser.value(speedOption).toInt(&ok);
        if (!ok || options.port.baudRate <= 0)
            return usage(TarvikCtl::tr("--speed needs a line speed in baud, such as 115200."));
        if (!SerialPort::standardBaudRates().contains(options.port.baudRate)) {
            QStringList rates;
            for (int rate : SerialPort::standardBaudRates())
                rates << QString::number(rate);
            return usage(TarvikCtl::tr("--speed %1 is not supported; the speeds are %2.")
                             .arg(options.port.baudRate)
                             .arg(rates.join(QStringLiteral(", "))));
        }
    }

    // Diagnostics stay quiet; --verbose shows the wire traffic. QT_LOGGING_RULES still wins.
    QString rules = QStringLiteral("tarvik.*.info=false\n");
    // Quiet adds warning suppression to the default rules.
    if (options.quiet)
        rules += QStringLiteral(
            "tarvik.*.warning=false\ndefault.warning=false\nqt.*.warning=false\n");
    // Verbose replaces the whole rule set instead of adding to it, which turns on the link traffic
    // and link info.
    if (options.verbose)
        rules = QStringLiteral("tarvik.link.traffic.debug=true\ntarvik.link.info=true\n");
    QLoggingCategory::setFilterRules(rules);

    // The stored job is read and the command line's job options are applied over it. The result is
    // saved back only when such options were given, so later runs start from it.
    JobDetails job = JobSettings::read(settings);
    if (const auto mistake = JobOptions::apply(parser, job))
        return usage(*mistake);
    if (JobOptions::given(parser))
        JobSettings::write(settings, job);
    options.job = job;
    options.noArchive = parser.isSet(noArchiveOption);
    options.team = TeamArchiveSettings::read(settings).location();

    const QStringList positional = parser.positionalArguments();
    // Job options with no command are a complete run: the job has already been saved.
    if (positional.isEmpty() && JobOptions::given(parser))
        return CtlExit::Success; // only the job was set
    if (positional.isEmpty())
        return usage(TarvikCtl::tr("say which command to run."));
    if (positional.first() == QLatin1String("job") && positional.size() == 1) {
        print(stdout, JobOptions::describe(job));
        return CtlExit::Success;
    }
    const QString name = positional.first();
    // The first entry whose name matches decides. An entry with neither kind nor run falls through
    // and ends as an unknown command.
    for (const CommandEntry &entry : commandList()) {
        if (name != QLatin1String(entry.name))
            continue;
        if (entry.kind) {
            // The runner is built only once a command is known, so usage errors never create one.
            CtlRunner runner(options);
            return CtlCommands::measurement(runner, *entry.kind, positional.mid(1));
        }
        if (entry.run) {
            CtlRunner runner(options);
            return entry.run(runner, positional.mid(1));
        }
    }
    return usage(TarvikCtl::tr("unknown command \"%1\".").arg(name));
}
