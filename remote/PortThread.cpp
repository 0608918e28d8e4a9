#include "remote/PortThread.h"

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
constexpr int HandOverCheckMs = 20;
} // namespace

PortThread::PortThread(QObject *parent) : QObject(parent), buffer(FrameBufferSize, char(0xFF)) {}

void PortThread::reset()
{
    // Cleared here rather than in run(): a stop asked for right after the start must not be lost.
    stopFlag = false;
    failureKind = Failure::None;
    // The LEDs of an earlier connection say nothing about the tester now: until the first
    // "atm1" reply the panel must not show (and log) them as if they were current.
    ledWord.store(0, std::memory_order_relaxed);
    cycles = 0;
    ledWords = 0;
}

void PortThread::setScreenFrames(bool fetch, int cyclePauseMs)
{
    screenFrames = fetch;
    pauseMs = cyclePauseMs;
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

PortThread::Failure PortThread::run(SerialPort &openPort)
{
    port = &openPort;
    {
        std::lock_guard lock(frameMutex);
        frameWaiting = false;
    }
    qCDebug(lcRemote) << "polling started";
    emit polling();
    while (!stopFlag && !port->isCancelled() && cycle()) {}
    qCDebug(lcRemote) << "polling ended" << int(failureKind.load());
    port = nullptr;
    return failureKind.load();
}

bool PortThread::dropWaitingBytes()
{
    int drained = 0;
    char scratch[512];
    for (int i = 0; i < MaxDrainReads; ++i) {
        const int got = readReply(scratch, int(sizeof scratch), 0);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        drained += got;
    }
    if (drained > 0)
        qCDebug(lcRemote) << "dropped" << drained << "stray bytes";
    return true;
}

bool PortThread::cycle()
{
    alive = false;
    // Bytes that trailed the last frame have arrived by now (the GUI had the frame meanwhile):
    // they must not shift the next fixed-size reply.
    if (!dropWaitingBytes())
        return false;
    bool pending;
    {
        std::lock_guard lock(keyMutex);
        pending = !keys.isEmpty();
    }
    if (pending && !keyEntry())
        return false;
    if (!ledState())
        return false;
    if (screenFrames) {
        if (!screenFrame())
            return false;
    } else if (pauseMs > 0 && !port->pause(pauseMs)) {
        return false; // stopped during the pause
    }
    cycles.fetch_add(1);
    return true;
}

bool PortThread::fail(Failure why)
{
    // A read cut short by a stop is the end of the connection, not a fault.
    if (!stopFlag && !port->isCancelled())
        failureKind = why;
    return false;
}

bool PortThread::send(const QByteArray &bytes)
{
    if (stopFlag || port->isCancelled())
        return false;
    if (port->write(bytes.constData(), int(bytes.size())) != bytes.size())
        return fail(Failure::PortError);
    return true;
}

int PortThread::readReply(char *into, int count, int timeoutMs)
{
    if (stopFlag || port->isCancelled())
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
    if (got == 0 || !ReplyReader::containsOk(reply, got))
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
    if (got == 0 || !ReplyReader::containsOk(reply, got))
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
    if (const auto word = LedWord::fromReply(QByteArray(reply, got))) {
        ledWord.store(*word, std::memory_order_relaxed);
        ledWords.fetch_add(1);
    }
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

    // Anything trailing the end marker is dropped before the next command (see cycle()).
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
    // The job's cancel wakes reads, not this wait: look at it every few milliseconds.
    const auto released = [this] { return !frameWaiting || stopFlag || port->isCancelled(); };
    while (!frameDone.wait_for(lock, std::chrono::milliseconds(HandOverCheckMs), released)) {}
    return !stopFlag && !port->isCancelled();
}
