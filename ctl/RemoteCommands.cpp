// Pressing the tester's keys and following its alarm LEDs, through the remote view's polling
// loop and job.
#include "ctl/Commands.h"
#include "ctl/TarvikCtl.h"

#include "ctl/CommandParser.h"
#include "ctl/CtlExit.h"
#include "ctl/CtlRunner.h"

#include "common/FileProblem.h"
#include "link/JobContext.h"
#include "remote/KeypadTable.h"
#include "remote/LedWord.h"
#include "remote/PollingJob.h"
#include "remote/PortThread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace CtlCommands {

namespace {

// The keys by the names the keypad's buttons are known by: "F1", "M1", "MM", "Up", "Enter"...
QString keyName(const Keypad::Key &key)
{
    QString name = QString::fromLatin1(key.objectName);
    name.chop(int(qstrlen("PushButton")));
    return name;
}

std::optional<char> keyByName(const QString &name)
{
    for (const Keypad::Key &key : Keypad::keys) {
        if (keyName(key).compare(name, Qt::CaseInsensitive) == 0)
            return key.keyByte;
    }
    return std::nullopt;
}

QString keyNames()
{
    QStringList names;
    for (const Keypad::Key &key : Keypad::keys) {
        QString name = keyName(key);
        // As printed on the tester: "F1", "MM", "Up".
        const bool code
            = name.size() == 2
              && (name[1].isDigit() || name[0] == name[1].toLower() || name.endsWith(u'm'));
        name = code ? name.toUpper() : name.left(1).toUpper() + name.mid(1);
        names << name;
    }
    return names.join(QStringLiteral(", "));
}

// Key bytes reach the tester at most one per 200 ms, as from the window's keypad.
constexpr int KeyPacingMs = 200;
// Without the screen, the loop asks for the LEDs about as often as the window shows them.
constexpr int LedPollMs = 100;
constexpr int LedCheckMs = 50;
constexpr int FirstRetryMs = 1000;
constexpr int LongestRetryMs = 10000;

} // namespace

int keys(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("keys"), QStringLiteral("KEY..."),
        TarvikCtl::tr("Press the tester's keys, in order. Keys: %1.").arg(keyNames()));
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 1, 1000))
        return *end;
    QByteArray bytes;
    for (const QString &name : command.options().positionalArguments()) {
        const auto byte = keyByName(name);
        if (!byte) {
            return runner.usageError(
                TarvikCtl::tr("keys: unknown key \"%1\"; the keys are %2.").arg(name, keyNames()));
        }
        bytes += *byte;
    }

    PortThread thread;
    thread.setScreenFrames(false);
    thread.reset();
    // Once the loop runs, one key per slot; when the last one has gone out, one more whole
    // cycle confirms its entry before the loop is stopped.
    QTimer pacer;
    pacer.setInterval(KeyPacingMs);
    int next = 0;
    quint64 cyclesAtLastKey = 0;
    bool lastKeyGone = false;
    QObject::connect(&pacer, &QTimer::timeout, [&] {
        if (next < bytes.size()) {
            if (thread.appendKey(bytes.at(next)))
                ++next;
            return;
        }
        if (!lastKeyGone && thread.pendingKeys() == 0) {
            lastKeyGone = true;
            cyclesAtLastKey = thread.cyclesDone();
        } else if (lastKeyGone && thread.cyclesDone() > cyclesAtLastKey) {
            pacer.stop();
            thread.requestStop();
        }
    });
    QObject receiver; // the loop's start reaches the pacer on this thread
    const Outcome outcome = runner.run(
        [&thread, &pacer, &receiver](JobContext &context) {
            return PollingJob::run(context, thread, [&pacer, &receiver](const QString &) {
                QMetaObject::invokeMethod(
                    &receiver, [&pacer] { pacer.start(); }, Qt::QueuedConnection);
            });
        },
        TarvikCtl::tr("Pressing keys"));
    if (outcome.succeeded() && !lastKeyGone)
        return runner.failure(Outcome::cancelled());
    return runner.failure(outcome);
}

int leds(CtlRunner &runner, const QStringList &arguments)
{
    CommandParser command(
        QStringLiteral("leds"), QStringLiteral("[--log FILE]"),
        TarvikCtl::tr("Follow the alarm LEDs until interrupted, printing each change into "
                      "or out of alarm as the window's alarm log does. A tester that "
                      "stops answering is connected again."));
    command.options().addOption({QStringLiteral("log"),
                                 TarvikCtl::tr("Also append each line to <file>."),
                                 QStringLiteral("file")});
    if (const auto end = command.parse(runner, arguments))
        return *end;
    if (const auto end = command.expectArguments(runner, 0, 0))
        return *end;
    // A lost link and its return, told on standard error, are dated like the LED lines.
    runner.setTimeStamps(true);
    const QString logPath = command.options().value(QStringLiteral("log"));
    QString logError; // the system's reason for the last line that did not reach the log
    const auto appendToLog = [&](const QByteArray &line) {
        if (logPath.isEmpty())
            return true;
        // Unbuffered, so a full disk shows at this line's write and not at some later close.
        QFile file(logPath);
        const bool logged
            = file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
              && file.write(line) == line.size();
        if (!logged)
            logError = FileProblem::reason(logPath, FileProblem::Access::Write, file.errorString());
        return logged;
    };
    if (!appendToLog({})) {
        return runner.fileError(QCoreApplication::translate("LedFrame", "Can't open log file"),
                                logPath, logError);
    }
    // A log line that cannot be written is told once; the LEDs are still followed and printed,
    // and the exit status says at the end that the log is incomplete.
    bool logFailed = false;

    PortThread thread;
    thread.setScreenFrames(false, LedPollMs);
    // The last word shown stays across a reconnection, so an alarm that came or went while the
    // line was down is logged once the tester answers again, and nothing is logged twice.
    quint16 shown = 0;
    int status = CtlExit::Success;
    QTimer watcher;
    watcher.setInterval(LedCheckMs);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (thread.ledWordsRead() == 0)
            return; // no word from this connection yet
        const quint16 word = thread.ledStateWord();
        const QDateTime now = QDateTime::currentDateTime();
        for (const int index : LedWord::alarmChanges(shown, word)) {
            const QByteArray line = LedWord::logLine(now, index, LedWord::code(word, index));
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout);
            if (!appendToLog(line) && !logFailed) {
                logFailed = true;
                runner.fileError(QCoreApplication::translate("LedFrame", "Can't open log file"),
                                 logPath, logError);
            }
        }
        shown = word;
    });

    bool everConnected = false;
    int retryMs = FirstRetryMs;
    QString lastCause;
    QObject receiver; // the loop's start reaches the watcher on this thread
    for (;;) {
        thread.reset();
        bool connected = false;
        const std::function<void()> onConnected = [&] {
            connected = true;
            if (everConnected)
                runner.note(runner.options().port.name + QStringLiteral(": ")
                            + TarvikCtl::tr("the tester answers again."));
            watcher.start();
        };
        const Outcome outcome = runner.run(
            [&thread, &receiver, &onConnected](JobContext &context) {
                return PollingJob::run(context, thread, [&receiver, &onConnected](const QString &) {
                    QMetaObject::invokeMethod(&receiver, onConnected, Qt::QueuedConnection);
                });
            },
            QString());
        watcher.stop();
        QCoreApplication::sendPostedEvents(&receiver); // a start still queued belongs to this run
        watcher.stop();
        if (status != CtlExit::Success || runner.wasInterrupted())
            break;
        everConnected = everConnected || connected;
        if (connected)
            retryMs = FirstRetryMs;
        if (!everConnected || outcome.status == Outcome::Status::NoPortConfigured) {
            status = runner.failure(outcome);
            break;
        }
        // Each cause once per spell: an overnight outage is a few lines, not thousands.
        const QString cause
            = outcome.succeeded() ? TarvikCtl::tr("the connection ended.") : outcome.text;
        if (connected || cause != lastCause) {
            runner.error(runner.options().port.name + QStringLiteral(": ") + cause);
            runner.note(TarvikCtl::tr("Connecting again in %1 s.").arg(retryMs / 1000));
        }
        lastCause = cause;
        runner.pause(retryMs);
        if (runner.wasInterrupted())
            break;
        retryMs = qMin(retryMs * 2, LongestRetryMs);
    }
    return logFailed ? CtlExit::FileError : status;
}

} // namespace CtlCommands
