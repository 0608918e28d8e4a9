#pragma once

#include <memory>
#include <string>

// The platform side of SerialPort. Plain C++ with no Qt, so the Windows backend can be
// cross-compiled on its own to prove it builds.
class SerialPortBackend
{
public:
    // What went wrong last. System errors carry the platform's code (errno or GetLastError()).
    enum class Error {
        None,
        System,
        NotASerialPort,
        UnsupportedSpeed,
        Busy,
        HungUp,
        NotOpen,
        WriteTimeout,
    };

    virtual ~SerialPortBackend() = default;

    // name is UTF-8 and passed to the system unchanged; baudRate 0 keeps the system's speed.
    virtual bool open(const std::string &name, int baudRate) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    virtual int read(char *buffer, int count, int timeoutMs) = 0;
    virtual int write(const char *data, int count, int timeoutMs) = 0;
    // The only call that may come from another thread while read() blocks.
    virtual void cancel() = 0;

    Error error() const { return lastError; }
    int systemError() const { return lastSystemError; }
    // The line speed of the open port in baud, as the system reports it (0 when unknown).
    int lineSpeed() const { return openSpeed; }

    // Defined by the backend compiled for the platform.
    static std::unique_ptr<SerialPortBackend> create();

protected:
    void setError(Error error, int systemCode = 0)
    {
        lastError = error;
        lastSystemError = systemCode;
    }
    void setLineSpeed(int baud) { openSpeed = baud; }

private:
    Error lastError = Error::None;
    int lastSystemError = 0;
    int openSpeed = 0;
};
