#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class SerialPort;

// The stop request of one exchange with the tester. cancel() may come from any thread: it wakes
// the read the attached port is blocked in, and from then on every read of that port returns at
// once, so each reader's loop ends within milliseconds instead of waiting out its time-outs.
class CancelToken
{
public:
    CancelToken() = default;
    CancelToken(const CancelToken &) = delete;
    CancelToken &operator=(const CancelToken &) = delete;

    // tellTester: the port sends ETX as it closes, so the tester abandons the reply it was
    // sending (a download); off where the tester is idle between commands anyway (the remote
    // view's disconnect).
    void cancel(bool tellTester = true);
    bool isCancelled() const { return cancelled.load(std::memory_order_acquire); }
    bool endsWithEtx() const { return isCancelled() && etx.load(std::memory_order_acquire); }

    // Waits for ms milliseconds; false when cancelled before or meanwhile.
    bool pause(int ms);

    // The port an exchange is using; SerialPort keeps this up to date.
    void attach(SerialPort *port);
    void detach(SerialPort *port);

private:
    std::atomic<bool> cancelled{false};
    std::atomic<bool> etx{false};
    std::mutex mutex; // guards port and pairs with wake
    std::condition_variable wake;
    SerialPort *port = nullptr;
};
