/*
 * Builds the archive entry for each kind of download and makes a stored entry's table again. Each
 * builder sets kind, reply and shown (and inputs for an SLA check); stamp then adds who took the
 * download and the time before the entry is stored. table decodes the stored reply with the same
 * eventTable and characteristicTable the download used. Only an entry without a reply falls back
 * to parsing its saved CSV.
 */
#include "archive/ArchiveDownloads.h"

#include "archive/CsvImport.h"
#include "archive/EntryResults.h"
#include "config/ConfigRecord.h"
#include "link/DeviceProtocol.h"
#include "meas/MeasurementKinds.h"
#include "meas/ResultsText.h"
#include "meas/TableText.h"
#include "sla/StructureFile.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>

namespace ArchiveDownloads {

// Job, serial, firmware and port are overwritten on every call; the time is set only when not
// already valid, so an entry that already has a time keeps it.
void stamp(ArchiveEntry &entry, const Source &source)
{
    entry.job = source.job;
    entry.testerSerial = source.testerSerial;
    // A firmwareVersion of 0 means not known and leaves firmware empty.
    entry.firmware = source.firmwareVersion ? versionText(source.firmwareVersion).mid(2)
                                            : QString(); // without "v."
    entry.port = source.port;
    if (!entry.time.isValid())
        entry.time = QDateTime::currentDateTimeUtc();
}

ArchiveEntry results(const QByteArray &reply)
{
    ArchiveEntry entry;
    entry.kind = EntryKind::Results;
    entry.reply = reply;
    // ResultsText::payload takes the page's part of the raw reply; its page text is stored as
    // UTF-8.
    entry.shown = ResultsText::pageText(ResultsText::payload(reply)).toUtf8();
    return entry;
}

Table eventTable(const EventStatistics::Download &download)
{
    Table t;
    t.headers = EventStatistics::headers();
    // Each recorded minute becomes one row, and k is its position counted from 0. rowLine gets the
    // download's start time with it to place that minute.
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(download.eventBlock);
    t.lines.reserve(minutes.size());
    for (int k = 0; k < minutes.size(); ++k)
        t.lines << EventStatistics::rowLine(download.startTime, k, minutes[k]);
    return t;
}

Table characteristicTable(EntryKind kind, const QString &replyText)
{
    const MeasurementKind *measured = EntryResults::measurement(kind);
    // Kinds without a characteristic measurement give an empty Table, so characteristic() then
    // stores the CSV of empty header and row lists.
    if (!measured || !measured->isCharacteristic())
        return {};
    MeasData data;
    data.text = replyText;
    return {measured->headers(), measured->rows(data)};
}

ArchiveEntry eventStatistics(const QByteArray &reply)
{
    ArchiveEntry entry;
    entry.kind = EntryKind::EventStatistics;
    entry.reply = reply;
    EventStatistics::Download download;
    // A reply that does not decode is still archived whole; only shown stays empty.
    if (EventStatistics::decodeReply(reply, download)) {
        const Table t = eventTable(download);
        entry.shown = TableText::csv(t.headers, t.lines);
    }
    return entry;
}

ArchiveEntry characteristic(EntryKind kind, const QString &replyText)
{
    ArchiveEntry entry;
    entry.kind = kind;
    // The download took the reply's bytes one to one as characters.
    entry.reply = replyText.toLatin1();
    const Table t = characteristicTable(kind, replyText);
    entry.shown = TableText::csv(t.headers, t.lines);
    return entry;
}

ArchiveEntry configuration(EntryKind kind, const QByteArray &record, const QByteArray &reply)
{
    ArchiveEntry entry;
    entry.kind = kind;
    entry.reply = reply;
    entry.shown = ConfigRecord::toHex(record);
    return entry;
}

QByteArray configRecord(const ArchiveEntry &entry)
{
    if (entry.kind != EntryKind::ConfigLoaded && entry.kind != EntryKind::ConfigSent)
        return {};
    // Entries stored before the reply was kept hold the record itself; a reply or the bytes
    // sent are never that short (the echo or the command comes before 150 characters).
    if (entry.reply.size() == ConfigRecord::Size)
        return entry.reply;
    const QByteArray hex = entry.shown;
    // Only text of exactly HexLength hexadecimal digits counts as a record. Anything else, such as
    // a shorter or damaged text, gives an empty record rather than a partial one.
    const bool isHex = hex.size() == ConfigRecord::HexLength
                       && std::all_of(hex.cbegin(), hex.cend(), [](char c) {
                              return std::isxdigit(static_cast<unsigned char>(c));
                          });
    return isHex ? QByteArray::fromHex(hex) : QByteArray();
}

ArchiveEntry slaCheck(const QByteArray &reply, const QByteArray &reportBytes,
                      const QByteArray &inputs)
{
    ArchiveEntry entry;
    entry.kind = EntryKind::SlaCheck;
    entry.reply = reply;
    entry.shown = reportBytes;
    entry.inputs = inputs;
    return entry;
}

QByteArray slaInputs(const Sla::Selections &selections, const SlaReportData &data,
                     const Sla::Figures &figures)
{
    QJsonObject inputs;
    inputs[QStringLiteral("norm")] = selections.norm;
    inputs[QStringLiteral("normText")] = data.normText;
    inputs[QStringLiteral("checkType")] = selections.checkType;
    inputs[QStringLiteral("checkTypeText")] = data.checkTypeText;
    inputs[QStringLiteral("measTime")] = selections.measTime;
    inputs[QStringLiteral("measTimeText")] = data.measTimeText;
    // The network structure is kept as the text of its structure file, so the check's parts can be
    // read again from the inputs alone.
    inputs[QStringLiteral("structure")]
        = QString::fromUtf8(StructureFile::write(data.partHeaders, data.parts, data.networkTypes));
    inputs[QStringLiteral("es")] = figures.es;
    inputs[QStringLiteral("ses")] = figures.ses;
    inputs[QStringLiteral("bbe")] = figures.bbe;
    // The overall verdict in no language: a report made in another keeps its colour.
    if (data.verdict != SlaEvaluation::Verdict::None)
        inputs[QStringLiteral("verdict")] = SlaEvaluation::verdictName(data.verdict);
    return QJsonDocument(inputs).toJson(QJsonDocument::Indented);
}

ArchiveEntry slaCheck(const QByteArray &reply, const Sla::Selections &selections,
                      const SlaReportData &data, const Sla::Figures &figures)
{
    return slaCheck(reply, SlaReport::fileBytes(data), slaInputs(selections, data, figures));
}

ArchiveEntry measurement(const MeasurementKind &kind, const MeasData &data)
{
    // Every kind that is not characteristic is archived as event statistics from the raw reply.
    if (!kind.isCharacteristic())
        return eventStatistics(data.reply);
    // The table's name of a kind is the archive's key.
    const std::optional<EntryKind> stored = EntryKinds::fromKey(QLatin1String(kind.name));
    // Without assertions, a name with no archive key is stored as Jitter.
    Q_ASSERT(stored);
    return characteristic(stored.value_or(EntryKind::Jitter), data.text);
}

bool table(const ArchiveEntry &entry, Table &out)
{
    const MeasurementKind *measured = EntryResults::measurement(entry.kind);
    if (!measured)
        return false;
    // A non-empty reply means a download, whose table is made again from the reply. A
    // characteristic kind always gives true here, even when its table comes out empty.
    if (!entry.reply.isEmpty()) {
        if (!measured->isCharacteristic()) {
            EventStatistics::Download download;
            if (!EventStatistics::decodeReply(entry.reply, download))
                return false;
            out = eventTable(download);
        } else {
            out = characteristicTable(entry.kind, QString::fromLatin1(entry.reply));
        }
        return true;
    }
    // An imported file: its table as it was saved.
    const std::optional<CsvImport::Table> imported = CsvImport::parse(entry.shown, entry.kind);
    if (!imported)
        return false;
    out = {imported->headers, imported->lines};
    return true;
}

} // namespace ArchiveDownloads
