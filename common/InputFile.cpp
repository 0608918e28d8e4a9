/*
 * Reads at most maxBytes + 1 bytes of a regular file into a Read result. On Unix it opens the path
 * without blocking, checks with fstat that the opened object is a regular file, and restores
 * blocking mode. It then hands the descriptor to QFile, which closes it. Elsewhere QFile opens the
 * path itself. Any failure leaves ok false, with the reason in error.
 */
#include "common/InputFile.h"

#include <QCoreApplication>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace InputFile {

Read read(const QString &path, qint64 maxBytes)
{
    Read result;
    QFile file(path);
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.error = QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    struct stat info
    {
    };
    // fstat examines the descriptor already opened, so the check applies to the very object that
    // will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.error = QCoreApplication::translate("InputFile", "not a regular file");
        return result;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = file.errorString();
        return result;
    }
#else
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
#endif
    // The one extra byte lets the caller tell a file of exactly maxBytes from a larger one.
    result.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        // Partial data is dropped, so a failed result never carries bytes.
        result.bytes.clear();
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace InputFile
