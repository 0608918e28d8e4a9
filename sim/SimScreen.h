#pragma once

#include <QByteArray>

// The simulated tester's 320 x 240 eight-colour display: reacts to key bytes and knows how to
// put itself on the wire as the complete reply to "at-\n".
class SimScreen
{
public:
    SimScreen();
    void pressKey(char keyByte);
    void setClock(qint64 msSinceStart); // the status line's time
    // Everything the tester sends after receiving "at-\n": echo, header and the run-length
    // coded frame with its end marker. overrun: runs that go past the last pixel.
    QByteArray frameReply(bool overrun = false) const;
};
