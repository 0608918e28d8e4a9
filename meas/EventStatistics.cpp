/*
 * Decodes the "atm2" reply, which holds a hex start time followed by the hex digits of 1440 packed
 * records. decodeReply fills a Download, recordedMinutes cuts its block into EventRecords up to
 * the first record without data, and minuteText and rowLine turn each minute into a table line
 * whose time is the start plus 60 s per minute.
 */
#include "meas/EventStatistics.h"

#include "common/HexDigit.h"

#include <QDateTime>

namespace EventStatistics {

namespace {

// A pair that is not valid hexadecimal counts as 0, as the tester's data is taken by count.
quint8 hexByte(char high, char low)
{
    // hexByteValue returns a negative number for a pair that is not valid hexadecimal.
    const int value = hexByteValue(high, low);
    return value < 0 ? 0 : quint8(value);
}

} // namespace

quint32 startTimeFromDigits(const QByteArray &digits)
{
    if (digits.size() != 8)
        return 0;
    quint32 value = 0;
    // The last pair is shifted in first, so it becomes the most significant byte. Example:
    // "78563412" gives 0x12345678.
    for (int pair = 3; pair >= 0; --pair) {
        const int byte = hexByteValue(digits[2 * pair], digits[2 * pair + 1]);
        // Unlike the block bytes, one invalid pair makes the whole start time 0.
        if (byte < 0)
            return 0;
        value = (value << 8) | quint32(byte);
    }
    return value;
}

bool decodeReply(const QByteArray &reply, Download &out)
{
    if (reply.size() < MinimumReplyLength)
        return false;
    // The start time digits follow the 8 skipped characters. The block digits start at
    // HeaderChars, two digits per byte.
    out.startTime = startTimeFromDigits(reply.mid(SkippedChars, 8));
    out.eventBlock.resize(BlockSize);
    const char *digits = reply.constData() + HeaderChars;
    char *block = out.eventBlock.data();
    // The length check above ensures that all 2 × BlockSize digits lie inside the reply.
    for (int i = 0; i < BlockSize; ++i)
        block[i] = char(hexByte(digits[2 * i], digits[2 * i + 1]));
    return true;
}

quint32 progressPercent(quint64 received)
{
    // The product is taken in 64 bits. Example: 41770 characters × 100 / 83540 gives 50.
    return quint32(received * 100 / ExpectedReplyLength);
}

QList<EventRecord> recordedMinutes(const QByteArray &eventBlock)
{
    QList<EventRecord> minutes;
    // A short block yields only its whole records; a trailing partial record is ignored.
    const int available = qMin(RecordCount, int(eventBlock.size() / EventRecord::Size));
    for (int k = 0; k < available; ++k) {
        const EventRecord r = EventRecord::decode(eventBlock.constData() + k * EventRecord::Size);
        // Records after the first one without data are not read, even if they hold data.
        if (!r.holdsData())
            break;
        minutes.append(r);
    }
    return minutes;
}

QStringList headers()
{
    return {QStringLiteral("Time"), QStringLiteral("CODE"), QStringLiteral("BIT"),
            QStringLiteral("CRC"),  QStringLiteral("FASE"), QStringLiteral("MFSE"),
            QStringLiteral("REBE"), QStringLiteral("LOS"),  QStringLiteral("AIS"),
            QStringLiteral("LOF"),  QStringLiteral("LOM"),  QStringLiteral("RDI"),
            QStringLiteral("RMA"),  QStringLiteral("LSS")};
}

QString minuteText(quint32 startTime, int minute)
{
    // 64-bit seconds: a start late in the 32-bit range must not wrap back to 1970.
    const qint64 seconds = qint64(startTime) + qint64(minute) * 60;
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
        .toString(QStringLiteral("dd.MM.yy hh:mm"));
}

QString rowLine(quint32 startTime, int minute, const EventRecord &record)
{
    QString line = minuteText(startTime, minute);
    line += QLatin1Char(';');
    // Each of the 13 counters gets a cell after the time, which matches the 14 headers.
    for (quint32 value : record.counters()) {
        line += QString::number(value);
        line += QLatin1Char(';');
    }
    return line;
}

} // namespace EventStatistics
