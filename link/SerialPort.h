#pragma once

#include <QList>
#include <QString>

#include <memory>

class CancelToken;
class SerialPortBackend;

// The program's only access to the wire. One object per device operation; the owner calls
// close() before deleting it (close() is idempotent, and the destructor closes as a safety net).
class SerialPort
{
public:
    SerialPort();
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    void setName(const QString &name);
    QString name() const;
    // 0 keeps the line speed the system has configured for the port.
    void setBaudRate(int baudRate);
    // The line speed of the open port in baud: the one set, or the system's as read back from
    // the port (0 when the system does not say).
    int lineSpeed() const;
    // The line speeds the program offers and sets, lowest first.
    static const QList<int> &standardBaudRates();

    // Opens exclusively with 8 data bits (raw mode on POSIX). False when missing or busy;
    // errorString() then holds the system's reason.
    bool open();
    bool isOpen() const;
    void close();

    // Waits until count bytes are in or timeoutMs has passed. Returns the bytes placed in buffer,
    // 0 on a time-out with nothing, -1 on an error (including a hang-up of the device).
    int read(char *buffer, int count, int timeoutMs);
    // Writes count bytes within 100 ms in total; returns the bytes written. On failure the port
    // is closed at once.
    int write(const char *data, int count);
    // Wakes a read blocked in another thread; that read returns what it has (or -1 when empty).
    // A cancel that finds no read waiting ends the next read at once; open() forgets it.
    void cancel();

    // Ties the port to the stop request of the exchange using it (not owned; it must outlive
    // the port or be replaced by null first). Once cancelled, reads return -1 at once, writes
    // send nothing, and close() sends ETX first when the cancel asks for it, so the tester
    // leaves the reply it was sending.
    void setCancelToken(CancelToken *token);
    bool isCancelled() const;
    // Waits ms milliseconds between two commands; false when the exchange was cancelled.
    bool pause(int ms);

    // The reason for the last failure, in the system's words where it gave one.
    QString errorString() const;
    // The last open() failed because the user may not use the device (a group or ACL matter).
    bool permissionDenied() const;
    // The last open() failed because another program (or another exchange) holds the port.
    bool inUse() const;

private:
    QString portName;
    int baud = 0;
    bool noName = false;
    CancelToken *cancelToken = nullptr;
    std::unique_ptr<SerialPortBackend> backend;
};
