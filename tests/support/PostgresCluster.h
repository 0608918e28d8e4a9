#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private PostgreSQL server for a test: a cluster made by initdb in a temporary folder,
// listening only on a Unix socket in that folder, stopped and removed with this object. No
// system service is touched. When the test runs as root (as on CI) the server's programs run as
// the "postgres" user, since initdb refuses root. The superuser "tarvik" connects without a
// password; every other role must give its password.
//
//     PostgresCluster cluster;
//     QVERIFY2(cluster.start(), qPrintable(cluster.error()));
//     QVERIFY2(cluster.createDatabase("team"), qPrintable(cluster.error()));
class PostgresCluster
{
public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster &) = delete;
    PostgresCluster &operator=(const PostgresCluster &) = delete;

    // Makes the cluster on the first call, then starts the server and waits until it answers.
    bool start();
    bool stop();
    bool createDatabase(const QString &name);
    // Runs one statement as the superuser in the database (e.g. to make a role).
    bool execute(const QString &database, const QString &statement);

    QString socketFolder() const; // the "host" a client names
    int port() const { return 5432; }
    static QString superuser() { return QStringLiteral("tarvik"); }
    // What went wrong, with the server's own output.
    QString error() const { return lastError; }

private:
    bool run(const QString &program, const QStringList &arguments);
    QString binary(const QString &name) const;

    std::unique_ptr<QTemporaryDir> folder;
    QString binFolder;
    bool made = false;
    bool running = false;
    QString lastError;
};
