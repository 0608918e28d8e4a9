// "tarvikctl archive": the archive of downloads for scripts: list and show entries, export what
// they showed, import the CSV files the program wrote before there was an archive.
#include "ctl/Commands.h"
#include "ctl/TarvikCtl.h"

#include "archive/Archive.h"
#include "archive/CsvImport.h"
#include "ctl/CommandParser.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"
#include "meas/MeasurementKinds.h"

#include <QDir>
#include <QRegularExpression>

#include <cstdio>

namespace CtlCommands {

namespace {

// Converts to the local 8-bit encoding and flushes at once, so a script reading the pipe gets each
// block as soon as it is printed.
void printOut(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Every archive failure is reported with the archive's own text and ends with the FileError exit
// status.
int archiveFailure(CtlRunner &runner, const Outcome &outcome)
{
    runner.error(outcome.text);
    return CtlExit::FileError;
}

QString timeText(const QDateTime &time)
{
    // Times print in UTC to the second, the form the list's "time (UTC)" column promises.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The file name an entry is exported under: what it is, for which circuit, when.
QString exportName(const ArchiveEntry &entry)
{
    QString circuit = entry.job.circuitId;
    // Every character outside letters, digits, dot, underscore and hyphen becomes an underscore,
    // so a circuit "A/B 7" gives "A_B_7" and cannot add a folder level or a space to the file
    // name.
    circuit.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    // Results give .txt, SLA checks .sla, table kinds .csv, and any other kind .hex.
    const QString extension = entry.kind == EntryKind::Results    ? QStringLiteral("txt")
                              : entry.kind == EntryKind::SlaCheck ? QStringLiteral("sla")
                              : EntryKinds::isTable(entry.kind)   ? QStringLiteral("csv")
                                                                  : QStringLiteral("hex");
    // The id fills %1 on its own; the multi-argument arg() then fills %2 to %5 in order. Example:
    // entry 12 of a table kind, circuit "C1", taken at 09:05:00 UTC gives
    // "12-<kind>-C1-<yyyyMMdd>-090500.csv". An empty circuit drops its hyphen as well.
    return QStringLiteral("%1-%2%3-%4.%5")
        .arg(entry.id)
        .arg(EntryKinds::key(entry.kind),
             circuit.isEmpty() ? QString() : QLatin1Char('-') + circuit,
             entry.time.toUTC().toString(QStringLiteral("yyyyMMdd-hhmmss")), extension);
}

// Reads each text as a positive entry number and appends it to ids. The first text that is not one
// ("0", "-3", "abc") stops there with the usage-error status. std::nullopt means every text was
// read.
std::optional<int> parseIds(CtlRunner &runner, const QStringList &texts, QList<qint64> &ids)
{
    for (const QString &text : texts) {
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        if (!ok || id <= 0)
            return runner.usageError(
                TarvikCtl::tr("archive: \"%1\" is no entry number.").arg(text));
        ids << id;
    }
    return std::nullopt;
}

// Builds the filter from the options and turns a bad value into a usage error before the archive
// is opened. Then it prints one tab-separated line per summary, in the order Archive::list returns
// them.
int archiveList(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("archive list"), QStringLiteral("[filters]"),
                          TarvikCtl::tr("List the archived downloads, newest first: number, time "
                                        "(UTC), kind, circuit, customer, tester serial number."));
    QCommandLineParser &options = command.options();
    options.addOption({QStringLiteral("circuit"), TarvikCtl::tr("Circuit IDs containing <text>."),
                       QStringLiteral("text")});
    options.addOption({QStringLiteral("customer"), TarvikCtl::tr("Customers containing <text>."),
                       QStringLiteral("text")});
    options.addOption({QStringLiteral("serial"),
                       TarvikCtl::tr("The tester with serial number <n>."), QStringLiteral("n")});
    // The option's help names every kind key, gathered by the lambda that is called in place.
    options.addOption({QStringLiteral("kind"), TarvikCtl::tr("Only <kind>: %1.").arg([] {
                           QStringList keys;
                           for (const EntryKind kind : EntryKinds::all())
                               keys << EntryKinds::key(kind);
                           return keys.join(QStringLiteral(", "));
                       }()),
                       QStringLiteral("kind")});
    options.addOption({QStringLiteral("from"), TarvikCtl::tr("From day <date> (YYYY-MM-DD, UTC)."),
                       QStringLiteral("date")});
    options.addOption({QStringLiteral("to"), TarvikCtl::tr("Up to day <date> (YYYY-MM-DD, UTC)."),
                       QStringLiteral("date")});
    options.addOption({QStringLiteral("search"), TarvikCtl::tr("Any field containing <text>."),
                       QStringLiteral("text")});
    // parse() and expectArguments() give a status only when the command must stop there; otherwise
    // it goes on. This action takes no positional argument.
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    ArchiveFilter filter;
    filter.circuit = options.value(QStringLiteral("circuit"));
    filter.customer = options.value(QStringLiteral("customer"));
    filter.search = options.value(QStringLiteral("search"));
    if (options.isSet(QStringLiteral("serial"))) {
        bool ok = false;
        const uint serial = options.value(QStringLiteral("serial")).toUInt(&ok);
        // The serial must fit 16 bits: "70000" fails the range check and "abc" fails the
        // conversion, both as a usage error.
        if (!ok || serial > 0xffff)
            return runner.usageError(
                TarvikCtl::tr("archive list: --serial needs a serial number."));
        filter.testerSerial = quint16(serial);
    }
    if (options.isSet(QStringLiteral("kind"))) {
        // An unknown key leaves filter.kind empty, which the check below turns into a usage error
        // naming the key.
        filter.kind = EntryKinds::fromKey(options.value(QStringLiteral("kind")));
        if (!filter.kind)
            return runner.usageError(TarvikCtl::tr("archive list: unknown kind \"%1\".")
                                         .arg(options.value(QStringLiteral("kind"))));
    }
    // One loop checks both date bounds: the name picks the option and the pointer picks the filter
    // field. Only a strict YYYY-MM-DD passes Qt::ISODate, so "2024-1-5" is refused.
    for (const auto &[name, date] :
         {std::pair{"from", &filter.from}, std::pair{"to", &filter.to}}) {
        if (!options.isSet(QLatin1String(name)))
            continue;
        *date = QDate::fromString(options.value(QLatin1String(name)), Qt::ISODate);
        if (!date->isValid())
            return runner.usageError(TarvikCtl::tr("archive list: --%1 needs a date as YYYY-MM-DD.")
                                         .arg(QLatin1String(name)));
    }
    Archive archive;
    QList<ArchiveSummary> rows;
    const Outcome listed = archive.list(filter, rows);
    if (!listed.succeeded())
        return archiveFailure(runner, listed);
    QString text;
    for (const ArchiveSummary &row : rows) {
        // The columns are number, UTC time, kind key, circuit, customer and tester serial. A
        // serial of 0 prints as an empty column rather than "0".
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\n")
                    .arg(row.id)
                    .arg(timeText(row.time), EntryKinds::key(row.kind), row.job.circuitId,
                         row.job.customer,
                         row.testerSerial ? QString::number(row.testerSerial) : QString());
    }
    // The whole listing is written at once; no matching entry writes nothing and still succeeds.
    printOut(text);
    return CtlExit::Success;
}

int archiveShow(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("archive show"), QStringLiteral("ID"),
                          TarvikCtl::tr("Describe an archived download, then write what was "
                                        "shown of it (the table's CSV, the page, the report)."));
    if (const auto end = command.parse(runner, arguments))
        return *end;
    // Exactly one ID is accepted, and parseIds has put it into ids, so ids.first() below has an
    // element to return.
    if (const auto end = command.expectArguments(runner, 1, 1))
        return *end;
    QList<qint64> ids;
    if (const auto end = parseIds(runner, command.options().positionalArguments(), ids))
        return *end;
    Archive archive;
    ArchiveEntry entry;
    const Outcome loaded = archive.load(ids.first(), entry);
    if (!loaded.succeeded())
        return archiveFailure(runner, loaded);
    // An entry with a tester serial shows serial, firmware and port. An entry whose serial is 0
    // names the file it was imported from instead.
    printOut(TarvikCtl::tr("Entry: %1\nKind: %2\nTime: %3 UTC\nCircuit: %4\nCustomer: %5\n"
                           "Site A: %6\nSite B: %7\nOperator: %8\nTester: %9\n")
                 .arg(entry.id)
                 .arg(EntryKinds::key(entry.kind), timeText(entry.time), entry.job.circuitId,
                      entry.job.customer, entry.job.siteA, entry.job.siteB, entry.job.operatorName,
                      entry.testerSerial ? TarvikCtl::tr("s/n %1, firmware %2, port %3")
                                               .arg(entry.testerSerial)
                                               .arg(entry.firmware, entry.port)
                                         : TarvikCtl::tr("imported from %1").arg(entry.origin))
             + TarvikCtl::tr("Reply: %1 bytes\n\n").arg(entry.reply.size()));
    // The shown bytes go out raw through fwrite rather than printOut, so the CSV, page or report
    // keeps its own encoding untouched.
    std::fwrite(entry.shown.constData(), 1, size_t(entry.shown.size()), stdout);
    std::fflush(stdout);
    return CtlExit::Success;
}

// Loads each entry in turn and writes its shown bytes. The first entry that fails to load or write
// ends the command with that status, and files already written stay.
int archiveExport(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("archive export"),
                          QStringLiteral("ID... [-o FILE | -d FOLDER]"),
                          TarvikCtl::tr("Write what archived downloads showed, as the window's "
                                        "saves write it: one entry to a file (or standard "
                                        "output), several into a folder."));
    command.options().addOption({{QStringLiteral("o"), QStringLiteral("output")},
                                 TarvikCtl::tr("Write the one entry to <file>."),
                                 QStringLiteral("file")});
    command.options().addOption({{QStringLiteral("d"), QStringLiteral("folder")},
                                 TarvikCtl::tr("Write each entry into <folder>, named by its "
                                               "number, kind, circuit and time."),
                                 QStringLiteral("folder")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    // At least one ID is needed; 100000 only caps how many may be given.
    if (const auto end = command.expectArguments(runner, 1, 100000))
        return *end;
    QList<qint64> ids;
    if (const auto end = parseIds(runner, command.options().positionalArguments(), ids))
        return *end;
    const QString folder = command.options().value(QStringLiteral("folder"));
    // Several entries without a folder are refused before any is loaded. With --folder set, -o is
    // not read. With neither option, an empty path is passed to writeOutput.
    if (folder.isEmpty() && ids.size() > 1)
        return runner.usageError(TarvikCtl::tr("archive export: several entries need --folder."));
    Archive archive;
    for (const qint64 id : ids) {
        ArchiveEntry entry;
        const Outcome loaded = archive.load(id, entry);
        if (!loaded.succeeded())
            return archiveFailure(runner, loaded);
        // In a folder each entry gets its exportName, so entries of the same kind and circuit stay
        // apart by their numbers.
        const QString path = folder.isEmpty() ? command.options().value(QStringLiteral("output"))
                                              : QDir(folder).filePath(exportName(entry));
        if (const int status = runner.writeOutput(path, entry.shown); status != CtlExit::Success)
            return status;
    }
    return CtlExit::Success;
}

// Imports each CSV file on its own. A file that fails to read or store is reported and the rest go
// on, and the final status is FileError if any file failed.
int archiveImport(CtlRunner &runner, const QStringList &arguments)
{
    // The names --kind takes.
    QStringList keys;
    // These names appear in the --kind help and in the error message for a bad --kind.
    for (const MeasurementKind &kind : MeasurementKinds::all())
        keys << QLatin1String(kind.name);
    CommandParser command(QStringLiteral("archive import"), QStringLiteral("FILE..."),
                          //: %1: the tables' names, joined with "or"
                          TarvikCtl::tr("Add CSV files of %1 tables, as the program writes "
                                        "them, to the archive under the current job.")
                              .arg(MeasurementKinds::tableNames()));
    command.options().addOption(
        {QStringLiteral("kind"),
         TarvikCtl::tr("Take every file as <kind> (%1) instead of knowing it by its heading.")
             .arg(keys.join(QStringLiteral(", "))),
         QStringLiteral("kind")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 1, 100000))
        return *end;
    std::optional<EntryKind> kind;
    if (command.options().isSet(QStringLiteral("kind"))) {
        kind = EntryKinds::fromKey(command.options().value(QStringLiteral("kind")));
        // A key that is unknown, or that names a kind other than a table, is refused before any
        // file is read.
        if (!kind || !EntryKinds::isTable(*kind))
            return runner.usageError(
                TarvikCtl::tr("archive import: --kind is %1.").arg(MeasurementKinds::either(keys)));
    }
    Archive archive;
    int status = CtlExit::Success;
    for (const QString &path : command.options().positionalArguments()) {
        ArchiveEntry entry;
        // Without --kind the kind is left to CsvImport, which the option's help says knows it by
        // the file's heading. With --kind set, every file is read as that kind.
        Outcome outcome = CsvImport::readFile(path, kind, entry);
        if (outcome.succeeded()) {
            // The job is set after reading, so every imported entry carries the current job from
            // the global options, whatever the file held.
            entry.job = runner.options().job;
            // With a team archive set, the entry is stored through storeToShare; otherwise it is
            // stored in the local archive only.
            outcome = runner.options().team ? archive.storeToShare(entry) : archive.store(entry);
        }
        if (!outcome.succeeded()) {
            runner.error(outcome.text);
            status = CtlExit::FileError; // the other files are still imported
            continue;
        }
        // Each stored file prints its new entry number, kind key and path, tab-separated, so a
        // script can match files to entries.
        printOut(
            QStringLiteral("%1\t%2\t%3\n").arg(entry.id).arg(EntryKinds::key(entry.kind), path));
    }
    // Sharing runs once after the whole batch, not per file, and the archive is closed before it
    // starts.
    if (runner.options().team) {
        archive.close();
        runner.shareAfterStore();
    }
    return status;
}

// Refuses to run without a team archive. Otherwise it delivers the waiting downloads and reports
// the counts.
int archiveSync(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(QStringLiteral("archive sync"), QString(),
                          TarvikCtl::tr("Deliver the downloads waiting in your archive to the "
                                        "team archive set in the window's settings. The "
                                        "password comes from PGPASSWORD, ~/.pgpass or the file "
                                        "PGPASSFILE names."));
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    if (!runner.options().team) {
        return runner.usageError(TarvikCtl::tr("archive sync: no team archive is set (Settings, "
                                               "Team archive)."));
    }
    int delivered = 0;
    int waiting = 0;
    const Outcome shared = runner.shareWaiting(delivered, waiting);
    // The counts print even when sharing failed, so a script still sees how many went out before
    // the failure status.
    printOut(TarvikCtl::tr("Delivered: %1\nWaiting: %2\n").arg(delivered).arg(waiting));
    if (!shared.succeeded())
        return archiveFailure(runner, shared);
    return CtlExit::Success;
}

} // namespace

// Dispatches on the first argument and hands the remaining arguments, without it, to the chosen
// action. The match is case-sensitive, so "List" is an unknown action.
int archive(CtlRunner &runner, const QStringList &arguments)
{
    const QString sub = arguments.value(0);
    if (sub == QLatin1String("list"))
        return archiveList(runner, arguments.mid(1));
    if (sub == QLatin1String("show"))
        return archiveShow(runner, arguments.mid(1));
    if (sub == QLatin1String("export"))
        return archiveExport(runner, arguments.mid(1));
    if (sub == QLatin1String("import"))
        return archiveImport(runner, arguments.mid(1));
    if (sub == QLatin1String("sync"))
        return archiveSync(runner, arguments.mid(1));
    if (sub == QLatin1String("--help") || sub == QLatin1String("-h")) {
        printOut(TarvikCtl::tr(
            "Usage: tarvikctl [global options] archive list [filters]\n"
            "       tarvikctl [global options] archive show ID\n"
            "       tarvikctl [global options] archive export ID... [-o FILE | -d FOLDER]\n"
            "       tarvikctl [global options] archive import FILE...\n"
            "       tarvikctl [global options] archive sync\n\n"
            "The archive of every download. \"tarvikctl archive list --help\" "
            "and the others tell more.\n"));
        return CtlExit::Success;
    }
    // A missing action and an unknown one get different messages, both with the usage-error
    // status.
    return runner.usageError(sub.isEmpty()
                                 ? TarvikCtl::tr("archive: say list, show, export, import or sync.")
                                 : TarvikCtl::tr("archive: unknown action \"%1\"; say list, show, "
                                                 "export, import or sync.")
                                       .arg(sub));
}

} // namespace CtlCommands
