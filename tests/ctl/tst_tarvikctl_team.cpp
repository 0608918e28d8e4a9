// tarvikctl with a team archive in the settings: what it stores waits in the user's archive
// while the server is away (told once, exit status unchanged), and "archive sync" delivers it
// once the server is back, with the password from PGPASSWORD or libpq's password file.
#include "archive/Archive.h"
#include "archive/TeamArchiveSettings.h"
#include "support/PostgresCluster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int ProcessTimeoutMs = 120000; // only bounds a hang

// Outcome of one tarvikctl run; exitCode stays -1 and both outputs stay empty when the process
// hangs or does not exit normally.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

class TestTarvikCtlTeam : public QObject
{
    Q_OBJECT

private slots:
    void storesWaitAndSyncDeliversOnce();

private:
    Run run(const QStringList &arguments, const QMap<QString, QString> &extra = {});
    QTemporaryDir dir;
};

Run TestTarvikCtlTeam::run(const QStringList &arguments, const QMap<QString, QString> &extra)
{
    // The child process starts from the caller's environment, and these settings make every run
    // depend only on the temporary directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // PGPASSFILE names a file that is never created, and PGPASSWORD is removed, so libpq finds no
    // password unless the `extra` argument supplies one.
    env.insert(QStringLiteral("PGPASSFILE"), dir.filePath(QStringLiteral("no-pgpass")));
    env.remove(QStringLiteral("PGPASSWORD"));
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        env.insert(it.key(), it.value());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(TARVIKCTL_PATH), arguments);
    Run result;
    // On timeout the process is killed and the default Run is returned, so a hang fails the
    // comparisons instead of stalling the test.
    if (!process.waitForFinished(ProcessTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash also yields -1, so it can never match an expected exit status.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void TestTarvikCtlTeam::storesWaitAndSyncDeliversOnce()
{
    PostgresCluster cluster;
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    QVERIFY2(cluster.createDatabase(QStringLiteral("team")), qPrintable(cluster.error()));
    QVERIFY(cluster.execute(QStringLiteral("postgres"),
                            QStringLiteral("CREATE ROLE teammate LOGIN PASSWORD 'secret'")));
    QVERIFY(cluster.execute(QStringLiteral("team"),
                            QStringLiteral("GRANT ALL ON SCHEMA public TO teammate")));
    TeamArchiveSettings team;
    team.enabled = true;
    // libpq reads a directory given as host as the folder of a Unix socket.
    team.host = cluster.socketFolder();
    team.port = cluster.port();
    team.database = QStringLiteral("team");
    team.user = QStringLiteral("teammate");
    {
        // This path lies under the XDG_CONFIG_HOME that run() gives every process, so each
        // tarvikctl call sees these team settings.
        QSettings settings(dir.filePath(QStringLiteral("config/Brindlex/r4id.conf")),
                           QSettings::IniFormat);
        team.write(settings);
    }
    QFile csv(dir.filePath(QStringLiteral("jitter.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("N;Jitter, UI;\n1;0.5;\n");
    csv.close();

    // The server away: the import succeeds, and the waiting entry is told once.
    QVERIFY2(cluster.stop(), qPrintable(cluster.error()));
    // The same file is imported twice, so two entries wait: one line of output each, but only one
    // notice on stderr.
    Run r = run({"archive", "import", csv.fileName(), csv.fileName()});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.count('\n'), 2);
    QCOMPARE(r.err.count("Not yet in the team archive"), 1);
    r = run({"archive", "sync"});
    // Exit status 3 is what the test expects from sync while anything is still waiting.
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.out.contains("Delivered: 0\nWaiting: 2\n"), r.out.constData());

    // Back, but no password given: said so; then PGPASSWORD delivers both, once.
    QVERIFY2(cluster.start(), qPrintable(cluster.error()));
    // The server is back but no password reaches libpq, so the sync fails and both entries keep
    // waiting.
    r = run({"archive", "sync"});
    QCOMPARE(r.exitCode, 3);
    QVERIFY2(r.err.contains("no password supplied"), r.err.constData());
    r = run({"archive", "sync"}, {{"PGPASSWORD", "secret"}});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, QByteArray("Delivered: 2\nWaiting: 0\n"));
    // A repeated sync delivers nothing more, so entries are not sent twice.
    r = run({"archive", "sync"}, {{"PGPASSWORD", "secret"}});
    QCOMPARE(r.out, QByteArray("Delivered: 0\nWaiting: 0\n"));

    // libpq's password file: a new import is delivered at once, nothing told.
    QFile pgpass(dir.filePath(QStringLiteral("pgpass")));
    QVERIFY(pgpass.open(QIODevice::WriteOnly));
    pgpass.write("*:*:*:teammate:secret\n");
    pgpass.close();
    // libpq ignores a password file that group or others can read, so the owner-only mode is
    // needed.
    pgpass.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    r = run({"archive", "import", csv.fileName()}, {{"PGPASSFILE", pgpass.fileName()}});
    QCOMPARE(r.exitCode, 0);
    // Empty stderr shows the new import went straight to the team archive with no waiting notice.
    QVERIFY2(r.err.isEmpty(), r.err.constData());

    // `team` holds no password, so one is added here to read the shared archive directly.
    ArchiveLocation where = *team.location();
    where.password = QStringLiteral("secret");
    Archive shared(where);
    QList<ArchiveSummary> rows;
    QVERIFY(shared.list({}, rows).succeeded());
    // Two entries delivered by sync plus one direct import make 3 rows, and none of them is
    // duplicated.
    QCOMPARE(rows.size(), 3);
}

QTEST_GUILESS_MAIN(TestTarvikCtlTeam)
#include "tst_tarvikctl_team.moc"
