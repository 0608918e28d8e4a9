// CSV files offered for import: any bytes are a table of a known kind or refused, never a crash;
// an accepted table has no row wider than its heading and exports again as a table of its kind;
// the values read from it for the report and the chart come one per row.
#include "archive/CsvImport.h"
#include "archive/EntryResults.h"
#include "meas/TableText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const std::optional<EntryKind> kind :
         {std::optional<EntryKind>(), std::optional<EntryKind>(EntryKind::Mtj)}) {
        QString why;
        const std::optional<CsvImport::Table> table = CsvImport::parse(bytes, kind, &why);
        if (!table) {
            if (why.isEmpty())
                std::abort();
            continue;
        }
        if (!EntryKinds::isTable(table->kind) || table->lines.size() > TableText::MaxRows)
            std::abort();
        for (const QString &line : table->lines) {
            if (line.count(QLatin1Char(';')) > table->headers.size())
                std::abort();
        }
        const QByteArray again = TableText::csv(table->headers, table->lines);
        if (!CsvImport::parse(again, table->kind))
            std::abort();

        ArchiveEntry entry;
        entry.kind = table->kind;
        entry.shown = bytes;
        const MeasurementKind *measured = EntryResults::measurement(entry.kind);
        if (!measured)
            std::abort();
        qsizetype values = 0;
        switch (measured->wire->reply) {
        case TesterMeasurements::Reply::EventBlock:
            if (const auto events = EntryResults::events(entry)) {
                values = events->minutes.size();
                for (const EventRecord &minute : events->minutes) {
                    if (!minute.holdsData())
                        std::abort();
                }
            } else {
                values = table->lines.size();
            }
            break;
        case TesterMeasurements::Reply::Values:
            values = EntryResults::values(entry).size();
            break;
        case TesterMeasurements::Reply::Pairs:
            values = EntryResults::pairs(entry).size();
            break;
        case TesterMeasurements::Reply::Page:
            std::abort(); // the results page is no table
        }
        if (values != table->lines.size())
            std::abort();
    }
    return 0;
}
