#pragma once

#include "remote/FrameDecoder.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

class SerialPort;

// The polling loop of the remote view, run as the device session's background job on the port
// the job opened. Each cycle delivers the queued keys, fetches the alarm LED word and one
// compressed screen frame. It shows nothing itself: a frame is handed to the GUI thread
// (frameReady) and the loop waits until the GUI gives the buffer back, so the buffer is never
// written while it is decoded. It stops cooperatively: requestStop() with the job's cancel.
class PortThread : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxPendingKeys = 6;
    static constexpr int FrameBufferSize = FrameDecoder::BufferSize;

    enum class Failure {
        None,
        NoAnswer,  // a presence check or key entry was not acknowledged, or "atm1" got nothing
        PortError, // the port failed (the device hung up, a write did not go out)
    };

    explicit PortThread(QObject *parent = nullptr);

    // GUI thread, before a connection starts: clears the stop request, the failure and the LED
    // word of an earlier connection.
    void reset();
    // The loop itself, on the session's thread: returns when stopped or when the tester fails.
    Failure run(SerialPort &port);

    // Set before run(). Without screen frames a cycle is keys and the LED word only, followed
    // by a pause of cyclePauseMs (cancelled by a stop): for following the LEDs, not the screen.
    void setScreenFrames(bool fetch, int cyclePauseMs = 0);
    // Cycles completed and LED words received since reset(), for whoever waits on the loop.
    quint64 cyclesDone() const { return cycles.load(); }
    quint64 ledWordsRead() const { return ledWords.load(); }

    // Key queue (first in, first out). False when MaxPendingKeys are already waiting.
    bool appendKey(char keyByte);
    int pendingKeys() const;

    quint16 ledStateWord() const { return ledWord.load(std::memory_order_relaxed); }
    float compression() const { return compressionPercent.load(std::memory_order_relaxed); }

    // Heartbeat: cleared by the thread at each cycle start (and while frame bytes arrive).
    // Returns the previous value and sets the flag, as the watchdog's tick does.
    bool testAndSetAlive() { return alive.exchange(true); }

    // Ends the loop: sets the flag and wakes a wait for the GUI; the job's cancel wakes a
    // blocked read. Any thread.
    void requestStop();

    Failure failure() const { return failureKind.load(); }

    // The frame handshake, GUI thread only. claimFrame() is true when a complete frame waits in
    // frameBuffer(); the buffer then stays untouched until releaseFrame().
    bool claimFrame();
    const char *frameBuffer() const { return buffer.data(); }
    void releaseFrame();

    quint64 framesRead() const { return framesFetched.load(); }

signals:
    void frameReady(); // a frame waits for the GUI thread
    void polling();    // the port is open and the first cycle begins

private:
    bool cycle();
    bool keyEntry();
    bool ledState();
    bool screenFrame();
    bool presence();
    bool send(const QByteArray &bytes);
    int readReply(char *into, int count, int timeoutMs);
    bool fail(Failure why);
    bool handOver();
    bool dropWaitingBytes();

    SerialPort *port = nullptr;

    // Standard mutexes rather than QMutex: ThreadSanitizer sees them, so the thread tests can
    // be checked without suppressing anything of ours.
    mutable std::mutex keyMutex; // guards keys; never held across a port operation
    QList<char> keys;

    std::atomic<quint16> ledWord{0};
    std::atomic<float> compressionPercent{0.0f};
    std::atomic<bool> alive{false};
    std::atomic<bool> stopFlag{false};
    std::atomic<Failure> failureKind{Failure::None};
    std::atomic<quint64> framesFetched{0};
    std::atomic<quint64> cycles{0};
    std::atomic<quint64> ledWords{0};
    bool screenFrames = true;
    int pauseMs = 0;

    std::mutex frameMutex; // guards frameWaiting
    std::condition_variable frameDone;
    bool frameWaiting = false;
    std::vector<char> buffer;
};
