// The event statistics reply of "atm2": the length check, the start time, the 41760-byte block
// and the table lines of the recorded minutes.
#include "meas/EventStatistics.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    EventStatistics::Download download;
    if (!EventStatistics::decodeReply(reply, download))
        return 0;
    if (download.eventBlock.size() != EventStatistics::BlockSize)
        __builtin_trap();
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(download.eventBlock);
    if (minutes.size() > EventStatistics::RecordCount)
        __builtin_trap();
    // Formatting every minute of every input would dominate the run; the first and last suffice.
    for (int k : {0, 1, int(minutes.size()) - 1}) {
        if (k >= 0 && k < minutes.size()
            && !EventStatistics::rowLine(download.startTime, k, minutes[k]).endsWith(u';'))
            __builtin_trap();
    }
    return 0;
}
