/*
 * Joins the headers and rows into one text, each cell followed by ";" and each line ended by a
 * line feed, then encodes it with WholeFile::localEncoded.
 */
#include "meas/CsvWriter.h"

#include "common/WholeFile.h"

namespace CsvWriter {

QByteArray csvText(const QStringList &headers, const QList<QStringList> &rows)
{
    QString text;
    for (const QString &h : headers) {
        text += h;
        text += QLatin1Char(';');
    }
    // The header line is always ended, so empty headers still give a leading blank line, and a row
    // without cells gives an empty line.
    text += QLatin1Char('\n');
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            text += cell;
            text += QLatin1Char(';');
        }
        text += QLatin1Char('\n');
    }
    return WholeFile::localEncoded(text);
}

} // namespace CsvWriter
