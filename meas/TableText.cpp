/*
 * Splits ";"-separated row lines into a fixed number of cells and builds the CSV export from them,
 * cut to MaxColumns headers and MaxRows lines.
 */
#include "meas/TableText.h"

#include "meas/CsvWriter.h"

namespace TableText {

QStringList cells(const QString &line, int columnCount)
{
    QStringList row;
    row.reserve(columnCount);
    const QStringList fields = line.split(QLatin1Char(';'));
    bool ended = false;
    for (int i = 0; i < columnCount; ++i) {
        // Once a field is missing or empty, every later cell stays empty: "a;;c" with 3 columns
        // gives "a", "", "".
        ended = ended || i >= fields.size() || fields[i].isEmpty();
        row << (ended ? QString() : fields[i]);
    }
    return row;
}

QByteArray csv(const QStringList &headers, const QStringList &lines)
{
    const QStringList columns = headers.mid(0, MaxColumns);
    QList<QStringList> rows;
    rows.reserve(qMin<qsizetype>(lines.size(), MaxRows));
    for (const QString &line : lines.mid(0, MaxRows))
        rows << cells(line, int(columns.size()));
    return CsvWriter::csvText(columns, rows);
}

} // namespace TableText
