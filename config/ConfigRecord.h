#pragma once

#include <QByteArray>
#include <QString>

enum class RecordField;
class ParamStore;

// The tester's 75-byte configuration record ("atm9" reads it, "atn" writes it), carried on the
// line as 150 hexadecimal characters. Multi-byte fields are little-endian. Where each parameter
// stands, and how it is written, is the catalogue's record column (config/ParamCatalogue.cpp).
namespace ConfigRecord {

inline constexpr int Size = 75;
inline constexpr int HexLength = 2 * Size;

enum class ReplyStatus {
    NoEcho,  // the reply does not hold "atm9": the tester did not answer the command
    Damaged, // fewer than 150 hexadecimal digits after the echo, or a pair that is not hex
    Ok,
};
struct Reply
{
    ReplyStatus status = ReplyStatus::NoEcho;
    QByteArray hexText; // the characters taken after the echo (at most 150)
    QByteArray record;  // 75 bytes when status is Ok
};
// The data starts 8 characters after the echo: "atm9" and 4 characters the tester puts first.
Reply parseReply(const QByteArray &reply);

// The record the store describes. Bytes no parameter fills are 0; the contrast byte is always 40.
QByteArray encode(const ParamStore &store);
// Sets every parameter the record carries. Positions outside a list leave that parameter as it
// was. Missing bytes of a short record read as 0.
void decode(const QByteArray &record, ParamStore &store);

QByteArray toHex(const QByteArray &record); // lower case, two characters per byte

// The bytes a field spans in the record, written or read (0: not in the record).
int fieldSize(RecordField field);

// The measurement time travels in minutes: "hh:mm" <-> h * 60 + m.
QString measTimeText(quint16 minutes); // "99:59" for anything longer
quint16 measTimeMinutes(const QString &text);

} // namespace ConfigRecord
