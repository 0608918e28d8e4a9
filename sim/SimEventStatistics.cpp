/*
 * Builds and reads the per-minute statistics block. fields() gives each counter's offset and width
 * within a record, and field and setField read and write little-endian values at record *
 * RecordSize + offset. blockFromEvents marks the recorded minutes with the data status and then
 * writes event counts into them. defaultBlock starts from a full day of such minutes and lays
 * seeded random noise and fixed incidents over it. payload turns the start time and the block into
 * the upper-case hexadecimal text of the reply.
 */
#include "sim/SimEventStatistics.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>

namespace SimEventStatistics {

const QList<Field> &fields()
{
    // Offsets run without gaps from 0 to 27, where the two status bytes begin.
    static const QList<Field> f = {
        {"CODE", 0, 4},  {"BIT", 4, 4},  {"CRC", 8, 2},  {"FASE", 10, 4}, {"MFSE", 14, 2},
        {"REBE", 16, 4}, {"LOS", 20, 1}, {"AIS", 21, 1}, {"LOF", 22, 1},  {"LOM", 23, 1},
        {"RDI", 24, 1},  {"RMA", 25, 1}, {"LSS", 26, 1},
    };
    return f;
}

// Reads from the highest byte down, so the first byte ends up least significant: bytes 0x34, 0x12
// in a 2-byte field give 0x1234.
quint32 field(const QByteArray &block, int record, const Field &f)
{
    quint32 v = 0;
    const int base = record * RecordSize + f.offset;
    for (int i = f.width - 1; i >= 0; --i)
        v = (v << 8) | quint8(block.at(base + i));
    return v;
}

// Writes the low byte first and drops any bits above the field's width: 300 in a 1-byte field
// stores 44.
void setField(QByteArray &block, int record, const Field &f, quint32 value)
{
    const int base = record * RecordSize + f.offset;
    for (int i = 0; i < f.width; ++i)
        block[base + i] = char((value >> (8 * i)) & 0xFF);
}

namespace {

// The name must be one in fields(); any other name reaches Q_UNREACHABLE, which is undefined
// behaviour.
const Field &byName(const char *name)
{
    for (const Field &f : fields()) {
        if (qstrcmp(f.name, name) == 0)
            return f;
    }
    Q_UNREACHABLE();
}

void setStatus(QByteArray &block, int record, quint16 status)
{
    // The status word is not in the counter table, so a Field is built here just for it.
    setField(block, record, Field{"status", StatusOffset, 2}, status);
}

// Keys that match no field are ignored. Each value is clamped to what its width holds, so LOS 300
// is stored as 255. The 4-byte case is kept apart because 1u << 32 is undefined.
void setCounts(QByteArray &block, int record, const QMap<QString, quint32> &counts)
{
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        for (const Field &f : fields()) {
            if (it.key() == QLatin1String(f.name)) {
                const quint32 max = f.width == 4 ? 0xFFFFFFFFu : (1u << (8 * f.width)) - 1;
                setField(block, record, f, qMin(it.value(), max));
            }
        }
    }
}

} // namespace

quint32 defaultStartTime()
{
    return quint32(QDateTime(QDate(2025, 12, 5), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
}

QByteArray blockFromEvents(int recordedMinutes, const QList<Event> &events)
{
    QByteArray block(BlockSize, '\0');
    // Events are clipped to the recorded minutes. With recordedMinutes 1440, an event at minute
    // 1438 of length 5 fills only 1438 and 1439.
    const int minutes = qBound(0, recordedMinutes, RecordCount);
    for (int m = 0; m < minutes; ++m)
        setStatus(block, m, StatusData);
    for (const Event &e : events) {
        // A length below 1 counts as 1, and qint64 keeps minute + length from overflowing. When
        // events overlap, the later event overwrites any field they share.
        const qint64 end = qMin<qint64>(qint64(e.minute) + qMax(1, e.length), minutes);
        for (qint64 m = qMax(0, e.minute); m < end; ++m)
            setCounts(block, int(m), e.counts);
    }
    return block;
}

QByteArray defaultBlock()
{
    QByteArray block = blockFromEvents(RecordCount, {});
    // The fixed seed gives the same block on every call. Each put draws in order, so adding or
    // moving a call shifts every random value after it.
    QRandomGenerator rng(1440);
    auto put = [&](int m, const char *name, quint32 v) { setField(block, m, byName(name), v); };

    // A clean line with the odd isolated bit error.
    for (int m = 0; m < RecordCount; ++m) {
        if (rng.bounded(100) < 3) {
            put(m, "BIT", 1 + rng.bounded(3));
            put(m, "CODE", rng.bounded(2));
        }
    }
    // Error bursts: a noisy repeater at 03:07, a worse one at 12:22.
    for (int m = 187; m < 191; ++m) {
        const quint32 crc = 10 + rng.bounded(50);
        put(m, "CODE", 200 + rng.bounded(1300));
        put(m, "BIT", 50 + rng.bounded(350));
        put(m, "CRC", crc);
        put(m, "FASE", rng.bounded(5));
        put(m, "REBE", crc);
    }
    for (int m = 742; m < 745; ++m) {
        put(m, "CODE", 3000 + rng.bounded(9000));
        put(m, "BIT", 1500 + rng.bounded(5000));
        put(m, "CRC", 200 + rng.bounded(300));
        put(m, "FASE", 10 + rng.bounded(20));
        put(m, "MFSE", 2 + rng.bounded(6));
        put(m, "REBE", 150 + rng.bounded(300));
        if (m == 743)
            put(m, "LSS", 7);
    }
    // Loss of signal at 16:55 for a little over two minutes, with frame and multiframe loss.
    const int los[] = {23, 60, 60, 12};
    for (int i = 0; i < 4; ++i) {
        const int m = 1015 + i;
        put(m, "LOS", los[i]);
        put(m, "LOF", los[i] + 1);
        put(m, "LOM", qMin(60, los[i] + 2));
        put(m, "LSS", qMin(60, los[i] + 3));
        if (i == 0 || i == 3) {
            put(m, "CODE", 40000 + rng.bounded(20000));
            put(m, "CRC", 900 + rng.bounded(400));
            put(m, "FASE", 60 + rng.bounded(40));
        }
    }
    // AIS from upstream at 21:30, then the far end complaining.
    put(1290, "AIS", 45);
    put(1290, "LSS", 45);
    put(1302, "RDI", 30);
    put(1302, "RMA", 30);
    put(1302, "REBE", 820);
    put(1305, "FASE", 4);
    put(1305, "MFSE", 3);
    return block;
}

// Time 0x01020304 starts the text as "04030201". A short block is padded with zeros and a long one
// is cut, so the block part is always 83520 characters.
QByteArray payload(quint32 startTime, const QByteArray &block)
{
    QByteArray out;
    out.reserve(8 + 2 * BlockSize);
    QByteArray le(4, '\0');
    for (int i = 0; i < 4; ++i)
        le[i] = char((startTime >> (8 * i)) & 0xFF);
    out.append(le.toHex().toUpper());
    QByteArray b = block.left(BlockSize);
    if (b.size() < BlockSize)
        b.append(QByteArray(BlockSize - b.size(), '\0'));
    out.append(b.toHex().toUpper());
    return out;
}

} // namespace SimEventStatistics
