#include "archive/ArchiveSchema.h"

namespace ArchiveSchema {

namespace {

// The entries carry everything a listing filters on; their bytes live in a table of their own,
// so a listing of thousands of entries reads none of them.
const QStringList sqliteVersion1 = {
    QStringLiteral("CREATE TABLE entries ("
                   " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                   " kind TEXT NOT NULL,"
                   " circuit_id TEXT NOT NULL DEFAULT '',"
                   " customer TEXT NOT NULL DEFAULT '',"
                   " site_a TEXT NOT NULL DEFAULT '',"
                   " site_b TEXT NOT NULL DEFAULT '',"
                   " operator TEXT NOT NULL DEFAULT '',"
                   " notes TEXT NOT NULL DEFAULT '',"
                   " tester_serial INTEGER NOT NULL DEFAULT 0,"
                   " firmware TEXT NOT NULL DEFAULT '',"
                   " port TEXT NOT NULL DEFAULT '',"
                   " taken_at TEXT NOT NULL,"
                   " origin TEXT NOT NULL DEFAULT '',"
                   " shown_size INTEGER NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE entry_bytes ("
                   " entry_id INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,"
                   " reply BLOB NOT NULL,"
                   " shown BLOB NOT NULL,"
                   " inputs BLOB NOT NULL)"),
    QStringLiteral("CREATE INDEX entries_taken_at ON entries(taken_at)"),
    QStringLiteral("CREATE INDEX entries_circuit ON entries(circuit_id)"),
    QStringLiteral("CREATE INDEX entries_serial ON entries(tester_serial)"),
};

// Every entry gets a key of its own that stays with it on its way to the team archive, so a
// delivery repeated after a lost connection finds the entry there and does not store it twice.
// The entries stored for the team archive wait in the local one until the server has them.
// Older entries get a key made from their number: unique in their archive, never a UUID.
const QStringList sqliteVersion2 = {
    QStringLiteral("ALTER TABLE entries ADD COLUMN uid TEXT"),
    QStringLiteral("UPDATE entries SET uid = 'local-' || id WHERE uid IS NULL"),
    QStringLiteral("CREATE UNIQUE INDEX entries_uid ON entries(uid)"),
    QStringLiteral("CREATE TABLE unshared ("
                   " entry_id INTEGER PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE)"),
};

// The same tables on a server: numbers from a sequence, bytes as bytea.
const QStringList postgresVersion1 = {
    QStringLiteral("CREATE TABLE entries ("
                   " id BIGSERIAL PRIMARY KEY,"
                   " kind TEXT NOT NULL,"
                   " circuit_id TEXT NOT NULL DEFAULT '',"
                   " customer TEXT NOT NULL DEFAULT '',"
                   " site_a TEXT NOT NULL DEFAULT '',"
                   " site_b TEXT NOT NULL DEFAULT '',"
                   " operator TEXT NOT NULL DEFAULT '',"
                   " notes TEXT NOT NULL DEFAULT '',"
                   " tester_serial INTEGER NOT NULL DEFAULT 0,"
                   " firmware TEXT NOT NULL DEFAULT '',"
                   " port TEXT NOT NULL DEFAULT '',"
                   " taken_at TEXT NOT NULL,"
                   " origin TEXT NOT NULL DEFAULT '',"
                   " shown_size BIGINT NOT NULL DEFAULT 0)"),
    QStringLiteral("CREATE TABLE entry_bytes ("
                   " entry_id BIGINT PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE,"
                   " reply BYTEA NOT NULL,"
                   " shown BYTEA NOT NULL,"
                   " inputs BYTEA NOT NULL)"),
    QStringLiteral("CREATE INDEX entries_taken_at ON entries(taken_at)"),
    QStringLiteral("CREATE INDEX entries_circuit ON entries(circuit_id)"),
    QStringLiteral("CREATE INDEX entries_serial ON entries(tester_serial)"),
};

const QStringList postgresVersion2 = {
    QStringLiteral("ALTER TABLE entries ADD COLUMN uid TEXT"),
    QStringLiteral("UPDATE entries SET uid = 'local-' || id WHERE uid IS NULL"),
    QStringLiteral("CREATE UNIQUE INDEX entries_uid ON entries(uid)"),
    QStringLiteral("CREATE TABLE unshared ("
                   " entry_id BIGINT PRIMARY KEY REFERENCES entries(id) ON DELETE CASCADE)"),
};

} // namespace

QList<Step> steps(const QString &driver)
{
    if (driver == QLatin1String("QSQLITE"))
        return {{1, sqliteVersion1}, {2, sqliteVersion2}};
    if (driver == QLatin1String("QPSQL"))
        return {{1, postgresVersion1}, {2, postgresVersion2}};
    return {};
}

int currentVersion()
{
    return 2;
}

} // namespace ArchiveSchema
