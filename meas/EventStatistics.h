#pragma once

#include "meas/EventRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The event statistics reply of "atm2" and the table rows made from it.
namespace EventStatistics {

inline constexpr int RecordCount = 1440;                          // one per minute, 24 hours
inline constexpr int BlockSize = RecordCount * EventRecord::Size; // 41760
inline constexpr int SkippedChars = 8;
inline constexpr int HeaderChars = 16;           // the skipped characters and the start time digits
inline constexpr int DataDigits = 2 * BlockSize; // 83520
inline constexpr int MinimumReplyLength = HeaderChars + DataDigits;
inline constexpr int ExpectedReplyLength = MinimumReplyLength + 4; // the closing "OK" framing

struct Download
{
    quint32 startTime = 0;
    QByteArray eventBlock; // BlockSize bytes
};

// False when the reply is too short to hold the whole block.
bool decodeReply(const QByteArray &reply, Download &out);
// Eight hexadecimal digits, least significant pair first; 0 when not valid hexadecimal.
quint32 startTimeFromDigits(const QByteArray &digits);
// Percentage of the expected reply received so far; may pass 100 for a longer reply.
quint32 progressPercent(quint64 received);

// The recorded minutes: the records up to the first one that holds no data.
QList<EventRecord> recordedMinutes(const QByteArray &eventBlock);

QStringList headers();
// Start of minute k as "dd.MM.yy hh:mm", in UTC.
QString minuteText(quint32 startTime, int minute);
// The table line of one minute: every cell followed by ";".
QString rowLine(quint32 startTime, int minute, const EventRecord &record);

} // namespace EventStatistics
