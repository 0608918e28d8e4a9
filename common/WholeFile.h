#pragma once

#include <QByteArray>
#include <QString>

// Files the program writes in one piece (tables, texts, structure files, reports, pictures,
// configuration files). The bytes go to a temporary file beside the target with every write
// checked and the written size verified; only then does the temporary file replace the target.
// On any failure the target stays as it was.
namespace WholeFile {

// False when the file could not be written whole; error then says why.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Text in the system's local 8-bit encoding, as the tables, structure files and reports use.
QByteArray localEncoded(const QString &text);
QString localDecoded(const QByteArray &bytes);

} // namespace WholeFile
