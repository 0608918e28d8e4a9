#include "meas/MeasJobs.h"

#include "common/Logging.h"
#include "link/JobContext.h"
#include "meas/MeasExchange.h"
#include "meas/ResultsText.h"

#include <QCoreApplication>

namespace MeasJobs {

namespace {

// The texts keep the translation context of the window's measurement code.
Outcome failure(const QString &text)
{
    return Outcome::failed(QCoreApplication::translate("Meas", "r4id"), text);
}

} // namespace

Outcome results(JobContext &context, QString &page, QByteArray *reply)
{
    const MeasExchange::Result r = MeasExchange::results(context.opener());
    if (r.status == MeasExchange::Status::NoPort)
        return context.openFailure();
    // Silence or an endless stream is no results page.
    if (r.status != MeasExchange::Status::Done || r.reply.isEmpty() || r.overflow)
        return context.finish(failure(QCoreApplication::translate("Meas", "Error while loading configuration.")));
    page = ResultsText::payload(r.reply);
    if (reply)
        *reply = r.reply; // for the archive
    return context.finish(Outcome::done());
}

Outcome eventStatistics(JobContext &context, EventStatistics::Download &download,
                        QByteArray *reply)
{
    const auto progress = [&context](qint64 received) {
        const quint32 percent = EventStatistics::progressPercent(quint64(received));
        context.progress(int(qMin<quint32>(percent, 100)),
                         QCoreApplication::translate("Meas", "Loading data") + QLatin1Char(' ') + QString::number(percent)
                             + QLatin1Char('%'));
    };
    const MeasExchange::Result r = MeasExchange::eventStatistics(context.opener(), progress);
    switch (r.status) {
    case MeasExchange::Status::NoPort:
        return context.openFailure();
    case MeasExchange::Status::ReadError:
    case MeasExchange::Status::NoAnswer:
        return context.finish(failure(QCoreApplication::translate("Meas", "Error")));
    case MeasExchange::Status::Done:
        break;
    }
    if (context.isCancelled())
        return Outcome::cancelled();
    if (!EventStatistics::decodeReply(r.reply, download)) {
        qCDebug(lcMeas) << "event statistics reply of" << r.reply.size() << "characters";
        return context.finish(failure(QCoreApplication::translate("Meas", "Error while loading")));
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
    // A reply without "OK" still counts; nothing at all, or no end, does not.
    if (r.status != MeasExchange::Status::Done || r.reply.isEmpty() || r.overflow)
        return context.finish(failure(QCoreApplication::translate("Meas", "Error")));
    text = QString::fromLatin1(r.reply);
    return context.finish(Outcome::done());
}

} // namespace MeasJobs
