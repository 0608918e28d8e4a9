#pragma once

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

// Writes "at\n" and reads once; passes when something arrived and it contains "OK".
bool presenceCheck(SerialPort &port, int count, int timeoutMs);

// Chunks appended until emptyReads reads in a row bring nothing, a read fails, or maxBytes
// have arrived.
QByteArray readUntilSilence(SerialPort &port, int chunk, int timeoutMs, int emptyReads,
                            qsizetype maxBytes = DefaultMaxReplyBytes);

// Chunks appended until the condition holds: the last 10 characters contain "OK" and, when
// alsoRequired is not empty, the text contains it. Ends unfinished after maxReads reads,
// after maxEmptyReads empty reads in a row, after maxTotalMs, after startMs with nothing
// received, after quietMs without a byte once something has come, at maxBytes, or on an error
// (0 for "no such bound"). A read here is what the command table calls one: up to chunk bytes
// within timeoutMs, and it counts as empty when nothing came in that time; it is taken in short
// slices so the reply ends as soon as the condition holds, followed by a QuietIntervalMs drain.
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
    QByteArray alsoRequired;
    std::function<void(const QByteArray &accumulated)> onChunk;
    qsizetype maxBytes = DefaultMaxReplyBytes;
};
struct Reply
{
    QByteArray text;
    bool complete = false; // the terminator condition held
    bool error = false;    // a read returned -1
    bool overflow = false; // maxBytes arrived without the terminator
};
bool endsWithOk(const QByteArray &text); // "OK" within the last 10 characters
Reply readUntilOk(SerialPort &port, const UntilOk &how);

// Reads until the first empty read, an error, or maxReads reads.
QByteArray readUntilEmpty(SerialPort &port, int chunk, int timeoutMs, int maxReads);

// Reads and discards whatever is pending (one read of up to count bytes).
void discard(SerialPort &port, int count, int timeoutMs);
// Reads and discards until quietMs pass without a byte, maxBytes have gone or maxMs have passed.
void discardUntilQuiet(SerialPort &port, int maxBytes, int maxMs, int quietMs);

// True when the reply holds "OK" before its first zero byte: the tester's answer to "at\n".
bool containsOk(const char *reply, int size);

} // namespace ReplyReader
