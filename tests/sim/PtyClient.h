#pragma once

#include <QByteArray>
#include <QString>

// The program's side of the line in its plainest form: the slave opened with O_NOCTTY in raw
// mode, so the simulator's tests do not depend on the program's serial port code.
class PtyClient
{
public:
    PtyClient() = default;
    ~PtyClient();
    PtyClient(const PtyClient &) = delete;
    PtyClient &operator=(const PtyClient &) = delete;

    bool open(const QString &path);
    void close();
    bool send(const QByteArray &bytes);
    // Returns as soon as count bytes are in, otherwise what arrived within timeoutMs.
    QByteArray read(int count, int timeoutMs);
    // Reads until quietMs pass without a byte (or maxMs in all).
    QByteArray readUntilQuiet(int quietMs, int maxMs);
    bool hungUp() const { return sawHangUp; }

private:
    int fd = -1;
    bool sawHangUp = false;
};
