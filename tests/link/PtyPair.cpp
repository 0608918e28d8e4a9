/*
 * Opens a pseudo-terminal master, and the program under test opens the slave path as its serial
 * port. The test plays the other end through the master: send writes every byte within five
 * seconds, receive collects up to a count of bytes within a time-out, and closeMaster hangs up the
 * line. The master is non-blocking, so both loops wait in 10 ms poll steps instead of blocking in
 * read or write. A negative master marks a failed construction or a closed line, and it ends both
 * loops.
 */
#include "link/PtyPair.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    // O_NOCTTY keeps the master from becoming the test process's controlling terminal.
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return;
    // The slave can only be opened after grantpt and unlockpt succeed; on failure master returns
    // to -1, so isValid reports false and slave stays empty.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        closeMaster();
        return;
    }
    slave = QString::fromLocal8Bit(::ptsname(master));
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    closeMaster();
}

bool PtyPair::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    // The whole send is bounded at five seconds, so a slave nobody reads makes it return false
    // instead of hanging the test.
    const QDeadlineTimer deadline(5000);
    while (master >= 0 && done < bytes.size() && !deadline.hasExpired()) {
        const ssize_t n = ::write(master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            pollfd out = {master, POLLOUT, 0};
            ::poll(&out, 1, 10);
        }
    }
    return done == bytes.size();
}

QByteArray PtyPair::receive(int count, int timeoutMs)
{
    QByteArray got;
    const QDeadlineTimer deadline(timeoutMs);
    while (master >= 0 && got.size() < count) {
        char buffer[4096];
        // Asks for at most what is still missing, so receive never takes bytes beyond count; any
        // surplus stays for the next call.
        const ssize_t n
            = ::read(master, buffer, size_t(qMin<qsizetype>(sizeof buffer, count - got.size())));
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        // The deadline is checked only after an empty read, so bytes already waiting are taken
        // even when timeoutMs is 0.
        if (deadline.hasExpired())
            break;
        pollfd in = {master, POLLIN, 0};
        // A master whose slave is closed reports a hang-up at once; wait in small steps then.
        if (::poll(&in, 1, 10) > 0 && !(in.revents & POLLIN))
            ::usleep(5000);
    }
    return got;
}

void PtyPair::closeMaster()
{
    if (master >= 0)
        ::close(master);
    // Resetting to -1 makes a second call harmless and stops any running send or receive loop on
    // the next check.
    master = -1;
}
