#pragma once

#include "common/Outcome.h"

#include <QString>

#include <functional>

class JobContext;
class PortThread;

// The remote view's connection as a job of the device session: opens the tester, runs the
// polling loop until it is stopped or the tester fails, closes the port, and turns a failure
// into the message the user reads (naming the port). The window and the command-line tool
// run the same job.
namespace PollingJob {

// started runs on the session's thread once the port is open, with the port's name.
Outcome run(JobContext &context, PortThread &thread,
            const std::function<void(const QString &portName)> &started = {});

} // namespace PollingJob
