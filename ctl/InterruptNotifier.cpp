/*
 * Turns SIGINT, SIGTERM and SIGHUP (on Unix) or console control events (on Windows) into the
 * interrupted() signal on the thread that made the notifier, and records in fired that one came.
 * On Unix the handler only writes a byte into a shared non-blocking pipe. A QSocketNotifier on the
 * pipe's read end drains it in the event loop and calls deliver(). On Windows the handler queues
 * interrupted() through a QPointer, and a connection sets fired. The destructor returns the stop
 * signals to their default handling.
 */
#include "ctl/InterruptNotifier.h"

#include <QPointer>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// File-scope: the first notifier creates the pipe, and later ones reuse it, since the check below
// skips pipe() once the read end is set.
int wakePipe[2] = {-1, -1};

extern "C" void onStopSignal(int)
{
    const char byte = 1;
    // Because the write end is non-blocking, a full pipe drops the byte instead of stalling the
    // handler; the bytes already waiting still wake the reader.
    const ssize_t ignored = ::write(wakePipe[1], &byte, 1);
    (void)ignored;
}
} // namespace

InterruptNotifier::InterruptNotifier(QObject *parent) : QObject(parent)
{
    if (wakePipe[0] < 0 && ::pipe(wakePipe) == 0) {
        for (int fd : wakePipe)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until the non-blocking pipe is empty, so several signals that arrive together give
        // a single deliver().
        while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {}
        deliver();
    });
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls cut off by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &action, nullptr);
    // A reader that went away (tarvikctl events | head) must not kill the program mid-line.
    ::signal(SIGPIPE, SIG_IGN);
}

InterruptNotifier::~InterruptNotifier()
{
    // Once the notifier is gone, a further stop signal ends the program as usual.
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::signal(sig, SIG_DFL);
}

#elif defined(Q_OS_WIN)
#include <windows.h>

namespace {
QPointer<InterruptNotifier> current;

BOOL WINAPI onConsoleEvent(DWORD)
{
    // Runs on a thread of its own: hand the stop to the notifier's thread.
    if (InterruptNotifier *notifier = current.data())
        QMetaObject::invokeMethod(notifier, "interrupted", Qt::QueuedConnection);
    // TRUE marks the event handled, so the default handler, which ends the process, is not called
    // for it.
    return TRUE;
}
} // namespace

InterruptNotifier::InterruptNotifier(QObject *parent) : QObject(parent)
{
    current = this;
    // Here interrupted() is emitted straight from the console handler, not through deliver(), so
    // this connection is what sets fired.
    connect(this, &InterruptNotifier::interrupted, this, [this] { fired = true; });
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptNotifier::~InterruptNotifier()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}
#endif

void InterruptNotifier::deliver()
{
    // Set before the emit, so slots that call wasInterrupted() already see true.
    fired = true;
    emit interrupted();
}
