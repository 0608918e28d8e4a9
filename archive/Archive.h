#pragma once

#include "archive/ArchiveEntry.h"
#include "archive/ArchiveLocation.h"
#include "common/Outcome.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The archive of downloads: every entry written in one transaction, so an entry is there whole
// or not at all. It opens its database on first use, brings an older schema up to date, and
// refuses (without writing) a database of a newer program or one that is no archive. Every
// operation returns an Outcome whose text says what went wrong in words; nothing is shown here.
// Used from one thread.
class Archive
{
    Q_DECLARE_TR_FUNCTIONS(Archive)

public:
    explicit Archive(const ArchiveLocation &location = ArchiveLocation::userArchive());
    ~Archive();
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    const ArchiveLocation &location() const { return where; }

    // Opens (and creates or migrates) the database; the other operations call it themselves.
    Outcome open();
    void close();

    // Stores the entry and sets its id and, when it has none, its time and key (uid). An entry
    // whose key is already there is not stored again: its id is the one there.
    Outcome store(ArchiveEntry &entry);
    // Stores the entry marked as waiting for the team archive, in the same transaction.
    Outcome storeToShare(ArchiveEntry &entry);
    // The entries still waiting for the team archive, oldest first.
    Outcome waitingEntries(QList<qint64> &ids);
    // The team archive has the entry: it waits no longer.
    Outcome markShared(qint64 id);
    Outcome list(const ArchiveFilter &filter, QList<ArchiveSummary> &rows);
    Outcome load(qint64 id, ArchiveEntry &entry);
    Outcome remove(const QList<qint64> &ids);
    // The schema version of the open database.
    int schemaVersion() const { return version; }
    // The last open failed because the server wants a password, or refused the one given.
    bool passwordRefused() const { return refusedPassword; }
    void setPassword(const QString &password)
    {
        close();
        where.password = password;
    }

private:
    Outcome failure(const QString &what, const QString &reason) const;
    Outcome migrate();
    Outcome readVersion();
    Outcome storeEntry(ArchiveEntry &entry, bool waiting);

    ArchiveLocation where;
    QString connectionName;
    bool opened = false;
    int version = 0;
    bool refusedPassword = false;
};
