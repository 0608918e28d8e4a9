#pragma once

#include <QString>

// Where an archive lives: a Qt SQL driver and what it needs to connect. The program's own
// archive is a SQLite file per user; the team archive is a PostgreSQL database ("QPSQL") on a
// server, reached by host (a name, an address, or the folder of a Unix socket), port and user.
struct ArchiveLocation
{
    QString driver = QStringLiteral("QSQLITE");
    QString databaseName; // the file, for SQLite
    QString host;
    int port = 0;
    QString user;
    // Kept in memory only. Empty: libpq finds one itself (PGPASSWORD, ~/.pgpass or PGPASSFILE).
    QString password;
    // How long a server that does not answer is waited for.
    int connectTimeoutSeconds = 5;

    static ArchiveLocation sqliteFile(const QString &path)
    {
        ArchiveLocation location;
        location.databaseName = path;
        return location;
    }
    static ArchiveLocation server(const QString &host, int port, const QString &database,
                                  const QString &user)
    {
        ArchiveLocation location;
        location.driver = QStringLiteral("QPSQL");
        location.host = host;
        location.port = port;
        location.databaseName = database;
        location.user = user;
        return location;
    }
    bool isServer() const { return driver != QLatin1String("QSQLITE"); }
    // How the archive is named to the user: the file, or "user@database (host:port)".
    QString describe() const
    {
        if (!isServer())
            return databaseName;
        QString text = databaseName;
        if (!user.isEmpty())
            text = user + QLatin1Char('@') + text;
        QString server = host;
        if (port > 0)
            server += QLatin1Char(':') + QString::number(port);
        if (!server.isEmpty())
            text += QStringLiteral(" (") + server + QLatin1Char(')');
        return text;
    }
    // The user's own archive: "archive.sqlite" in the user's data folder for TarvikRC
    // (~/.local/share/tarvikrc on Linux), shared by the window and tarvikctl.
    static ArchiveLocation userArchive();
};
