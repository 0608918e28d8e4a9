/*
 * Assembles a CommissioningReport from archive entries. It keeps the newest entry of each kind,
 * then fills the report's sections from it: results page, per-minute event statistics, MTJ and JTF
 * pairs, the SLA check table with its verdict, and a configuration summary decoded from the stored
 * record. forJob and forEntries load the entries from an Archive and return an Outcome, which is a
 * warning when nothing is chosen or nothing matches; fromEntries does the assembly without the
 * archive. readSlaTable parses the semicolon-separated SLA report text, and totals condenses a
 * list of minute records.
 */
#include "report/CommissioningReport.h"

#include "archive/ArchiveDownloads.h"
#include "archive/EntryResults.h"
#include "common/WholeFile.h"
#include "config/ConfigRecord.h"
#include "config/ParamStore.h"
#include "config/TimeSlotValue.h"
#include "sla/SlaEvaluation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace {

void addConfiguration(CommissioningReport &report, const ArchiveEntry &entry)
{
    // A record of any other size is skipped, leaving the configuration section empty.
    const QByteArray record = ArchiveDownloads::configRecord(entry);
    if (record.size() != ConfigRecord::Size)
        return;
    ParamStore store;
    ConfigRecord::decode(record, store);
    // Rows are appended in call order, which is the order the section shows them.
    auto row = [&](const QString &label, const QString &value) {
        report.configuration.append({label, value});
    };
    // An empty slot list reads as the translated "none".
    auto slotText = [](const QString &value) {
        const QString list = TimeSlotValue::slotList(value);
        return list.isEmpty() ? ReportAssembly::tr("none") : list;
    };
    row(ReportAssembly::tr("Line interface"), store.value(QStringLiteral("lineInterface_Mode")));
    row(ReportAssembly::tr("Line code"), store.value(QStringLiteral("lineInterface_LineCode")));
    row(ReportAssembly::tr("Framing"),
        ReportAssembly::tr("%1, CRC-4 %2")
            .arg(store.value(QStringLiteral("lineInterface_StructCycle")),
                 store.value(QStringLiteral("lineInterface_CRC4"))));
    QString pattern = store.value(QStringLiteral("testPattern_Type"));
    // For a user pattern the user-defined value follows the type, separated by a space.
    if (pattern == QLatin1String("user"))
        pattern += QLatin1Char(' ') + store.value(QStringLiteral("testPattern_User"));
    row(ReportAssembly::tr("Test pattern"), pattern);
    row(ReportAssembly::tr("Time slots received"),
        slotText(store.value(QStringLiteral("lineInterface_TestSpeed_Receive"))));
    row(ReportAssembly::tr("Time slots sent"),
        slotText(store.value(QStringLiteral("lineInterface_TestSpeed_Transmit"))));
    row(ReportAssembly::tr("Measurement time"),
        store.value(QStringLiteral("c_basicSettings_MeasTime")));
}

void addSla(CommissioningReport &report, const ArchiveEntry &entry)
{
    // Fills the report's headers, rows and units from the decoded text that was shown for the
    // entry.
    ReportAssembly::readSlaTable(WholeFile::localDecoded(entry.shown), report.slaHeaders,
                                 report.slaRows, &report.slaUnits);
    // Malformed or empty inputs give an empty object, so each text below comes out empty.
    const QJsonObject inputs = QJsonDocument::fromJson(entry.inputs).object();
    report.slaNorm = inputs.value(QStringLiteral("normText")).toString();
    report.slaCheckType = inputs.value(QStringLiteral("checkTypeText")).toString();
    report.slaMeasTime = inputs.value(QStringLiteral("measTimeText")).toString();
    report.hasSla = !report.slaRows.isEmpty();
    // The check's own verdict, stored with the entry, whatever language the table is in: the
    // words of its last row ("Total:").
    report.slaVerdictCode
        = SlaEvaluation::verdictNamed(inputs.value(QStringLiteral("verdict")).toString());
    if (report.slaVerdictCode != SlaEvaluation::Verdict::None) {
        // The verdict words are the last cell of the last row; read rows never come back empty
        // from readSlaTable.
        report.slaVerdict = report.slaRows.isEmpty()
                                ? QString()
                                : report.slaRows.last().value(report.slaRows.last().size() - 1);
        // No table text: the stored verdict's own words stand in.
        if (report.slaVerdict.isEmpty())
            report.slaVerdict = SlaEvaluation::overallWords(report.slaVerdictCode);
        return;
    }
    // An entry stored without it: the worst verdict word of the table stands for the check.
    for (const QStringList &row : std::as_const(report.slaRows)) {
        for (const QString &cell : row) {
            const SlaEvaluation::Verdict v = SlaEvaluation::verdictOf(cell);
            if (v != SlaEvaluation::Verdict::None && int(v) >= int(report.slaVerdictCode)) {
                report.slaVerdictCode = v;
                report.slaVerdict = cell;
            }
        }
    }
}

} // namespace

std::array<quint64, EventRecord::CounterCount>
ReportAssembly::totals(const QList<EventRecord> &minutes)
{
    // Zero-initialised, so an empty list gives all-zero totals.
    std::array<quint64, EventRecord::CounterCount> sums{};
    for (const EventRecord &minute : minutes) {
        const auto counters = minute.counters();
        for (int i = 0; i < EventRecord::CounterCount; ++i) {
            // Error counters are summed; the others count the minutes in which they were non-zero.
            // Over three minutes with 0, 3 and 5, an error counter totals 8 and any other counter
            // totals 2.
            if (i < EventRecord::ErrorCounterCount)
                sums[i] += counters[i];
            else if (counters[i] > 0)
                ++sums[i];
        }
    }
    return sums;
}

void ReportAssembly::readSlaTable(const QString &reportText, QStringList &headers,
                                  QList<QStringList> &rows, QString *units)
{
    headers.clear();
    rows.clear();
    if (units)
        units->clear();
    // The results are the report's last block: its heading, the column headings, then the rows;
    // every line starts with ";" and ends with one.
    QString text = reportText;
    // Normalised first so CRLF text splits on blank lines like LF text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The last blank line marks where the final block starts; without one the whole text is taken.
    const qsizetype blockStart = text.lastIndexOf(QStringLiteral("\n\n"));
    const QStringList lines = text.mid(blockStart < 0 ? 0 : blockStart + 2).split(u'\n');
    bool first = true;
    // Starts at 1 to skip the block's heading line.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QStringList fields = lines.at(i).split(u';');
        // Drops one empty field at each end, so ";a;b;" gives a and b.
        if (!fields.isEmpty() && fields.first().isEmpty())
            fields.removeFirst();
        if (!fields.isEmpty() && fields.last().isEmpty())
            fields.removeLast();
        if (fields.isEmpty())
            continue;
        if (first) {
            // An empty first heading sits over the row-label column.
            headers = QStringList{QString()} + fields;
            first = false;
        } else if (fields.size() == 1 && !rows.isEmpty()) {
            // Every result row has its label and values; a lone field is the units sentence.
            if (units)
                *units = fields.first();
        } else {
            // A lone field before any row is kept as a row.
            rows.append(fields);
        }
    }
}

CommissioningReport ReportAssembly::fromEntries(const QList<ArchiveEntry> &entries)
{
    // The newest entry of each kind; a loaded and a sent configuration count as one kind.
    QMap<int, const ArchiveEntry *> newest;
    for (const ArchiveEntry &entry : entries) {
        const int kind
            = entry.kind == EntryKind::ConfigSent ? int(EntryKind::ConfigLoaded) : int(entry.kind);
        // operator[] inserts a null pointer for a new kind, which the test below then replaces.
        const ArchiveEntry *&slot = newest[kind];
        // Equal times are broken by the higher id.
        if (!slot || entry.time > slot->time || (entry.time == slot->time && entry.id > slot->id))
            slot = &entry;
    }

    CommissioningReport report;
    // Stamped in UTC.
    report.made = QDateTime::currentDateTimeUtc();
    const ArchiveEntry *latest = nullptr;
    // QMap iterates in ascending kind order, so entryIds follow that order, not the order of the
    // input.
    for (const ArchiveEntry *entry : std::as_const(newest)) {
        report.entryIds << entry->id;
        // Only a strictly later time replaces latest, so on a tie the earlier kind in map order
        // keeps it.
        if (!latest || entry->time > latest->time)
            latest = entry;
        // The tester is the one that took the measurements, not an import's unknown one.
        if (entry->testerSerial && (!report.testerSerial || entry->kind != EntryKind::ConfigSent)) {
            // Reached when no serial is set yet or the entry is not a sent configuration; the
            // firmware changes only when the entry has one.
            report.testerSerial = entry->testerSerial;
            if (!entry->firmware.isEmpty())
                report.firmware = entry->firmware;
        }
        switch (entry->kind) {
        case EntryKind::Results:
            report.resultsPage = QString::fromUtf8(entry->shown);
            // A page of only whitespace counts as no results.
            report.hasResults = !report.resultsPage.trimmed().isEmpty();
            break;
        case EntryKind::EventStatistics:
            // Downloaded or imported, drawn from the same minutes.
            if (const std::optional<EntryResults::Events> events = EntryResults::events(*entry)) {
                report.eventStart = events->startTime;
                report.minutes = events->minutes;
                report.hasEvents = true;
                // startTime is read as seconds since the epoch, in UTC.
                report.periodStart = QDateTime::fromSecsSinceEpoch(events->startTime, Qt::UTC);
                // One record per minute, so the period's length is the record count.
                report.periodMinutes = int(report.minutes.size());
            }
            break;
        case EntryKind::Mtj:
        case EntryKind::Jtf: {
            // No pairs leaves the matching section marked absent.
            const QList<Characteristic::Pair> pairs = EntryResults::pairs(*entry);
            (entry->kind == EntryKind::Mtj ? report.mtj : report.jtf) = pairs;
            (entry->kind == EntryKind::Mtj ? report.hasMtj : report.hasJtf) = !pairs.isEmpty();
            break;
        }
        case EntryKind::SlaCheck:
            addSla(report, *entry);
            break;
        case EntryKind::ConfigLoaded:
        case EntryKind::ConfigSent:
            addConfiguration(report, *entry);
            break;
        default:
            break; // a result table the report has no section for (the jitter values)
        }
    }
    // The job comes from the newest entry overall; with no entries the report keeps a default job.
    if (latest)
        report.job = latest->job;
    return report;
}

Outcome ReportAssembly::forEntries(Archive &archive, const QList<qint64> &ids,
                                   CommissioningReport &out)
{
    QList<ArchiveEntry> entries;
    // The first failed load is returned at once, and out is left unchanged.
    for (qint64 id : ids) {
        ArchiveEntry entry;
        const Outcome loaded = archive.load(id, entry);
        if (!loaded.succeeded())
            return loaded;
        entries << entry;
    }
    // An empty id list fails with a warning, not an error.
    if (entries.isEmpty()) {
        return Outcome::failed(tr("Report"), tr("Choose the archive entries to report on."),
                               Outcome::Severity::Warning);
    }
    // out is assigned only once every entry has loaded.
    out = fromEntries(entries);
    return Outcome::done();
}

Outcome ReportAssembly::forJob(Archive &archive, const QString &circuitId, CommissioningReport &out)
{
    ArchiveFilter filter;
    filter.circuit = circuitId.trimmed();
    QList<ArchiveSummary> rows;
    const Outcome listed = archive.list(filter, rows);
    if (!listed.succeeded())
        return listed;
    // The filter matches parts of the circuit ID; the report takes that job alone.
    QList<qint64> ids;
    for (const ArchiveSummary &row : std::as_const(rows)) {
        // The exact circuit ID, ignoring case and surrounding spaces: a filter of "AB-1" keeps a
        // row of "ab-1 " but drops one of "AB-12".
        if (row.job.circuitId.trimmed().compare(filter.circuit, Qt::CaseInsensitive) == 0)
            ids << row.id;
    }
    if (ids.isEmpty()) {
        return Outcome::failed(tr("Report"),
                               tr("The archive holds nothing of the job \"%1\".").arg(circuitId),
                               Outcome::Severity::Warning);
    }
    // Each matched entry is loaded in full again by id.
    return forEntries(archive, ids, out);
}
