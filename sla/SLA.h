#pragma once

#include "link/DeviceProtocol.h"
#include "sla/SlaTypes.h"

#include <QObject>
#include <QString>

#include <optional>

class SLAWidget;

// The computation behind the SLA page: downloads the tester's figures, allocates the parts the
// page describes and judges the figures. Keeps the figures and limits of the last check.
class SLA : public QObject
{
    Q_OBJECT

public:
    SLA(SLAWidget *widget, PortOpener opener);

    // Fetches es, ses and bbe from the tester; false after the failure has been reported.
    bool downloadResults();
    // Runs a whole check and returns the result text; empty when there is no result.
    QString evaluate();
    // The share of one row of the page; empty after "Error: too long part length".
    std::optional<Sla::PartAllocation> partAllocation(int norm, int row);

    double es = 0;
    double esrNorm = 0;
    double ses = 0;
    double sesrNorm = 0;
    double bbe = 0;
    double bberNorm = 0;

private:
    void reportTooLong();

    SLAWidget *widget;
    PortOpener opener;
};
