#pragma once

#include <QtGlobal>

// Tells the frame reader when the tester has sent the whole frame, while the bytes are still
// arriving. It walks the runs in step (two bytes each, from the picture start) so that a zero
// length byte followed by a black run is not taken for the end marker. Each byte is looked at
// once, however many reads the frame takes.
class FrameScanner
{
public:
    // buffer holds the bytes received so far (size grows between calls, earlier bytes stay).
    // True once the end marker is in.
    bool feed(const char *buffer, int size);
    // The fewest further bytes that could complete the frame, given size bytes so far.
    int needed(int size) const;
    bool complete() const { return done; }
    int endOffset() const { return done ? next : -1; } // one past the end marker

private:
    int searched = 0; // echo search position
    int next = -1;    // offset of the next run; -1 until the picture start is known
    bool done = false;
};
