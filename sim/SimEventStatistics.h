#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The tester's per-minute event statistics: 1440 records of 29 bytes, little-endian fields, sent
// as hexadecimal text after "atm2".
namespace SimEventStatistics {

constexpr int RecordSize = 29;
constexpr int RecordCount = 1440;
constexpr int BlockSize = RecordSize * RecordCount; // 41760
constexpr int StatusOffset = 27;
constexpr quint16 StatusData = 2;

// Counter names in record order with their byte offset and width.
struct Field
{
    const char *name;
    int offset;
    int width;
};
const QList<Field> &fields();

// A minute (or several) with counts, as a scenario describes it.
struct Event
{
    int minute = 0;
    int length = 1;
    QMap<QString, quint32> counts; // by field name ("BIT", "LOS", ...)
};

quint32 defaultStartTime(); // 5 Dec 2025 00:00 UTC
// A day of minutes with a few error bursts, a loss of signal and a remote alarm.
QByteArray defaultBlock();
// recordedMinutes minutes with status "data" and only the given events counted.
QByteArray blockFromEvents(int recordedMinutes, const QList<Event> &events);

quint32 field(const QByteArray &block, int record, const Field &f);
void setField(QByteArray &block, int record, const Field &f, quint32 value);

// The 8 + 83520 characters that follow the 8 characters of echo: the start time as 8
// little-endian hexadecimal digits, then the block, two upper-case digits a byte.
QByteArray payload(quint32 startTime, const QByteArray &block);

} // namespace SimEventStatistics
