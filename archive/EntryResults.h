#pragma once

#include "archive/ArchiveEntry.h"
#include "meas/Characteristic.h"
#include "meas/EventRecord.h"
#include "meas/MeasurementKinds.h"

#include <QList>

#include <optional>

// The measured values an entry holds, whether it came from the tester (made from its reply, as
// the download made them) or from an imported CSV file (read from the table that was shown):
// what the report and the chart draw and judge, the same way for both.
namespace EntryResults {

// The result table an entry of this kind holds; null for the entries that hold none.
const MeasurementKind *measurement(EntryKind kind);

struct Events
{
    quint32 startTime = 0; // the first minute, seconds since 1970 UTC
    QList<EventRecord> minutes;
};
// An event statistics entry's recorded minutes; nothing when the entry holds none readable.
std::optional<Events> events(const ArchiveEntry &entry);

// The frequency/value pairs of an entry whose table is made of them (MTJ, JTF); empty when it
// holds none.
QList<Characteristic::Pair> pairs(const ArchiveEntry &entry);

// The numbered values of an entry whose table is made of them (jitter); empty when it holds
// none.
QList<Characteristic::JitterValue> values(const ArchiveEntry &entry);

// A table's row line read back: the cells without their ";" terminators.
QStringList cells(const QString &line);

} // namespace EntryResults
