#include "sim/SimConfigRecord.h"

#include "common/HexDigit.h"

namespace SimConfigRecord {

namespace {

void put32(QByteArray &r, int offset, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        r[offset + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

QByteArray defaultRecord()
{
    // A tester set up for an out-of-service test on a PCM30 line with CRC-4.
    QByteArray r(Size, '\0');
    r[0] = 0;                  // mode: terminal
    r[1] = 0;                  // PCM30
    r[2] = 0;                  // CRC-4 on
    r[3] = 0;                  // HDB3
    r[4] = 1;                  // send sync: internal
    r[5] = 0;                  // long haul off
    put32(r, 6, 0xFFFEFFFEu);  // receive: slots 1-15 and 17-31
    put32(r, 10, 0xFFFEFFFEu); // transmit: the same
    r[14] = 1;                 // pattern sent
    r[15] = 3;                 // 2e15
    put32(r, 16, 0xA5);        // user pattern
    r[22] = 16;                // voice: T/S send 16
    r[26] = 0;
    r[27] = 2;  // sensitivity
    r[28] = 16; // T/S recv
    r[30] = 3;  // volume
    r[32] = 0;  // insert bit errors
    r[33] = 2;  // at 1e-3
    r[34] = 2;  // 10 of them
    r[37] = 90; // measurement time 01:30, in minutes
    r[38] = 0;
    r[39] = 2;         // auto power off: type 2
    r[40] = 1;         // LCD off after 2 min
    r[41] = 0;         // English
    r[64] = 15;        // channel value
    r[69] = char(210); // backlight 64 %
    r[70] = 1;         // key beep on
    r[71] = 4;         // LED brightness
    r[72] = 40;        // contrast
    return r;
}

QByteArray toHex(const QByteArray &record)
{
    return normalised(record).toHex().toUpper();
}

bool fromHex(const QByteArray &hex, QByteArray *record)
{
    if (hex.size() != HexSize)
        return false;
    QByteArray r(Size, '\0');
    for (int i = 0; i < Size; ++i) {
        const int byte = hexByteValue(hex[2 * i], hex[2 * i + 1]);
        if (byte < 0)
            return false;
        r[i] = char(byte);
    }
    *record = r;
    return true;
}

QByteArray normalised(const QByteArray &record)
{
    QByteArray r = record.left(Size);
    if (r.size() < Size)
        r.append(QByteArray(Size - r.size(), '\0'));
    return r;
}

} // namespace SimConfigRecord
