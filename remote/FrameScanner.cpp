#include "remote/FrameScanner.h"

#include <algorithm>

bool FrameScanner::feed(const char *buffer, int size)
{
    if (done)
        return true;
    // Same rule as the decoder: the first "at-" before the first zero byte, else byte 6.
    while (next < 0 && searched < size) {
        if (buffer[searched] == 0) {
            next = 6;
        } else if (searched + 2 >= size) {
            return false; // an echo may still be arriving
        } else if (buffer[searched] == 'a' && buffer[searched + 1] == 't'
                   && buffer[searched + 2] == '-') {
            next = searched + 7;
        } else {
            ++searched;
        }
    }
    if (next < 0)
        return false;
    while (next + 1 < size) {
        const bool marker = buffer[next] == 0 && buffer[next + 1] == 0;
        next += 2;
        if (marker) {
            done = true;
            return true;
        }
    }
    return false;
}

int FrameScanner::needed(int size) const
{
    if (done)
        return 0;
    if (next < 0)
        return std::max(1, 9 - size); // echo and at least one run
    return std::max(1, next + 2 - size);
}
