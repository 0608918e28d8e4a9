#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Semicolon-separated export of the result table: every field, headers included, followed by
// ";"; a line feed ends each line; nothing quoted. Text in the system's local 8-bit encoding.
namespace CsvWriter {

// Written whole with WholeFile::write.
QByteArray csvText(const QStringList &headers, const QList<QStringList> &rows);

} // namespace CsvWriter
