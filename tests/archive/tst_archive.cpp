// The archive on its own: every kind stored and read back byte for byte, the archive found
// again after a restart, filters, deletion, the schema's versions, and the failures a user
// meets (a full disk, a locked or damaged file, a newer program's archive) told in words without
// touching what is there.
#include "archive/Archive.h"
#include "archive/ArchiveSchema.h"
#include "support/FileSizeLimit.h"
#include "support/SampleEntry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Both registered so they can be QTest data columns read with QFETCH.
Q_DECLARE_METATYPE(EntryKind)
Q_DECLARE_METATYPE(ArchiveFilter)

namespace {

// Returns the whole file, or an empty array when it cannot be opened; tests compare it before and
// after a failed operation to show that the file was not written.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestArchive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyKindComesBackByteForByte_data();
    void everyKindComesBackByteForByte();
    void archiveSurvivesARestart();
    void filtersNarrowTheListing_data();
    void filtersNarrowTheListing();
    void deleteRemovesOnlyTheChosenEntries();
    void newArchiveHasTheCurrentSchema();
    void firstVersionArchiveIsBroughtUpToDateKeepingItsEntries();
    void newerSchemaIsRefusedUntouched();
    void damagedFileIsToldAndLeftAlone();
    void fullDiskIsToldAndLosesNothingStored();
    void lockedArchiveIsToldWithoutWaitingForever();

private:
    // The archive's path inside the per-test directory; usable only between init and cleanup,
    // since dir is null outside them.
    QString path() const { return dir->filePath(QStringLiteral("archive.sqlite")); }
    std::unique_ptr<QTemporaryDir> dir;
};

void TestArchive::init()
{
    // A new temporary directory for each test, so every test starts with no archive file; cleanup
    // removes it with all it holds.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestArchive::cleanup()
{
    dir.reset();
}

void TestArchive::everyKindComesBackByteForByte_data()
{
    QTest::addColumn<EntryKind>("kind");
    // One row per kind, named by its key, so every kind EntryKinds::all() returns is covered
    // without a list kept here.
    for (const EntryKind kind : EntryKinds::all())
        QTest::newRow(qPrintable(EntryKinds::key(kind))) << kind;
}

void TestArchive::everyKindComesBackByteForByte()
{
    QFETCH(EntryKind, kind);
    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry entry = sampleEntry(kind);
    // store takes the entry by reference and fills in entry.id; a positive id shows that the entry
    // was written.
    const Outcome stored = archive.store(entry);
    QVERIFY2(stored.succeeded(), qPrintable(stored.text));
    QVERIFY(entry.id > 0);

    ArchiveEntry back;
    QVERIFY(archive.load(entry.id, back).succeeded());
    QCOMPARE(back.kind, kind);
    QCOMPARE(back.job, entry.job);
    QCOMPARE(back.testerSerial, entry.testerSerial);
    QCOMPARE(back.firmware, entry.firmware);
    QCOMPARE(back.port, entry.port);
    QCOMPARE(back.time, entry.time);
    QCOMPARE(back.reply, entry.reply);
    QCOMPARE(back.shown, entry.shown);
    QCOMPARE(back.inputs, entry.inputs);
    // The key written for a kind must map back to that same kind through fromKey.
    QCOMPARE(EntryKinds::fromKey(EntryKinds::key(kind)), std::optional<EntryKind>(kind));
}

void TestArchive::archiveSurvivesARestart()
{
    qint64 id = 0;
    {
        // The first Archive lives in its own block, so it is destroyed before a second Archive
        // opens the same path, as after a restart.
        Archive archive(ArchiveLocation::sqliteFile(path()));
        ArchiveEntry entry = sampleEntry(EntryKind::EventStatistics);
        entry.reply = QByteArray(83540, 'A'); // a whole 24-hour reply
        QVERIFY(archive.store(entry).succeeded());
        id = entry.id;
    }
    Archive again(ArchiveLocation::sqliteFile(path()));
    QList<ArchiveSummary> rows;
    // An empty filter lists everything; exactly one row with the stored id shows that reopening
    // neither added nor lost entries.
    QVERIFY(again.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, id);
    ArchiveEntry back;
    QVERIFY(again.load(id, back).succeeded());
    QCOMPARE(back.reply, QByteArray(83540, 'A'));
}

void TestArchive::filtersNarrowTheListing_data()
{
    QTest::addColumn<ArchiveFilter>("filter");
    QTest::addColumn<QStringList>("circuits"); // newest first

    // All three entries below are stored for every row, c-1 oldest and C-3 newest, so an
    // unfiltered list reads C-3, C-2, c-1.
    QTest::newRow("everything") << ArchiveFilter{} << QStringList{"C-3", "C-2", "c-1"};
    // One filter object is reset with f = {} before each row, so every row tests one field on its
    // own.
    ArchiveFilter f;
    f.circuit = "C-";
    QTest::newRow("circuit part, any case") << f << QStringList{"C-3", "C-2", "c-1"};
    f = {};
    // "west" finds the customer "Western Rail" just as "C-" finds "c-1": both fields match a part
    // of the text in any case.
    f.customer = "west";
    QTest::newRow("customer") << f << QStringList{"C-2"};
    f = {};
    f.testerSerial = 12;
    // Only C-3 is given testerSerial 12; the row expects no other entry to match it.
    QTest::newRow("tester") << f << QStringList{"C-3"};
    f = {};
    f.kind = EntryKind::Jtf;
    QTest::newRow("kind") << f << QStringList{"C-2"};
    f = {};
    // c-1 lies one minute before midnight of the day before and C-2 exactly at midnight, so a
    // one-day range must take its first minute and leave out the minute before it; C-3 falls a day
    // later.
    f.from = QDate(2026, 11, 2);
    f.to = QDate(2026, 11, 2);
    QTest::newRow("one day") << f << QStringList{"C-2"};
    f = {};
    f.search = "roof";
    QTest::newRow("search in notes") << f << QStringList{"c-1"};
    f = {};
    f.search = "50%";
    QTest::newRow("search wildcards are plain letters") << f << QStringList{};
    f = {};
    // A limit keeps the newest entries: with 2, C-3 and C-2.
    f.limit = 2;
    QTest::newRow("limit") << f << QStringList{"C-3", "C-2"};
}

void TestArchive::filtersNarrowTheListing()
{
    QFETCH(ArchiveFilter, filter);
    QFETCH(QStringList, circuits);
    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry a = sampleEntry(EntryKind::EventStatistics, "c-1");
    a.job.notes = "antenna on the roof";
    a.time = QDateTime(QDate(2026, 11, 1), QTime(23, 59), Qt::UTC);
    ArchiveEntry b = sampleEntry(EntryKind::Jtf, "C-2");
    b.job.customer = "Western Rail";
    b.time = QDateTime(QDate(2026, 11, 2), QTime(0, 0), Qt::UTC);
    ArchiveEntry c = sampleEntry(EntryKind::Mtj, "C-3");
    c.testerSerial = 12;
    c.time = QDateTime(QDate(2026, 11, 3), QTime(8, 0), Qt::UTC);
    // Stored oldest first, so time order and storing order agree here.
    for (ArchiveEntry *entry : {&a, &b, &c})
        QVERIFY(archive.store(*entry).succeeded());

    QList<ArchiveSummary> rows;
    QVERIFY(archive.list(filter, rows).succeeded());
    QStringList found;
    // Only circuit ids are compared, in the order list returned them.
    for (const ArchiveSummary &row : rows)
        found << row.job.circuitId;
    QCOMPARE(found, circuits);
}

void TestArchive::deleteRemovesOnlyTheChosenEntries()
{
    Archive archive(ArchiveLocation::sqliteFile(path()));
    QList<qint64> ids;
    for (const EntryKind kind : {EntryKind::Results, EntryKind::Jitter, EntryKind::SlaCheck}) {
        ArchiveEntry entry = sampleEntry(kind);
        QVERIFY(archive.store(entry).succeeded());
        ids << entry.id;
    }
    // The first and third are removed in one call; the middle one must be the only row left, and
    // loading a removed id fails with a message rather than giving an empty entry.
    QVERIFY(archive.remove({ids[0], ids[2]}).succeeded());
    QList<ArchiveSummary> rows;
    QVERIFY(archive.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, ids[1]);
    ArchiveEntry gone;
    const Outcome missing = archive.load(ids[0], gone);
    QVERIFY(!missing.succeeded());
    QVERIFY2(missing.text.contains("There is no entry"), qPrintable(missing.text));
}

void TestArchive::newArchiveHasTheCurrentSchema()
{
    Archive archive(ArchiveLocation::sqliteFile(path()));
    // The first open of a new file brings it straight to ArchiveSchema::currentVersion().
    QVERIFY(archive.open().succeeded());
    QCOMPARE(archive.schemaVersion(), ArchiveSchema::currentVersion());
    archive.close();
    // Opening again runs no step twice.
    QVERIFY(archive.open().succeeded());
    QCOMPARE(archive.schemaVersion(), ArchiveSchema::currentVersion());
}

void TestArchive::firstVersionArchiveIsBroughtUpToDateKeepingItsEntries()
{
    // An archive as the first program with an archive wrote it, holding one entry.
    {
        // A connection of its own name, apart from the one Archive opens; removeDatabase is called
        // only after the QSqlDatabase object has left scope, as Qt requires.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "first");
        db.setDatabaseName(path());
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
        // Only the first step's statements run, with version 1 recorded, which gives the tables an
        // archive at version 1 has.
        const QList<ArchiveSchema::Step> steps = ArchiveSchema::steps("QSQLITE");
        for (const QString &statement : steps.first().statements)
            QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        QVERIFY(q.exec("INSERT INTO schema_version (version) VALUES (1)"));
        // The entry row is written by hand with only kind, circuit and time; loading id 1 must
        // still give its circuit and reply, and a uid it never had.
        QVERIFY(q.exec("INSERT INTO entries (kind, circuit_id, taken_at)"
                       " VALUES ('mtj', 'E1-7', '2025-05-01T08:00:00.000Z')"));
        QVERIFY(q.exec("INSERT INTO entry_bytes VALUES (1, x'4f4b', x'3b', x'')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("first");
    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry old;
    QVERIFY(archive.load(1, old).succeeded());
    // The load alone brings the file up to the current version, with no separate open.
    QCOMPARE(archive.schemaVersion(), ArchiveSchema::currentVersion());
    QCOMPARE(old.job.circuitId, QStringLiteral("E1-7"));
    QCOMPARE(old.reply, QByteArray("OK"));
    QVERIFY(!old.uid.isEmpty());
    // Older entries never wait for a team archive; new ones get keys of their own.
    QList<qint64> waiting;
    // waitingEntries lists entries that storeToShare queued; the upgrade queues none, and one
    // storeToShare then queues exactly its own id.
    QVERIFY(archive.waitingEntries(waiting).succeeded());
    QVERIFY(waiting.isEmpty());
    ArchiveEntry entry = sampleEntry(EntryKind::Jtf);
    QVERIFY(archive.storeToShare(entry).succeeded());
    QVERIFY(entry.uid != old.uid);
    QVERIFY(archive.waitingEntries(waiting).succeeded());
    QCOMPARE(waiting, QList<qint64>{entry.id});
}

void TestArchive::newerSchemaIsRefusedUntouched()
{
    {
        Archive archive(ArchiveLocation::sqliteFile(path()));
        ArchiveEntry entry = sampleEntry(EntryKind::Results);
        QVERIFY(archive.store(entry).succeeded());
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(path());
        QVERIFY(db.open());
        // This adds a version 99 row beside the current version row the first Archive wrote; the
        // store is expected to be refused with both rows present.
        QVERIFY(QSqlQuery(db).exec("INSERT INTO schema_version (version) VALUES (99)"));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    // Taken before the new Archive opens, so the comparison shows that the refused open wrote
    // nothing.
    const QByteArray before = fileBytes(path());
    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry entry = sampleEntry(EntryKind::Results);
    const Outcome stored = archive.store(entry);
    QVERIFY(!stored.succeeded());
    QVERIFY2(stored.text.contains("newer version of TarvikRC"), qPrintable(stored.text));
    QCOMPARE(fileBytes(path()), before);
}

void TestArchive::damagedFileIsToldAndLeftAlone()
{
    // 400 copies of a 22-byte text, 8800 bytes that SQLite cannot read as a database.
    const QByteArray garbage = QByteArray("not an archive at all ").repeated(400);
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(garbage);
    file.close();

    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry entry = sampleEntry(EntryKind::Jitter);
    const Outcome stored = archive.store(entry);
    QVERIFY(!stored.succeeded());
    // The failure names the archive in its caption and gives the path in its text, and the garbage
    // stays byte for byte.
    QCOMPARE(stored.caption, QStringLiteral("Archive"));
    QVERIFY2(stored.text.contains("The archive cannot be opened."), qPrintable(stored.text));
    QVERIFY2(stored.text.contains(path()), qPrintable(stored.text));
    QCOMPARE(fileBytes(path()), garbage);
}

void TestArchive::fullDiskIsToldAndLosesNothingStored()
{
    Archive archive(ArchiveLocation::sqliteFile(path()));
    ArchiveEntry first = sampleEntry(EntryKind::Results);
    QVERIFY(archive.store(first).succeeded());
    ArchiveEntry big = sampleEntry(EntryKind::EventStatistics);
    big.reply = QByteArray(400000, 'x');
    {
        // The limit lets the file grow by 4096 bytes only, far below the 400000-byte reply, so the
        // second store must fail; the limit ends when fullDisk leaves scope.
        FileSizeLimit fullDisk(QFileInfo(path()).size() + 4096);
        QVERIFY(fullDisk.isActive());
        const Outcome stored = archive.store(big);
        QVERIFY(!stored.succeeded());
        QVERIFY2(stored.text.contains("could not be archived"), qPrintable(stored.text));
        QVERIFY2(stored.text.contains(path()), qPrintable(stored.text));
    }
    // Closed and opened anew so the listing comes from the file itself: the failed store left only
    // the first entry.
    archive.close();
    Archive again(ArchiveLocation::sqliteFile(path()));
    QList<ArchiveSummary> rows;
    QVERIFY(again.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].id, first.id);
    // With room again, the next download is archived as usual.
    QVERIFY(again.store(big).succeeded());
}

void TestArchive::lockedArchiveIsToldWithoutWaitingForever()
{
    Archive archive(ArchiveLocation::sqliteFile(path()));
    // Opened first so the file and its tables exist before the second connection locks it.
    QVERIFY(archive.open().succeeded());
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        other.setDatabaseName(path());
        QVERIFY(other.open());
        QSqlQuery hold(other);
        // BEGIN EXCLUSIVE on a second connection holds the lock until ROLLBACK; the store through
        // Archive must then fail with a message that mentions the lock, not block.
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        ArchiveEntry entry = sampleEntry(EntryKind::Mtj);
        const Outcome stored = archive.store(entry);
        QVERIFY(!stored.succeeded());
        QVERIFY2(stored.text.contains("locked", Qt::CaseInsensitive), qPrintable(stored.text));
        hold.exec("ROLLBACK");
        other.close();
    }
    // With the lock released and the connection removed, the same Archive stores normally.
    QSqlDatabase::removeDatabase("holder");
    ArchiveEntry entry = sampleEntry(EntryKind::Mtj);
    QVERIFY(archive.store(entry).succeeded());
}

// A Qt application without widgets: the archive is tested with no window at all.
QTEST_GUILESS_MAIN(TestArchive)
#include "tst_archive.moc"
