#pragma once

#include "link/LineFailure.h"
#include "link/SerialPort.h"

#include <QByteArray>

#include <functional>

// The ways a reply is read from the tester. Every loop has an explicit bound; readers that wait
// for a terminator end as soon as it has arrived, after a short quiet interval that picks up any
// trailing bytes so they cannot shift the next fixed-size reply.
namespace ReplyReader {

inline constexpr int QuietIntervalMs = 20;
// No reply of the tester comes near this; a line that never stops talking is cut off here.
inline constexpr qsizetype DefaultMaxReplyBytes = 4 * 1024 * 1024;
// "Until OK" given none of its own bounds ends after this many empty reads in a row.
inline constexpr int FallbackMaxEmptyReads = 100;

// Writes a whole command in one write; true when every byte went out.
bool send(SerialPort &port, const QByteArray &bytes);

// One read of exactly count bytes (fewer on a time-out). Empty on an error.
QByteArray readFixed(SerialPort &port, int count, int timeoutMs);

// Where the reply to command begins in text: at its echo, the command without its line feed
// and followed by a line end ("atm3\r"). Whatever precedes the echo is stale (what the tester
// still had to say when ETX stopped it) and is never read as the reply. -1 while the echo has
// not come.
qsizetype echoAt(const QByteArrayView &text, const QByteArray &command);

// Chunks appended until the condition holds: the last 10 characters contain "OK" and, when
// alsoRequired is not empty, the text contains it. Ends unfinished after maxReads reads,
// after maxEmptyReads empty reads in a row, after maxTotalMs, after startMs with nothing
// received, after quietMs without a byte once something has come, at maxBytes, or on an error
// (0 for "no such bound"). A read here is what the command table calls one: up to chunk bytes
// within timeoutMs, and it counts as empty when nothing came in that time; it is taken in short
// slices so the reply ends as soon as the condition holds, followed by a QuietIntervalMs drain.
// With echo set (the command as sent), the reply starts at its echo: bytes before it are
// dropped, and only what follows the echo can complete it. maxBytes counts every byte received.
// onChunk, when set, sees the accumulated text after every slice that brought data.
struct UntilOk
{
    int chunk = 10000;
    int timeoutMs = 1500;
    int maxReads = 0;
    int maxEmptyReads = 0;
    int maxTotalMs = 0;
    int startMs = 0;
    int quietMs = 0;
    QByteArray echo;
    QByteArray alsoRequired;
    std::function<void(const QByteArray &accumulated)> onChunk;
    qsizetype maxBytes = DefaultMaxReplyBytes;
};
struct Reply
{
    QByteArray text;        // from the echo on, when an echo was asked for
    bool complete = false;  // the terminator condition held
    bool error = false;     // a read returned -1 (the line hung up, or the exchange was stopped)
    bool overflow = false;  // maxBytes arrived without the terminator
    qsizetype received = 0; // every byte that came, stale ones included
};
bool endsWithOk(const QByteArray &text); // "OK" within the last 10 characters
Reply readUntilOk(SerialPort &port, const UntilOk &how);
// Why a reply that had to end with "OK" did not: the line failed, or the tester fell silent
// part-way. None when it is whole, ran over its size bound, or was never begun by its echo
// although the tester said something (it did not cut a reply off; it answered otherwise).
LineFailure::Cause cutCause(const Reply &reply);

// Chunks appended until emptyReads reads in a row bring nothing, a read fails, or maxBytes
// have arrived. With echo set the text starts at the echo. Complete when the echo (if asked
// for) came and the text ends with "OK".
Reply readUntilSilence(SerialPort &port, int chunk, int timeoutMs, int emptyReads,
                       qsizetype maxBytes = DefaultMaxReplyBytes, const QByteArray &echo = {});

// Writes "at\n" and reads its reply from the echo up to "OK", each read up to count bytes.
// It must begin within timeoutMs (stretched to the line speed) and may pause up to
// ExchangeBounds::ShortReplyQuietMs once begun, so an "OK" that comes in two parts is found.
// Complete when "OK" came before any zero byte.
Reply presence(SerialPort &port, int count, int timeoutMs);
// The same, judged: true when the tester answered "OK".
bool presenceCheck(SerialPort &port, int count, int timeoutMs);

// Reads and discards whatever is pending (one read of up to count bytes).
void discard(SerialPort &port, int count, int timeoutMs);
// Reads and discards until quietMs pass without a byte, maxBytes have gone or maxMs have passed.
void discardUntilQuiet(SerialPort &port, int maxBytes, int maxMs, int quietMs);

// True when the reply holds "OK" before its first zero byte: the tester's answer to "at\n".
bool containsOk(const char *reply, int size);

} // namespace ReplyReader
