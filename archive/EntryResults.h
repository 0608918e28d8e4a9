#pragma once

#include "archive/ArchiveEntry.h"
#include "meas/Characteristic.h"
#include "meas/EventRecord.h"

#include <QList>

#include <optional>

// The measured values an entry holds, whether it came from the tester (made from its reply, as
// the download made them) or from an imported CSV file (read from the table that was shown):
// what the report and the chart draw and judge, the same way for both.
namespace EntryResults {

struct Events
{
    quint32 startTime = 0; // the first minute, seconds since 1970 UTC
    QList<EventRecord> minutes;
};
// An event statistics entry's recorded minutes; nothing when the entry holds none readable.
std::optional<Events> events(const ArchiveEntry &entry);

// An MTJ or JTF entry's frequency/value pairs; empty when it holds none.
QList<Characteristic::Pair> pairs(const ArchiveEntry &entry);

// A jitter entry's values; empty when it holds none.
QList<Characteristic::JitterValue> jitter(const ArchiveEntry &entry);

// A table's row line read back: the cells without their ";" terminators.
QStringList cells(const QString &line);

} // namespace EntryResults
