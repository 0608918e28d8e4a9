/*
 * Drives one end of a pseudo-terminal for the tests through non-blocking descriptor calls. open
 * puts the device in raw mode, send loops until every byte is written, and read waits in poll
 * against a deadline. readUntilQuiet repeats read with a short quiet timeout, so it returns once
 * the line falls silent. A hang-up seen by read stays recorded until the next open.
 */
#include "sim/PtyClient.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyClient::~PtyClient()
{
    close();
}

bool PtyClient::open(const QString &path)
{
    close();
    // O_NONBLOCK lets send and read wait in poll under their own timeouts instead of blocking
    // inside write or read.
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios tio{};
    tcgetattr(fd, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd, TCSANOW, &tio);
    sawHangUp = false;
    return true;
}

void PtyClient::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool PtyClient::send(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            done += n;
        else {
            // A full buffer or an interrupted write waits up to 100 ms for room, then tries again.
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, 100);
        }
    }
    return done == bytes.size();
}

QByteArray PtyClient::read(int count, int timeoutMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (fd >= 0 && got.size() < count) {
        const qint64 left = timeoutMs - t.elapsed();
        if (left <= 0)
            break;
        pollfd p{fd, POLLIN, 0};
        // A poll timeout or interruption only recomputes the time left; the loop ends once left
        // reaches zero.
        if (::poll(&p, 1, int(left)) <= 0)
            continue;
        char buf[65536];
        const ssize_t n = ::read(fd, buf, qMin<size_t>(sizeof buf, size_t(count - got.size())));
        if (n > 0) {
            got.append(buf, n);
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            sawHangUp = true;
            break;
        }
    }
    return got;
}

QByteArray PtyClient::readUntilQuiet(int quietMs, int maxMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < maxMs) {
        const QByteArray chunk = read(1 << 20, quietMs);
        if (chunk.isEmpty())
            break;
        got += chunk;
    }
    return got;
}
