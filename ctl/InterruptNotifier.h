#pragma once

#include <QObject>

// Turns Ctrl+C (SIGINT), SIGTERM and SIGHUP into a queued signal on the thread that made this
// object, so the stop is handled in the event loop: the handler itself only writes one byte.
class InterruptNotifier : public QObject
{
    Q_OBJECT
public:
    explicit InterruptNotifier(QObject *parent = nullptr);
    ~InterruptNotifier() override;

    bool wasInterrupted() const { return fired; }

signals:
    void interrupted();

private:
    void deliver();
    bool fired = false;
};
