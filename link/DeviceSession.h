#pragma once

#include "common/Outcome.h"
#include "link/DeviceProtocol.h"
#include "link/JobContext.h"

#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The one owner of the tester's port: every exchange with the tester runs as a job on the
// session's own thread, one job at a time. A job opens the port, talks and closes it before it
// returns; its progress, identification and outcome reach the starting thread as queued signals,
// so that thread never reads the port, never sleeps and never waits for the tester.
// What crosses between the threads goes through this object's mutex; the queued signals carry
// no data of their own, only the news that something waits.
class DeviceSession : public QObject
{
    Q_OBJECT
public:
    using Job = std::function<Outcome(JobContext &)>;
    using Done = std::function<void(const Outcome &)>;

    enum class Kind {
        Foreground, // a download or a send the user waits for: the window shows its progress
        Background, // the remote view's polling: runs until stopped, no progress window
        Dialog,     // started from a dialog that shows its own progress and stop button
    };

    explicit DeviceSession(QObject *parent = nullptr);
    ~DeviceSession() override; // cancels a running job and waits for it

    // Where the port settings come from; read on the calling thread when a job starts.
    void setSettingsSource(std::function<PortSettings()> source);

    // Starts the job unless one is running (false then; nothing happens). With no port
    // configured the job does not run: done gets NoPortConfigured and portMissing() is emitted.
    // done runs on this object's thread after the job has ended and its port is closed.
    // label names the job in the progress window until the job reports progress of its own.
    bool start(Job job, Done done = {}, Kind kind = Kind::Foreground, const QString &label = {});
    // As start(), on the port settings given instead of the configured ones (the settings dialog
    // trying a port the user has not confirmed yet). An empty port name is no reason to refuse:
    // a job that searches several ports opens its own and only ever asks for the context's port
    // when one is named.
    bool startWith(const PortSettings &settings, Job job, Done done, Kind kind,
                   const QString &label = {});
    bool isBusy() const { return busy; }
    Kind currentKind() const { return kind; }
    QString currentLabel() const { return jobLabel; }
    // The settings the running (or last) job was started with.
    PortSettings currentSettings() const { return jobSettings; }

    // Stops the running job: its pending read returns at once, the tester gets ETX (unless
    // tellTester is false) and the port is closed. The outcome (Cancelled) arrives as usual.
    // Safe when idle.
    void cancel() { cancelJob(true); }
    void cancelJob(bool tellTester);
    // cancelJob(), then waits (bounded by timeoutMs) until the job has ended and delivers its
    // outcome before returning. For closing the window and stopping the remote view.
    bool cancelAndWait(int timeoutMs = 5000, bool tellTester = true);

signals:
    void busyChanged(bool busy, DeviceSession::Kind kind);
    // percent -1: busy without a figure.
    void progressChanged(int percent, const QString &label);
    // A tester identified itself while a job opened the port.
    void identified(const QString &port, int baudRate, quint16 serialNumber, quint32 version);
    void portMissing();
    // After done has run; kind is the ended job's (done may already have started another).
    void finished(const Outcome &outcome, DeviceSession::Kind kind);

    // Worker to this object's thread, queued; the news lies in the shared state.
    void workerPosted(QPrivateSignal);

private:
    void workerLoop();
    void takePosted();
    void deliver();

    std::function<PortSettings()> settingsSource;

    // This object's thread only.
    bool busy = false;
    Kind kind = Kind::Foreground;
    QString jobLabel;
    PortSettings jobSettings;
    Done pendingDone;
    std::shared_ptr<CancelToken> currentCancel;

    // Shared with the worker, under mutex.
    std::mutex mutex;
    std::condition_variable wake;
    bool quitting = false;
    std::function<Outcome()> queued; // a job waiting for the worker
    bool ended = false;              // the job has returned and closed its port
    Outcome endOutcome;
    bool progressWaiting = false;
    int progressPercent = -1;
    QString progressLabel;
    bool identityWaiting = false;
    Identification identity;

    // A standard thread rather than a QThread: its start and join are visible to
    // ThreadSanitizer, so the session's tests need no suppression of our own code.
    std::thread worker;
};
