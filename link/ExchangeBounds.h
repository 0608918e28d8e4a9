#pragma once

#include <QtGlobal>

// How long and how much every exchange with the tester may read. A read ends at whichever of
// its bounds comes first; no reply of a working tester comes near any of them, so reaching one
// means the tester (or the line) has failed, and the exchange says so instead of passing off
// what it has as a result.
//
// clang-format off
// | exchange                 | a read          | begun, then silent | never begins   | size     |
// |--------------------------|-----------------|--------------------|----------------|----------|
// | opening: stale input     | until quiet     | 100 ms             | 100 ms         | 150000 B |
// | opening: "ati"           | 200 B, 1000 ms* | -                  | 1000 ms*       | 200 B    |
// | presence "at"            | 10-2000 B       | ShortReplyQuietMs  | 100 ms - 4 s*  | + 4 KiB  |
// | configuration "atm9"     | 200 B, 100 ms   | ShortReplyQuietMs  | 1 s*           | 2000 B   |
// | results "atm0"           | 100 B, 100 ms   | 1 s (10 reads)     | 1 s            | 64 KiB   |
// | event statistics "atm2"  | 10000 B, 150 ms | ReplyQuietMs       | ReplyStartMs   | 4 MiB    |
// | "atm3", "atm4", "atm5"   | 10000 B, 1500 ms| ReplyQuietMs       | ReplyStartMs   | 64 KiB   |
// | SLA figures "atm0"       | 2000 B, 200 ms  | 2 s (10 reads)     | 2 s            | 30 s, 64 KiB |
// | remote view cycle        | fixed sizes     | 500 ms (frame)     | 1 s - 4 s      | the frame buffer |
// | find tester: one port    | 200 B           | -                  | about 1.5 s    | 200 B    |
// clang-format on
//
// * at least the time the reply's bytes take at the port's line speed, plus LineMarginMs
//   (forLine): at 1200 baud the 200 bytes of "ati" alone need 1.7 s.
//
// Every reply that is relied on ends with "OK"; one that is cut off before it (a hang-up, a
// tester that stops) is a failure, never a shorter result.
namespace ExchangeBounds {

// A reply that has begun ends after this long without a byte.
inline constexpr int ReplyQuietMs = 3000;
// A reply that never begins ends after this long: a tester may need time to prepare a long one.
inline constexpr int ReplyStartMs = 15000;
// The results page and the characteristics are text of a few kilobytes at most.
inline constexpr qsizetype TextReplyBytes = 64 * 1024;
// A short reply that has begun ends after this long without a byte: long enough for a tester
// that pauses inside its "OK", short enough to tell a silent one soon.
inline constexpr int ShortReplyQuietMs = 500;
// What a read bound adds to the line time of the bytes it waits for: the tester's own delay.
inline constexpr int LineMarginMs = 200;

// The time count bytes take on the line at baud (10 bits a byte); 0 when the speed is unknown.
constexpr int lineTimeMs(qsizetype count, int baud)
{
    return baud > 0 ? int(qMin<qint64>(qint64(count) * 10000 / baud, 24 * 3600 * 1000)) : 0;
}
// A read bound of describedMs for a reply of count bytes, stretched to what the line needs.
constexpr int forLine(int describedMs, qsizetype count, int baud)
{
    return baud > 0 ? qMax(describedMs, lineTimeMs(count, baud) + LineMarginMs) : describedMs;
}

} // namespace ExchangeBounds
