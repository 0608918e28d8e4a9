#pragma once

#include "archive/ArchiveEntry.h"
#include "archive/ArchiveLocation.h"
#include "archive/JobDetails.h"
#include "common/Outcome.h"
#include "ctl/InterruptNotifier.h"
#include "ctl/ProgressBar.h"
#include "link/DeviceSession.h"

#include <QByteArray>
#include <QObject>
#include <QString>

struct CtlOptions
{
    PortSettings port;
    bool quiet = false;   // errors only
    bool verbose = false; // the bytes on the wire as well
    JobDetails job;       // the current job, for the archive
    bool noArchive = false;
    // The team archive from the settings; each download also goes there.
    std::optional<ArchiveLocation> team;
};

// What every tarvikctl command works through: the device session that owns the port, the
// interrupt that stops it, the progress bar, and the way messages, outputs and exit statuses
// are given. Everything here runs on the main thread's event loop.
class CtlRunner : public QObject
{
    Q_OBJECT
public:
    explicit CtlRunner(const CtlOptions &options, QObject *parent = nullptr);
    ~CtlRunner() override;

    const CtlOptions &options() const { return opts; }
    DeviceSession &session() { return deviceSession; }
    bool wasInterrupted() const { return interrupts.wasInterrupted(); }

    // Runs the job to its end in the event loop and returns its outcome; a terminal on standard
    // error shows the job's progress under label. Ctrl+C cancels the job (ETX to the tester, the
    // port closed) and the outcome is then Cancelled.
    Outcome run(const DeviceSession::Job &job, const QString &label);
    // Lets the event loop run for ms milliseconds, or less when interrupted.
    void pause(int ms);

    // The tester's identity as the last opening of the port reported it.
    bool isIdentified() const { return identifiedOnce; }
    quint16 serialNumber() const { return serial; }
    quint32 firmwareVersion() const { return version; }

    // Prints why a job did not succeed (the window's text, after the port's name) and returns
    // the exit status for it.
    int failure(const Outcome &outcome);
    // Prints a usage mistake and returns the usage exit status.
    int usageError(const QString &text);
    // Prints a file problem (the window's text, the file's name, the system's reason) and
    // returns the file exit status.
    int fileError(const QString &text, const QString &path, const QString &reason = {});
    // A message on standard error unless --quiet.
    void note(const QString &text);
    void error(const QString &text);
    // Every later message on standard error starts with the date and time.
    void setTimeStamps(bool on) { timeStamps = on; }

    // Stores a successful download in the user's archive with the job and the tester; a
    // failure is told on standard error and changes nothing else. With a team archive the entry
    // waits in the user's archive and is delivered at once when the server answers.
    void archiveDownload(ArchiveEntry entry);
    // Delivers the entries waiting for the team archive (CtlArchive.cpp).
    Outcome shareWaiting(int &delivered, int &waiting);
    // The same after a store: a failure is told on standard error, once a run.
    void shareAfterStore();

    // Writes bytes whole to path, or to standard output when path is empty. Returns the exit
    // status: a file that cannot be written is left as it was.
    int writeOutput(const QString &path, const QByteArray &bytes);

signals:
    void interrupted();

private:
    CtlOptions opts;
    DeviceSession deviceSession;
    InterruptNotifier interrupts;
    ProgressBar progress;
    bool identifiedOnce = false;
    bool teamFailureTold = false;
    quint16 serial = 0;
    quint32 version = 0;
    bool timeStamps = false;

    QString stamped(const QString &text) const;
};
