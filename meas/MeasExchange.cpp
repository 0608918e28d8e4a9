/*
 * Each download opens the port through the opener, closes it on every return with a scope guard,
 * checks presence with ETX and "at", then sends its command and reads the reply with ReplyReader.
 * A null opener or port leaves the default status NoPort. Once the command has been sent the
 * status is always Done, even for a cut-off reply, and completeness is reported through complete,
 * overflow and cause. The three downloads differ only in their read bounds: results reads until
 * silence, and the other two read until "OK".
 */
#include "meas/MeasExchange.h"

#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"
#include "link/ReplyReader.h"

#include <QScopeGuard>

namespace MeasExchange {

namespace {

// Answered means "OK" arrived, NoOk means it did not, and ReadError means the read itself failed;
// each caller decides how these map to Status.
enum class Opening { Answered, NoOk, ReadError };

struct OpeningReply
{
    Opening opening = Opening::NoOk;
    LineFailure::Cause cause = LineFailure::Cause::None;
};

// ETX, "at\n" and its reply from the echo up to "OK", each read up to limit bytes; the reply is
// judged as text up to its first zero byte, like every reply of the tester.
OpeningReply openingExchange(SerialPort &port, int limit, int timeoutMs)
{
    ReplyReader::send(port, QByteArray(1, Command::ETX));
    const ReplyReader::Reply reply = ReplyReader::presence(port, limit, timeoutMs);
    if (reply.error)
        return {Opening::ReadError, LineFailure::Cause::HungUp};
    if (reply.complete)
        return {Opening::Answered, LineFailure::Cause::None};
    // Nothing at all is a tester that stopped; something without "OK" is its own answer.
    return {Opening::NoOk,
            reply.received == 0 ? LineFailure::Cause::Silent : LineFailure::Cause::None};
}

QByteArray withoutZeros(QByteArray bytes)
{
    // Every zero byte is removed, wherever it appears, not only at the end.
    bytes.removeIf([](char c) { return c == '\0'; });
    return bytes;
}

} // namespace

Result results(const PortOpener &open)
{
    Result result;
    // Result starts as NoPort, so this early return needs no assignment.
    std::unique_ptr<SerialPort> port = open ? open() : nullptr;
    if (!port)
        return result;
    // The guard is declared after port, so it runs while port is still alive and closes it on
    // every return below.
    auto closer = qScopeGuard([&] { port->close(); });

    // Up to 1000 bytes with a 100 ms timeout, more than the 50 bytes the other two downloads
    // allow.
    const OpeningReply opening = openingExchange(*port, 1000, 100);
    // ReadError and NoOk both become NoAnswer here, so the caller shows a message either way.
    if (opening.opening != Opening::Answered) {
        result.status = Status::NoAnswer;
        result.cause = opening.cause;
        return result;
    }
    ReplyReader::send(*port, Command::Results);
    const ReplyReader::Reply reply = ReplyReader::readUntilSilence(
        *port, 100, 100, 10, ExchangeBounds::TextReplyBytes, Command::Results);
    result.overflow = reply.overflow;
    result.reply = withoutZeros(reply.text);
    result.complete = reply.complete;
    result.cause = ReplyReader::cutCause(reply);
    // Done even when the reply is incomplete; the caller checks complete.
    result.status = Status::Done;
    return result;
}

Result eventStatistics(const PortOpener &open, const std::function<void(qint64)> &progress)
{
    Result result;
    std::unique_ptr<SerialPort> port = open ? open() : nullptr;
    if (!port)
        return result;
    auto closer = qScopeGuard([&] { port->close(); });

    const OpeningReply opening = openingExchange(*port, 50, 100);
    // cause is set before the switch, so both failure cases carry it.
    result.cause = opening.cause;
    switch (opening.opening) {
    case Opening::ReadError:
        result.status = Status::ReadError;
        return result;
    case Opening::NoOk:
        result.status = Status::NoAnswer;
        return result;
    case Opening::Answered:
        break;
    }
    // ETX is sent once more right before the command, as characteristic also does.
    ReplyReader::send(*port, QByteArray(1, Command::ETX));
    ReplyReader::send(*port, Command::EventStatistics);

    ReplyReader::UntilOk how;
    how.chunk = 10000;
    how.timeoutMs = 150;
    how.maxEmptyReads = 100; // about 15 s without data
    how.startMs = ExchangeBounds::ReplyStartMs;
    how.quietMs = ExchangeBounds::ReplyQuietMs;
    how.echo = Command::EventStatistics;
    if (progress)
        how.onChunk = [&progress](const QByteArray &text) { progress(text.size()); };
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(*port, how);
    result.reply = withoutZeros(reply.text);
    result.complete = reply.complete;
    result.overflow = reply.overflow;
    result.cause = ReplyReader::cutCause(reply);
    result.status = Status::Done;
    return result;
}

Result characteristic(const PortOpener &open, const QByteArray &command)
{
    Result result;
    std::unique_ptr<SerialPort> port = open ? open() : nullptr;
    if (!port)
        return result;
    auto closer = qScopeGuard([&] { port->close(); });

    // A failed presence read counts as a reply without "OK".
    const OpeningReply opening = openingExchange(*port, 50, 100);
    if (opening.opening != Opening::Answered) {
        result.status = Status::NoAnswer;
        result.cause = opening.cause;
        return result;
    }
    ReplyReader::send(*port, QByteArray(1, Command::ETX));
    ReplyReader::send(*port, command);

    ReplyReader::UntilOk how;
    how.chunk = 10000;
    how.timeoutMs = 1500;
    // At most 100 reads of up to 1500 ms each. Unlike eventStatistics, the total is also capped at
    // TextReplyBytes.
    how.maxReads = 100;
    how.startMs = ExchangeBounds::ReplyStartMs;
    how.quietMs = ExchangeBounds::ReplyQuietMs;
    how.maxBytes = ExchangeBounds::TextReplyBytes;
    how.echo = command;
    // Only logs the running size; unlike eventStatistics, no progress reaches the caller.
    how.onChunk = [](const QByteArray &text) {
        qCDebug(lcMeas) << "characteristic reply so far:" << text.size() << "bytes";
    };
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(*port, how);
    result.reply = withoutZeros(reply.text);
    result.complete = reply.complete;
    result.overflow = reply.overflow;
    result.cause = ReplyReader::cutCause(reply);
    // An incomplete reply is still returned as Done, with its cause. Only the log records that
    // "OK" did not arrive.
    if (!reply.complete)
        qCDebug(lcMeas) << "characteristic ended without \"OK\" after" << reply.text.size()
                        << "bytes";
    result.status = Status::Done;
    return result;
}

} // namespace MeasExchange
