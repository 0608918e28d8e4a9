/*
 * The atomic flags answer queries without the lock, while the mutex orders cancel against attach,
 * detach and pause, so no cancel is lost between them.
 */
#include "link/CancelToken.h"

#include "link/SerialPort.h"

#include <chrono>

void CancelToken::cancel(bool tellTester)
{
    std::lock_guard lock(mutex);
    // Only the first cancel decides whether ETX is sent; later calls keep it.
    if (!isCancelled())
        etx.store(tellTester, std::memory_order_release);
    cancelled.store(true, std::memory_order_release);
    if (port)
        port->cancel();
    wake.notify_all();
}

bool CancelToken::pause(int ms)
{
    std::unique_lock lock(mutex);
    return !wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return isCancelled(); });
}

void CancelToken::attach(SerialPort *p)
{
    std::lock_guard lock(mutex);
    port = p;
    if (p && isCancelled())
        p->cancel();
}

void CancelToken::detach(SerialPort *p)
{
    std::lock_guard lock(mutex);
    if (port == p)
        port = nullptr;
}
