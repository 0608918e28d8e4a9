#pragma once

#include "archive/ArchiveEntry.h"
#include "common/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The CSV files the program has always written (event statistics, jitter, MTJ, JTF) read back,
// so earlier results join the archive. The kind is known by the file's header line.
namespace CsvImport {

inline constexpr qint64 MaxFileBytes = 16 * 1024 * 1024; // far above 65535 rows of any kind

struct Table
{
    EntryKind kind = EntryKind::EventStatistics;
    QStringList headers;
    QStringList lines; // ";"-terminated row lines, as the result table takes them
};

// The table in bytes the program wrote; the kind from the header line unless one is given.
// Nothing (and the reason in *why) when the bytes are no such table.
std::optional<Table> parse(const QByteArray &bytes, std::optional<EntryKind> kind = {},
                           QString *why = nullptr);
// Reads the file (at most MaxFileBytes) into an entry: shown holds the file's bytes as they
// are, origin its path, time the file's modification time; no reply, no tester.
Outcome readFile(const QString &path, std::optional<EntryKind> kind, ArchiveEntry &entry);

} // namespace CsvImport
