/*
 * Wraps the platform backend made at construction and adds a port name, a requested speed, hex
 * logging of traffic, translated error texts and a tie to a CancelToken. Reads and writes check
 * the token first and then pass through to the backend. close() may send one ETX byte before
 * closing the port. The noName flag, set when open() is given no name, overrides the backend's
 * last error in errorString() and inUse().
 */
#include "link/SerialPort.h"

#include "common/Logging.h"
#include "link/CancelToken.h"
#include "link/Commands.h"
#include "link/SerialPortBackend.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cerrno>

namespace {

constexpr int WriteTimeoutMs = 100;

void logTraffic(const char *direction, const QString &port, const char *bytes, int count)
{
    // A read returning 0 or -1 logs nothing, and no hex dump is built unless traffic debugging is
    // on.
    if (!lcTraffic().isDebugEnabled() || count <= 0)
        return;
    qCDebug(lcTraffic).noquote() << QDateTime::currentDateTime().toString(u"hh:mm:ss.zzz") << port
                                 << direction << count << QByteArray(bytes, count).toHex(' ');
}

QString tr(const char *text)
{
    return QCoreApplication::translate("SerialPort", text);
}

} // namespace

SerialPort::SerialPort() : backend(SerialPortBackend::create()) {}

SerialPort::~SerialPort()
{
    // close() runs while the token is still attached, because it asks the token whether to send
    // ETX.
    close();
    setCancelToken(nullptr);
}

void SerialPort::setName(const QString &name)
{
    portName = name;
}

QString SerialPort::name() const
{
    return portName;
}

void SerialPort::setBaudRate(int baudRate)
{
    baud = baudRate;
}

int SerialPort::lineSpeed() const
{
    // While open, this is the backend's read-back speed, which may be 0; while closed, it is the
    // configured value, which is 0 when unset.
    return backend->isOpen() ? backend->lineSpeed() : baud;
}

const QList<int> &SerialPort::standardBaudRates()
{
    static const QList<int> rates{1200,  2400,   4800,   9600,   19200, 38400,
                                  57600, 115200, 230400, 460800, 921600};
    return rates;
}

bool SerialPort::open()
{
    if (portName.isEmpty()) {
        // Closes any earlier connection, so isOpen() is false after a failed open with an empty
        // name.
        backend->close();
        noName = true;
        return false;
    }
    noName = false;
    const bool opened = backend->open(portName.toStdString(), baud);
    if (opened)
        qCDebug(lcLink) << "opened" << portName << (baud > 0 ? baud : 0);
    else
        qCDebug(lcLink) << "cannot open" << portName << errorString();
    return opened;
}

bool SerialPort::isOpen() const
{
    return backend->isOpen();
}

void SerialPort::close()
{
    if (!backend->isOpen())
        return;
    // One ETX byte, written with the usual 100 ms limit; if it cannot be written, nothing is
    // logged and close() goes on.
    if (cancelToken && cancelToken->endsWithEtx()) {
        const char etx = Command::ETX;
        logTraffic(">>", portName, &etx, backend->write(&etx, 1, WriteTimeoutMs));
    }
    qCDebug(lcLink) << "closing" << portName;
    backend->close();
}

void SerialPort::setCancelToken(CancelToken *token)
{
    // Detaches from the old token before attaching the new one; passing the same token detaches it
    // and attaches it again.
    if (cancelToken)
        cancelToken->detach(this);
    cancelToken = token;
    if (cancelToken)
        cancelToken->attach(this);
}

bool SerialPort::isCancelled() const
{
    return cancelToken && cancelToken->isCancelled();
}

bool SerialPort::pause(int ms)
{
    if (cancelToken)
        return cancelToken->pause(ms);
    // With no token, the full wait always runs and cannot be cut short.
    QThread::msleep(ms);
    return true;
}

int SerialPort::read(char *buffer, int count, int timeoutMs)
{
    // Returns before reaching the backend, so the backend's last error is left as it was.
    if (isCancelled())
        return -1;
    const int got = backend->read(buffer, count, timeoutMs);
    logTraffic("<<", portName, buffer, got);
    return got;
}

int SerialPort::write(const char *data, int count)
{
    // These early returns record no error.
    if (data == nullptr || count <= 0 || isCancelled())
        return 0;
    const int written = backend->write(data, count, WriteTimeoutMs);
    logTraffic(">>", portName, data, written);
    // A short count means the backend has already closed the port, as both backends do on a failed
    // or timed-out write.
    if (written < count)
        qCDebug(lcLink) << "write failed, port closed:" << portName << errorString();
    return written;
}

void SerialPort::cancel()
{
    // Goes straight to the backend; the cancel token is not consulted or changed.
    backend->cancel();
}

QString SerialPort::errorString() const
{
    // Checked first because the backend still holds the error from its previous open.
    if (noName)
        return tr("No port name is configured.");
    switch (backend->error()) {
    case SerialPortBackend::Error::None:
        return {};
    case SerialPortBackend::Error::System:
        return qt_error_string(backend->systemError());
    case SerialPortBackend::Error::Busy:
        return tr("The port is in use by another program.");
    case SerialPortBackend::Error::NotASerialPort:
        return tr("This device is not a serial port.");
    case SerialPortBackend::Error::UnsupportedSpeed:
        // Names the configured speed, not the backend's read-back speed.
        return tr("The line speed %1 is not supported here.").arg(baud);
    case SerialPortBackend::Error::HungUp:
        return tr("The device was disconnected.");
    case SerialPortBackend::Error::NotOpen:
        return tr("The port is not open.");
    case SerialPortBackend::Error::WriteTimeout:
        return tr("The device does not accept data.");
    }
    return {};
}

bool SerialPort::inUse() const
{
    // The backend's error can be stale after an open() with an empty name, so noName rules out
    // reporting Busy then.
    return !noName && backend->error() == SerialPortBackend::Error::Busy;
}

bool SerialPort::permissionDenied() const
{
    if (backend->error() != SerialPortBackend::Error::System)
        return false;
#ifdef Q_OS_WIN
    return false; // on Windows "access denied" means the port is busy
#else
    return backend->systemError() == EACCES || backend->systemError() == EPERM;
#endif
}
