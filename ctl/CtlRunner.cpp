/*
 * Implements CtlRunner's blocking way of running device jobs: run() starts a job on the session
 * and spins a local QEventLoop until the session's callback quits it. The constructor wires the
 * session's identified signal into the cached serial and firmware, its progress into the bar, and
 * Ctrl+C into cancelling the session and emitting interrupted(), which also ends pause(). Messages
 * pass through stamped() and printLine() to standard error. failure(), usageError() and
 * fileError() print and return the matching CtlExit status.
 */
#include "ctl/CtlRunner.h"

#include "common/Captions.h"
#include "common/FileProblem.h"
#include "common/WholeFile.h"
#include "ctl/CtlExit.h"
#include "ctl/TarvikCtl.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <cstdio>

namespace {
void printLine(const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    // Flushed at once so each message shows up right away, in order with the progress line on the
    // same stream.
    std::fflush(stderr);
}
} // namespace

CtlRunner::CtlRunner(const CtlOptions &options, QObject *parent)
    : QObject(parent), opts(options), progress(stderr, !options.quiet)
{
    // The session asks for its port settings through this callback, which always answers with the
    // --port settings given at start.
    deviceSession.setSettingsSource([this] { return opts.port; });
    connect(&deviceSession, &DeviceSession::identified, this,
            [this](const QString &, int, quint16 serialNumber, quint32 firmware) {
                identifiedOnce = true;
                serial = serialNumber;
                version = firmware;
            });
    connect(&deviceSession, &DeviceSession::progressChanged, this,
            [this](int percent, const QString &) { progress.update(percent); });
    connect(&interrupts, &InterruptNotifier::interrupted, this, [this] {
        // The pending read returns at once; the port sends ETX as it closes.
        deviceSession.cancel();
        emit interrupted();
    });
}

CtlRunner::~CtlRunner()
{
    progress.finish();
    // The progress line is ended first; then any job still running is cancelled and waited for
    // before the members go away.
    deviceSession.cancelAndWait();
}

Outcome CtlRunner::run(const DeviceSession::Job &job, const QString &label)
{
    // Once Ctrl+C has come, every later run returns Cancelled without starting a job.
    if (wasInterrupted())
        return Outcome::cancelled();
    Outcome result;
    bool ended = false;
    QEventLoop loop;
    progress.start(label);
    const bool started = deviceSession.start(
        job,
        [&](const Outcome &outcome) {
            result = outcome;
            ended = true;
            loop.quit();
        },
        DeviceSession::Kind::Foreground, label);
    // The callback can already have run inside start(); the loop is then not entered, since its
    // quit() happened before exec() and would not end it.
    if (started && !ended)
        loop.exec();
    progress.finish();
    // A session that neither started the job nor called back refused it, and this is reported as a
    // busy port.
    if (!started && !ended)
        return Outcome::failed(Caption::program(),
                               TarvikCtl::tr("The port is busy with another exchange."));
    return result;
}

void CtlRunner::pause(int ms)
{
    if (wasInterrupted())
        return;
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    // An interrupt ends the wait early, so pause() returns before ms has passed.
    const auto stop = connect(this, &CtlRunner::interrupted, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(stop);
}

int CtlRunner::failure(const Outcome &outcome)
{
    // Done maps to 0 and Cancelled to 130 with "Interrupted.". A missing port maps to 2. Failed
    // falls through and maps to 1, with the port's name before the text.
    switch (outcome.status) {
    case Outcome::Status::Done:
        return CtlExit::Success;
    case Outcome::Status::Cancelled:
        note(TarvikCtl::tr("Interrupted."));
        return CtlExit::Interrupted;
    case Outcome::Status::NoPortConfigured:
        return usageError(TarvikCtl::tr("No port is configured: give the tester's port with "
                                        "--port NAME."));
    case Outcome::Status::Failed:
        break;
    }
    error(opts.port.name + QStringLiteral(": ") + outcome.text);
    return CtlExit::DeviceFailure;
}

int CtlRunner::usageError(const QString &text)
{
    error(text);
    return CtlExit::Usage;
}

int CtlRunner::fileError(const QString &text, const QString &path, const QString &reason)
{
    // Example: path "out.csv", text "Can't open file" and reason "Permission denied" give
    // "out.csv: Can't open file (Permission denied)".
    QString line = path + QStringLiteral(": ") + text;
    if (!reason.isEmpty())
        line += QStringLiteral(" (") + reason + QLatin1Char(')');
    error(line);
    return CtlExit::FileError;
}

QString CtlRunner::stamped(const QString &text) const
{
    if (!timeStamps)
        return text;
    // The alarm log's format, so the lines on both streams read and sort alike; every line of
    // a message of several lines.
    const QString now
        = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd MMM yy hh:mm:ss"))
          + u' ';
    // Each line gets the same time, so "a\nb" becomes two stamped lines.
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line.prepend(now);
    return lines.join(u'\n');
}

void CtlRunner::note(const QString &text)
{
    if (!opts.quiet)
        printLine(stamped(text));
}

void CtlRunner::error(const QString &text)
{
    printLine(stamped(QStringLiteral("tarvikctl: ") + text));
}

int CtlRunner::writeOutput(const QString &path, const QByteArray &bytes)
{
    // An empty path or "-" means standard output. A short write or a failed flush is reported as a
    // file error that names standard output, giving status 3.
    if (path.isEmpty() || path == QLatin1String("-")) {
        if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
            || std::fflush(stdout) != 0)
            return fileError(QStringLiteral("Can't open file"), TarvikCtl::tr("standard output"));
        return CtlExit::Success;
    }
    QString reason;
    // The reason from WholeFile is passed through FileProblem::reason together with the path, so
    // the message can say why the write failed.
    if (!WholeFile::write(path, bytes, &reason)) {
        return fileError(QStringLiteral("Can't open file"), path,
                         FileProblem::reason(path, FileProblem::Access::Write, reason));
    }
    return CtlExit::Success;
}
