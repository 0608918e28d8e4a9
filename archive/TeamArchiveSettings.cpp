/*
 * Reads and writes the team archive settings under "/TeamArchive" and turns them into a server
 * location.
 */
#include "archive/TeamArchiveSettings.h"

#include <QSettings>

TeamArchiveSettings TeamArchiveSettings::read(QSettings &settings)
{
    TeamArchiveSettings team;
    team.enabled = settings.value(QStringLiteral("/TeamArchive/Enabled"), false).toBool();
    team.host = settings.value(QStringLiteral("/TeamArchive/Host")).toString();
    const int port = settings.value(QStringLiteral("/TeamArchive/Port"), DefaultPort).toInt();
    // Out-of-range or unreadable ports fall back to DefaultPort: 70000, or text that toInt reads
    // as 0, gives 5432.
    team.port = port > 0 && port <= 65535 ? port : DefaultPort;
    team.database = settings.value(QStringLiteral("/TeamArchive/Database")).toString();
    team.user = settings.value(QStringLiteral("/TeamArchive/User")).toString();
    return team;
}

void TeamArchiveSettings::write(QSettings &settings) const
{
    // A program that never had a team archive leaves its settings as they were.
    if (*this == TeamArchiveSettings{}
        && !settings.contains(QStringLiteral("/TeamArchive/Enabled")))
        return;
    settings.setValue(QStringLiteral("/TeamArchive/Enabled"), enabled);
    settings.setValue(QStringLiteral("/TeamArchive/Host"), host);
    settings.setValue(QStringLiteral("/TeamArchive/Port"), port);
    settings.setValue(QStringLiteral("/TeamArchive/Database"), database);
    settings.setValue(QStringLiteral("/TeamArchive/User"), user);
}

std::optional<ArchiveLocation> TeamArchiveSettings::location() const
{
    // Host and user may be blank; every text is trimmed before it forms the location.
    if (!enabled || database.trimmed().isEmpty())
        return std::nullopt;
    return ArchiveLocation::server(host.trimmed(), port, database.trimmed(), user.trimmed());
}
