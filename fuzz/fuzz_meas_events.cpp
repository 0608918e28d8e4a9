// The event statistics reply of "atm2": the length check, the start time, the 41760-byte block
// and the table lines of the recorded minutes. A whole reply is 83 536 hexadecimal characters,
// and turning them into the block is most of every run; so an input shorter than a reply (which
// the length check refuses) is taken as the decoded block itself, with its first eight bytes as
// the start time digits. The record parser then sees thousands of inputs a second.
#include "meas/EventStatistics.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    EventStatistics::Download download;
    if (EventStatistics::decodeReply(reply, download)) {
        if (download.eventBlock.size() != EventStatistics::BlockSize)
            __builtin_trap();
    } else {
        if (reply.size() >= EventStatistics::MinimumReplyLength)
            __builtin_trap();
        download.startTime = EventStatistics::startTimeFromDigits(reply.left(8));
        download.eventBlock = reply.mid(8, EventStatistics::BlockSize);
    }
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(download.eventBlock);
    if (minutes.size() > EventStatistics::RecordCount
        || minutes.size() * EventRecord::Size > download.eventBlock.size())
        __builtin_trap();
    // Formatting every minute of every input would dominate the run; the first and last suffice.
    for (int k : {0, 1, int(minutes.size()) - 1}) {
        if (k >= 0 && k < minutes.size()
            && !EventStatistics::rowLine(download.startTime, k, minutes[k]).endsWith(u';'))
            __builtin_trap();
    }
    return 0;
}
