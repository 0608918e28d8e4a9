#include "meas/MeasJobs.h"

#include "common/Captions.h"
#include "common/Logging.h"
#include "link/JobContext.h"
#include "link/LineFailure.h"
#include "meas/MeasExchange.h"
#include "meas/ResultsText.h"

#include <QCoreApplication>

namespace MeasJobs {

namespace {

// The texts keep the translation context of the window's measurement code. A reply cut off by
// the line or a silent tester says so on a second line.
Outcome failure(const JobContext &context, const QString &text,
                LineFailure::Cause cause = LineFailure::Cause::None)
{
    return Outcome::failed(Caption::program(),
                           LineFailure::withCause(text, cause, context.settings().name));
}

} // namespace

Outcome results(JobContext &context, QString &page, QByteArray *reply)
{
    const MeasExchange::Result r = MeasExchange::results(context.opener());
    if (r.status == MeasExchange::Status::NoPort)
        return context.openFailure();
    // Silence, a page cut off before its "OK" or an endless stream is no results page.
    if (r.status != MeasExchange::Status::Done || !r.complete)
        return context.finish(failure(
            context, QCoreApplication::translate("Meas", "Error while loading configuration."),
            r.cause));
    page = ResultsText::payload(r.reply);
    if (reply)
        *reply = r.reply; // for the archive
    return context.finish(Outcome::done());
}

Outcome eventStatistics(JobContext &context, EventStatistics::Download &download, QByteArray *reply)
{
    const auto progress = [&context](qint64 received) {
        const quint32 percent = EventStatistics::progressPercent(quint64(received));
        context.progress(int(qMin<quint32>(percent, 100)),
                         QCoreApplication::translate("Meas", "Loading data") + QLatin1Char(' ')
                             + QString::number(percent) + QLatin1Char('%'));
    };
    const MeasExchange::Result r = MeasExchange::eventStatistics(context.opener(), progress);
    switch (r.status) {
    case MeasExchange::Status::NoPort:
        return context.openFailure();
    case MeasExchange::Status::ReadError:
    case MeasExchange::Status::NoAnswer:
        return context.finish(
            failure(context, QCoreApplication::translate("Meas", "Error"), r.cause));
    case MeasExchange::Status::Done:
        break;
    }
    if (context.isCancelled())
        return Outcome::cancelled();
    // A reply without its closing "OK" was cut off, however much of it came.
    if (!r.complete || !EventStatistics::decodeReply(r.reply, download)) {
        qCDebug(lcMeas) << "event statistics reply of" << r.reply.size() << "characters"
                        << (r.complete ? "" : "without its \"OK\"");
        return context.finish(
            failure(context, QCoreApplication::translate("Meas", "Error while loading"), r.cause));
    }
    if (reply)
        *reply = r.reply; // for the archive
    return context.finish(Outcome::done());
}

Outcome characteristic(JobContext &context, const QByteArray &command, QString &text)
{
    const MeasExchange::Result r = MeasExchange::characteristic(context.opener(), command);
    if (r.status == MeasExchange::Status::NoPort)
        return context.openFailure();
    // Only a whole reply counts: one cut off before its "OK" would fill a shortened table.
    if (r.status != MeasExchange::Status::Done || !r.complete)
        return context.finish(
            failure(context, QCoreApplication::translate("Meas", "Error"), r.cause));
    text = QString::fromLatin1(r.reply);
    return context.finish(Outcome::done());
}

} // namespace MeasJobs
