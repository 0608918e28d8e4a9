#pragma once

#include <QString>

// Where an archive lives: a Qt SQL driver and what it needs to connect. The program's own
// archive is a SQLite file per user; a server driver takes the host fields.
struct ArchiveLocation
{
    QString driver = QStringLiteral("QSQLITE");
    QString databaseName; // the file, for SQLite
    QString host;
    int port = 0;
    QString user;

    static ArchiveLocation sqliteFile(const QString &path)
    {
        ArchiveLocation location;
        location.databaseName = path;
        return location;
    }
    // The user's own archive: "archive.sqlite" in the user's data folder for TarvikRC
    // (~/.local/share/tarvikrc on Linux), shared by the window and tarvikctl.
    static ArchiveLocation userArchive();
};
