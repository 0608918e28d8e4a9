#pragma once

#include "common/Outcome.h"
#include "link/CancelToken.h"
#include "link/DeviceProtocol.h"

#include <QString>

#include <functional>
#include <memory>

// What a job sees of the session while it runs on the session's thread: the port settings taken
// when it started, the way to open the tester, its stop request and a channel for progress.
class JobContext
{
public:
    using ProgressSink = std::function<void(int percent, const QString &label)>;
    using IdentifiedSink = std::function<void(const Identification &)>;

    JobContext(const PortSettings &settings, std::shared_ptr<CancelToken> cancel,
               ProgressSink progress = {}, IdentifiedSink identified = {});

    const PortSettings &settings() const { return portSettings; }
    CancelToken &cancelToken() { return *cancel; }
    bool isCancelled() const { return cancel->isCancelled(); }

    // Opens and identifies the tester on the configured port; null on failure, which is then
    // kept for openFailure(). The port is tied to the stop request.
    std::unique_ptr<SerialPort> openPort();
    // An opener for the exchanges that take one.
    PortOpener opener()
    {
        return [this] { return openPort(); };
    }
    // What the tester said of itself at the last opening that got that far (also when its
    // firmware was refused); empty markers otherwise.
    const Identification &identification() const { return lastIdentification; }
    // The outcome of the last failed opening (or Cancelled when the job was stopped).
    Outcome openFailure() const;
    // The outcome a job returns for the exchange it ran: Cancelled when stopped meanwhile, the
    // opening's failure when the port never opened, otherwise what the job judged.
    Outcome finish(const Outcome &judged) const;

    // Progress for the window's bar (0-100; -1 for "busy, no figure"). Repeats are dropped.
    void progress(int percent, const QString &label);

private:
    PortSettings portSettings;
    std::shared_ptr<CancelToken> cancel;
    ProgressSink progressSink;
    IdentifiedSink identifiedSink;
    Identification lastIdentification;
    OpenOutcome::Status lastOpen = OpenOutcome::Status::Opened;
    bool opened = false;
    Outcome lastFailure;
    int lastPercent = -2;
    QString lastLabel;
};
