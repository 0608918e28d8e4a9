// termios backend for Linux and other POSIX systems.
#ifndef _WIN32

#include "link/SerialPortBackend.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// poll() takes whole milliseconds; rounding the rest up means a read never ends early.
int pollTimeout(Clock::time_point deadline)
{
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
        return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > INT_MAX ? INT_MAX : int(ms);
}

speed_t speedConstant(int baudRate)
{
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
#ifdef B460800
    case 460800:
        return B460800;
#endif
#ifdef B921600
    case 921600:
        return B921600;
#endif
    default:
        return B0;
    }
}

int baudOf(speed_t speed)
{
    for (int baud : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600}) {
        if (speedConstant(baud) == speed)
            return baud;
    }
    return 0;
}

void setFlags(int fd, int flags)
{
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0)
        ::fcntl(fd, F_SETFL, current | flags);
}

class PosixBackend final : public SerialPortBackend
{
public:
    PosixBackend()
    {
        // The wake-up pipe lives as long as the object, so cancel() never races open/close.
        if (::pipe(wakePipe) == 0) {
            for (int fd : wakePipe) {
                setFlags(fd, O_NONBLOCK);
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
        } else {
            wakePipe[0] = wakePipe[1] = -1;
        }
    }

    ~PosixBackend() override
    {
        close();
        for (int fd : wakePipe) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    bool open(const std::string &name, int baudRate) override
    {
        close();
        drainWakeups(); // a stop meant for an earlier connection must not cut this one short
        setError(Error::None);

        speed_t speed = B0;
        if (baudRate > 0) {
            speed = speedConstant(baudRate);
            if (speed == B0) {
                setError(Error::UnsupportedSpeed);
                return false;
            }
        }

        const int newFd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (newFd < 0) {
            setError(errno == EBUSY ? Error::Busy : Error::System, errno);
            return false;
        }

        termios tio{};
        if (::tcgetattr(newFd, &tio) != 0) {
            setError(errno == ENOTTY ? Error::NotASerialPort : Error::System, errno);
            ::close(newFd);
            return false;
        }

        // Root ignores TIOCEXCL, so the advisory lock is what keeps two programs apart there.
        // It is taken first: a failed attempt must not touch the holder's exclusive flag.
        if (::flock(newFd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            setError(code == EWOULDBLOCK ? Error::Busy : Error::System, code);
            ::close(newFd);
            return false;
        }
        ::ioctl(newFd, TIOCEXCL);

        // The default line discipline echoes, maps line ends and buffers lines, which would
        // corrupt every reply: the tester's bytes must arrive exactly as sent.
        ::cfmakeraw(&tio);
        tio.c_cflag &= ~CSIZE;
        tio.c_cflag |= CS8 | CREAD | CLOCAL;
        // With VMIN 0 a terminal read returns 0 when nothing is there, which would look like
        // end of file; with VMIN 1 and O_NONBLOCK it says EAGAIN and 0 really means a hang-up.
        tio.c_cc[VMIN] = 1;
        tio.c_cc[VTIME] = 0;
        if (speed != B0) {
            ::cfsetispeed(&tio, speed);
            ::cfsetospeed(&tio, speed);
        }
        if (::tcsetattr(newFd, TCSANOW, &tio) != 0) {
            setError(Error::System, errno);
            releaseAndClose(newFd);
            return false;
        }

        fd = newFd;
        hungUp = false;
        termios actual{};
        setLineSpeed(::tcgetattr(fd, &actual) == 0 ? baudOf(::cfgetospeed(&actual)) : 0);
        return true;
    }

    bool isOpen() const override { return fd >= 0; }

    void close() override
    {
        if (fd < 0)
            return;
        releaseAndClose(fd);
        fd = -1;
    }

    int read(char *buffer, int count, int timeoutMs) override
    {
        if (fd < 0) {
            setError(hungUp ? Error::HungUp : Error::NotOpen);
            return -1;
        }
        if (count <= 0 || buffer == nullptr)
            return 0;

        const auto deadline
            = Clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
        int got = 0;
        for (;;) {
            const ssize_t n = ::read(fd, buffer + got, size_t(count - got));
            if (n > 0) {
                got += int(n);
                if (got == count)
                    return got;
                continue;
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                // End of file or EIO: the device is gone. Whatever came before the hang-up is
                // handed over; the next read reports the error.
                const int code = n == 0 ? 0 : errno;
                loseDevice(code == EIO || code == 0 ? Error::HungUp : Error::System, code);
                return got > 0 ? got : -1;
            }

            const int wait = pollTimeout(deadline);
            if (wait == 0)
                return got;
            pollfd fds[2] = {{fd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
            const int ready = ::poll(fds, wakePipe[0] >= 0 ? 2 : 1, wait);
            if (ready < 0) {
                if (errno == EINTR)
                    continue;
                setError(Error::System, errno);
                return got > 0 ? got : -1;
            }
            if (ready > 0 && (fds[1].revents & POLLIN)) {
                drainWakeups();
                return got > 0 ? got : -1;
            }
            if (fds[0].revents & POLLNVAL) {
                loseDevice(Error::System, EBADF);
                return got > 0 ? got : -1;
            }
            // POLLHUP/POLLERR fall through to read(), which returns the pending bytes first and
            // then end of file or EIO.
        }
    }

    int write(const char *data, int count, int timeoutMs) override
    {
        if (fd < 0) {
            setError(hungUp ? Error::HungUp : Error::NotOpen);
            return 0;
        }
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        int written = 0;
        while (written < count) {
            const ssize_t n = ::write(fd, data + written, size_t(count - written));
            if (n > 0) {
                written += int(n);
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                loseDevice(errno == EIO ? Error::HungUp : Error::System, errno);
                return written;
            }
            const int wait = pollTimeout(deadline);
            pollfd out = {fd, POLLOUT, 0};
            const int ready = wait == 0 ? 0 : ::poll(&out, 1, wait);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0) {
                // A write that cannot finish in time means the line is stuck; the caller sees
                // the short count and its next read fails.
                if (ready < 0)
                    setError(Error::System, errno);
                else
                    setError(Error::WriteTimeout);
                close();
                return written;
            }
        }
        return written;
    }

    void cancel() override
    {
        if (wakePipe[1] >= 0) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t ignored = ::write(wakePipe[1], &byte, 1);
        }
    }

private:
    void drainWakeups()
    {
        char sink[64];
        while (wakePipe[0] >= 0 && ::read(wakePipe[0], sink, sizeof sink) > 0) {}
    }

    void loseDevice(Error why, int code)
    {
        setError(why, code);
        close();
        hungUp = why == Error::HungUp;
    }

    static void releaseAndClose(int descriptor)
    {
        // The exclusive flag stays on the terminal after close (a pseudo-terminal outlives us
        // while its master is open), so an ordinary user could never reopen it.
        ::ioctl(descriptor, TIOCNXCL);
        ::close(descriptor); // also drops the flock
    }

    int fd = -1;
    int wakePipe[2] = {-1, -1};
    bool hungUp = false;
};

} // namespace

std::unique_ptr<SerialPortBackend> SerialPortBackend::create()
{
    return std::make_unique<PosixBackend>();
}

#endif // !_WIN32
