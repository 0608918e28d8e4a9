#pragma once

#include <QString>

// Why an exchange that had begun got no whole reply: the line went away, or the tester fell
// silent. The remote view ends a connection with these words, and a download that was cut off
// adds them as the second line of its message.
namespace LineFailure {

enum class Cause {
    None,
    HungUp, // a read failed: the cable or adapter was unplugged, the device hung up
    Silent, // the tester stopped sending before its reply was whole
};

// "<port>: the line was hung up (cable or adapter unplugged)." or
// "<port>: the tester stopped answering."; empty for None.
QString text(Cause cause, const QString &portName);

// text() as the second line of message; message alone for None.
QString withCause(const QString &message, Cause cause, const QString &portName);

} // namespace LineFailure
