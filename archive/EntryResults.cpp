#include "archive/EntryResults.h"

#include "archive/ArchiveDownloads.h"
#include "meas/EventStatistics.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <limits>
#include <type_traits>

namespace EntryResults {

namespace {

// The counters of a row, CODE to LSS in the table's order. A value wider than its field (only a
// file edited by hand holds one) is held at the field's largest.
bool fillRecord(const QStringList &counters, EventRecord &record)
{
    std::array<quint64, EventRecord::CounterCount> values{};
    for (int i = 0; i < EventRecord::CounterCount; ++i) {
        bool ok = false;
        values[i] = counters[i].trimmed().toULongLong(&ok);
        if (!ok)
            return false;
    }
    const auto fit = [&values](int i, auto &field) {
        using Field = std::remove_reference_t<decltype(field)>;
        field = Field(std::min<quint64>(values[i], std::numeric_limits<Field>::max()));
    };
    fit(0, record.code);
    fit(1, record.bit);
    fit(2, record.crc);
    fit(3, record.fase);
    fit(4, record.mfse);
    fit(5, record.rebe);
    fit(6, record.los);
    fit(7, record.ais);
    fit(8, record.lof);
    fit(9, record.lom);
    fit(10, record.rdi);
    fit(11, record.rma);
    fit(12, record.lss);
    record.status = EventRecord::HoldsData;
    return true;
}

// "dd.MM.yy hh:mm" in UTC, as the table writes a minute. The tester counts seconds from 1970,
// so a two-digit year below 70 is one of this century.
std::optional<quint32> minuteTime(const QString &text)
{
    // Date and time apart: read as one they would pass through the local time zone, where a
    // minute in a daylight-saving gap does not exist.
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    QDate date = QDate::fromString(parts[0], QStringLiteral("dd.MM.yy"));
    const QTime time = QTime::fromString(parts[1], QStringLiteral("hh:mm"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (date.year() < 1970)
        date = date.addYears(100);
    const qint64 seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    if (seconds < 0 || seconds > std::numeric_limits<quint32>::max())
        return std::nullopt;
    return quint32(seconds);
}

bool repliedAs(const ArchiveEntry &entry, TesterMeasurements::Reply reply)
{
    const MeasurementKind *kind = measurement(entry.kind);
    return kind && kind->wire->reply == reply;
}

} // namespace

const MeasurementKind *measurement(EntryKind kind)
{
    return EntryKinds::isTable(kind) ? MeasurementKinds::byName(EntryKinds::key(kind)) : nullptr;
}

QStringList cells(const QString &line)
{
    QStringList fields = line.split(QLatin1Char(';'));
    if (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

std::optional<Events> events(const ArchiveEntry &entry)
{
    if (!repliedAs(entry, TesterMeasurements::Reply::EventBlock))
        return std::nullopt;
    Events out;
    if (!entry.reply.isEmpty()) {
        EventStatistics::Download download;
        if (!EventStatistics::decodeReply(entry.reply, download))
            return std::nullopt;
        out.startTime = download.startTime;
        out.minutes = EventStatistics::recordedMinutes(download.eventBlock);
        return out;
    }
    // An imported table: one row per minute from its first, as the table was written. A row
    // that is not a minute makes the table unreadable rather than a chart with a gap.
    ArchiveDownloads::Table table;
    if (!ArchiveDownloads::table(entry, table) || table.lines.isEmpty())
        return std::nullopt;
    out.minutes.reserve(table.lines.size());
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        const QStringList fields = cells(table.lines[i]);
        if (fields.size() != 1 + EventRecord::CounterCount)
            return std::nullopt;
        const std::optional<quint32> time = minuteTime(fields.first());
        if (!time)
            return std::nullopt;
        if (i == 0)
            out.startTime = *time;
        EventRecord record;
        if (!fillRecord(fields.mid(1), record))
            return std::nullopt;
        out.minutes.append(record);
    }
    return out;
}

QList<Characteristic::Pair> pairs(const ArchiveEntry &entry)
{
    if (!repliedAs(entry, TesterMeasurements::Reply::Pairs))
        return {};
    if (!entry.reply.isEmpty())
        return Characteristic::pairs(Characteristic::tokens(QString::fromLatin1(entry.reply)));
    // An imported table: the frequency and the value as they were shown; the mask columns are
    // worked out again from the frequency, as for a download.
    ArchiveDownloads::Table table;
    if (!ArchiveDownloads::table(entry, table))
        return {};
    QList<Characteristic::Pair> result;
    for (const QString &line : std::as_const(table.lines)) {
        // One pair per row, so a row picked in the table finds its point.
        const QStringList fields = cells(line);
        Characteristic::Pair pair;
        pair.frequencyToken = fields.value(0);
        pair.frequency = Characteristic::numberOf(pair.frequencyToken);
        pair.valueToken = fields.value(1);
        pair.hasValue = !pair.valueToken.isEmpty();
        pair.value = Characteristic::numberOf(pair.valueToken, &pair.valueIsNumber);
        result.append(pair);
    }
    return result;
}

QList<Characteristic::JitterValue> values(const ArchiveEntry &entry)
{
    if (!repliedAs(entry, TesterMeasurements::Reply::Values))
        return {};
    if (!entry.reply.isEmpty())
        return Characteristic::jitterValues(
            Characteristic::tokens(QString::fromLatin1(entry.reply)));
    ArchiveDownloads::Table table;
    if (!ArchiveDownloads::table(entry, table))
        return {};
    QList<Characteristic::JitterValue> result;
    for (const QString &line : std::as_const(table.lines)) {
        const QStringList fields = cells(line);
        Characteristic::JitterValue value;
        value.n = fields.value(0).trimmed().toInt();
        value.token = fields.value(1);
        value.value = Characteristic::numberOf(value.token, &value.isNumber);
        result.append(value);
    }
    return result;
}

} // namespace EntryResults
