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

} // namespace

QList<Step> steps(const QString &driver)
{
    if (driver == QLatin1String("QSQLITE"))
        return {{1, sqliteVersion1}};
    return {};
}

int currentVersion()
{
    return 1;
}

} // namespace ArchiveSchema
