// "tarvikctl report": the commissioning report of a job, or of chosen archive entries, as a PDF
// made from the archive alone (no tester needed).
#include "archive/Archive.h"
#include "ctl/CommandParser.h"
#include "ctl/Commands.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"
#include "ctl/TarvikCtl.h"
#include "report/CommissioningReport.h"
#include "report/ReportPdf.h"

namespace CtlCommands {

// Parses the report options, then gathers a CommissioningReport from the archive, either by entry
// numbers or by job, and writes it as a PDF. It returns a usage error for bad options, FileError
// when gathering or writing fails, and Success otherwise.
int report(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("report"), QStringLiteral("[--job ID | --entry N...] -o FILE.pdf"),
        TarvikCtl::tr("Make the commissioning report from the archive: the job, the tester, the "
                      "configuration, the results, the charts, the SLA check and a block to sign. "
                      "Without --job or --entry it reports on the current job."));
    QCommandLineParser &options = command.options();
    options.addOption({QStringLiteral("job"),
                       TarvikCtl::tr("The circuit ID of the job to report on."),
                       QStringLiteral("id")});
    options.addOption({QStringLiteral("entry"),
                       TarvikCtl::tr("An archive entry to report on (repeat for more)."),
                       QStringLiteral("n")});
    // -o and --output are one option, so value("output") below reads either spelling.
    options.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                       TarvikCtl::tr("Write the PDF to <file>."),
                       QStringLiteral("file")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;

    const QString path = options.value(QStringLiteral("output"));
    // Checked before the sources are looked at, so a missing -o is the first error reported.
    if (path.isEmpty())
        return runner.usageError(TarvikCtl::tr("report: give the PDF file with -o FILE."));
    const bool byEntries = options.isSet(QStringLiteral("entry"));
    if (byEntries && options.isSet(QStringLiteral("job")))
        return runner.usageError(TarvikCtl::tr("report: give either --job or --entry."));

    Archive archive;
    CommissioningReport report;
    Outcome gathered;
    if (byEntries) {
        QList<qint64> ids;
        // values() returns every --entry given, in order: "--entry 3 --entry 7" gives ids 3 and 7.
        for (const QString &text : options.values(QStringLiteral("entry"))) {
            bool ok = false;
            const qint64 id = text.toLongLong(&ok);
            // One bad value, such as "x" or "0", rejects the whole command before the archive is
            // read.
            if (!ok || id <= 0) {
                return runner.usageError(
                    TarvikCtl::tr("report: \"%1\" is no entry number.").arg(text));
            }
            ids << id;
        }
        gathered = ReportAssembly::forEntries(archive, ids, report);
    } else {
        // An explicit --job wins; otherwise the current job from the runner's options is used.
        const QString job = options.isSet(QStringLiteral("job"))
                                ? options.value(QStringLiteral("job"))
                                : runner.options().job.circuitId;
        // A --job of only spaces also ends here.
        if (job.trimmed().isEmpty()) {
            return runner.usageError(
                TarvikCtl::tr("report: no current job; give --job ID or --entry N."));
        }
        gathered = ReportAssembly::forJob(archive, job, report);
    }
    if (!gathered.succeeded()) {
        runner.error(gathered.text);
        // A gathering failure is printed and gets the FileError exit status, not a usage error.
        return CtlExit::FileError;
    }
    QString reason;
    // On failure, writeFile() puts the system's reason into reason, which is passed on to
    // fileError().
    if (!ReportPdf::writeFile(path, report, &reason))
        return runner.fileError(QStringLiteral("Can't open file"), path, reason);
    runner.note(TarvikCtl::tr("Report written to %1.").arg(path));
    return CtlExit::Success;
}

} // namespace CtlCommands
