/*
 * Checks whether a tester is listening on a serial port and scans a list of ports. probe() opens
 * one port with the given speed and cancel token, and asks for identification within the time
 * bound. It then closes the port and sorts the reply into a status. findTesters() removes repeated
 * names, probes the ports one at a time, reports progress after each one and stops at the first
 * cancellation.
 */
#include "link/TesterProbe.h"

#include "common/Logging.h"
#include "link/CancelToken.h"
#include "link/SerialPort.h"

#include <QDeadlineTimer>
#include <QSet>

namespace {

// Stale input gets at most this share of the bound; the tester answers ETX at once if at all.
constexpr int StaleInputMaxMs = 300;

} // namespace

namespace TesterProbe {

ProbeResult probe(const QString &portName, int baudRate, CancelToken *cancel, int boundMs)
{
    ProbeResult result;
    result.port = portName;
    // A stop request made before the call returns at once without opening the port.
    if (cancel && cancel->isCancelled()) {
        result.status = ProbeResult::Status::Cancelled;
        return result;
    }
    // A bound of 0 or less becomes 1 ms.
    const QDeadlineTimer deadline(qMax(boundMs, 1));

    SerialPort port;
    port.setName(portName);
    port.setBaudRate(baudRate);
    port.setCancelToken(cancel);
    if (!port.open()) {
        result.status = port.inUse() ? ProbeResult::Status::InUse : ProbeResult::Status::CannotOpen;
        result.reason = port.errorString();
        // Detached here so the token is never referenced after this function returns.
        port.setCancelToken(nullptr);
        return result;
    }

    // The opening's own exchange, within the probe's bound: the stale input gets a share of it,
    // the reply the rest.
    const int staleMs = int(qMin<qint64>(StaleInputMaxMs, deadline.remainingTime()));
    // With boundMs 1000, staleMs is 300 and the reply gets 700 ms. The reply share comes from
    // boundMs, not from the time still left on the timer.
    const QByteArray reply
        = askIdentification(port, staleMs, int(qMax<qint64>(boundMs - staleMs, 1)));
    // Read before the token is detached, because afterwards isCancelled() would return false.
    const bool cancelled = port.isCancelled();
    port.close();
    port.setCancelToken(nullptr);
    qCDebug(lcLink) << "probe" << portName << reply;

    if (cancelled) {
        result.status = ProbeResult::Status::Cancelled;
        return result;
    }
    const Identification id = parseIdentification(reply);
    // An empty reply counts as no answer. A reply is taken as a tester only if it carries both
    // markers.
    if (reply.isEmpty())
        result.status = ProbeResult::Status::NoAnswer;
    else if (!id.hasSerialMarker || !id.hasMcuMarker)
        result.status = ProbeResult::Status::NotTester;
    else {
        result.status = ProbeResult::Status::Found;
        result.identification = id;
    }
    return result;
}

QList<ProbeResult> findTesters(const QStringList &ports, int baudRate, CancelToken *cancel,
                               const std::function<void(int, int, const ProbeResult &)> &report,
                               int boundMs)
{
    // Empty names and repeats are dropped, and the first position of each name is kept.
    QStringList unique;
    QSet<QString> seen;
    for (const QString &port : ports) {
        if (!port.isEmpty() && !seen.contains(port)) {
            seen.insert(port);
            unique << port;
        }
    }

    QList<ProbeResult> results;
    for (const QString &port : unique) {
        if (cancel && cancel->isCancelled())
            break;
        ProbeResult result = probe(port, baudRate, cancel, boundMs);
        // A cancelled probe is not added to the results, and it ends the scan.
        if (result.status == ProbeResult::Status::Cancelled)
            break;
        results << result;
        // The arguments are the number of ports probed so far and the number of unique ports, so
        // for example (2, 5) after the second of five.
        if (report)
            report(int(results.size()), int(unique.size()), result);
    }
    return results;
}

} // namespace TesterProbe
