// The SLA check of the window's SLA page: the network structure from its file, the G.821
// figures from the tester, the verdicts, and the report and PDF when asked for.
#include "ctl/Commands.h"
#include "ctl/TarvikCtl.h"

#include "ctl/CommandParser.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"

#include "archive/ArchiveDownloads.h"
#include "common/FileProblem.h"
#include "link/JobContext.h"
#include "sla/SlaCheck.h"
#include "sla/SlaPdfReport.h"
#include "sla/SlaReport.h"
#include "sla/SlaTexts.h"
#include "sla/StructureFile.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace CtlCommands {

namespace {

// A choice by its shown text, in English or in the user's language: the whole text or a start
// that fits only one choice, in any case. -1 when none or several fit.
int choiceIndex(const QString &given, const QStringList &shown, const QStringList &english)
{
    // An exact match, in either case, comes first, checked in the shown texts and then the English
    // ones. So a whole name wins even when it is also the start of another choice's name.
    for (const QStringList &names : {shown, english}) {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].compare(given, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    // A start that fits the shown and the English text of the same choice counts once, because
    // found is only compared against a different index. An empty given fits nothing here and
    // yields -1.
    int found = -1;
    for (const QStringList &names : {shown, english}) {
        for (int i = 0; i < names.size(); ++i) {
            if (!given.isEmpty() && names[i].startsWith(given, Qt::CaseInsensitive)) {
                if (found >= 0 && found != i)
                    return -1;
                found = i;
            }
        }
    }
    return found;
}

// Turns count Latin-1 texts into a list whose indexes line up with the C array.
QStringList english(const char *const *texts, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(texts[i]);
    return list;
}

// The result table as aligned lines: the headings, then one line per row.
QString verdictLines(const SlaReport::ResultTable &table)
{
    // The heading line gets an empty first cell so the headers sit above the cells and not above
    // the row labels.
    QList<QStringList> lines;
    lines << (QStringList{QString()} + table.headers);
    for (const SlaReportData::ResultRow &row : table.rows)
        lines << (QStringList{row.label} + row.cells);
    // Each column is as wide as its widest cell over all lines. Lines of different lengths only
    // widen the columns they have.
    QList<qsizetype> widths;
    for (const QStringList &line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (widths.size() <= i)
                widths << 0;
            widths[i] = qMax(widths[i], line[i].size());
        }
    }
    QString text;
    for (const QStringList &line : lines) {
        QString out;
        for (qsizetype i = 0; i < line.size(); ++i)
            out += line[i].leftJustified(widths[i] + 2);
        while (out.endsWith(u' '))
            out.chop(1);
        text += out + u'\n';
    }
    return text;
}

} // namespace

// Resolves the three choices to indexes and reads the structure file. Runs the download job,
// prints the verdict table and hands the reply to the archive. Writes the asked-for files, then
// picks the exit status from the verdict.
int sla(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("sla"),
        QStringLiteral("--structure FILE --norm operational|permanent [--check-type NAME] "
                       "[--time NAME] [--report FILE] [--pdf FILE]"),
        TarvikCtl::tr(
            "Download the tester's G.821 figures and judge them against the network structure "
            "as the window's SLA page does. Exit status 4 when the test is not passed."));
    QCommandLineParser &options = command.options();
    options.addOption({QStringLiteral("structure"),
                       TarvikCtl::tr("The network structure file, as the SLA page saves it."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("norm"), TarvikCtl::tr("operational or permanent."),
                       QStringLiteral("norm")});
    options.addOption(
        {QStringLiteral("check-type"),
         TarvikCtl::tr("Operational norm: the check type (default: the first, \"%1\").")
             .arg(SlaTexts::checkTypes().value(0)),
         QStringLiteral("name")});
    options.addOption(
        {QStringLiteral("time"),
         TarvikCtl::tr("Operational norm: the measurement time, one of %1 (default: the "
                       "first).")
             .arg(SlaTexts::measTimes().join(QStringLiteral(", "))),
         QStringLiteral("name")});
    options.addOption({QStringLiteral("report"), TarvikCtl::tr("Write the report to <file>."),
                       QStringLiteral("file")});
    options.addOption({QStringLiteral("pdf"), TarvikCtl::tr("Write the PDF report to <file>."),
                       QStringLiteral("file")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;

    const QString structurePath = options.value(QStringLiteral("structure"));
    if (structurePath.isEmpty())
        return runner.usageError(
            TarvikCtl::tr("sla: give the network structure with --structure FILE."));
    // These English names are matched by index against SlaTexts::norms(), so both lists must keep
    // the same order.
    const char *const normNames[] = {"operational", "permanent"};
    int norm = choiceIndex(options.value(QStringLiteral("norm")), SlaTexts::norms(),
                           english(normNames, 2));
    if (norm < 0)
        return runner.usageError(
            TarvikCtl::tr("sla: give --norm operational or --norm permanent."));
    // These are matched exactly as written, by index against SlaTexts::checkTypes().
    const char *const checkTypeNames[] = {"Bringing into servise", "After repair", "Low quality"};
    // Index 0, the first check type, is used when --check-type is absent, as the option's help
    // says.
    int checkType = 0;
    if (options.isSet(QStringLiteral("check-type"))) {
        checkType = choiceIndex(options.value(QStringLiteral("check-type")), SlaTexts::checkTypes(),
                                english(checkTypeNames, 3));
        if (checkType < 0) {
            return runner.usageError(TarvikCtl::tr("sla: the check type is one of: %1.")
                                         .arg(SlaTexts::checkTypes().join(QStringLiteral(", "))));
        }
    }
    // Index-aligned with SlaTexts::measTimes(), so "2hrs" and the third shown text both give 2.
    const char *const timeNames[] = {"15min", "1hrs", "2hrs", "24hrs"};
    int measTime = 0;
    if (options.isSet(QStringLiteral("time"))) {
        measTime = choiceIndex(options.value(QStringLiteral("time")), SlaTexts::measTimes(),
                               english(timeNames, 4));
        if (measTime < 0) {
            return runner.usageError(TarvikCtl::tr("sla: the measurement time is one of: %1.")
                                         .arg(SlaTexts::measTimes().join(QStringLiteral(", "))));
        }
    }

    const QStringList networkTypes = SlaTexts::networkTypes();
    // At most Sla::MaxParts parts are read. The network type texts let the reader recognise each
    // part's type.
    const StructureFile::FileRead read
        = StructureFile::readFile(structurePath, networkTypes, Sla::MaxParts);
    if (!read.opened) {
        return runner.fileError(
            QStringLiteral("Can't open file"), structurePath,
            FileProblem::reason(structurePath, FileProblem::Access::Read, read.error));
    }
    // A file that opened but does not parse is reported with the fault description and ends with
    // the file-error status.
    if (read.parsed.incorrect) {
        runner.error(QCoreApplication::translate("SLAWidget", "File is incorrect") + u'\n'
                     + StructureFile::faultDescription(structurePath, read.parsed, Sla::MaxParts));
        return CtlExit::FileError;
    }
    const QList<StructureFile::Line> &parts = read.parsed.parts;
    // A structure with no parts cannot be judged, so it stops here before the tester is contacted.
    if (parts.isEmpty()) {
        return runner.fileError(QCoreApplication::translate("SLAWidget", "Parts number = 0"),
                                structurePath);
    }

    // The lambda holds its own references to the input, result and reply. They stay alive for as
    // long as any copy of the lambda does, and are read here after run returns.
    auto check = std::make_shared<std::pair<SlaCheck::Input, SlaCheck::Result>>();
    // The selections are the norm, check type, measurement time and number of parts, in that
    // order.
    check->first.selections = {norm, checkType, measTime, int(parts.size())};
    check->first.parts = parts;
    auto reply = std::make_shared<QByteArray>();
    const Outcome outcome = runner.run(
        [check, reply](JobContext &context) {
            return SlaCheck::job(context, check->first, check->second, reply.get());
        },
        TarvikCtl::tr("Loading the G.821 figures"));
    const SlaCheck::Input &input = check->first;
    const SlaCheck::Result &result = check->second;
    // A failedRow of 0 or more means the evaluation blamed a row of the structure, so the job's
    // text is reported against the structure file. A negative value means a tester or line
    // failure.
    if (!outcome.succeeded()) {
        if (result.evaluation.failedRow < 0)
            return runner.failure(outcome);
        return runner.fileError(outcome.text, structurePath);
    }
    const SlaEvaluation::Outcome &evaluated = result.evaluation;
    // The table and the units line go to standard output and are flushed before the archive,
    // report and PDF are written.
    const QByteArray lines = (verdictLines(result.table) + evaluated.units + u'\n').toLocal8Bit();
    std::fwrite(lines.constData(), 1, size_t(lines.size()), stdout);
    std::fflush(stdout);

    // The report data carries the tester's serial number and the time of this run.
    const SlaReportData data = SlaCheck::reportData(
        input, networkTypes, result.table, evaluated.units, evaluated.verdict,
        runner.serialNumber(), QDateTime::currentDateTime());
    runner.archiveDownload(
        ArchiveDownloads::slaCheck(*reply, input.selections, data, input.figures));
    // The report is written before the PDF, and a failed report write returns before the PDF is
    // tried.
    if (options.isSet(QStringLiteral("report"))) {
        const int status = runner.writeOutput(options.value(QStringLiteral("report")),
                                              SlaReport::fileBytes(data));
        if (status != CtlExit::Success)
            return status;
    }
    if (options.isSet(QStringLiteral("pdf"))) {
        const QString pdf = options.value(QStringLiteral("pdf"));
        QString reason;
        if (!SlaPdfReport::writeFile(pdf, data, &reason)) {
            return runner.fileError(QStringLiteral("Can't open file"), pdf,
                                    FileProblem::reason(pdf, FileProblem::Access::Write, reason));
        }
    }

    // Only a NotPassed verdict gives the SLA status, which the help lists as 4. Every other
    // verdict exits with success once the files are written.
    return evaluated.verdict == SlaEvaluation::Verdict::NotPassed ? CtlExit::SlaNotPassed
                                                                  : CtlExit::Success;
}

} // namespace CtlCommands
