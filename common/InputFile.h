#pragma once

#include <QByteArray>
#include <QString>

// Files the program reads whole (structure files and the like). The open does not wait: a FIFO
// or a device named by mistake would otherwise hold the program in open() past a stop. Anything
// but a regular file is refused.
namespace InputFile {

struct Read
{
    bool ok = false;
    QByteArray bytes; // at most maxBytes + 1, so the caller can tell a file that is too large
    QString error;    // the system's reason when not ok
};

Read read(const QString &path, qint64 maxBytes);

} // namespace InputFile
