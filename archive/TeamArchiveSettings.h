#pragma once

#include "archive/ArchiveLocation.h"

#include <QString>

#include <optional>

class QSettings;

// The team archive as the settings store keeps it ("/TeamArchive"): whether it is used, and the
// server, database and user. Never a password: the window asks for one when the server wants
// it, tarvikctl leaves it to libpq (PGPASSWORD, ~/.pgpass or the file PGPASSFILE names).
struct TeamArchiveSettings
{
    static constexpr int DefaultPort = 5432;

    bool enabled = false;
    QString host;
    int port = DefaultPort;
    QString database;
    QString user;

    static TeamArchiveSettings read(QSettings &settings);
    void write(QSettings &settings) const;
    // Where the team archive is; nothing when it is off or has no database named.
    std::optional<ArchiveLocation> location() const;

    friend bool operator==(const TeamArchiveSettings &, const TeamArchiveSettings &) = default;
};
