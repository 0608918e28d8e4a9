// tarvikctl's downloads into the archive, as the window stores them. A failed write is told on
// standard error; the download's output is written all the same and its exit status stands.
// With a team archive each download waits in the user's archive until the server has it.
#include "ctl/CtlRunner.h"
#include "ctl/TarvikCtl.h"

#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/ArchiveSharing.h"

void CtlRunner::archiveDownload(ArchiveEntry entry)
{
    if (opts.noArchive)
        return;
    ArchiveDownloads::Source source;
    source.job = opts.job;
    source.testerSerial = serial;
    source.firmwareVersion = version;
    source.port = opts.port.name;
    ArchiveDownloads::stamp(entry, source);
    Archive archive;
    const Outcome stored = opts.team ? archive.storeToShare(entry) : archive.store(entry);
    if (!stored.succeeded()) {
        error(TarvikCtl::tr("Not archived: %1").arg(stored.text));
        return;
    }
    if (opts.team)
        shareAfterStore();
}

void CtlRunner::shareAfterStore()
{
    int delivered = 0;
    int waiting = 0;
    const Outcome shared = shareWaiting(delivered, waiting);
    // Told once a run: a script downloading in a loop is not flooded.
    if (!shared.succeeded() && !teamFailureTold) {
        teamFailureTold = true;
        error(TarvikCtl::tr("Not yet in the team archive (%n entries wait in yours; \"tarvikctl "
                            "archive sync\" delivers them): %1",
                            nullptr, waiting)
                  .arg(shared.text));
    }
}

Outcome CtlRunner::shareWaiting(int &delivered, int &waiting)
{
    Archive local;
    Archive team(*opts.team);
    const ArchiveSharing::Result result = ArchiveSharing::deliver(local, team);
    delivered = result.delivered;
    waiting = result.waiting;
    return result.outcome;
}
