#pragma once

#include <QByteArray>

// The tester's 75-byte configuration record and its 150-character hexadecimal form on the line.
namespace SimConfigRecord {

constexpr int Size = 75;
constexpr int HexSize = 2 * Size;

QByteArray defaultRecord();
QByteArray toHex(const QByteArray &record); // upper-case digits, as the tester sends them
// Fills *record when hex holds exactly 150 hexadecimal digits (either case); false otherwise.
bool fromHex(const QByteArray &hex, QByteArray *record);
QByteArray normalised(const QByteArray &record); // padded with zeros or cut to 75 bytes

} // namespace SimConfigRecord
