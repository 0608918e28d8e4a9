#pragma once

#include <QtGlobal>

#include <array>

// One minute of the tester's event statistics: 29 bytes, packed, little-endian.
struct EventRecord
{
    static constexpr int Size = 29;
    static constexpr quint16 HoldsData = 2; // any other status ends the recorded minutes
    static constexpr int CounterCount = 13;
    static constexpr int ErrorCounterCount = 6; // CODE to REBE; the rest are alarm minutes

    quint32 code = 0;
    quint32 bit = 0;
    quint16 crc = 0;
    quint32 fase = 0;
    quint16 mfse = 0;
    quint32 rebe = 0;
    quint8 los = 0;
    quint8 ais = 0;
    quint8 lof = 0;
    quint8 lom = 0;
    quint8 rdi = 0;
    quint8 rma = 0;
    quint8 lss = 0;
    quint16 status = 0;

    // bytes must hold at least Size bytes.
    static EventRecord decode(const char *bytes);

    bool holdsData() const { return status == HoldsData; }
    // CODE, BIT, CRC, FASE, MFSE, REBE, LOS, AIS, LOF, LOM, RDI, RMA, LSS: the table's order.
    std::array<quint32, CounterCount> counters() const;
    bool inAlarm() const;
};
