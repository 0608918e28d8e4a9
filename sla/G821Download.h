#pragma once

#include "common/Outcome.h"
#include "link/DeviceProtocol.h"
#include "link/LineFailure.h"
#include "sla/SlaTypes.h"

#include <QByteArray>

// Fetches the tester's G.821 figures: "at\n" presence check, "atm0\n", and the results page
// collected until it holds "Far end" and ends with "OK". Reports nothing itself; the caller
// turns the status into a message.
class JobContext;

namespace G821Download {

inline constexpr int PresenceBytes = 2000;
inline constexpr int PresenceTimeoutMs = 200;
inline constexpr int ChunkBytes = 2000;
inline constexpr int ReadTimeoutMs = 200;
// A tester that stops sending is given up after 2 s of silence or 30 s in all.
inline constexpr int MaxEmptyReads = 10;
inline constexpr int MaxTotalMs = 30000;

enum class Status {
    Ok,
    NoPort,     // the opener failed and has reported why
    NoResponse, // no "OK" to "at\n"
    Incomplete, // the page never completed (silence, time limit, line error)
    BadReply,   // a marker or tag is missing
};

struct Result
{
    Status status = Status::NoPort;
    Sla::Figures figures;
    QByteArray reply;
    // Why the page (or the answer to "at") was cut off, when it was.
    LineFailure::Cause cause = LineFailure::Cause::None;
};

Result download(const PortOpener &opener);
// The download as a job of the device session: the figures into figures, or the message the
// user reads ("Not response for AT", "Error while loading").
// The reply as received into *reply when given (for the archive).
Outcome job(JobContext &context, Sla::Figures &figures, QByteArray *reply = nullptr);
// The exchange on a port that is already open and identified; leaves the port open.
Result exchange(SerialPort &port);

} // namespace G821Download
