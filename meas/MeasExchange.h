#pragma once

#include "link/DeviceProtocol.h"
#include "link/LineFailure.h"

#include <QByteArray>

#include <functional>

// The measurement downloads as exchanges with the tester: open the port, check that the tester
// answers "at", send the command, collect the reply, close the port on every way out. What the
// reply means, and what the user is told, is up to the caller.
namespace MeasExchange {

enum class Status {
    Done,
    NoPort,    // the opener failed and has told the user
    NoAnswer,  // the presence reply lacked "OK" (or the read failed where that counts as such)
    ReadError, // the presence read failed (event statistics only: no message follows)
};

struct Result
{
    Status status = Status::NoPort;
    QByteArray reply;      // the reply from its echo on, zero bytes removed
    bool complete = false; // the reply ended with its "OK"
    bool overflow = false; // the reply reached its size bound (ExchangeBounds)
    // Why the reply (or the answer to "at") was cut off, when it was.
    LineFailure::Cause cause = LineFailure::Cause::None;
};

// "atm0": the results text, read until the tester falls silent or TextReplyBytes have come;
// complete when it ends with "OK".
Result results(const PortOpener &open);
// "atm2": the event statistics; progress sees the byte total after every chunk that brought data.
Result eventStatistics(const PortOpener &open,
                       const std::function<void(qint64 received)> &progress = {});
// "atm3", "atm4", "atm5": a characteristic, up to its "OK".
Result characteristic(const PortOpener &open, const QByteArray &command);

} // namespace MeasExchange
