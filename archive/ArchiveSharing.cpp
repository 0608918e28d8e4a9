#include "archive/ArchiveSharing.h"

#include "archive/Archive.h"

ArchiveSharing::Result ArchiveSharing::deliver(Archive &local, Archive &team)
{
    Result result;
    QList<qint64> ids;
    result.outcome = local.waitingEntries(ids);
    result.waiting = int(ids.size());
    if (!result.outcome.succeeded())
        return result;
    // Asked even with nothing to deliver: whether the server answers is worth telling.
    result.outcome = team.open();
    if (!result.outcome.succeeded())
        return result;
    for (const qint64 id : ids) {
        ArchiveEntry entry;
        result.outcome = local.load(id, entry);
        if (result.outcome.succeeded())
            result.outcome = team.store(entry);
        if (result.outcome.succeeded())
            result.outcome = local.markShared(id);
        if (!result.outcome.succeeded()) {
            // A lost connection is found again on the next open.
            team.close();
            return result;
        }
        ++result.delivered;
        --result.waiting;
    }
    return result;
}
