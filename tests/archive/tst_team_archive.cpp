// The team archive on a PostgreSQL server of the test's own: entries stored and read back,
// several writers at once, a server stopped while downloads go on and started again (every
// waiting entry delivered once), and a refused password or an absent server told in words while
// the local archive keeps every download.
#include "archive/Archive.h"
#include "archive/ArchiveSchema.h"
#include "archive/ArchiveSharing.h"
#include "support/PostgresCluster.h"
#include "support/SampleEntry.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// A Russian customer: the server keeps the text as UTF-8.
ArchiveEntry teamEntry(EntryKind kind, const QString &circuit = QStringLiteral("E1-0042"))
{
    // Every entry carries the same Cyrillic customer, so the case-insensitive filter in the
    // round-trip test matches on it; callers vary only the kind and the circuit, and the
    // concurrency tests use distinct circuits to tell entries apart.
    return sampleEntry(kind, circuit, QStringLiteral("Северные сети"));
}

// Gives the number of rows listed with an empty filter, or -1 when listing fails, so a failed list
// never passes a check that expects 0 or 1.
int count(Archive &archive)
{
    QList<ArchiveSummary> rows;
    return archive.list({}, rows).succeeded() ? int(rows.size()) : -1;
}

} // namespace

// Every test slot runs after init(), which gives it its own database on the one cluster started in
// initTestCase() and a new temporary folder for the local SQLite archive.
class TestTeamArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void entriesComeBackFromTheServerByteForByte();
    void twoWritersAtOnceLoseAndDoubleNothing();
    void serverStoppedDuringDownloadsGetsEachEntryOnce();
    void deliveryRepeatedAfterALostMarkStoresOnce();
    void twoDeliveriesAtOnceStoreEachEntryOnce();
    void refusedPasswordOrAbsentServerIsToldAndLocalKeepsAll_data();
    void refusedPasswordOrAbsentServerIsToldAndLocalKeepsAll();

private:
    // Connects as the cluster's superuser through the socket folder, so the tests that don't probe
    // passwords need none; the password test copies this location and overrides the host, user and
    // password.
    ArchiveLocation team() const
    {
        return ArchiveLocation::server(cluster.socketFolder(), cluster.port(), database,
                                       PostgresCluster::superuser());
    }
    ArchiveLocation local() const
    {
        // Each call points a new Archive at the same file, so the Archive objects made on
        // different threads share one local archive.
        return ArchiveLocation::sqliteFile(dir->filePath(QStringLiteral("local.sqlite")));
    }

    PostgresCluster cluster;
    QString database;
    // Only ever grows, so each database name is new: team1 for the first test, team2 for the
    // second, and so on.
    int databases = 0;
    // Replaced in every init(); the unique_ptr destroys the previous QTemporaryDir, which removes
    // the last test's local archive with it.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestTeamArchive::initTestCase()
{
    // No skipping: without the server's programs the team archive goes untested.
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    // Roles belong to the whole cluster, so one made once in the postgres database can log in to
    // every database that init() creates later.
    QVERIFY2(cluster.execute(QStringLiteral("postgres"),
                             QStringLiteral("CREATE ROLE teammate LOGIN PASSWORD 'secret'")),
             qPrintable(cluster.error()));
}

// Calling start() again brings back a cluster that an earlier test left stopped, as when a failed
// check returns before that test's own restart.
void TestTeamArchive::init()
{
    // A fresh database and local archive for every test: each starts from an empty schema.
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    database = QStringLiteral("team%1").arg(++databases);
    QVERIFY2(cluster.createDatabase(database), qPrintable(cluster.error()));
    // teammate does not own the public schema; the grant lets it create the archive tables when it
    // is the first to open the database, which the password test relies on once the right password
    // is given.
    QVERIFY(cluster.execute(database, QStringLiteral("GRANT ALL ON SCHEMA public TO teammate")));
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestTeamArchive::entriesComeBackFromTheServerByteForByte()
{
    Archive archive(team());
    QList<ArchiveEntry> stored;
    for (const EntryKind kind : EntryKinds::all()) {
        ArchiveEntry entry = teamEntry(kind);
        QVERIFY2(archive.store(entry).succeeded(), qPrintable(archive.store(entry).text));
        stored << entry;
    }
    // The first store had to create the schema, so the version read from the server must equal the
    // one this build writes.
    QCOMPARE(archive.schemaVersion(), ArchiveSchema::currentVersion());
    // The loads below run after close(), so each one must succeed on a closed Archive.
    archive.close();
    for (const ArchiveEntry &entry : stored) {
        ArchiveEntry back;
        QVERIFY(archive.load(entry.id, back).succeeded());
        QCOMPARE(back.kind, entry.kind);
        QCOMPARE(back.uid, entry.uid);
        QCOMPARE(back.job, entry.job);
        QCOMPARE(back.time, entry.time);
        QCOMPARE(back.reply, entry.reply);
        QCOMPARE(back.shown, entry.shown);
        QCOMPARE(back.inputs, entry.inputs);
    }
    // Filters ignore case on the server too, Cyrillic letters included.
    ArchiveFilter filter;
    // The filter is in capitals while the stored customer is mixed case, so a match shows that
    // case is folded for Cyrillic letters on the server.
    filter.customer = QStringLiteral("СЕВЕРНЫЕ");
    filter.kind = EntryKind::Mtj;
    QList<ArchiveSummary> rows;
    QVERIFY(archive.list(filter, rows).succeeded());
    QCOMPARE(rows.size(), 1);
    // stored is filled in the order of EntryKinds::all(), so this index assumes that order follows
    // the enum values.
    QCOMPARE(rows.first().uid, stored[int(EntryKind::Mtj)].uid);
}

void TestTeamArchive::twoWritersAtOnceLoseAndDoubleNothing()
{
    // Two engineers' programs open the fresh database at the same moment (both make the
    // schema) and keep storing: every entry is there once.
    constexpr int PerWriter = 150;
    // Each thread writes only its own slot, and both are read only after the waits; an empty
    // string means the writer stored all its entries.
    QString failures[2];
    QList<QThread *> writers;
    for (int w = 0; w < 2; ++w) {
        writers << QThread::create([this, w, &failures] {
            Archive archive(team());
            for (int i = 0; i < PerWriter; ++i) {
                ArchiveEntry entry
                    = teamEntry(EntryKind::EventStatistics, QStringLiteral("W%1-%2").arg(w).arg(i));
                const Outcome stored = archive.store(entry);
                if (!stored.succeeded()) {
                    failures[w] = stored.text;
                    return;
                }
            }
        });
    }
    for (QThread *writer : writers)
        writer->start();
    for (QThread *writer : writers) {
        QVERIFY(writer->wait(120000)); // only bounds a hang
        delete writer;
    }
    QVERIFY2(failures[0].isEmpty(), qPrintable(failures[0]));
    QVERIFY2(failures[1].isEmpty(), qPrintable(failures[1]));
    Archive archive(team());
    QList<ArchiveSummary> rows;
    QVERIFY(archive.list({}, rows).succeeded());
    QSet<QString> circuits;
    QSet<qint64> ids;
    for (const ArchiveSummary &row : rows) {
        circuits << row.job.circuitId;
        ids << row.id;
    }
    // 300 rows, 300 distinct circuits and 300 distinct ids: nothing lost, nothing stored twice,
    // and no id given out twice across the two connections.
    QCOMPARE(rows.size(), 2 * PerWriter);
    QCOMPARE(circuits.size(), 2 * PerWriter);
    QCOMPARE(ids.size(), 2 * PerWriter);
}

void TestTeamArchive::serverStoppedDuringDownloadsGetsEachEntryOnce()
{
    Archive localArchive(local());
    Archive teamArchive(team());
    const auto download = [&](int n) {
        ArchiveEntry entry = teamEntry(EntryKind::Jitter, QStringLiteral("C%1").arg(n));
        // storeToShare keeps the entry locally and marks it as waiting for delivery.
        QVERIFY(localArchive.storeToShare(entry).succeeded());
    };
    download(1);
    download(2);
    // With the server up, the first delivery takes both waiting entries.
    ArchiveSharing::Result result = ArchiveSharing::deliver(localArchive, teamArchive);
    QVERIFY2(result.outcome.succeeded(), qPrintable(result.outcome.text));
    QCOMPARE(result.delivered, 2);

    QVERIFY2(cluster.stop(), qPrintable(cluster.error()));
    for (int n = 3; n <= 5; ++n) {
        download(n); // the download never depends on the server
        result = ArchiveSharing::deliver(localArchive, teamArchive);
        QVERIFY(!result.outcome.succeeded());
        // Only the downloads made while the server is stopped wait: n=3 gives 1, n=5 gives 3,
        // because C1 and C2 were already delivered.
        QCOMPARE(result.waiting, n - 2);
    }
    QList<ArchiveSummary> rows;
    QVERIFY(localArchive.list({}, rows).succeeded());
    QCOMPARE(rows.size(), 5);
    QCOMPARE(
        int(std::count_if(rows.cbegin(), rows.cend(), [](const auto &r) { return r.waiting; })), 3);

    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    result = ArchiveSharing::deliver(localArchive, teamArchive);
    QVERIFY2(result.outcome.succeeded(), qPrintable(result.outcome.text));
    QCOMPARE(result.delivered, 3);
    QCOMPARE(result.waiting, 0);
    result = ArchiveSharing::deliver(localArchive, teamArchive);
    // Nothing is waiting any more, so a repeated delivery sends nothing.
    QCOMPARE(result.delivered, 0);

    // rows is reused, so the checks below hold only if list() replaces its contents rather than
    // appending to them.
    QVERIFY(teamArchive.list({}, rows).succeeded());
    QSet<QString> circuits;
    for (const ArchiveSummary &row : rows)
        circuits << row.job.circuitId;
    QCOMPARE(rows.size(), 5);
    QCOMPARE(circuits.size(), 5);
}

void TestTeamArchive::deliveryRepeatedAfterALostMarkStoresOnce()
{
    // The server stored the entry, then the connection died before the local mark was cleared:
    // the next delivery finds it there by its key.
    Archive localArchive(local());
    Archive teamArchive(team());
    ArchiveEntry entry = teamEntry(EntryKind::Mtj);
    QVERIFY(localArchive.storeToShare(entry).succeeded());
    ArchiveEntry copy;
    QVERIFY(localArchive.load(entry.id, copy).succeeded());
    // Storing a copy straight on the server leaves the local waiting mark in place, as a
    // connection lost just after the server's commit would.
    QVERIFY(teamArchive.store(copy).succeeded());

    const ArchiveSharing::Result result = ArchiveSharing::deliver(localArchive, teamArchive);
    QVERIFY2(result.outcome.succeeded(), qPrintable(result.outcome.text));
    QCOMPARE(result.waiting, 0);
    // The server has the entry once, and the local mark is still cleared.
    QCOMPARE(count(teamArchive), 1);
    QList<qint64> waiting;
    QVERIFY(localArchive.waitingEntries(waiting).succeeded());
    QVERIFY(waiting.isEmpty());
}

void TestTeamArchive::twoDeliveriesAtOnceStoreEachEntryOnce()
{
    // The window and tarvikctl on one computer deliver the same waiting entries at once.
    constexpr int Waiting = 60;
    {
        Archive localArchive(local());
        for (int i = 0; i < Waiting; ++i) {
            ArchiveEntry entry = teamEntry(EntryKind::Results, QStringLiteral("C%1").arg(i));
            QVERIFY(localArchive.storeToShare(entry).succeeded());
        }
    }
    QString failures[2];
    QList<QThread *> deliverers;
    for (int d = 0; d < 2; ++d) {
        deliverers << QThread::create([this, d, &failures] {
            // Each thread opens its own local and team Archive, so both deliveries see the same 60
            // waiting entries.
            Archive localArchive(local());
            Archive teamArchive(team());
            const ArchiveSharing::Result result
                = ArchiveSharing::deliver(localArchive, teamArchive);
            if (!result.outcome.succeeded())
                failures[d] = result.outcome.text;
        });
    }
    for (QThread *deliverer : deliverers)
        deliverer->start();
    for (QThread *deliverer : deliverers) {
        QVERIFY(deliverer->wait(120000)); // only bounds a hang
        delete deliverer;
    }
    QVERIFY2(failures[0].isEmpty(), qPrintable(failures[0]));
    QVERIFY2(failures[1].isEmpty(), qPrintable(failures[1]));
    Archive teamArchive(team());
    // All 60 entries are on the server once, even though both threads may have sent the same ones.
    QCOMPARE(count(teamArchive), Waiting);
    Archive localArchive(local());
    QList<qint64> waiting;
    QVERIFY(localArchive.waitingEntries(waiting).succeeded());
    QVERIFY(waiting.isEmpty());
}

void TestTeamArchive::refusedPasswordOrAbsentServerIsToldAndLocalKeepsAll_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("asksPassword");
    QTest::addColumn<QString>("told");
    QTest::newRow("wrong password") << QString() << "teammate"
                                    << "wrong" << true << "password authentication failed";
    QTest::newRow("no password") << QString() << "teammate" << QString() << true
                                 << "no password supplied";
    // The socket folder does not exist, so the connection fails before any password is asked, and
    // the text must name the folder.
    QTest::newRow("no server") << "/nonexistent-folder"
                               << "teammate"
                               << "secret" << false << "/nonexistent-folder";
}

void TestTeamArchive::refusedPasswordOrAbsentServerIsToldAndLocalKeepsAll()
{
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, asksPassword);
    QFETCH(QString, told);
    // An empty host keeps the real socket folder; the user and password are always replaced.
    ArchiveLocation where = team();
    if (!host.isEmpty())
        where.host = host;
    where.user = user;
    where.password = password;
    // Not from the user's environment: this test decides what the server is given.
    qputenv("PGPASSFILE", dir->filePath(QStringLiteral("no-pgpass")).toLocal8Bit());
    qunsetenv("PGPASSWORD");

    Archive localArchive(local());
    Archive teamArchive(where);
    ArchiveEntry entry = teamEntry(EntryKind::Results);
    QVERIFY(localArchive.storeToShare(entry).succeeded());
    const ArchiveSharing::Result result = ArchiveSharing::deliver(localArchive, teamArchive);
    QVERIFY(!result.outcome.succeeded());
    QVERIFY2(result.outcome.text.contains(told), qPrintable(result.outcome.text));
    QVERIFY2(result.outcome.text.contains(QLatin1String("The archive cannot be opened.")),
             qPrintable(result.outcome.text));
    // Set only for the two rows whose server asked for a password, not for the absent server.
    QCOMPARE(teamArchive.passwordRefused(), asksPassword);
    QCOMPARE(result.waiting, 1);
    // The failed delivery leaves the download in the local archive, still waiting.
    QCOMPARE(count(localArchive), 1);

    // The right password, given later, delivers the entry.
    if (host.isEmpty()) {
        teamArchive.setPassword(QStringLiteral("secret"));
        const ArchiveSharing::Result later = ArchiveSharing::deliver(localArchive, teamArchive);
        QVERIFY2(later.outcome.succeeded(), qPrintable(later.outcome.text));
        QCOMPARE(later.delivered, 1);
    }
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestTeamArchive)
#include "tst_team_archive.moc"
