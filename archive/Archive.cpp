/*
 * Keeps tester downloads in a SQL archive, either a local SQLite file or a PostgreSQL server,
 * through one named Qt SQL connection per Archive object. Each call that reads or writes first
 * runs open(), which connects on first use and brings the schema up to date in one transaction. A
 * stored download is a row in entries plus its bytes in entry_bytes; entries stored for sharing
 * also get a row in unshared until markShared() removes it. Failures are logged under lcArchive
 * and returned as warning Outcomes that name the archive's location.
 */
#include "archive/Archive.h"

#include "archive/ArchiveSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUuid>
#include <QVariant>

#include <atomic>

// Messages below info level are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(lcArchive, "tarvik.archive", QtInfoMsg)

namespace {

// A download that waits this long for another writer (tarvikctl beside the window) gives up.
constexpr int BusyTimeoutMs = 3000;

// Each Archive gets its own connection name, so several archives can be open in one process; the
// atomic counter keeps names unique across threads. The first is "tarvik-archive-1", the next
// "tarvik-archive-2".
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tarvik-archive-%1").arg(++counter);
}

// Every stored time uses UTC and the same ISO format with milliseconds, so the text comparisons
// and ORDER BY on taken_at in list() follow time order.
QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// The text was written in UTC by timeText(); setting the zone afterwards marks the parsed
// wall-clock fields as UTC.
QDateTime timeFromText(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    time.setTimeZone(QTimeZone::utc());
    return time;
}

// Two programs opening a fresh team archive at once take turns: the second waits for this
// lock, then finds the schema the first made. Released with the transaction.
constexpr qint64 MigrationLockKey = 0x54617276696b;

// Rolls back unless committed: an entry is stored whole or not at all.
class Transaction
{
public:
    // When the driver cannot begin, begun stays false and the destructor does nothing.
    explicit Transaction(QSqlDatabase &db) : db(db) { begun = db.transaction(); }
    // SQLite: takes the write lock at once, so two programs never both read an old schema and
    // then collide when they write the new one.
    Transaction(QSqlDatabase &db, bool immediate) : db(db)
    {
        // Only SQLite gets BEGIN IMMEDIATE; any other driver, or immediate false, uses an ordinary
        // transaction.
        if (immediate && db.driverName() == QLatin1String("QSQLITE")) {
            QSqlQuery begin(db);
            begun = begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
            // The raw query's error is kept because the connection's lastError() need not report
            // it; reason() prefers it.
            if (!begun)
                error = begin.lastError().text();
        } else {
            begun = db.transaction();
        }
    }
    // Why it did not begin.
    QString reason() const { return error.isEmpty() ? db.lastError().text() : error; }
    // Any early return in the methods below leaves the transaction uncommitted, so this undoes
    // their partial writes.
    ~Transaction()
    {
        if (begun && !done)
            db.rollback();
    }
    bool begun = false;
    // A failed commit leaves done false, so the destructor still tries a rollback.
    bool commit() { return done = db.commit(); }

private:
    // Held by reference: the QSqlDatabase must outlive the Transaction, as the locals declared
    // before it do in each method.
    QSqlDatabase &db;
    QString error;
    bool done = false;
};

// A text column is never NULL: an empty field is an empty text.
QVariant text(const QString &value)
{
    // A null QString would bind as SQL NULL; it is swapped for an empty one.
    return QVariant(value.isNull() ? QStringLiteral("") : value);
}

// Reads six consecutive columns from first: circuit_id, customer, site_a, site_b, operator, notes.
// list() passes 2 and load() passes 1; the order must match JobDetails' brace initialisation.
JobDetails jobFrom(const QSqlQuery &q, int first)
{
    return {q.value(first).toString(),     q.value(first + 1).toString(),
            q.value(first + 2).toString(), q.value(first + 3).toString(),
            q.value(first + 4).toString(), q.value(first + 5).toString()};
}

} // namespace

ArchiveLocation ArchiveLocation::userArchive()
{
    // The generic data folder, so the window and tarvikctl (two application names) share it.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           + QStringLiteral("/tarvikrc");
    return sqliteFile(folder + QStringLiteral("/archive.sqlite"));
}

// Nothing is connected here; the first call that needs the database opens it.
Archive::Archive(const ArchiveLocation &location)
    : where(location), connectionName(newConnectionName())
{}

Archive::~Archive()
{
    close();
}

// Harmless when nothing was ever opened, since the name is checked first.
void Archive::close()
{
    if (QSqlDatabase::contains(connectionName)) {
        {
            // The inner scope drops this handle before removeDatabase(), which Qt expects when no
            // copy of the connection is still alive.
            QSqlDatabase db = QSqlDatabase::database(connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName);
    }
    // The next call opens and migrates again.
    opened = false;
}

Outcome Archive::failure(const QString &what, const QString &reason) const
{
    qCWarning(lcArchive) << what << reason << where.describe();
    // The reason is trimmed for the message box; the log keeps it untrimmed.
    return Outcome::failed(
        tr("Archive"), tr("%1\n%2\nThe archive: %3").arg(what, reason.trimmed(), where.describe()),
        Outcome::Severity::Warning);
}

Outcome Archive::open()
{
    // Once open, later calls skip connecting and migrating.
    if (opened)
        return Outcome::done();
    // Cleared so a refusal from an earlier attempt does not outlive it.
    refusedPassword = false;
    if (!QSqlDatabase::isDriverAvailable(where.driver)) {
        return failure(tr("The archive cannot be opened."),
                       tr("The database driver %1 is not installed.").arg(where.driver));
    }
    // SQLite creates the file but not its folder, so the folder is made first.
    if (where.driver == QLatin1String("QSQLITE")) {
        const QFileInfo file(where.databaseName);
        if (!QDir().mkpath(file.absolutePath())) {
            return failure(tr("The archive cannot be opened."),
                           tr("The folder %1 cannot be made.").arg(file.absolutePath()));
        }
    }
    // Removes any connection left by an earlier attempt before the name is added again.
    close();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(where.driver, connectionName);
        db.setDatabaseName(where.databaseName);
        if (!where.host.isEmpty())
            db.setHostName(where.host);
        // A port of zero or below keeps the driver's default.
        if (where.port > 0)
            db.setPort(where.port);
        if (!where.user.isEmpty())
            db.setUserName(where.user);
        if (!where.password.isEmpty())
            db.setPassword(where.password);
        // The busy timeout lets an SQLite write wait up to BusyTimeoutMs for another writer's
        // lock; the PostgreSQL connect timeout is at least one second, so 0 becomes 1.
        if (where.driver == QLatin1String("QSQLITE"))
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        else if (where.driver == QLatin1String("QPSQL"))
            db.setConnectOptions(
                QStringLiteral("connect_timeout=%1").arg(qMax(1, where.connectTimeoutSeconds)));
        if (!db.open()) {
            const QString reason = db.lastError().text();
            // libpq: "fe_sendauth: no password supplied", "password authentication failed".
            refusedPassword = where.isServer()
                              && reason.contains(QLatin1String("password"), Qt::CaseInsensitive);
            // The handle is emptied so close() can remove the connection.
            db = QSqlDatabase();
            close();
            return failure(tr("The archive cannot be opened."), reason);
        }
        // SQLite keeps foreign keys off for each new connection, so they are switched on at every
        // open.
        if (where.driver == QLatin1String("QSQLITE")) {
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            // A commit is one write to the log instead of journal and database: a download is
            // stored in half the time, and the window can read while tarvikctl writes.
            pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        }
    }
    const Outcome migrated = migrate();
    if (!migrated.succeeded()) {
        // opened stays false, so the next call tries again from the start.
        close();
        return migrated;
    }
    opened = true;
    return Outcome::done();
}

// Sets version from max(version) in schema_version: 0 for a database with no tables, a refusal for
// one with tables but no schema_version, and a refusal for a version above the program's own. With
// a current version of 3, a file at 4 fails.
Outcome Archive::readVersion()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const QString cannot = tr("The archive cannot be opened.");
    QSqlQuery q(db);
    version = 0;
    const QStringList tables = db.tables();
    if (tables.contains(QStringLiteral("schema_version"))) {
        // An empty schema_version still yields one row whose NULL reads as 0.
        if (!q.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !q.next())
            return failure(cannot, q.lastError().text());
        version = q.value(0).toInt();
    } else if (!tables.isEmpty()) {
        return failure(cannot, tr("The file holds a database that is not a TarvikRC archive."));
    }
    if (version > ArchiveSchema::currentVersion()) {
        return failure(
            cannot, tr("It was written by a newer version of TarvikRC (schema %1).").arg(version));
    }
    return Outcome::done();
}

Outcome Archive::migrate()
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const QString cannot = tr("The archive cannot be opened.");
    QSqlQuery q(db);
    // A file that is no database at all fails here, before anything is written.
    if (where.driver == QLatin1String("QSQLITE")
        && !q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failure(cannot, q.lastError().text());
    // No steps for a driver means the archive cannot be kept with it.
    const QList<ArchiveSchema::Step> steps = ArchiveSchema::steps(where.driver);
    if (steps.isEmpty())
        return failure(cannot, tr("The archive cannot be kept with %1.").arg(where.driver));
    // The common path: an archive already current is read without taking any lock or transaction.
    Outcome read = readVersion();
    if (!read.succeeded() || version == ArchiveSchema::currentVersion())
        return read;
    // Every step in one transaction: an archive is at one version or the next, never between.
    Transaction transaction(db, true);
    // Begun as immediate, so on SQLite the write lock is held before the version is read again
    // below.
    if (!transaction.begun)
        return failure(cannot, transaction.reason());
    // On PostgreSQL the advisory lock is tied to the transaction and released by commit or
    // rollback.
    if (where.driver == QLatin1String("QPSQL")) {
        q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        q.addBindValue(MigrationLockKey);
        if (!q.exec())
            return failure(cannot, q.lastError().text());
    }
    // Another program may have brought it up to date while this one waited.
    read = readVersion();
    // Read again under the lock, since another program may have migrated meanwhile.
    if (!read.succeeded())
        return read;
    // Kept so a failed commit can restore the version that is really stored.
    const int found = version;
    for (const ArchiveSchema::Step &step : steps) {
        // Only steps above the stored version run: with 1 stored and steps 1, 2, 3, steps 2 and 3
        // run and record their versions.
        if (step.version <= found)
            continue;
        // schema_version is created only for a fresh database, just before its first step.
        if (found == 0 && step.version == steps.first().version
            && !q.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")))
            return failure(cannot, q.lastError().text());
        for (const QString &statement : step.statements) {
            if (!q.exec(statement))
                return failure(cannot, q.lastError().text());
        }
        // Each step records its own version, so an archive read later reports the last step
        // applied.
        q.prepare(QStringLiteral("INSERT INTO schema_version (version) VALUES (?)"));
        q.addBindValue(step.version);
        if (!q.exec())
            return failure(cannot, q.lastError().text());
    }
    if (!transaction.commit()) {
        version = found;
        return failure(cannot, db.lastError().text());
    }
    version = ArchiveSchema::currentVersion();
    return Outcome::done();
}

Outcome Archive::store(ArchiveEntry &entry)
{
    // Stores the entry without putting it on the sharing queue.
    return storeEntry(entry, false);
}

Outcome Archive::storeToShare(ArchiveEntry &entry)
{
    // Also queues the entry in unshared for delivery to the team archive.
    return storeEntry(entry, true);
}

Outcome Archive::storeEntry(ArchiveEntry &entry, bool waiting)
{
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    const QString cannot = tr("The download could not be archived.");
    // Time and uid are filled in the caller's entry, so storing the same entry again reuses its
    // uid and ON CONFLICT keeps a single row.
    if (!entry.time.isValid())
        entry.time = QDateTime::currentDateTimeUtc();
    if (entry.uid.isEmpty())
        entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // PostgreSQL returns the new id with RETURNING; SQLite reports it through lastInsertId().
    const bool server = where.driver == QLatin1String("QPSQL");
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    Transaction transaction(db);
    if (!transaction.begun)
        return failure(cannot, db.lastError().text());
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral(
            "INSERT INTO entries (uid, kind, circuit_id, customer, site_a, site_b, operator, notes,"
            " tester_serial, firmware, port, taken_at, origin, shown_size)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING")
        + (server ? QStringLiteral(" RETURNING id") : QString()));
    // The values are bound in the order of the column list above; shown_size is the byte count of
    // shown.
    for (const QVariant &value :
         {text(entry.uid), text(EntryKinds::key(entry.kind)), text(entry.job.circuitId),
          text(entry.job.customer), text(entry.job.siteA), text(entry.job.siteB),
          text(entry.job.operatorName), text(entry.job.notes), QVariant(int(entry.testerSerial)),
          text(entry.firmware), text(entry.port), text(timeText(entry.time)), text(entry.origin),
          QVariant(qint64(entry.shown.size()))})
        q.addBindValue(value);
    if (!q.exec())
        return failure(cannot, q.lastError().text());
    qint64 id = 0;
    // On a uid conflict nothing is inserted: SQLite reports no affected row and PostgreSQL returns
    // no row.
    if (server ? q.next() : q.numRowsAffected() == 1) {
        id = server ? q.value(0).toLongLong() : q.lastInsertId().toLongLong();
    } else {
        // Delivered before (a connection lost after the insert): the entry is there once.
        q.prepare(QStringLiteral("SELECT id FROM entries WHERE uid = ?"));
        // The existing entry's id is returned and its bytes and queue row are not written again.
        q.addBindValue(entry.uid);
        if (!q.exec() || !q.next())
            return failure(cannot, q.lastError().text());
        id = q.value(0).toLongLong();
        if (!transaction.commit())
            return failure(cannot, db.lastError().text());
        entry.id = id;
        return Outcome::done();
    }
    q.prepare(QStringLiteral(
        "INSERT INTO entry_bytes (entry_id, reply, shown, inputs) VALUES (?, ?, ?, ?)"));
    // Never a null value: an empty download still stores its (empty) bytes.
    const auto blob
        = [](const QByteArray &bytes) { return QVariant(bytes.isNull() ? QByteArray("") : bytes); };
    // The insert's id ties the bytes to their entry.
    q.addBindValue(id);
    q.addBindValue(blob(entry.reply));
    q.addBindValue(blob(entry.shown));
    q.addBindValue(blob(entry.inputs));
    if (!q.exec())
        return failure(cannot, q.lastError().text());
    // True only through storeToShare().
    if (waiting) {
        q.prepare(QStringLiteral("INSERT INTO unshared (entry_id) VALUES (?)"));
        q.addBindValue(id);
        if (!q.exec())
            return failure(cannot, q.lastError().text());
    }
    if (!transaction.commit())
        return failure(cannot, db.lastError().text());
    // entry.id is set only after a commit, so a failed store leaves it as it was.
    entry.id = id;
    return Outcome::done();
}

Outcome Archive::list(const ArchiveFilter &filter, QList<ArchiveSummary> &rows)
{
    // Cleared first, so a failure returns no rows.
    rows.clear();
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    QStringList conditions;
    QVariantList values;
    // Backslash is escaped before % and _, so the user's text matches literally anywhere in the
    // column: "10%_a" becomes "%10\%\_a%".
    const auto like = [](const QString &text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
        escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        return QVariant(QLatin1Char('%') + escaped + QLatin1Char('%'));
    };
    // SQLite's LIKE ignores the case of Latin letters, PostgreSQL's ILIKE of every letter.
    const QString likeClause = where.driver == QLatin1String("QPSQL")
                                   ? QStringLiteral(" ILIKE ? ESCAPE '\\'")
                                   : QStringLiteral(" LIKE ? ESCAPE '\\'");
    if (!filter.circuit.isEmpty()) {
        conditions << QStringLiteral("circuit_id") + likeClause;
        values << like(filter.circuit);
    }
    if (!filter.customer.isEmpty()) {
        conditions << QStringLiteral("customer") + likeClause;
        values << like(filter.customer);
    }
    // A serial or kind is filtered only when the filter holds one.
    if (filter.testerSerial) {
        conditions << QStringLiteral("tester_serial = ?");
        values << int(*filter.testerSerial);
    }
    if (filter.kind) {
        conditions << QStringLiteral("kind = ?");
        values << EntryKinds::key(*filter.kind);
    }
    // From and to are days in the filter's zone; to is exclusive at the next midnight, so from and
    // to both the 5th cover 00:00 on the 5th up to 00:00 on the 6th.
    if (filter.from.isValid()) {
        conditions << QStringLiteral("taken_at >= ?");
        values << timeText(filter.from.startOfDay(filter.days));
    }
    if (filter.to.isValid()) {
        conditions << QStringLiteral("taken_at < ?");
        values << timeText(filter.to.addDays(1).startOfDay(filter.days));
    }
    // The trimmed search text is matched as a substring in ten text columns, or exactly against
    // the tester serial as text; each placeholder gets its own value, eleven in all.
    if (!filter.search.trimmed().isEmpty()) {
        QStringList any;
        for (const char *column : {"circuit_id", "customer", "site_a", "site_b", "operator",
                                   "notes", "port", "origin", "kind", "firmware"}) {
            any << QLatin1String(column) + likeClause;
            values << like(filter.search.trimmed());
        }
        any << QStringLiteral("CAST(tester_serial AS TEXT) = ?");
        values << filter.search.trimmed();
        conditions << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    // The last column is true for an entry still waiting in unshared.
    QString sql = QStringLiteral(
        "SELECT id, kind, circuit_id, customer, site_a, site_b, operator, notes, tester_serial,"
        " firmware, port, taken_at, origin, shown_size, uid,"
        " id IN (SELECT entry_id FROM unshared) FROM entries");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY taken_at DESC, id DESC");
    // A negative limit lists every matching entry.
    if (filter.limit >= 0)
        sql += QStringLiteral(" LIMIT %1").arg(filter.limit);
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    // Forward-only keeps each row only while it is read.
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &value : values)
        q.addBindValue(value);
    if (!q.exec())
        return failure(tr("The archive cannot be read."), q.lastError().text());
    while (q.next()) {
        const std::optional<EntryKind> kind = EntryKinds::fromKey(q.value(1).toString());
        if (!kind)
            continue; // written by a later program: not shown, never touched
        ArchiveSummary row;
        row.id = q.value(0).toLongLong();
        row.kind = *kind;
        row.job = jobFrom(q, 2);
        // The serial is stored as an int and read back as 16 bits.
        row.testerSerial = quint16(q.value(8).toUInt());
        row.firmware = q.value(9).toString();
        row.port = q.value(10).toString();
        row.time = timeFromText(q.value(11).toString());
        row.origin = q.value(12).toString();
        row.shownSize = q.value(13).toLongLong();
        row.uid = q.value(14).toString();
        row.waiting = q.value(15).toBool();
        rows << row;
    }
    return Outcome::done();
}

Outcome Archive::load(qint64 id, ArchiveEntry &entry)
{
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    // The join means an entry without a row in entry_bytes reads as missing.
    q.prepare(QStringLiteral(
        "SELECT e.kind, e.circuit_id, e.customer, e.site_a, e.site_b, e.operator, e.notes,"
        " e.tester_serial, e.firmware, e.port, e.taken_at, e.origin, b.reply, b.shown, b.inputs,"
        " e.uid"
        " FROM entries e JOIN entry_bytes b ON b.entry_id = e.id WHERE e.id = ?"));
    q.addBindValue(id);
    if (!q.exec())
        return failure(tr("The archive cannot be read."), q.lastError().text());
    if (!q.next())
        return failure(tr("The archive cannot be read."), tr("There is no entry %1.").arg(id));
    const std::optional<EntryKind> kind = EntryKinds::fromKey(q.value(0).toString());
    if (!kind) {
        return failure(tr("The archive cannot be read."),
                       tr("Entry %1 is of a kind this program does not know.").arg(id));
    }
    // The entry is reset only after the kind is known, so a failed load leaves the caller's entry
    // untouched.
    entry = ArchiveEntry{};
    entry.id = id;
    entry.kind = *kind;
    entry.job = jobFrom(q, 1);
    entry.testerSerial = quint16(q.value(7).toUInt());
    entry.firmware = q.value(8).toString();
    entry.port = q.value(9).toString();
    entry.time = timeFromText(q.value(10).toString());
    entry.origin = q.value(11).toString();
    entry.reply = q.value(12).toByteArray();
    entry.shown = q.value(13).toByteArray();
    entry.inputs = q.value(14).toByteArray();
    entry.uid = q.value(15).toString();
    return Outcome::done();
}

Outcome Archive::remove(const QList<qint64> &ids)
{
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    // Every id is deleted in one transaction, so either all of them go or none.
    const QString cannot = tr("The entries could not be deleted.");
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    Transaction transaction(db);
    if (!transaction.begun)
        return failure(cannot, db.lastError().text());
    QSqlQuery q(db);
    for (const qint64 id : ids) {
        // Rows that refer to the entry go before the entry itself, so the foreign keys SQLite
        // enforces are not broken; an id that does not exist deletes nothing and is no error.
        for (const char *sql :
             {"DELETE FROM unshared WHERE entry_id = ?",
              "DELETE FROM entry_bytes WHERE entry_id = ?", "DELETE FROM entries WHERE id = ?"}) {
            q.prepare(QLatin1String(sql));
            q.addBindValue(id);
            if (!q.exec())
                return failure(cannot, q.lastError().text());
        }
    }
    if (!transaction.commit())
        return failure(cannot, db.lastError().text());
    return Outcome::done();
}

Outcome Archive::waitingEntries(QList<qint64> &ids)
{
    ids.clear();
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    q.setForwardOnly(true);
    // The ids come in ascending order.
    if (!q.exec(QStringLiteral("SELECT entry_id FROM unshared ORDER BY entry_id")))
        return failure(tr("The archive cannot be read."), q.lastError().text());
    while (q.next())
        ids << q.value(0).toLongLong();
    return Outcome::done();
}

Outcome Archive::markShared(qint64 id)
{
    const Outcome opening = open();
    if (!opening.succeeded())
        return opening;
    QSqlQuery q(QSqlDatabase::database(connectionName, false));
    // An id that is not waiting deletes nothing and still succeeds.
    q.prepare(QStringLiteral("DELETE FROM unshared WHERE entry_id = ?"));
    q.addBindValue(id);
    if (!q.exec())
        return failure(tr("The archive cannot be written."), q.lastError().text());
    return Outcome::done();
}
