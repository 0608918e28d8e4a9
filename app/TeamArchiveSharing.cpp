/*
 * Runs deliveries from the local archive to the team archive on a worker object that lives on its
 * own QThread. deliver() copies both locations and queues work on the worker, which opens both
 * archives, calls ArchiveSharing::deliver, and queues the results back to finished() on this
 * object's thread. Only one delivery runs at a time: a request made meanwhile sets again, and
 * exactly one more delivery follows. While a team location is set, the retry timer calls deliver()
 * every RetryMs.
 */
#include "app/TeamArchiveSharing.h"

#include "archive/Archive.h"
#include "archive/ArchiveSharing.h"

TeamArchiveSharing::TeamArchiveSharing(const ArchiveLocation &localArchive, QObject *parent)
    : QObject(parent), local(localArchive), worker(new QObject)
{
    thread.setObjectName(QStringLiteral("team archive"));
    worker->moveToThread(&thread);
    // The worker is deleted on its own thread once the thread ends; the destructor quits and waits
    // for it.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    retry.setInterval(RetryMs);
    connect(&retry, &QTimer::timeout, this, &TeamArchiveSharing::deliver);
}

TeamArchiveSharing::~TeamArchiveSharing()
{
    thread.quit();
    thread.wait();
}

void TeamArchiveSharing::setLocation(const std::optional<ArchiveLocation> &where)
{
    // Host, port, database and user make up the key, and the password does not, so a new password
    // alone is not a new server.
    const auto server = [](const std::optional<ArchiveLocation> &l) {
        return l ? QStringList{l->host, QString::number(l->port), l->databaseName, l->user}
                 : QStringList{};
    };
    if (server(where) == server(team))
        return;
    team = where;
    waiting = 0;
    lastFailure.clear();
    refused = false;
    if (team) {
        retry.start();
        deliver();
    } else {
        retry.stop();
    }
    // Emitted even when nothing was delivered, so the window shows the cleared state.
    emit delivered();
}

void TeamArchiveSharing::setPassword(const QString &password)
{
    if (team)
        team->password = password;
}

void TeamArchiveSharing::deliver()
{
    if (!team)
        return;
    if (running) {
        again = true;
        return;
    }
    running = true;
    // These copies are made on this thread, so the worker never reads local or team while
    // setLocation changes them.
    const ArchiveLocation from = local;
    const ArchiveLocation to = *team;
    QMetaObject::invokeMethod(worker, [this, from, to] {
        // Connections of this thread only: the window's own stay on the GUI thread.
        Archive localArchive(from);
        Archive teamArchive(to);
        const ArchiveSharing::Result result = ArchiveSharing::deliver(localArchive, teamArchive);
        const QString failureText = result.outcome.succeeded() ? QString() : result.outcome.text;
        const bool passwordWasRefused = teamArchive.passwordRefused();
        const int stillWaiting = result.waiting;
        // With this as the context, the result is queued to this object's thread.
        QMetaObject::invokeMethod(
            this, [=, this] { finished(stillWaiting, failureText, passwordWasRefused); });
    });
}

void TeamArchiveSharing::finished(int stillWaiting, const QString &failureText,
                                  bool passwordWasRefused)
{
    running = false;
    waiting = stillWaiting;
    lastFailure = failureText;
    refused = passwordWasRefused;
    emit delivered();
    // Several requests made during one delivery lead to only one follow-up.
    if (again) {
        again = false;
        deliver();
    }
}
