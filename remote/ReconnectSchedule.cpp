/*
 * Reconnect waits double from 1000 ms, capped: 1000, 2000, 4000, 8000, 10000.
 */
#include "remote/ReconnectSchedule.h"

#include <algorithm>

int ReconnectSchedule::next()
{
    const int wait = delayMs;
    delayMs = std::min(delayMs * 2, LongestDelayMs);
    return wait;
}
