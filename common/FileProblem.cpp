/*
 * Explains a failed read or write by checking the file and its folder with QFileInfo in a fixed
 * order. A folder standing where the file should be comes first, then a parent that is missing or
 * is not a folder, then checks that depend on the access. Only when all of these pass does the
 * system's text, or a generic sentence, become the answer. line() prefixes the native path and
 * ensures a final full stop, and message() puts that line under the caller's text. All texts are
 * translated in the "FileProblem" context.
 */
#include "common/FileProblem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace FileProblem {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileProblem", text);
}

} // namespace

QString reason(const QString &path, Access access, const QString &systemReason)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Checked first because a folder can pass the existence and readability checks below, which
    // would give a misleading reason.
    if (file.isDir()) {
        return access == Access::Read ? tr("it is a folder, not a file")
                                      : tr("there is a folder of that name");
    }
    if (!folder.exists())
        return tr("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isDir())
        return tr("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath()));
    if (access == Access::Read) {
        if (!file.exists())
            return tr("there is no such file");
        if (!file.isReadable())
            return tr("permission to read it is denied");
    } else {
        // A file that does not exist yet is no obstacle to writing; only an existing read-only
        // file is blamed, and then the folder's write permission.
        if (file.exists() && !file.isWritable())
            return tr("the file is read-only");
        if (!folder.isWritable())
            return tr("permission to write in the folder %1 is denied")
                .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    if (!systemReason.isEmpty())
        return systemReason;
    return tr("the system gave no reason");
}

QString line(const QString &path, Access access, const QString &systemReason)
{
    QString why = reason(path, access, systemReason);
    // Avoids a doubled full stop when the system's reason already ends with one.
    if (!why.endsWith(u'.'))
        why += u'.';
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
}

QString message(const QString &text, const QString &path, Access access,
                const QString &systemReason)
{
    return text + u'\n' + line(path, access, systemReason);
}

} // namespace FileProblem
