#include "sla/G821Download.h"

#include "common/Logging.h"
#include "link/Commands.h"
#include "link/ReplyReader.h"
#include "sla/G821Reply.h"

namespace G821Download {

Result exchange(SerialPort &port)
{
    Result result;
    ReplyReader::send(port, QByteArray(1, Command::ETX));
    if (!ReplyReader::presenceCheck(port, PresenceBytes, PresenceTimeoutMs)) {
        result.status = Status::NoResponse;
        return result;
    }
    ReplyReader::send(port, Command::Results);

    ReplyReader::UntilOk how;
    how.chunk = ChunkBytes;
    how.timeoutMs = ReadTimeoutMs;
    how.maxEmptyReads = MaxEmptyReads;
    how.maxTotalMs = MaxTotalMs;
    how.alsoRequired = QByteArrayLiteral("Far end");
    const ReplyReader::Reply reply = ReplyReader::readUntilOk(port, how);
    result.reply = reply.text;
    if (!reply.complete) {
        qCWarning(lcSla) << "results page incomplete after" << reply.text.size() << "bytes"
                         << (reply.error ? "(line error)" : "");
        result.status = Status::Incomplete;
        return result;
    }
    const auto figures = G821Reply::parse(reply.text);
    if (!figures) {
        qCWarning(lcSla) << "results page without the near-end G.821 figures";
        result.status = Status::BadReply;
        return result;
    }
    result.figures = *figures;
    result.status = Status::Ok;
    return result;
}

Result download(const PortOpener &opener)
{
    std::unique_ptr<SerialPort> port = opener ? opener() : nullptr;
    if (!port)
        return {};
    Result result = exchange(*port);
    port->close();
    return result;
}

} // namespace G821Download
