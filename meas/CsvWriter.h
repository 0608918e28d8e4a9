#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Semicolon-separated export of the result table: every field, headers included, followed by
// ";"; a line feed ends each line; nothing quoted. Text in the system's local 8-bit encoding.
namespace CsvWriter {

QByteArray csvText(const QStringList &headers, const QList<QStringList> &rows);
// The local 8-bit encoding the table and text exports use.
QByteArray localEncoded(const QString &text);
// Replaces the file as a whole (WholeFile::write); false when it cannot be written, and the
// old file is then untouched.
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace CsvWriter
