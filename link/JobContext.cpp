/*
 * Wraps one job's access to the tester: openPort opens the port through openDevicePort and records
 * the status, identification and failure it reports. openFailure and finish later turn that record
 * into the job's outcome, and progress forwards bar updates without repeats.
 */
#include "link/JobContext.h"

#include "common/Logging.h"

JobContext::JobContext(const PortSettings &settings, std::shared_ptr<CancelToken> cancelToken,
                       ProgressSink progress, IdentifiedSink identified)
    : portSettings(settings),
      cancel(cancelToken ? std::move(cancelToken) : std::make_shared<CancelToken>()),
      progressSink(std::move(progress)),
      identifiedSink(std::move(identified))
{}

std::unique_ptr<SerialPort> JobContext::openPort()
{
    OpenOutcome outcome = openDevicePort(portSettings, cancel.get());
    lastOpen = outcome.status;
    // The identification is kept and reported even when the firmware was refused, so the tester's
    // own words stay available.
    if (outcome.status == OpenOutcome::Status::Opened
        || outcome.status == OpenOutcome::Status::OldFirmware) {
        lastIdentification = outcome.identification;
        if (identifiedSink)
            identifiedSink(outcome.identification);
    }
    if (outcome.status == OpenOutcome::Status::Opened) {
        opened = true;
        return std::move(outcome.port);
    }
    switch (outcome.status) {
    case OpenOutcome::Status::NoPortConfigured:
        lastFailure = Outcome::noPortConfigured();
        break;
    case OpenOutcome::Status::Cancelled:
        lastFailure = Outcome::cancelled();
        break;
    default:
        lastFailure = Outcome::failed(outcome.caption, outcome.text);
        break;
    }
    qCDebug(lcLink) << "opening failed:" << int(outcome.status);
    return nullptr;
}

Outcome JobContext::openFailure() const
{
    if (isCancelled())
        return Outcome::cancelled();
    return lastFailure;
}

Outcome JobContext::finish(const Outcome &judged) const
{
    if (isCancelled())
        return Outcome::cancelled();
    // lastOpen starts as Opened, so a job that never opened gets its judged outcome; only a failed
    // opening with no earlier success returns lastFailure.
    if (!opened && lastOpen != OpenOutcome::Status::Opened)
        return lastFailure;
    return judged;
}

void JobContext::progress(int percent, const QString &label)
{
    // lastPercent starts at -2, outside 0-100 and -1, so the first call always reaches the sink.
    if (!progressSink || (percent == lastPercent && label == lastLabel))
        return;
    lastPercent = percent;
    lastLabel = label;
    progressSink(percent, label);
}
