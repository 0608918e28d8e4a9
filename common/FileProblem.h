#pragma once

#include <QString>

// Why a file could not be read or written, in words a user can act on: a missing folder, a
// folder where the file should be, no permission, a full disk. The second line of "Can't open
// file" and the like; systemReason (what the failed call said) is the answer when the file and
// its folder look fine.
namespace FileProblem {

enum class Access { Read, Write };

QString reason(const QString &path, Access access, const QString &systemReason = {});
// "<file>: <reason>.", the line under the message.
QString line(const QString &path, Access access, const QString &systemReason = {});
// The message, a line feed and that line.
QString message(const QString &text, const QString &path, Access access,
                const QString &systemReason = {});

} // namespace FileProblem
