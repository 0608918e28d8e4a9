// tarvikctl's downloads into the archive, as the window stores them. A failed write is told on
// standard error; the download's output is written all the same and its exit status stands.
#include "ctl/CtlRunner.h"
#include "ctl/TarvikCtl.h"

#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"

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
    const Outcome stored = archive.store(entry);
    if (!stored.succeeded())
        error(TarvikCtl::tr("Not archived: %1").arg(stored.text));
}
