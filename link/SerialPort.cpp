// Placeholder until the link issue lands the POSIX and Win32 backends.
#include "link/SerialPort.h"
class SerialPortBackend {};
SerialPort::SerialPort() = default;
SerialPort::~SerialPort() = default;
void SerialPort::setName(const QString &name) { portName = name; }
QString SerialPort::name() const { return portName; }
void SerialPort::setBaudRate(int b) { baud = b; }
bool SerialPort::open() { return false; }
bool SerialPort::isOpen() const { return false; }
void SerialPort::close() {}
int SerialPort::read(char *, int, int) { return -1; }
int SerialPort::write(const char *, int) { return 0; }
void SerialPort::cancel() {}
QString SerialPort::errorString() const { return {}; }
