#pragma once

#include "link/DeviceProtocol.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CancelToken;

// Looking for the tester on ports the user has not chosen yet. A probe takes a port only when no
// one else holds it (an exclusive open that fails means busy: the port is left alone), says ETX
// and "ati\n" and reads the identification within a bound, so a silent or chattering device
// cannot hold the search. It never sends anything else.
struct ProbeResult
{
    enum class Status {
        Found,      // identified as the tester (any firmware; the version says whether it fits)
        InUse,      // held by another program or exchange: not tried
        CannotOpen, // missing, not permitted, not a serial port
        NoAnswer,   // silence within the bound
        NotTester,  // something answered, but not with "s/n:" and "MCU"
        Cancelled,
    };
    QString port;
    Status status = Status::NoAnswer;
    Identification identification; // valid when Found
    QString reason;                // the system's words when the port could not be opened
};

namespace TesterProbe {

// About this long per port, from the open to the last byte read.
inline constexpr int DefaultBoundMs = 1500;

ProbeResult probe(const QString &port, int baudRate, CancelToken *cancel,
                  int boundMs = DefaultBoundMs);

// Probes the ports one after the other (duplicates once), reporting each result as it comes;
// stops at a cancel, the results so far kept. report may be empty.
QList<ProbeResult>
findTesters(const QStringList &ports, int baudRate, CancelToken *cancel,
            const std::function<void(int done, int total, const ProbeResult &)> &report = {},
            int boundMs = DefaultBoundMs);

} // namespace TesterProbe
