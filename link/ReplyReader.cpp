#include "link/ReplyReader.h"

#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

namespace ReplyReader {

namespace {

// "Until OK" waits in slices this long, so it notices a finished reply within a few
// milliseconds instead of waiting out a read sized for a reply that never gets that long.
constexpr int SliceMs = 10;

// Reads count bytes into the end of text; returns what read() returned.
int appendRead(SerialPort &port, QByteArray &text, int count, int timeoutMs)
{
    const qsizetype before = text.size();
    text.resize(before + count);
    const int got = port.read(text.data() + before, count, timeoutMs);
    text.resize(before + qMax(got, 0));
    return got;
}

bool conditionHolds(const QByteArray &text, const QByteArray &alsoRequired)
{
    return endsWithOk(text) && (alsoRequired.isEmpty() || text.contains(alsoRequired));
}

// The "at" reply is echo, blank line and "OK": 10 bytes.
constexpr int PresenceReplyBytes = 10;
// Stale text a presence read tolerates before the echo, beyond its own count.
constexpr int PresenceStaleBytes = 4096;

} // namespace

bool send(SerialPort &port, const QByteArray &bytes)
{
    return port.write(bytes.constData(), int(bytes.size())) == bytes.size();
}

QByteArray readFixed(SerialPort &port, int count, int timeoutMs)
{
    QByteArray reply;
    if (count <= 0)
        return reply;
    if (appendRead(port, reply, count, timeoutMs) < 0)
        return {};
    return reply;
}

qsizetype echoAt(const QByteArrayView &text, const QByteArray &command)
{
    QByteArrayView echo(command);
    if (echo.endsWith('\n'))
        echo.chop(1);
    if (echo.isEmpty())
        return 0;
    for (qsizetype at = text.indexOf(echo); at >= 0; at = text.indexOf(echo, at + 1)) {
        const qsizetype end = at + echo.size();
        if (end < text.size() && (text[end] == '\r' || text[end] == '\n'))
            return at;
    }
    return -1;
}

Reply presence(SerialPort &port, int count, int timeoutMs)
{
    Reply reply;
    if (!send(port, Command::Presence)) {
        reply.error = true;
        return reply;
    }
    UntilOk how;
    how.echo = Command::Presence;
    how.chunk = qMax(count, 1);
    how.timeoutMs = ExchangeBounds::forLine(timeoutMs, PresenceReplyBytes, port.lineSpeed());
    how.startMs = how.timeoutMs;
    how.quietMs = ExchangeBounds::ShortReplyQuietMs;
    how.maxBytes = how.chunk + PresenceStaleBytes;
    how.maxTotalMs
        = ExchangeBounds::forLine(how.startMs + how.quietMs, how.maxBytes, port.lineSpeed());
    reply = readUntilOk(port, how);
    // The same test as the polling thread's: an "OK" behind a zero byte does not count.
    reply.complete = reply.complete && containsOk(reply.text.constData(), int(reply.text.size()));
    return reply;
}

bool presenceCheck(SerialPort &port, int count, int timeoutMs)
{
    return presence(port, count, timeoutMs).complete;
}

Reply readUntilSilence(SerialPort &port, int chunk, int timeoutMs, int emptyReads,
                       qsizetype maxBytes, const QByteArray &echo)
{
    Reply reply;
    QByteArray &text = reply.text;
    if (chunk <= 0)
        return reply;
    int empty = 0;
    while (empty < qMax(emptyReads, 1) && text.size() < maxBytes) {
        const int got = appendRead(port, text, int(qMin<qsizetype>(chunk, maxBytes - text.size())),
                                   timeoutMs);
        if (got < 0) {
            qCDebug(lcLink) << "ERROR" << port.errorString();
            reply.error = true;
            break;
        }
        empty = got == 0 ? empty + 1 : 0;
    }
    reply.received = text.size();
    reply.overflow = text.size() >= maxBytes;
    const qsizetype start = echo.isEmpty() ? 0 : echoAt(text, echo);
    if (start < 0)
        text.clear(); // nothing of it was the reply
    else if (start > 0)
        text.remove(0, start);
    reply.complete = start >= 0 && !reply.overflow && endsWithOk(text);
    return reply;
}

LineFailure::Cause cutCause(const Reply &reply)
{
    if (reply.complete || reply.overflow)
        return LineFailure::Cause::None;
    if (reply.error)
        return LineFailure::Cause::HungUp;
    if (reply.text.isEmpty() && reply.received > 0)
        return LineFailure::Cause::None;
    return LineFailure::Cause::Silent;
}

bool endsWithOk(const QByteArray &text)
{
    return text.right(10).contains("OK");
}

Reply readUntilOk(SerialPort &port, const UntilOk &how)
{
    Reply reply;
    if (how.chunk <= 0)
        return reply;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceByte; // since the last byte; started by the first one
    const auto outOfTime = [&] {
        if (how.maxTotalMs > 0 && clock.elapsed() >= how.maxTotalMs)
            return true;
        if (reply.text.isEmpty())
            return how.startMs > 0 && clock.elapsed() >= how.startMs;
        return how.quietMs > 0 && sinceByte.isValid() && sinceByte.elapsed() >= how.quietMs;
    };
    // Bytes before the echo, dropped once it has come; they still count against maxBytes.
    qsizetype stale = 0;
    bool echoed = how.echo.isEmpty();
    qsizetype echoSearchFrom = 0;
    const auto received = [&] { return stale + reply.text.size(); };
    const auto outOfRoom = [&] { return how.maxBytes > 0 && received() >= how.maxBytes; };
    const auto room = [&](int wanted) {
        return how.maxBytes > 0 ? int(qMin<qsizetype>(wanted, how.maxBytes - received())) : wanted;
    };
    const auto findEcho = [&] {
        const qsizetype at = echoAt(QByteArrayView(reply.text).sliced(echoSearchFrom), how.echo);
        if (at < 0) {
            // The echo may be arriving in parts: look again from where a part of it could start.
            echoSearchFrom = qMax<qsizetype>(0, reply.text.size() - how.echo.size());
            return;
        }
        echoed = true;
        stale += echoSearchFrom + at;
        if (echoSearchFrom + at > 0)
            qCDebug(lcLink) << "dropped" << echoSearchFrom + at << "stale bytes before the echo";
        reply.text.remove(0, echoSearchFrom + at);
    };

    // A caller that names no bound still gets one: a silent tester must not hold us forever.
    const int maxEmptyReads = how.maxReads <= 0 && how.maxEmptyReads <= 0 && how.maxTotalMs <= 0
                                  ? FallbackMaxEmptyReads
                                  : how.maxEmptyReads;
    int reads = 0;
    int emptyInARow = 0;
    while (!(how.maxReads > 0 && reads >= how.maxReads)
           && !(maxEmptyReads > 0 && emptyInARow >= maxEmptyReads) && !outOfTime()
           && !outOfRoom()) {
        // One read of the table: up to chunk bytes within timeoutMs, taken in short slices.
        ++reads;
        const QDeadlineTimer readEnds(qMax(how.timeoutMs, 0));
        int gotThisRead = 0;
        do {
            const int slice = int(qMin<qint64>(SliceMs, readEnds.remainingTime()));
            const int got = appendRead(port, reply.text, room(how.chunk - gotThisRead), slice);
            if (got < 0) {
                reply.error = true;
                qCDebug(lcLink) << "ERROR" << port.errorString();
                reply.received = received();
                if (!echoed)
                    reply.text.clear();
                return reply;
            }
            if (got == 0)
                continue;
            sinceByte.start();
            gotThisRead += got;
            if (!echoed)
                findEcho();
            if (!echoed)
                continue;
            if (how.onChunk)
                how.onChunk(reply.text);
            if (conditionHolds(reply.text, how.alsoRequired)) {
                reply.complete = true;
                // Trailing line ends after "OK" belong to this reply, not to the next one.
                while (!outOfRoom()
                       && appendRead(port, reply.text, room(how.chunk), QuietIntervalMs) > 0) {}
                reply.received = received();
                return reply;
            }
        } while (gotThisRead < how.chunk && !readEnds.hasExpired() && !outOfTime() && !outOfRoom());
        emptyInARow = gotThisRead == 0 ? emptyInARow + 1 : 0;
    }
    reply.overflow = outOfRoom();
    reply.received = received();
    if (!echoed)
        reply.text.clear(); // nothing of it was the reply
    return reply;
}

void discard(SerialPort &port, int count, int timeoutMs)
{
    if (count <= 0)
        return;
    QByteArray sink(count, Qt::Uninitialized);
    port.read(sink.data(), count, timeoutMs);
}

void discardUntilQuiet(SerialPort &port, int maxBytes, int maxMs, int quietMs)
{
    QByteArray sink(qMax(maxBytes, 0), Qt::Uninitialized);
    const QDeadlineTimer deadline(qMax(maxMs, 0));
    int taken = 0;
    while (taken < maxBytes && !deadline.hasExpired()) {
        const int wait = int(qMin<qint64>(quietMs, deadline.remainingTime()));
        const int got = port.read(sink.data() + taken, maxBytes - taken, wait);
        if (got <= 0)
            break;
        taken += got;
    }
}

bool containsOk(const char *reply, int size)
{
    if (size <= 0)
        return false;
    const QByteArrayView text(reply, size);
    const qsizetype zero = text.indexOf('\0');
    return (zero < 0 ? text : text.first(zero)).contains("OK");
}

} // namespace ReplyReader
