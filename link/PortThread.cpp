#include "link/PortThread.h"

#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ReplyReader.h"
#include "link/SerialPort.h"
#include "remote/FrameScanner.h"
#include "remote/LedWord.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstring>

namespace {
constexpr int PresenceReplySize = 10;
constexpr int PresenceTimeoutMs = 4000;
constexpr int KeyEntryEchoSize = 8;
constexpr int KeyEntryTimeoutMs = 4000;
constexpr int KeyEntryEndSize = 4;
constexpr int LedReplySize = 18;
constexpr int LedTimeoutMs = 1000;
// A frame read gives up when the tester pauses this long, or after the whole budget the tester
// gets for one frame (a hundred such pauses).
constexpr int FrameSilenceMs = 500;
constexpr int FrameBudgetMs = 100 * FrameSilenceMs;
constexpr int MaxDrainReads = 50;
} // namespace

PortThread::PortThread(QObject *parent) : QThread(parent), buffer(FrameBufferSize, char(0xFF)) {}

PortThread::~PortThread()
{
    stopAndWait();
}

void PortThread::stopAndWait()
{
    requestStop();
    while (!wait(QDeadlineTimer(20)))
        requestStop();
    // QThread::wait() synchronises inside Qt, where ThreadSanitizer cannot see it; this acquire
    // pairs with the release at the end of run() and makes the join visible to it too.
    (void)ended.load(std::memory_order_acquire);
}

void PortThread::setPort(SerialPort *p)
{
    port = p;
    // Cleared here rather than in run(): a stop asked for right after start() must not be lost.
    stopFlag = false;
    failureKind = Failure::None;
    // The LEDs of an earlier connection say nothing about the tester now: until the first
    // "atm1" reply the panel must not show (and log) them as if they were current.
    ledWord.store(0, std::memory_order_relaxed);
}

bool PortThread::appendKey(char keyByte)
{
    std::lock_guard lock(keyMutex);
    if (keys.size() >= MaxPendingKeys)
        return false;
    keys.append(keyByte);
    return true;
}

int PortThread::pendingKeys() const
{
    std::lock_guard lock(keyMutex);
    return int(keys.size());
}

void PortThread::requestStop()
{
    stopFlag = true;
    if (port && isRunning())
        port->cancel();
    std::lock_guard lock(frameMutex);
    frameDone.notify_all();
}

bool PortThread::claimFrame()
{
    std::lock_guard lock(frameMutex);
    return frameWaiting;
}

void PortThread::releaseFrame()
{
    std::lock_guard lock(frameMutex);
    frameWaiting = false;
    frameDone.notify_all();
}

void PortThread::run()
{
    ended.store(false, std::memory_order_relaxed);
    {
        std::lock_guard lock(frameMutex);
        frameWaiting = false;
    }
    qCDebug(lcRemote) << "polling thread started";
    while (cycle() && !stopFlag) {
    }
    qCDebug(lcRemote) << "polling thread ended" << int(failureKind.load());
    if (failureKind == Failure::PortError)
        emit portFailed();
    ended.store(true, std::memory_order_release);
}

bool PortThread::cycle()
{
    alive = false;
    bool pending;
    {
        std::lock_guard lock(keyMutex);
        pending = !keys.isEmpty();
    }
    if (pending && !keyEntry())
        return false;
    return ledState() && screenFrame();
}

bool PortThread::fail(Failure why)
{
    // A read cut short by requestStop() is the end of the connection, not a fault.
    if (!stopFlag)
        failureKind = why;
    return false;
}

bool PortThread::send(const QByteArray &bytes)
{
    if (stopFlag)
        return false;
    if (port->write(bytes.constData(), int(bytes.size())) != bytes.size())
        return fail(Failure::PortError);
    return true;
}

int PortThread::readReply(char *into, int count, int timeoutMs)
{
    if (stopFlag)
        return -1;
    const int got = port->read(into, count, timeoutMs);
    if (got < 0)
        fail(Failure::PortError);
    return got;
}

bool PortThread::presence()
{
    char reply[PresenceReplySize + 1];
    if (!send(Command::Presence))
        return false;
    const int got = readReply(reply, PresenceReplySize, PresenceTimeoutMs);
    if (got < 0)
        return false;
    if (got == 0 || !LedWord::containsOk(reply, got))
        return fail(Failure::NoAnswer);
    return true;
}

bool PortThread::keyEntry()
{
    if (!presence() || !send(Command::KeyEntry))
        return false;
    char reply[KeyEntryEchoSize];
    if (readReply(reply, KeyEntryEchoSize, KeyEntryTimeoutMs) < 0)
        return false;
    for (;;) {
        char key;
        {
            std::lock_guard lock(keyMutex);
            if (keys.isEmpty())
                break;
            key = keys.first();
        }
        if (!send(QByteArray(1, key)))
            return false;
        std::lock_guard lock(keyMutex);
        keys.removeFirst();
    }
    if (!send(QByteArray(1, Command::ETX)))
        return false;
    const int got = readReply(reply, KeyEntryEndSize, KeyEntryTimeoutMs);
    if (got < 0)
        return false;
    if (got == 0 || !LedWord::containsOk(reply, got))
        return fail(Failure::NoAnswer);
    return true;
}

bool PortThread::ledState()
{
    if (!presence() || !send(Command::LedState))
        return false;
    char reply[LedReplySize];
    const int got = readReply(reply, LedReplySize, LedTimeoutMs);
    if (got < 0)
        return false;
    if (got == 0)
        return fail(Failure::NoAnswer);
    if (const auto word = LedWord::fromReply(QByteArray(reply, got)))
        ledWord.store(*word, std::memory_order_relaxed);
    return true;
}

bool PortThread::screenFrame()
{
    if (!presence())
        return false;
    char *const data = buffer.data();
    std::memset(data, 0xFF, buffer.size());
    if (!send(Command::ScreenFrame))
        return false;

    // Read only what the frame can still need, so each read ends the moment those bytes are in,
    // then take whatever else has already arrived without waiting.
    FrameScanner scanner;
    QElapsedTimer clock;
    clock.start();
    int fill = 0;
    bool complete = false;
    while (fill < FrameBufferSize && clock.elapsed() < FrameBudgetMs) {
        const int want = std::clamp(scanner.needed(fill), 1, FrameBufferSize - fill);
        int got = readReply(data + fill, want, FrameSilenceMs);
        if (got < 0)
            return false;
        if (got == 0)
            break; // the tester paused: this frame is lost, the next cycle starts afresh
        fill += got;
        if (fill < FrameBufferSize) {
            got = readReply(data + fill, FrameBufferSize - fill, 0);
            if (got < 0)
                return false;
            fill += got;
        }
        alive = false; // the tester is talking, however slow the line
        if (scanner.feed(data, fill)) {
            complete = true;
            break;
        }
    }
    const bool lastReadBroughtBytes = complete || fill == FrameBufferSize;
    if (!lastReadBroughtBytes) {
        qCDebug(lcRemote) << "frame incomplete after" << fill << "bytes, dropped";
        return true;
    }

    // Anything trailing the end marker must not shift the next fixed-size reply.
    int drained = 0;
    char scratch[512];
    for (int i = 0; i < MaxDrainReads; ++i) {
        const int got = readReply(scratch, int(sizeof scratch), ReplyReader::QuietIntervalMs);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        drained += got;
    }
    if (drained > 0)
        qCDebug(lcRemote) << "drained" << drained << "bytes after the frame";

    framesFetched.fetch_add(1);
    if (!handOver())
        return false;
    // Bytes on the wire against one byte a pixel.
    compressionPercent.store(100.0f - float(fill) / (FrameDecoder::PixelCount / 100.0f),
                             std::memory_order_relaxed);
    return true;
}

bool PortThread::handOver()
{
    std::unique_lock lock(frameMutex);
    if (stopFlag)
        return false;
    frameWaiting = true;
    emit frameReady();
    frameDone.wait(lock, [this] { return !frameWaiting || stopFlag; });
    return !stopFlag;
}
