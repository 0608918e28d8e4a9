#include "meas/MeasExchange.h"

#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"
#include "link/ReplyReader.h"

#include <QScopeGuard>

namespace MeasExchange {

namespace {

enum class Opening { Answered, NoOk, ReadError };

// ETX, "at\n" and one read of up to limit bytes; the reply is judged as text up to its first
// zero byte, like every reply of the tester.
Opening openingExchange(SerialPort &port, int limit, int timeoutMs)
{
    ReplyReader::send(port, QByteArray(1, Command::ETX));
    ReplyReader::send(port, Command::Presence);
    QByteArray buffer(limit, '\0');
    const int n = port.read(buffer.data(), limit, timeoutMs);
    if (n < 0)
        return Opening::ReadError;
    return ReplyReader::containsOk(buffer.constData(), n) ? Opening::Answered : Opening::NoOk;
}

QByteArray withoutZeros(QByteArray bytes)
{
    bytes.removeIf([](char c) { return c == '\0'; });
    return bytes;
}

} // namespace

Result results(const PortOpener &open)
{
    Result result;
    std::unique_ptr<SerialPort> port = open ? open() : nullptr;
    if (!port)
        return result;
    auto closer = qScopeGuard([&] { port->close(); });

    if (openingExchange(*port, 1000, 100) != Opening::Answered) {
        result.status = Status::NoAnswer;
        return result;
    }
    ReplyReader::send(*port, Command::Results);
    const QByteArray text = ReplyReader::readUntilSilence(*port, 100, 100, 10,
                                                          ExchangeBounds::TextReplyBytes);
    result.overflow = text.size() >= ExchangeBounds::TextReplyBytes;
    result.reply = withoutZeros(text);
    result.complete = !result.overflow;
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

    switch (openingExchange(*port, 50, 100)) {
    case Opening::ReadError:
        result.status = Status::ReadError;
        return result;
    case Opening::NoOk:
        result.status = Status::NoAnswer;
        return result;
    case Opening::Answered:
        break;
    }
    ReplyReader::send(*port, QByteArray(1, Command::ETX));
    ReplyReader::send(*port, Command::EventStatistics);

    ReplyReader::UntilOk how;
    how.chunk = 10000;
    how.timeoutMs = 150;
    how.maxEmptyReads = 100; // about 15 s without data
    how.startMs = ExchangeBounds::ReplyStartMs;
    how.quietMs = ExchangeBounds::ReplyQuietMs;
    if (progress)
        how.onChunk = [&progress](const QByteArray &text) { progress(text.size()); };
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(*port, how);
    result.reply = withoutZeros(reply.text);
    result.complete = reply.complete;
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
    if (openingExchange(*port, 50, 100) != Opening::Answered) {
        result.status = Status::NoAnswer;
        return result;
    }
    ReplyReader::send(*port, QByteArray(1, Command::ETX));
    ReplyReader::send(*port, command);

    ReplyReader::UntilOk how;
    how.chunk = 10000;
    how.timeoutMs = 1500;
    how.maxReads = 100;
    how.startMs = ExchangeBounds::ReplyStartMs;
    how.quietMs = ExchangeBounds::ReplyQuietMs;
    how.maxBytes = ExchangeBounds::TextReplyBytes;
    how.onChunk = [](const QByteArray &text) {
        qCDebug(lcMeas) << "characteristic reply so far:" << text.size() << "bytes";
    };
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(*port, how);
    result.reply = withoutZeros(reply.text);
    result.complete = reply.complete;
    result.overflow = reply.overflow;
    if (!reply.complete)
        qCDebug(lcMeas) << "characteristic ended without \"OK\" after" << reply.text.size()
                        << "bytes";
    result.status = Status::Done;
    return result;
}

} // namespace MeasExchange
