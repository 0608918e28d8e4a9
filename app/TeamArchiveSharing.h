#pragma once

#include "archive/ArchiveLocation.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <optional>

// The window's deliveries to the team archive. They run on a thread of their own, so neither a
// download nor the window ever waits for the server; after a store, at start and on a retry
// timer. The state of the last delivery says what the window tells the user.
class TeamArchiveSharing : public QObject
{
    Q_OBJECT
public:
    // How often entries that wait are tried again.
    static constexpr int RetryMs = 60000;

    explicit TeamArchiveSharing(const ArchiveLocation &local, QObject *parent = nullptr);
    ~TeamArchiveSharing() override; // waits for a delivery under way

    // Where the team archive is; nothing: no team archive. A new server forgets the password.
    void setLocation(const std::optional<ArchiveLocation> &team);
    bool isOn() const { return team.has_value(); }
    // With the password given in this session, if any.
    std::optional<ArchiveLocation> location() const { return team; }
    // Kept for the session only, never written anywhere.
    void setPassword(const QString &password);

    // Starts a delivery of every waiting entry; one asked for while another runs follows it.
    void deliver();

    // What the last delivery found.
    int waitingCount() const { return waiting; }
    // Empty when the server took everything; otherwise why it did not, in words.
    QString failure() const { return lastFailure; }
    bool passwordRefused() const { return refused; }

signals:
    // A delivery ended; the state above is new.
    void delivered();

private:
    void finished(int stillWaiting, const QString &failureText, bool passwordWasRefused);

    ArchiveLocation local;
    std::optional<ArchiveLocation> team;
    QThread thread;
    QObject *worker; // lives on thread
    QTimer retry;
    bool running = false;
    bool again = false;
    int waiting = 0;
    QString lastFailure;
    bool refused = false;
};
