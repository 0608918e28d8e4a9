/*
 * Runs tester jobs on one worker thread and reports back through one empty queued signal. start()
 * or startWith() fills the shared slot queued and wakes the worker, which runs the job, stores its
 * outcome and sets ended. takePosted() on this object's thread then reads the waiting identity,
 * progress and end under the mutex, emits them in that order and calls deliver(). cancelAndWait()
 * can take that last step itself once it sees ended.
 */
#include "link/DeviceSession.h"

#include "common/Logging.h"

#include <chrono>

#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

DeviceSession::DeviceSession(QObject *parent) : QObject(parent)
{
    // Lets Outcome and Kind travel through queued connections to this object's signals.
    qRegisterMetaType<Outcome>();
    qRegisterMetaType<DeviceSession::Kind>();
    // Emitted on the worker; the queued connection makes the slot run on this object's thread
    // instead.
    connect(this, &DeviceSession::workerPosted, this, &DeviceSession::takePosted,
            Qt::QueuedConnection);
    // Started last, once every member and the connection exist.
    worker = std::thread([this] { workerLoop(); });
}

DeviceSession::~DeviceSession()
{
    // The running job is cancelled first so the join below does not wait out its time-outs.
    cancel();
    {
        std::lock_guard lock(mutex);
        // Set under the lock so the worker's wait cannot miss it between its check and its sleep.
        quitting = true;
    }
    wake.notify_all();
    worker.join();
}

void DeviceSession::setSettingsSource(std::function<PortSettings()> source)
{
    settingsSource = std::move(source);
}

bool DeviceSession::start(Job job, Done done, Kind jobKind, const QString &label)
{
    // busy is only touched on this thread, so this check needs no lock.
    if (busy || !job)
        return false;
    // No settings source counts as no port configured.
    const PortSettings settings = settingsSource ? settingsSource() : PortSettings{};
    if (settings.name.isEmpty()) {
        emit portMissing();
        if (done)
            done(Outcome::noPortConfigured());
        return false;
    }
    return startWith(settings, std::move(job), std::move(done), jobKind, label);
}

bool DeviceSession::startWith(const PortSettings &settings, Job job, Done done, Kind jobKind,
                              const QString &label)
{
    if (busy || !job)
        return false;
    busy = true;
    kind = jobKind;
    jobLabel = label;
    jobSettings = settings;
    pendingDone = std::move(done);
    currentCancel = std::make_shared<CancelToken>();
    emit busyChanged(true, kind);
    {
        std::lock_guard lock(mutex);
        // Reset so that nothing left from the previous job is taken as this one's.
        ended = false;
        progressWaiting = false;
        identityWaiting = false;
        // The lambda holds its own copy of the token, so the token outlives deliver()'s reset of
        // currentCancel.
        queued = [this, job = std::move(job), settings, cancel = currentCancel]() mutable {
            // Only the latest percent and label are kept; several reports before takePosted runs
            // collapse into one progressChanged.
            const auto progress = [this](int percent, const QString &text) {
                {
                    std::lock_guard lock(mutex);
                    progressWaiting = true;
                    progressPercent = percent;
                    progressLabel = text;
                }
                emit workerPosted(QPrivateSignal());
            };
            const auto identifiedNow = [this](const Identification &id) {
                {
                    std::lock_guard lock(mutex);
                    identityWaiting = true;
                    identity = id;
                }
                emit workerPosted(QPrivateSignal());
            };
            JobContext context(settings, cancel, progress, identifiedNow);
            Outcome outcome = job(context);
            // A job that returns anything after being cancelled still reports Cancelled.
            return cancel->isCancelled() ? Outcome::cancelled() : outcome;
        };
    }
    wake.notify_all();
    return true;
}

void DeviceSession::workerLoop()
{
#ifdef Q_OS_LINUX
    pthread_setname_np(pthread_self(), "DeviceSession"); // for top, gdb and the benchmarks
#endif
    for (;;) {
        std::function<Outcome()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return quitting || queued; });
            // Quitting alone does not end the loop: a job already queued still runs, with the
            // token the destructor cancelled.
            if (!queued)
                return; // quitting, nothing left to run
            job = std::move(queued);
            queued = nullptr;
        }
        const Outcome outcome = job();
        job = nullptr; // the job's captures go on this thread, before the news
        {
            std::lock_guard lock(mutex);
            // Set under the lock, then notified, so both cancelAndWait's wait and the queued
            // signal see it.
            ended = true;
            endOutcome = outcome;
        }
        wake.notify_all();
        emit workerPosted(QPrivateSignal());
    }
}

void DeviceSession::takePosted()
{
    int percent = 0;
    QString label;
    bool progressed = false;
    bool identifiedNow = false;
    Identification id;
    bool jobEnded = false;
    {
        std::lock_guard lock(mutex);
        // The swap reads and clears the flag in one step, so each piece of news is emitted once.
        std::swap(progressed, progressWaiting);
        percent = progressPercent;
        label = progressLabel;
        std::swap(identifiedNow, identityWaiting);
        id = identity;
        jobEnded = ended;
    }
    if (!busy)
        return; // delivered early by cancelAndWait()
    if (identifiedNow)
        emit identified(jobSettings.name, jobSettings.baudRate, id.serialNumber, id.version);
    if (progressed)
        emit progressChanged(percent, label);
    // deliver() checks ended again under the lock, so a signal that arrives after cancelAndWait
    // has delivered finds nothing.
    if (jobEnded)
        deliver();
}

void DeviceSession::cancelJob(bool tellTester)
{
    if (busy && currentCancel)
        currentCancel->cancel(tellTester);
}

bool DeviceSession::cancelAndWait(int timeoutMs, bool tellTester)
{
    if (!busy)
        return true;
    cancelJob(tellTester);
    {
        std::unique_lock lock(mutex);
        // Waits on the same condition variable that the worker notifies after setting ended.
        if (!wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return ended; })) {
            qCWarning(lcLink) << "job did not end within" << timeoutMs << "ms";
            // The job is still busy here; its outcome arrives later through the queued signal.
            return false;
        }
    }
    // Delivers now instead of waiting for the queued signal.
    takePosted();
    return true;
}

void DeviceSession::deliver()
{
    Outcome outcome;
    {
        std::lock_guard lock(mutex);
        if (!ended)
            return;
        ended = false;
        outcome = endOutcome;
    }
    // busy and the token are cleared before done runs, so done may start the next job.
    busy = false;
    currentCancel.reset();
    Done done = std::move(pendingDone);
    pendingDone = {};
    // Copied because done may start a job that changes kind.
    const Kind endedKind = kind;
    emit busyChanged(false, kind);
    if (done)
        done(outcome);
    emit finished(outcome, endedKind);
}
