// The downloads and the configuration: each runs the window's job and writes what the window's
// "Save" writes.
#include "ctl/Commands.h"
#include "ctl/TarvikCtl.h"

#include "archive/ArchiveDownloads.h"
#include "common/WholeFile.h"
#include "ctl/CommandParser.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"

#include "config/ConfigTransfer.h"
#include "config/ConfigVerify.h"
#include "config/ParamCatalogue.h"
#include "config/ParamStore.h"
#include "config/TimeSlotValue.h"
#include "link/JobContext.h"
#include "meas/MeasJobs.h"
#include "meas/MeasurementKinds.h"
#include "meas/ResultsText.h"
#include "meas/TableText.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace CtlCommands {

namespace {

// The -o/--output option shared by the downloads. An absent value or "-" keeps the output on
// standard output, because writeOutput treats both as standard output.
QCommandLineOption outputOption()
{
    return {{QStringLiteral("o"), QStringLiteral("output")},
            TarvikCtl::tr("Write to <file> (replaced whole) instead of standard output."),
            QStringLiteral("file")};
}

// Writes text in the local encoding and flushes at once. Unlike writeOutput, it does not check the
// write and gives no status.
void printOut(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// A table download: the job, then the table lines the window fills its table with.
int tableCommand(CtlRunner &runner, const QStringList &arguments, const QString &name,
                 const QString &description,
                 const std::function<int(CtlRunner &, QStringList &, QStringList &)> &download)
{
    // The steps run in a fixed order: parse (status 0 after --help, 2 after a bad option), then
    // refuse any positional argument, then download, then write. Each step can end the command
    // with its status.
    CommandParser command(name, QStringLiteral("[-o FILE]"), description);
    command.options().addOption(outputOption());
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    QStringList headers;
    QStringList lines;
    // The callback fills headers and lines and returns a status. Anything other than Success is
    // returned unchanged, so nothing is written and an existing output file stays as it was.
    if (const int status = download(runner, headers, lines); status != CtlExit::Success)
        return status;
    // The table goes out as CSV that TableText builds from the headers and rows.
    return runner.writeOutput(command.options().value(QStringLiteral("output")),
                              TableText::csv(headers, lines));
}

// The parameters as "group / parameter: value" lines, in the order and form the tree shows
// them: time slots as their slot list.
QString parameterLines(const ParamStore &store)
{
    QString text;
    // One line per catalogue entry, in the catalogue's order. Each line's path comes from
    // ConfigVerify::parameterName and its value from the store under the entry's key.
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        const QString key = QString::fromLatin1(entry.key);
        const QString path = ConfigVerify::parameterName(entry);
        // Time-slot parameters print through TimeSlotValue::slotList of their stored value; every
        // other kind prints the stored text as it is.
        const QString value = entry.kind == KindTimeSlots
                                  ? TimeSlotValue::slotList(store.value(key))
                                  : store.value(key);
        text += path + QStringLiteral(": ") + value + QLatin1Char('\n');
    }
    return text;
}

// The tester's configuration into the store, as the window's "Load configuration" leaves it.
int loadFromTester(CtlRunner &runner, ParamStore &store)
{
    // The job is handed to the session, so the record and the raw reply live in shared buffers
    // that both the job and this function hold. run() returns only once the job has ended, so they
    // are filled when read below.
    auto record = std::make_shared<QByteArray>();
    auto reply = std::make_shared<QByteArray>();
    const Outcome outcome = runner.run(
        [record, reply](JobContext &context) {
            return ConfigTransfer::readDevice(context, *record, reply.get());
        },
        TarvikCtl::tr("Loading the configuration"));
    if (!outcome.succeeded())
        return runner.failure(outcome);
    // Only a successful load is archived, with the record and the reply as read. A failure has
    // already returned its device status.
    runner.archiveDownload(
        ArchiveDownloads::configuration(EntryKind::ConfigLoaded, *record, *reply));
    // The tester's record is applied to the store first, and the store's rules are checked
    // afterwards.
    ConfigTransfer(store).applyDeviceRecord(*record);
    const Outcome rules = store.applyRules();
    // A rule failure is only a warning, printed unless --quiet; the command still ends with status
    // 0.
    if (!rules.succeeded())
        runner.note(TarvikCtl::tr("Warning: %1").arg(rules.text));
    return CtlExit::Success;
}

// forSending: a value the tester cannot take refuses the file, and missing keys are warned of.
int readConfigFile(CtlRunner &runner, ParamStore &store, const QString &path,
                   bool forSending = false)
{
    ConfigFileCheck::Result check;
    const Outcome read = ConfigTransfer(store).readFile(path, &check);
    if (!read.succeeded()) {
        runner.error(read.text); // its second line names the file and why
        return CtlExit::FileError;
    }
    // Without forSending the check is ignored, so config show lists a file even when the tester
    // would refuse a value in it.
    if (!forSending)
        return CtlExit::Success;
    // A refused value ends the command with status 3 before anything is sent. Missing keys only
    // warn, and the send goes on.
    if (!check.refused.isEmpty())
        return runner.fileError(ConfigFileCheck::refusedText(check.refused), path);
    if (!check.missing.isEmpty())
        runner.note(
            TarvikCtl::tr("Warning: %1")
                .arg(path + QStringLiteral(": ") + ConfigFileCheck::missingText(check.missing)));
    return CtlExit::Success;
}

int configGet(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("config get"), QStringLiteral("[-o FILE]"),
        TarvikCtl::tr("Read the tester's configuration and write it as the window's "
                      "\"Save Configuration\" does."));
    command.options().addOption(outputOption());
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    ParamStore store;
    if (const int status = loadFromTester(runner, store); status != CtlExit::Success)
        return status;
    const QString output = command.options().value(QStringLiteral("output"));
    // A named file is written directly by ConfigTransfer. A failure gives status 3 with
    // ConfigTransfer's own text and the file's name.
    if (!output.isEmpty() && output != QLatin1String("-")) {
        const Outcome written = ConfigTransfer(store).writeFile(output);
        return written.succeeded() ? CtlExit::Success : runner.fileError(written.text, output);
    }
    // Standard output gets the very bytes the file would hold.
    QTemporaryDir dir;
    // ConfigTransfer writes only to a path, so the file is written into a temporary directory,
    // read back and passed to writeOutput. The directory is removed when dir goes out of scope.
    const QString path = dir.filePath(QStringLiteral("configuration"));
    const Outcome written = dir.isValid() ? ConfigTransfer(store).writeFile(path)
                                          : Outcome::failed({}, QStringLiteral("Can't open file"));
    QFile file(path);
    // Either an invalid temporary directory or a failed write or open ends the command with status
    // 3, naming the temporary path.
    if (!written.succeeded() || !file.open(QIODevice::ReadOnly))
        return runner.fileError(written.text, path);
    return runner.writeOutput({}, file.readAll());
}

int configSend(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("config send"), QStringLiteral("[--verify] FILE"),
        TarvikCtl::tr("Read a configuration file as the window's \"Open Configuration\" "
                      "does and send it to the tester."));
    command.options().addOption(
        {QStringLiteral("verify"),
         TarvikCtl::tr("Load the tester's configuration again after sending and name any "
                       "parameter it did not take (exit status 1 then).")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 1, 1))
        return *end;
    ParamStore store;
    // expectArguments(1, 1) has already made sure exactly one positional argument is there for
    // first().
    const QString path = command.options().positionalArguments().first();
    if (const int status = readConfigFile(runner, store, path, true); status != CtlExit::Success)
        return status;
    // The record is built once from the file. It is what gets sent, what is archived and what the
    // read-back is compared with.
    const QByteArray record = ConfigTransfer(store).deviceRecord();
    auto sent = std::make_shared<QByteArray>();
    // With --verify the send and the read-back run as one job; without it only writeDevice runs.
    if (command.options().isSet(QStringLiteral("verify"))) {
        auto readBack = std::make_shared<QByteArray>();
        const Outcome outcome = runner.run(
            [record, readBack, sent](JobContext &context) {
                return ConfigVerify::sendAndReadBack(context, record, *readBack, sent.get());
            },
            TarvikCtl::tr("Sending the configuration"));
        if (!outcome.succeeded())
            return runner.failure(outcome);
        // The send is archived as soon as the job succeeds, before the comparison, so a
        // configuration the tester only partly took is archived as well.
        runner.archiveDownload(
            ArchiveDownloads::configuration(EntryKind::ConfigSent, record, *sent));
        runner.note(ConfigTransfer::sentText().simplified());
        // notTaken compares the sent record with the read-back. An empty list notes the result and
        // gives status 0; otherwise the list goes to standard error after the port's name and the
        // status is 1.
        const QStringList refused = ConfigVerify::notTaken(record, *readBack);
        if (refused.isEmpty()) {
            runner.note(ConfigVerify::resultText(refused));
            return CtlExit::Success;
        }
        runner.error(runner.options().port.name + QStringLiteral(": ")
                     + ConfigVerify::resultText(refused));
        return CtlExit::DeviceFailure;
    }
    const Outcome outcome = runner.run(
        [record, sent](JobContext &context) {
            return ConfigTransfer::writeDevice(context, record, sent.get());
        },
        TarvikCtl::tr("Sending the configuration"));
    if (!outcome.succeeded())
        return runner.failure(outcome);
    runner.archiveDownload(ArchiveDownloads::configuration(EntryKind::ConfigSent, record, *sent));
    runner.note(ConfigTransfer::sentText().simplified());
    return CtlExit::Success;
}

int configShow(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("config show"), QStringLiteral("[FILE]"),
        TarvikCtl::tr("List the 44 parameters as \"group / parameter: value\" lines, from "
                      "a configuration file or, without one, from the tester."));
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 1))
        return *end;
    ParamStore store;
    const QStringList files = command.options().positionalArguments();
    // Without FILE the tester is loaded (and that load archived). A FILE is read without the send
    // checks.
    const int status = files.isEmpty() ? loadFromTester(runner, store)
                                       : readConfigFile(runner, store, files.first());
    if (status != CtlExit::Success)
        return status;
    printOut(parameterLines(store));
    return CtlExit::Success;
}

} // namespace

int identify(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("identify"), QStringLiteral("[--json]"),
                          TarvikCtl::tr("Show the tester's serial number and firmware version."));
    command.options().addOption(
        {QStringLiteral("json"),
         TarvikCtl::tr("One line of JSON: port, serial, firmware, version.")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    const Outcome outcome = runner.run(
        [](JobContext &context) {
            // The job only opens and closes the port. The runner keeps the serial number and
            // firmware from the session's identified signal, and reads them after run().
            std::unique_ptr<SerialPort> port = context.openPort();
            if (!port)
                return context.openFailure();
            port->close();
            return context.finish(Outcome::done());
        },
        TarvikCtl::tr("Identifying the tester"));
    if (!outcome.succeeded())
        return runner.failure(outcome);
    const QString firmware = versionText(runner.firmwareVersion()).mid(2); // without "v."
    if (command.options().isSet(QStringLiteral("json"))) {
        QString port = runner.options().port.name;
        // Backslashes are escaped before quotes. Example: the name a"b becomes a\"b; the other
        // order would give a\\"b, which ends the JSON string early.
        port.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        port.replace(QLatin1Char('"'), QStringLiteral("\\\""));
        // Serial and version are printed as bare JSON numbers, firmware as a quoted string.
        printOut(QStringLiteral("{\"port\": \"%1\", \"serial\": %2, \"firmware\": \"%3\", "
                                "\"version\": %4}\n")
                     .arg(port)
                     .arg(runner.serialNumber())
                     .arg(firmware)
                     .arg(runner.firmwareVersion()));
    } else {
        printOut(TarvikCtl::tr("Serial number: %1\nFirmware: %2\n")
                     .arg(runner.serialNumber())
                     .arg(firmware));
    }
    return CtlExit::Success;
}

int config(CtlRunner &runner, const QStringList &arguments)
{
    // value(0) is empty when no action follows, which leads to "say get, send or show.". The
    // action gets only the arguments after its own name.
    const QString sub = arguments.value(0);
    if (sub == QLatin1String("get"))
        return configGet(runner, arguments.mid(1));
    if (sub == QLatin1String("send"))
        return configSend(runner, arguments.mid(1));
    if (sub == QLatin1String("show"))
        return configShow(runner, arguments.mid(1));
    // Only config's own help is handled here; "config get --help" reaches that action's
    // CommandParser.
    if (sub == QLatin1String("--help") || sub == QLatin1String("-h")) {
        printOut(
            TarvikCtl::tr("Usage: tarvikctl [global options] config get [-o FILE]\n"
                          "       tarvikctl [global options] config send FILE\n"
                          "       tarvikctl [global options] config show [FILE]\n\n"
                          "The tester's configuration: read it, send a file to it, or list it.\n"
                          "\"tarvikctl config get --help\" and the others tell more.\n"));
        return CtlExit::Success;
    }
    return runner.usageError(sub.isEmpty()
                                 ? TarvikCtl::tr("config: say get, send or show.")
                                 : TarvikCtl::tr("config: unknown action \"%1\"; say get, send "
                                                 "or show.")
                                       .arg(sub));
}

int results(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("results"), QStringLiteral("[-o FILE]"),
                          TarvikCtl::tr("Download the measurement results text and write it as the "
                                        "window's \"Save\" does."));
    command.options().addOption(outputOption());
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    // The shared buffers follow the same pattern as loadFromTester: the job fills them, and they
    // are read after run() returns.
    auto page = std::make_shared<QString>();
    auto reply = std::make_shared<QByteArray>();
    const Outcome outcome = runner.run(
        [page, reply](JobContext &context) {
            return MeasJobs::results(context, *page, reply.get());
        },
        TarvikCtl::tr("Loading the measurement results"));
    if (!outcome.succeeded())
        return runner.failure(outcome);
    // The raw reply is archived, while the output gets the page text in the local encoding.
    runner.archiveDownload(ArchiveDownloads::results(*reply));
    return runner.writeOutput(command.options().value(QStringLiteral("output")),
                              WholeFile::localEncoded(ResultsText::pageText(*page)));
}

int measurement(CtlRunner &runner, const MeasurementKind &kind, const QStringList &arguments)
{
    // kind is captured by reference in both lambdas. This works because tableCommand and run()
    // both finish before measurement returns.
    return tableCommand(
        runner, arguments, QLatin1String(kind.name), TarvikCtl::tr(kind.ctlDescription),
        [&kind](CtlRunner &r, QStringList &headers, QStringList &lines) {
            auto data = std::make_shared<MeasData>();
            const Outcome outcome = r.run(
                [data, &kind](JobContext &context) { return kind.download(context, *data); },
                kind.loadingText());
            if (!outcome.succeeded())
                return r.failure(outcome);
            // Only a successful download is archived, before the table is filled from the same
            // data.
            r.archiveDownload(ArchiveDownloads::measurement(kind, *data));
            headers = kind.headers();
            lines = kind.rows(*data);
            return CtlExit::Success;
        });
}

} // namespace CtlCommands
