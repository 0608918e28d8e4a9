#pragma once

#include "common/Outcome.h"
#include "meas/EventStatistics.h"

#include <QByteArray>
#include <QString>

class JobContext;

// The measurement downloads as jobs of the device session: each runs its exchange on the
// session's thread and judges the reply, giving the message the user reads on failure. The
// results land in the caller's variable, read only once the job has ended.
namespace MeasJobs {

// "atm0": the text of the results page; the reply as received into *reply when given.
Outcome results(JobContext &context, QString &page, QByteArray *reply = nullptr);
// "atm2": the start time and the event block; progress as "Loading data N%". The reply as
// received into *reply when given.
Outcome eventStatistics(JobContext &context, EventStatistics::Download &download,
                        QByteArray *reply = nullptr);
// "atm3\n", "atm4\n" or "atm5\n": the accumulated reply.
Outcome characteristic(JobContext &context, const QByteArray &command, QString &text);

} // namespace MeasJobs
