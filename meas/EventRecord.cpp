/*
 * Decodes one packed 29-byte statistics record field by field at fixed offsets, then exposes its
 * counters in table order and whether any alarm minute is set.
 */
#include "meas/EventRecord.h"

namespace {

// Bytes are read from the highest index down, so byte 0 ends up least significant. Example: bytes
// 01 02 give 0x0201.
quint32 littleEndian(const char *bytes, int width)
{
    quint32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}

} // namespace

EventRecord EventRecord::decode(const char *bytes)
{
    EventRecord r;
    r.code = littleEndian(bytes + 0, 4);
    r.bit = littleEndian(bytes + 4, 4);
    r.crc = quint16(littleEndian(bytes + 8, 2));
    r.fase = littleEndian(bytes + 10, 4);
    r.mfse = quint16(littleEndian(bytes + 14, 2));
    r.rebe = littleEndian(bytes + 16, 4);
    // The seven alarm fields are single bytes, copied unchanged from offsets 20 to 26.
    r.los = quint8(bytes[20]);
    r.ais = quint8(bytes[21]);
    r.lof = quint8(bytes[22]);
    r.lom = quint8(bytes[23]);
    r.rdi = quint8(bytes[24]);
    r.rma = quint8(bytes[25]);
    r.lss = quint8(bytes[26]);
    r.status = quint16(littleEndian(bytes + 27, 2));
    return r;
}

std::array<quint32, EventRecord::CounterCount> EventRecord::counters() const
{
    return {code, bit, crc, fase, mfse, rebe, los, ais, lof, lom, rdi, rma, lss};
}

bool EventRecord::inAlarm() const
{
    // Nonzero in any one of the seven alarm fields is enough.
    return (los | ais | lof | lom | rdi | rma | lss) != 0;
}
