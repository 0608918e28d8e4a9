// Times the delivery of 1000 waiting entries (event statistics of a full day's size) from the
// local SQLite archive to the team archive on a private PostgreSQL server on a Unix socket, and
// a second delivery with nothing waiting. Prints entries per second.
#include "archive/Archive.h"
#include "archive/ArchiveSharing.h"
#include "support/PostgresCluster.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    constexpr int Entries = 1000;
    PostgresCluster cluster;
    if (!cluster.start() || !cluster.createDatabase(QStringLiteral("team"))) {
        std::fprintf(stderr, "bench_archive_team: %s\n", qPrintable(cluster.error()));
        return 1;
    }
    QTemporaryDir dir;
    Archive local(ArchiveLocation::sqliteFile(dir.filePath(QStringLiteral("local.sqlite"))));
    Archive team(ArchiveLocation::server(cluster.socketFolder(), cluster.port(),
                                         QStringLiteral("team"), PostgresCluster::superuser()));
    if (!team.open().succeeded())
        return 1;
    // A day of event statistics: about 57 kB of reply and 60 kB of CSV.
    const QByteArray reply(57 * 1024, 'A');
    const QByteArray shown(60 * 1024, ';');
    for (int i = 0; i < Entries; ++i) {
        ArchiveEntry entry;
        entry.kind = EntryKind::EventStatistics;
        entry.job.circuitId = QStringLiteral("E1-%1").arg(i);
        entry.reply = reply;
        entry.shown = shown;
        if (!local.storeToShare(entry).succeeded())
            return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const ArchiveSharing::Result result = ArchiveSharing::deliver(local, team);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!result.outcome.succeeded() || result.delivered != Entries) {
        std::fprintf(stderr, "bench_archive_team: %s\n", qPrintable(result.outcome.text));
        return 1;
    }
    timer.restart();
    const ArchiveSharing::Result none = ArchiveSharing::deliver(local, team);
    const double idleMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("delivering %d waiting entries (117 kB each): %.0f ms, %.0f entries/s\n", Entries,
                ms, Entries * 1000.0 / ms);
    std::printf("a delivery with nothing waiting: %.2f ms (%d delivered)\n", idleMs,
                none.delivered);
    return 0;
}
