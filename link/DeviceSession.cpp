#include "link/DeviceSession.h"

#include "common/Logging.h"

#include <QCoreApplication>
#include <QPointer>

#include <condition_variable>
#include <mutex>

struct DeviceSession::Ending
{
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    Outcome outcome;
};

DeviceSession::DeviceSession(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<Outcome>();
    qRegisterMetaType<DeviceSession::Kind>();
    thread.setObjectName(QStringLiteral("DeviceSession")); // also the system's thread name
    worker = new QObject;
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
}

DeviceSession::~DeviceSession()
{
    cancel();
    thread.quit();
    thread.wait();
}

void DeviceSession::setSettingsSource(std::function<PortSettings()> source)
{
    settingsSource = std::move(source);
}

bool DeviceSession::start(Job job, Done done, Kind jobKind, const QString &label)
{
    if (busy || !job)
        return false;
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
    const quint64 id = ++jobId;
    pendingDone = std::move(done);
    currentCancel = std::make_shared<CancelToken>();
    ending = std::make_shared<Ending>();
    emit busyChanged(true, kind);

    QPointer<DeviceSession> self(this);
    auto progressSink = [self](int percent, const QString &label) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, percent, label] {
                if (self)
                    emit self->progressChanged(percent, label);
            },
            Qt::QueuedConnection);
    };
    auto identifiedSink = [self, settings](const Identification &id) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, settings, id] {
                if (self)
                    emit self->identified(settings.name, settings.baudRate, id.serialNumber,
                                          id.version);
            },
            Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        worker,
        [self, id, job = std::move(job), settings, cancel = currentCancel, end = ending,
         progressSink, identifiedSink] {
            JobContext context(settings, cancel, progressSink, identifiedSink);
            Outcome outcome = job(context);
            if (cancel->isCancelled())
                outcome = Outcome::cancelled();
            {
                std::lock_guard lock(end->mutex);
                end->finished = true;
                end->outcome = outcome;
            }
            end->ended.notify_all();
            QMetaObject::invokeMethod(
                self.data(),
                [self, id] {
                    if (self)
                        self->deliver(id);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return true;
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
    const std::shared_ptr<Ending> end = ending;
    {
        std::unique_lock lock(end->mutex);
        if (!end->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [&] { return end->finished; })) {
            qCWarning(lcLink) << "job did not end within" << timeoutMs << "ms";
            return false;
        }
    }
    deliver(jobId);
    return true;
}

void DeviceSession::deliver(quint64 id)
{
    // A job delivered early by cancelAndWait() is not delivered again by its queued call.
    if (!busy || id != jobId || !ending)
        return;
    Outcome outcome;
    {
        std::lock_guard lock(ending->mutex);
        if (!ending->finished)
            return;
        outcome = ending->outcome;
    }
    busy = false;
    ending.reset();
    currentCancel.reset();
    Done done = std::move(pendingDone);
    pendingDone = {};
    emit busyChanged(false, kind);
    if (done)
        done(outcome);
    emit finished(outcome);
}
