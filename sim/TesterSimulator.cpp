/*
 * Acts as a tester on a pseudo-terminal for the program under test. start opens the master side,
 * optionally links a path to the slave, opens the transcript file and starts a thread running
 * Impl::run. That thread polls the master and a wake pipe. Input bytes pass through a three-mode
 * machine: command lines in Idle, key bytes for SimScreen in Keys, and hexadecimal record text in
 * Record. Replies are queued in out and written at the configured baud pace, with faults from the
 * scenario applied. The transcript and the record are shared with caller threads under the mutex,
 * and stop wakes the thread and joins it before closing anything.
 */
#include "sim/TesterSimulator.h"

#include "common/TesterMeasurements.h"
#include "sim/SimCharacteristics.h"
#include "sim/SimConfigRecord.h"
#include "sim/SimEventStatistics.h"
#include "sim/SimLeds.h"
#include "sim/SimLog.h"
#include "sim/SimReplies.h"
#include "sim/SimResults.h"
#include "sim/SimScreen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

// In Idle this byte resets the tester. In Keys and Record it ends the entry.
constexpr char Etx = 0x03;
constexpr int MaxLine = 4096;       // a "line" longer than this is noise, not a command
constexpr int RecordWaitMs = 3000;  // the record follows "atn\n" after the program's pause
constexpr int PeerClosedPollMs = 5; // how often to look whether the program reopened the port
// How long the line stays up after the last byte of a reply cut by a hang-up.
constexpr std::chrono::milliseconds HangUpGrace(200);

using Clock = std::chrono::steady_clock;

// Gives the "kind" field of each transcript JSON line; "?" covers values outside the enum.
const char *kindName(TranscriptEntry::Kind kind)
{
    switch (kind) {
    case TranscriptEntry::Command:
        return "command";
    case TranscriptEntry::Keys:
        return "keys";
    case TranscriptEntry::Etx:
        return "etx";
    case TranscriptEntry::Data:
        return "data";
    case TranscriptEntry::Stray:
        return "stray";
    }
    return "?";
}

// The characteristic a command asks for ("atm3", without its line end); null for any other.
const TesterMeasurements::Wire *characteristicOf(const QByteArray &cmd)
{
    for (const TesterMeasurements::Wire *wire : TesterMeasurements::characteristics) {
        // The wire commands carry a trailing "\n", so the stripped command gets one added back:
        // "atm3" matches "atm3\n".
        if (cmd + '\n' == wire->command)
            return wire;
    }
    return nullptr;
}

} // namespace

// The fields fall into three groups: settings fixed before start, data shared with caller threads
// under mutex, and state that only the simulator thread touches while it runs.
struct TesterSimulator::Impl
{
    enum class Mode { Idle, Keys, Record };

    SimScenario scenario;
    int baud = 0;
    QString transcriptPath;
    QString linkPath;

    // The pseudo-terminal master, or -1 when the simulator is not running or has hung up.
    int master = -1;
    // stop writes a byte into wake[1]; run polls wake[0], so a blocked poll returns at once.
    int wake[2] = {-1, -1};
    QString slaveName;
    std::thread thread;
    std::atomic<bool> stopping{false};
    bool running = false;

    mutable QMutex mutex; // guards entries, record and transcriptFile
    QList<TranscriptEntry> entries;
    QByteArray record;
    QFile transcriptFile;
    QElapsedTimer clock;

    // Owned by the simulator thread once it runs.
    SimScreen screen;
    Mode mode = Mode::Idle;
    QByteArray pending;
    qint64 pendingStartMs = 0;
    qint64 recordDeadlineMs = 0;
    QByteArray out;
    qsizetype outPos = 0;
    // The earliest moment the next byte may go out when pacing at baud.
    Clock::time_point lineFreeAt;
    int commandCount = 0;
    bool silent = false;
    bool hungUp = false;
    bool peerClosed = false;
    // A fixed seed, so the noise bytes repeat from one run to the next.
    QRandomGenerator garbage{4242};
    QByteArray currentCommand;   // the command being answered, without its line end
    qsizetype hangUpAt = -1;     // hang up once out has been sent up to here
    qsizetype holdAt = -1;       // pause the output here (a split "OK") ...
    Clock::time_point holdUntil; // ... until then
    Clock::time_point hangUpDue; // a cut reply's line drop, once its bytes are read
    QByteArray eventReply;       // built once: 83540 characters

    void run();
    void readInput();
    void handleByte(char b);
    void handleCommand(const QByteArray &line);
    void reply(const QByteArray &bytes, bool text);
    void enqueue(const QByteArray &bytes);
    void writeOutput();
    void endSession();
    void abortOutput();
    void hangUp();
    void sendJunk();
    bool outputHeld() const { return Clock::now() < holdUntil; }
    void note(TranscriptEntry::Kind kind, const QByteArray &bytes, qint64 ms);
    void flushPending(TranscriptEntry::Kind kind);
    int pollTimeoutMs() const;
    quint16 ledWord() const;
    qint64 nowMs() const { return clock.elapsed(); }
    std::chrono::nanoseconds byteTime() const
    {
        // Ten bit times per byte, the usual start, eight data and stop bits. At 9600 baud that is
        // 1,041,666 ns. Callers use this only when baud > 0.
        return std::chrono::nanoseconds(10'000'000'000LL / baud);
    }
};

// Fills every empty part of the scenario with a default, so the reply code never has to handle a
// missing record, LED script, results text or characteristic.
TesterSimulator::TesterSimulator(SimScenario scenario) : d(new Impl)
{
    d->scenario = std::move(scenario);
    d->record = d->scenario.configRecord.isEmpty()
                    ? SimConfigRecord::defaultRecord()
                    : SimConfigRecord::normalised(d->scenario.configRecord);
    if (d->scenario.ledScript.isEmpty())
        d->scenario.ledScript = SimLeds::defaultScript();
    // A step of at least 1 ms keeps ledWord's division by zero out.
    if (d->scenario.ledStepMs <= 0)
        d->scenario.ledStepMs = 2000;
    if (d->scenario.resultsText.isEmpty())
        d->scenario.resultsText = SimResults::defaultText();
    for (const TesterMeasurements::Wire *wire : TesterMeasurements::characteristics) {
        QByteArray &text = d->scenario.characteristics[wire->scenarioKey];
        if (text.isEmpty())
            text = SimCharacteristics::defaultText(*wire);
    }
}

TesterSimulator::~TesterSimulator()
{
    stop();
}

void TesterSimulator::setBaudRate(int baud)
{
    // Negative rates become 0, which turns pacing off and writes replies as fast as the master
    // accepts them.
    d->baud = qMax(0, baud);
}

void TesterSimulator::setTranscriptFile(const QString &path)
{
    d->transcriptPath = path;
}

void TesterSimulator::setLinkPath(const QString &path)
{
    d->linkPath = path;
}

bool TesterSimulator::start()
{
    // A second start while running is a no-op that reports success.
    if (d->running)
        return true;

    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        qCWarning(lcSim) << "posix_openpt failed:" << strerror(errno);
        return false;
    }
    char name[256] = {};
    if (grantpt(master) != 0 || unlockpt(master) != 0
        || ptsname_r(master, name, sizeof name) != 0) {
        qCWarning(lcSim) << "pseudo-terminal setup failed:" << strerror(errno);
        ::close(master);
        return false;
    }
    // Non-blocking, so read and write return EAGAIN instead of stalling the simulator thread.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    fcntl(master, F_SETFD, FD_CLOEXEC);

    // Raw line discipline on the slave, so that nothing is echoed or translated before the
    // program sets its own mode (terminal settings made through the master apply to the slave).
    termios tio{};
    if (tcgetattr(master, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
    }

    // On failure only the master is closed; no link or transcript has been made yet.
    if (pipe2(d->wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(master);
        return false;
    }

    if (!d->linkPath.isEmpty()) {
        const QFileInfo info(d->linkPath);
        // Only a missing path or an existing symbolic link is replaced, so a regular file there is
        // left untouched.
        if (info.exists() && !info.isSymLink()) {
            qCWarning(lcSim) << "will not replace" << d->linkPath << "(not a symbolic link)";
        } else {
            QFile::remove(d->linkPath);
            if (symlink(name, QFile::encodeName(d->linkPath).constData()) != 0)
                qCWarning(lcSim) << "cannot link" << d->linkPath << ":" << strerror(errno);
        }
    }

    if (!d->transcriptPath.isEmpty()) {
        d->transcriptFile.setFileName(d->transcriptPath);
        // A transcript that cannot be opened only warns; note() checks isOpen before each write.
        if (!d->transcriptFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qCWarning(lcSim) << "cannot write transcript" << d->transcriptPath;
    }

    d->master = master;
    d->slaveName = QString::fromLocal8Bit(name);
    // All of this is reset before the thread starts, so a simulator stopped after a hang-up can be
    // started again.
    d->stopping = false;
    d->hungUp = false;
    d->clock.start();
    d->lineFreeAt = Clock::now();
    d->running = true;
    // The thread uses d through this, so stop (also run from the destructor) joins it before any
    // of that state goes away.
    d->thread = std::thread([this] { d->run(); });
    return true;
}

void TesterSimulator::stop()
{
    if (!d->running)
        return;
    // The join comes before the file descriptors are closed, so the thread never polls or writes a
    // closed descriptor.
    d->stopping = true;
    const char b = 1;
    // One byte is enough: run drains the pipe and then sees stopping.
    [[maybe_unused]] const ssize_t n = ::write(d->wake[1], &b, 1);
    d->thread.join();
    if (d->master >= 0)
        ::close(d->master);
    d->master = -1;
    ::close(d->wake[0]);
    ::close(d->wake[1]);
    d->wake[0] = d->wake[1] = -1;
    // The link is removed only while it is still a symbolic link, matching the check in start.
    if (!d->linkPath.isEmpty() && QFileInfo(d->linkPath).isSymLink())
        QFile::remove(d->linkPath);
    {
        QMutexLocker lock(&d->mutex);
        d->transcriptFile.close();
    }
    d->running = false;
}

QString TesterSimulator::portPath() const
{
    return d->slaveName;
}

// The accessors hand out deep copies: the simulator thread goes on changing its own, and
// implicitly shared byte arrays would tie the two threads together.
static QByteArray detached(const QByteArray &bytes)
{
    return QByteArray(bytes.constData(), bytes.size());
}

QList<TranscriptEntry> TesterSimulator::transcript() const
{
    QMutexLocker lock(&d->mutex);
    QList<TranscriptEntry> list;
    list.reserve(d->entries.size());
    for (const TranscriptEntry &e : d->entries)
        list.append(TranscriptEntry{e.msSinceStart, detached(e.command), e.kind});
    return list;
}

QList<QByteArray> TesterSimulator::commands() const
{
    QMutexLocker lock(&d->mutex);
    QList<QByteArray> list;
    for (const TranscriptEntry &e : d->entries) {
        // Only what the program sent as commands or key bytes. Etx, Data and Stray entries are
        // left out.
        if (e.kind == TranscriptEntry::Command || e.kind == TranscriptEntry::Keys)
            list.append(detached(e.command));
    }
    return list;
}

QByteArray TesterSimulator::configRecord() const
{
    QMutexLocker lock(&d->mutex);
    return detached(d->record);
}

void TesterSimulator::clearTranscript()
{
    QMutexLocker lock(&d->mutex);
    // Only the in-memory list is cleared. Lines already written to the transcript file stay.
    d->entries.clear();
}

// --- the simulator thread ---------------------------------------------------------------------

void TesterSimulator::Impl::run()
{
    while (!stopping) {
        // The master slot starts with no events. With count 1 only the wake pipe is polled, which
        // is the case after a hang-up or while nobody has the port open.
        pollfd fds[2] = {{wake[0], POLLIN, 0}, {master, 0, 0}};
        int count = 1;
        int timeout = -1;
        if (!hungUp && master >= 0) {
            if (peerClosed) {
                // Nobody has the port open: the master reports a hang-up at once, so look
                // again shortly instead of spinning.
                timeout = PeerClosedPollMs;
            } else {
                fds[1].events = POLLIN;
                // POLLOUT is asked for only when bytes are queued, pacing allows and no split "OK"
                // is held. Otherwise poll would return at once for a writable master and spin.
                if (outPos < out.size() && (baud == 0 || Clock::now() >= lineFreeAt)
                    && !outputHeld())
                    fds[1].events |= POLLOUT;
                count = 2;
                timeout = pollTimeoutMs();
            }
        }
        const int r = ::poll(fds, nfds_t(count), timeout);
        // An interrupted poll just goes round again. Any other poll error ends the thread.
        if (r < 0 && errno != EINTR)
            break;
        if (fds[0].revents & POLLIN) {
            char buf[16];
            while (::read(wake[0], buf, sizeof buf) > 0) {}
            // Going back to the loop test lets a set stopping flag end the thread before any more
            // port work.
            continue;
        }
        if (hungUp || master < 0)
            continue;

        if (peerClosed) {
            pollfd p{master, POLLIN, 0};
            // A zero-timeout poll without POLLHUP means the program has opened the slave again, so
            // normal service resumes.
            if (::poll(&p, 1, 0) >= 0 && !(p.revents & POLLHUP))
                peerClosed = false;
            else if (p.revents & POLLIN) {
                readInput(); // data the program wrote just before it closed
                endSession();
            }
            continue;
        }

        // A default time_point means no hang-up is scheduled.
        if (hangUpDue != Clock::time_point() && Clock::now() >= hangUpDue) {
            hangUpDue = Clock::time_point();
            hangUp();
            continue;
        }
        if (fds[1].revents & POLLIN)
            readInput();
        else if (fds[1].revents & (POLLHUP | POLLERR))
            endSession();
        if (!peerClosed && !hungUp && outPos < out.size())
            writeOutput();

        // A record that does not arrive in full within RecordWaitMs is logged as Data and dropped.
        // The stored record keeps its old value.
        if (mode == Mode::Record && nowMs() >= recordDeadlineMs) {
            qCInfo(lcSim) << "configuration record incomplete:" << pending.size() << "characters";
            flushPending(TranscriptEntry::Data);
            mode = Mode::Idle;
        }
    }
}

// Returns the nearest of three deadlines in whole milliseconds, rounded up so poll does not wake
// early, or -1 when there is none. Example: the line is free in 3.2 ms and the record deadline is
// 2000 ms away, so the result is 4.
int TesterSimulator::Impl::pollTimeoutMs() const
{
    int timeout = -1;
    // With baud 0 and no hold there is nothing to wait for; POLLOUT alone drives writing.
    if (outPos < out.size() && (baud > 0 || outputHeld())) {
        const auto wait = std::max(lineFreeAt, holdUntil) - Clock::now();
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(wait).count();
        timeout = int(std::clamp<qint64>(ms, 0, INT_MAX));
    }
    if (hangUpDue != Clock::time_point()) {
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(hangUpDue - Clock::now());
        const int left = int(std::clamp<qint64>(ms.count(), 0, INT_MAX));
        timeout = timeout < 0 ? left : qMin(timeout, left);
    }
    if (mode == Mode::Record) {
        const int left = int(qMax<qint64>(0, recordDeadlineMs - nowMs()));
        timeout = timeout < 0 ? left : qMin(timeout, left);
    }
    return timeout;
}

void TesterSimulator::Impl::readInput()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n > 0) {
            // A hang-up partway through a buffer drops the remaining bytes, as a dead line would.
            for (ssize_t i = 0; i < n && !hungUp; ++i)
                handleByte(buf[i]);
            if (hungUp)
                return;
            continue;
        }
        // EAGAIN means the slave has nothing more to read for now.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        // EIO or end of file: the program closed its side of the port.
        endSession();
        return;
    }
}

// The program closed the port: whatever was in flight is lost, as on a real line. Also called
// for bytes the program wrote just before closing, once they have been handled.
void TesterSimulator::Impl::endSession()
{
    // Half-received input is kept in the transcript under the kind that matches the mode it was
    // received in.
    if (!pending.isEmpty())
        flushPending(mode == Mode::Keys     ? TranscriptEntry::Keys
                     : mode == Mode::Record ? TranscriptEntry::Data
                                            : TranscriptEntry::Stray);
    mode = Mode::Idle;
    abortOutput();
    // A second call, such as one from the peer-closed path in run, only clears the state again.
    if (peerClosed)
        return;
    peerClosed = true;
    // A pseudo-terminal keeps what the program left unread for its next open, where a real
    // port loses it: empty the slave's input while nobody has it open.
    const int slave = ::open(QFile::encodeName(slaveName).constData(),
                             O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave >= 0) {
        tcflush(slave, TCIFLUSH);
        ::close(slave);
    }
}

// Stops the reply in progress, including what waits in the kernel for the slave's line
// discipline.
void TesterSimulator::Impl::abortOutput()
{
    out.clear();
    outPos = 0;
    hangUpAt = -1;
    // Clearing the hold too means the next reply is not paused at a stale split point.
    holdAt = -1;
    holdUntil = Clock::time_point();
    tcflush(master, TCOFLUSH);
}

void TesterSimulator::Impl::hangUp()
{
    // commandCount still includes the command being handled, hence the - 1.
    qCInfo(lcSim) << "hanging up after" << commandCount - 1 << "commands";
    hungUp = true;
    ::close(master);
    master = -1;
    out.clear();
    outPos = 0;
    hangUpAt = -1;
    holdAt = -1;
}

// What a tester may still say when ETX stops it: the scenario's stale text and random noise.
void TesterSimulator::Impl::sendJunk()
{
    if (silent || (scenario.junkAfterEtx.isEmpty() && scenario.garbageBytes <= 0))
        return;
    QByteArray junk = scenario.junkAfterEtx;
    // bounded(255) yields 0..254, so each noise byte is in 1..255 and never zero.
    for (int i = 0; i < scenario.garbageBytes; ++i)
        junk.append(char(1 + garbage.bounded(255)));
    enqueue(junk);
}

void TesterSimulator::Impl::note(TranscriptEntry::Kind kind, const QByteArray &bytes, qint64 ms)
{
    QMutexLocker lock(&mutex);
    entries.append(TranscriptEntry{ms, bytes, kind});
    if (transcriptFile.isOpen()) {
        QJsonObject o;
        o.insert(QStringLiteral("ms"), ms);
        o.insert(QStringLiteral("kind"), QLatin1String(kindName(kind)));
        // fromLatin1 maps each byte to one character, so binary bytes survive in "text". "hex"
        // gives an exact copy as well.
        o.insert(QStringLiteral("text"), QString::fromLatin1(bytes));
        o.insert(QStringLiteral("hex"), QString::fromLatin1(bytes.toHex()));
        transcriptFile.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
        // Flushed per line so the file can be followed while the simulator runs.
        transcriptFile.flush();
    }
}

void TesterSimulator::Impl::flushPending(TranscriptEntry::Kind kind)
{
    if (!pending.isEmpty())
        note(kind, pending, pendingStartMs);
    pending.clear();
}

void TesterSimulator::Impl::handleByte(char b)
{
    // An entry's time is when its first byte arrived, not when it was completed.
    if (pending.isEmpty())
        pendingStartMs = nowMs();

    switch (mode) {
    case Mode::Idle:
        if (b == Etx) {
            // ETX resets the tester: a reply still being sent is abandoned.
            abortOutput();
            flushPending(TranscriptEntry::Stray);
            note(TranscriptEntry::Etx, QByteArray(1, Etx), nowMs());
            sendJunk();
            return;
        }
        pending.append(b);
        if (b == '\n') {
            // Copied first because flushPending clears pending.
            const QByteArray line = pending;
            flushPending(TranscriptEntry::Command);
            handleCommand(line);
        } else if (pending.size() >= MaxLine) {
            // An overlong line is dropped as Stray and the next byte starts a fresh line.
            flushPending(TranscriptEntry::Stray);
        }
        return;

    case Mode::Keys:
        if (b == Etx) {
            flushPending(TranscriptEntry::Keys);
            note(TranscriptEntry::Etx, QByteArray(1, Etx), nowMs());
            mode = Mode::Idle;
            reply(SimReplies::keyEntryEnd(), true);
            return;
        }
        // Every byte in key mode is a key press, line ends included. The transcript gets them in
        // chunks of up to MaxLine.
        screen.pressKey(b);
        pending.append(b);
        if (pending.size() >= MaxLine)
            flushPending(TranscriptEntry::Keys);
        return;

    case Mode::Record:
        if (b == Etx) {
            flushPending(TranscriptEntry::Data);
            note(TranscriptEntry::Etx, QByteArray(1, Etx), nowMs());
            mode = Mode::Idle;
            return;
        }
        pending.append(b);
        // Exactly HexSize characters complete the record. Anything else up to ETX or the deadline
        // is logged as Data without changing the record.
        if (pending.size() == SimConfigRecord::HexSize) {
            QByteArray decoded;
            if (SimConfigRecord::fromHex(pending, &decoded)) {
                // Locked because configRecord() reads record from other threads.
                QMutexLocker lock(&mutex);
                record = decoded;
            } else {
                qCInfo(lcSim) << "configuration record is not hexadecimal; kept the old one";
            }
            flushPending(TranscriptEntry::Data);
            mode = Mode::Idle;
        }
        return;
    }
}

quint16 TesterSimulator::Impl::ledWord() const
{
    const QList<quint16> &script = scenario.ledScript;
    // The script steps every ledStepMs and wraps. Example: two words, 2000 ms steps, 5000 ms since
    // start gives 5000 / 2000 = 2, 2 % 2 = 0, the first word.
    return script.at(int((nowMs() / scenario.ledStepMs) % script.size()));
}

void TesterSimulator::Impl::handleCommand(const QByteArray &line)
{
    ++commandCount;
    // Every line counts, unknown ones too. With hangUpAfter 7 the first seven are handled and the
    // eighth closes the line. silentAfter works the same, and once silent the simulator stays
    // silent.
    if (scenario.hangUpAfterCommands >= 0 && commandCount > scenario.hangUpAfterCommands) {
        hangUp();
        return;
    }
    if (scenario.silentAfterCommands >= 0 && commandCount > scenario.silentAfterCommands)
        silent = true;

    QByteArray cmd = line;
    // Removes the "\n" and an optional "\r": "atm3\r\n" becomes "atm3".
    cmd.chop(1);
    if (cmd.endsWith('\r'))
        cmd.chop(1);
    currentCommand = cmd;

    // Mode changes happen whatever is answered.
    if (cmd == "atc7") {
        mode = Mode::Keys;
    } else if (cmd == "atn") {
        mode = Mode::Record;
        recordDeadlineMs = nowMs() + RecordWaitMs;
    }

    // Overrides are keyed by the full line, line end included, and go out verbatim, bypassing
    // every fault that reply applies.
    const auto over = scenario.replyOverride.constFind(line);
    if (over != scenario.replyOverride.constEnd()) {
        if (!silent)
            enqueue(*over);
        return;
    }

    if (cmd == "at") {
        reply(SimReplies::presence(), true);
    } else if (cmd == "ati") {
        reply(SimReplies::identification(scenario.serialNumber, scenario.firmware,
                                         !scenario.noSerialMarker),
              true);
    } else if (cmd == "atc7") {
        reply(SimReplies::keyEntryStart(), true);
    } else if (cmd == "atm1") {
        reply(SimReplies::ledState(ledWord()), true);
    } else if (cmd == "at-") {
        // The screen's clock follows the simulator's, so the status time counts from start.
        screen.setClock(nowMs());
        // Sent as binary (text false), so the OK substitutions and the split never touch frame
        // bytes.
        reply(screen.frameReply(scenario.frameOverrun), false);
    } else if (cmd == "atm9") {
        QByteArray current;
        {
            QMutexLocker lock(&mutex);
            // Copied under the lock because the same thread may be replaced by an "atn" record
            // only later, but caller threads read record too.
            current = record;
        }
        reply(SimReplies::configRecord(current), true);
    } else if (cmd == "atn") {
        // Silent: the program writes the record after a pause and closes the port.
    } else if (cmd == "atm0") {
        reply(SimReplies::results(scenario.resultsText), true);
    } else if (cmd == "atm2") {
        if (eventReply.isEmpty()) {
            // A negative start time in the scenario means the default one.
            const quint32 start = scenario.eventStartTime >= 0
                                      ? quint32(scenario.eventStartTime)
                                      : SimEventStatistics::defaultStartTime();
            const QByteArray block = scenario.eventBlock.isEmpty()
                                         ? SimEventStatistics::defaultBlock()
                                         : scenario.eventBlock;
            eventReply = SimReplies::eventStatistics(start, block);
        }
        reply(eventReply, true);
    } else if (const TesterMeasurements::Wire *wire = characteristicOf(cmd)) {
        reply(SimReplies::characteristic(line, scenario.characteristics.value(wire->scenarioKey)),
              true);
    } else {
        reply(SimReplies::unknownCommand(line), true);
    }
}

void TesterSimulator::Impl::reply(const QByteArray &bytes, bool text)
{
    if (silent)
        return;
    QByteArray r = bytes;
    // Two spaces keep the reply's length and layout while removing the marker.
    if (text && scenario.noOk)
        r.replace("OK", "  ");
    else if (text && scenario.lowerCaseOk)
        r.replace("OK", "ok");
    if (scenario.truncateReplies > 0)
        r.chop(qMin<qsizetype>(r.size(), scenario.truncateReplies));
    if (scenario.garbageBytes > 0) {
        QByteArray g(scenario.garbageBytes, '\0');
        for (char &c : g)
            c = char(1 + garbage.bounded(255));
        r.prepend(g);
    }

    // Replies to "at" and "ati" are never cut by either fault.
    const bool cuttable = currentCommand != "ati" && currentCommand != "at";
    bool hangUpAfter = false;
    // Example: hangUpInReply 120 on a 500-byte reply sends 120 bytes and then hangs up. A reply of
    // 120 bytes or fewer goes out whole with no hang-up.
    if (cuttable && scenario.hangUpInReply >= 0 && r.size() > scenario.hangUpInReply) {
        r.truncate(scenario.hangUpInReply);
        hangUpAfter = true;
    } else if (cuttable && scenario.freezeInReply >= 0 && r.size() > scenario.freezeInReply) {
        r.truncate(scenario.freezeInReply);
        qCInfo(lcSim) << "falling silent" << r.size() << "bytes into the reply to"
                      << currentCommand;
        silent = true;
    }
    // Splits just after the "O" of the last "OK", so "O" goes out, the line pauses splitOkMs, then
    // "K" and the rest follow.
    const qsizetype ok = text && scenario.splitOkMs > 0 ? r.lastIndexOf("OK") : -1;
    if (ok >= 0) {
        enqueue(r.left(ok + 1));
        // holdAt marks where "K" starts in out. writeOutput turns it into a hold when it gets
        // there.
        holdAt = out.size();
        enqueue(r.mid(ok + 1));
    } else {
        enqueue(r);
    }
    if (hangUpAfter) {
        hangUpAt = out.size();
        // With nothing queued, for instance when hangUpInReply is 0, the hang-up is due at once.
        if (outPos >= out.size()) {
            hangUpAt = -1;
            hangUpDue = Clock::now(); // nothing of the reply goes out
        }
    }
}

void TesterSimulator::Impl::enqueue(const QByteArray &bytes)
{
    // A drained queue is reset before appending, so out does not keep growing across replies.
    if (outPos >= out.size()) {
        out.clear();
        outPos = 0;
        // The line has been idle: pacing starts from now, not from the last reply.
        if (Clock::now() > lineFreeAt)
            lineFreeAt = Clock::now();
    }
    out.append(bytes);
}

void TesterSimulator::Impl::writeOutput()
{
    // Each pass stops at a hold point, waits for pacing, and writes at most one chunk. It returns
    // early whenever the master is full or the line is busy.
    while (outPos < out.size()) {
        if (outPos == holdAt) {
            holdAt = -1;
            holdUntil = Clock::now() + std::chrono::milliseconds(scenario.splitOkMs);
            if (baud > 0)
                lineFreeAt = std::max(lineFreeAt, holdUntil);
        }
        if (outputHeld())
            return;
        qsizetype chunk = out.size() - outPos;
        if (holdAt > outPos)
            chunk = qMin(chunk, holdAt - outPos);
        if (baud > 0) {
            if (Clock::now() < lineFreeAt)
                return;
            // About 5 ms of line time per write keeps the rate smooth without a write per byte.
            chunk = qMin<qsizetype>(chunk, qMax(1, baud / 10 / 200));
        }
        const ssize_t n = ::write(master, out.constData() + outPos, size_t(chunk));
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR)
                return;
            endSession();
            return;
        }
        outPos += n;
        if (baud > 0)
            lineFreeAt += n * byteTime();
        if (hangUpAt >= 0 && outPos >= hangUpAt) {
            // A hang-up discards what the program has not read yet: give it time to.
            hangUpAt = -1;
            // Returning leaves the queue alone; run performs the hang-up once HangUpGrace has
            // passed.
            hangUpDue = Clock::now() + HangUpGrace;
            return;
        }
    }
    // Everything has been sent, so the buffer starts empty for the next reply.
    out.clear();
    outPos = 0;
}
