#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class QDateTime;

// The tester's alarm LED word and the alarm log line. Two bits per LED, LOS in bits 15-14 down
// to LSS in bits 1-0; codes 0 grey, 1 green, 2 red (alarm), 3 yellow.
namespace LedWord {

inline constexpr int LedCount = 8;
inline constexpr uchar Alarm = 2;

// The word from a reply to "atm1\n": the hexadecimal characters at offsets 8 to 11 (as far as
// the reply reaches; 0 when they are not a number). None when the reply lacks "OK", so the
// caller keeps its previous word.
std::optional<quint16> fromReply(const QByteArray &reply);

// Colour code of LED index 0 (LOS) to 7 (LSS).
inline uchar code(quint16 word, int index)
{
    return uchar((word >> (14 - 2 * index)) & 3);
}

// Whether LED index went into or out of alarm between two words: the changes the log records.
inline bool alarmChanged(quint16 before, quint16 now, int index)
{
    return (code(before, index) == Alarm) != (code(now, index) == Alarm);
}

// The LED indexes whose alarm changed, in the order their log lines are written: LSS first,
// LOS last.
QList<int> alarmChanges(quint16 before, quint16 now);

// "LOS", "AIS", ... for index 0 to 7; empty otherwise.
QString name(int index);

// One log line, line feed included: "05 Dec 26 21:03:53 LOS 1". The month is always English
// (tools read the log); the digit is 1 when the LED went into alarm. Empty for an index above 7.
QByteArray logLine(const QDateTime &when, int index, uchar state);

} // namespace LedWord
