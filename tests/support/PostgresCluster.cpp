/*
 * Runs a throwaway PostgreSQL server through the installed server programs, each started as a
 * child process. start() makes the cluster once with initdb and its own pg_hba.conf, then launches
 * the server with pg_ctl. stop() and the destructor shut it down. Every child goes through run(),
 * which switches to the postgres account with runuser when the test is root, and keeps the child's
 * output in lastError on failure. execute() and createDatabase() need a started server and reach
 * it over its Unix socket as the superuser.
 */
#include "support/PostgresCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace {

// When the test is root, initdb and the server run under this account, and it must exist for
// giveToServerUser to succeed.
constexpr char ServerUser[] = "postgres";

bool runsAsRoot()
{
    return ::geteuid() == 0;
}

// Debian's server programs: the newest version installed, or the folder TARVIK_PG_BIN names.
QString findBinFolder()
{
    const QString given = qEnvironmentVariable("TARVIK_PG_BIN");
    if (!given.isEmpty())
        return given;
    QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted newest first by numeric value: folders 13, 16 and 15 come out as 16, 15, 13, and a
    // name that is not a number counts as 0 and sorts last. The first folder holding an initdb
    // wins; an empty result is reported by start().
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
    for (const QString &name : names) {
        const QString bin = versions.filePath(name + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")))
            return bin;
    }
    return {};
}

bool giveToServerUser(const QString &path)
{
    const passwd *user = ::getpwnam(ServerUser);
    // getpwnam gives null when there is no such account, so this returns false instead of going on
    // to chown.
    return user && ::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) == 0;
}

} // namespace

// QTemporaryDir removes the folder and the cluster in it when this object goes; the destructor's
// stop() runs first, so the server is down before its files are removed.
PostgresCluster::PostgresCluster()
    // As root the server runs as postgres, which must reach the folder: /tmp, not root's TMPDIR.
    : folder(std::make_unique<QTemporaryDir>(
        (runsAsRoot() ? QStringLiteral("/tmp") : QDir::tempPath()) + QStringLiteral("/pg-XXXXXX"))),
      binFolder(findBinFolder())
{}

PostgresCluster::~PostgresCluster()
{
    stop();
}

QString PostgresCluster::socketFolder() const
{
    return folder->path();
}

QString PostgresCluster::binary(const QString &name) const
{
    return binFolder + QLatin1Char('/') + name;
}

bool PostgresCluster::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder->path());
    // Merged channels let readAll() below also return stderr, where initdb and pg_ctl write their
    // errors.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (runsAsRoot()) {
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QLatin1String(ServerUser),
                                  QStringLiteral("--"), program}
                          + arguments);
    } else {
        process.start(program, arguments);
    }
    // Only bounds a hang: initdb and a start take a few seconds.
    if (!process.waitForFinished(120000)) {
        lastError = program + QStringLiteral(" did not finish: ") + process.errorString();
        // After a time-out the child is killed and reaped, so no process outlives the call.
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        lastError
            = program + QStringLiteral(" failed:\n") + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool PostgresCluster::start()
{
    // A second start while running does nothing; after stop(), made stays true, so the same
    // cluster starts again without initdb.
    if (running)
        return true;
    if (binFolder.isEmpty()) {
        lastError = QStringLiteral("PostgreSQL's server programs are not installed (package "
                                   "postgresql, /usr/lib/postgresql/<version>/bin): "
                                   "scripts/setup installs them.");
        return false;
    }
    if (!folder->isValid()) {
        lastError = QStringLiteral("No temporary folder: ") + folder->errorString();
        return false;
    }
    const QString data = folder->filePath(QStringLiteral("data"));
    if (!made) {
        if (runsAsRoot() && !giveToServerUser(folder->path())) {
            lastError = QStringLiteral("The folder cannot be given to the user postgres.");
            return false;
        }
        if (!run(binary(QStringLiteral("initdb")),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), superuser(),
                  QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
                  QStringLiteral("--no-instructions"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C.UTF-8")}))
            return false;
        // The superuser is trusted; every other role proves itself with its password.
        QFile hba(data + QStringLiteral("/pg_hba.conf"));
        // Truncate replaces initdb's own rules. The first matching line wins, so the superuser
        // tarvik gets in over the socket without a password and every other role must give a SCRAM
        // password.
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || hba.write("local all tarvik trust\nlocal all all scram-sha-256\n") < 0) {
            lastError = QStringLiteral("pg_hba.conf cannot be written: ") + hba.errorString();
            return false;
        }
        made = true;
    }
    // -k puts the socket in the temporary folder and listen_addresses='' turns TCP off, so the
    // fixed port 5432 only names the socket file in that folder.
    const QString options = QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c fsync=off")
                                .arg(folder->path())
                                .arg(port());
    // -w with -t 120 makes pg_ctl return only once the server accepts connections or 120 seconds
    // pass; the server's log goes to server.log.
    if (!run(binary(QStringLiteral("pg_ctl")),
             {QStringLiteral("start"), QStringLiteral("-D"), data, QStringLiteral("-w"),
              QStringLiteral("-t"), QStringLiteral("120"), QStringLiteral("-l"),
              folder->filePath(QStringLiteral("server.log")), QStringLiteral("-o"), options}))
        return false;
    running = true;
    return true;
}

bool PostgresCluster::stop()
{
    if (!running)
        return true;
    // Cleared before stopping, so a failed stop is not tried again by the destructor.
    running = false;
    return run(binary(QStringLiteral("pg_ctl")),
               {QStringLiteral("stop"), QStringLiteral("-D"),
                folder->filePath(QStringLiteral("data")), QStringLiteral("-m"),
                QStringLiteral("fast"), QStringLiteral("-w")});
}

bool PostgresCluster::execute(const QString &database, const QString &statement)
{
    // A fresh connection name for each call, so calls never share or replace a registered
    // connection.
    const QString name = QStringLiteral("cluster-") + QUuid::createUuid().toString();
    bool done = false;
    {
        // The block ends db's life before removeDatabase, which Qt expects once no handle to the
        // connection remains.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(socketFolder());
        db.setPort(port());
        db.setUserName(superuser());
        db.setDatabaseName(database);
        if (!db.open()) {
            lastError = db.lastError().text();
        } else {
            QSqlQuery q(db);
            done = q.exec(statement);
            if (!done)
                lastError = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

bool PostgresCluster::createDatabase(const QString &name)
{
    // Runs in the postgres database, which initdb makes; the double quotes keep the name's case as
    // given.
    return execute(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
}
