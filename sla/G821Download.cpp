/*
 * Runs the G.821 results download on a serial port and reduces it to a status the callers can
 * report. exchange() sends an ETX, waits for the presence reply, sends the results command, reads
 * the page until it holds "Far end" and ends with "OK", and hands it to G821Reply::parse.
 * download() wraps this with opening and closing the port, and job() maps each status to the
 * session's outcome and message. A failed read keeps the line's cause, so the message can say
 * whether the tester hung up or stayed silent.
 */
#include "sla/G821Download.h"

#include "common/Captions.h"
#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"
#include "link/JobContext.h"
#include "link/ReplyReader.h"
#include "sla/G821Reply.h"

#include <QCoreApplication>

namespace G821Download {

Result exchange(SerialPort &port)
{
    Result result;
    ReplyReader::send(port, QByteArray(1, Command::ETX));
    const ReplyReader::Reply presence
        = ReplyReader::presence(port, PresenceBytes, PresenceTimeoutMs);
    if (!presence.complete) {
        result.status = Status::NoResponse;
        // An error is a hang-up, and no bytes at all is silence. Some bytes without a complete
        // reply give no cause.
        result.cause = presence.error           ? LineFailure::Cause::HungUp
                       : presence.received == 0 ? LineFailure::Cause::Silent
                                                : LineFailure::Cause::None;
        return result;
    }
    ReplyReader::send(port, Command::Results);

    ReplyReader::UntilOk how;
    how.chunk = ChunkBytes;
    how.timeoutMs = ReadTimeoutMs;
    how.maxEmptyReads = MaxEmptyReads;
    how.maxTotalMs = MaxTotalMs;
    how.alsoRequired = QByteArrayLiteral("Far end");
    how.echo = Command::Results;
    // A results page is a few kilobytes, like the other text replies.
    how.maxBytes = ExchangeBounds::TextReplyBytes;
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(port, how);
    // Kept in the result even when the page is incomplete or cannot be parsed.
    result.reply = reply.text;
    if (!reply.complete) {
        qCInfo(lcSla) << "results page incomplete after" << reply.text.size() << "bytes"
                      << (reply.error ? "(line error)" : "");
        result.status = Status::Incomplete;
        result.cause = ReplyReader::cutCause(reply);
        return result;
    }
    const auto figures = G821Reply::parse(reply.text);
    if (!figures) {
        qCInfo(lcSla) << "results page without the near-end G.821 figures";
        // A parse failure leaves cause at None: the line worked, but the page lacked a marker or a
        // tag.
        result.status = Status::BadReply;
        return result;
    }
    result.figures = *figures;
    result.status = Status::Ok;
    return result;
}

Result download(const PortOpener &opener)
{
    // A missing opener is treated like one that failed: the default Result has status NoPort.
    std::unique_ptr<SerialPort> port = opener ? opener() : nullptr;
    if (!port)
        return {};
    Result result = exchange(*port);
    port->close();
    return result;
}

Outcome job(JobContext &context, Sla::Figures &figures, QByteArray *reply)
{
    const Result result = download(context.opener());
    const auto failed = [&](const QString &text) {
        return Outcome::failed(Caption::program(),
                               LineFailure::withCause(text, result.cause, context.settings().name));
    };
    switch (result.status) {
    case Status::Ok:
        figures = result.figures;
        if (reply)
            *reply = result.reply;
        return context.finish(Outcome::done());
    case Status::NoPort:
        return context.openFailure();
    case Status::NoResponse:
        return context.finish(failed(QCoreApplication::translate("SLA", "Not response for AT")));
    case Status::Incomplete:
    case Status::BadReply:
        // The user pressed Check: say why no result appears.
        return context.finish(failed(QCoreApplication::translate("SLA", "Error while loading")));
    }
    return context.finish(failed(QCoreApplication::translate("SLA", "Error while loading")));
}

} // namespace G821Download
