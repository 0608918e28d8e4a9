/*
 * Runs one polling connection from start to end. It opens the port through the context, passes the
 * port's name to the caller, and lets the loop use the port until it returns. It then closes the
 * port and turns the loop's failure into an outcome passed through context.finish.
 */
#include "remote/PollingJob.h"

#include "common/Captions.h"
#include "link/JobContext.h"
#include "link/LineFailure.h"
#include "link/SerialPort.h"
#include "remote/PortThread.h"

#include <QCoreApplication>

namespace PollingJob {

Outcome run(JobContext &context, PortThread &thread,
            const std::function<void(const QString &portName)> &started)
{
    // A null port means opening failed: the context builds that outcome, and started never runs.
    std::unique_ptr<SerialPort> port = context.openPort();
    if (!port)
        return context.openFailure();
    const QString name = context.settings().name;
    if (started)
        started(name);
    const PortThread::Failure failure = thread.run(*port);
    port->close();
    const QString caption = Caption::program();
    const QString lineError
        = QCoreApplication::translate("DeviceView", "Error while reading/writing com port!")
          + QLatin1Char('\n');
    switch (failure) {
    case PortThread::Failure::None:
        return context.finish(Outcome::done());
    case PortThread::Failure::NoAnswer:
        return context.finish(Outcome::failed(
            caption, lineError + LineFailure::text(LineFailure::Cause::Silent, name)));
    case PortThread::Failure::PortError:
        return context.finish(Outcome::failed(
            caption, lineError + LineFailure::text(LineFailure::Cause::HungUp, name)));
    }
    // Reached only if failure holds a value no case names; it then counts as done.
    return context.finish(Outcome::done());
}

} // namespace PollingJob
