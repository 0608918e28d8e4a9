#pragma once

#include "link/DeviceSession.h"

#include <QTest>

// Lets events run until the session's job has ended and its outcome has been handled. The
// time-out only bounds a hang.
inline bool waitUntilIdle(const DeviceSession &session, int timeoutMs = 120000)
{
    return QTest::qWaitFor([&session] { return !session.isBusy(); }, timeoutMs);
}
