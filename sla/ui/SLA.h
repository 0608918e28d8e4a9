#pragma once

#include "sla/SlaTypes.h"

#include <QObject>
#include <QString>

#include <optional>

class SLAWidget;

// The computation behind the SLA page: allocates the parts the page describes and judges the
// tester's figures (downloaded by the page's job). Keeps the figures and limits of the last
// check.
class SLA : public QObject
{
    Q_OBJECT

public:
    explicit SLA(SLAWidget *widget);

    // The tester's figures for the next evaluate().
    void setFigures(const Sla::Figures &figures);
    // Judges the figures against the page's parts and returns the result text; empty when
    // there is no result (the reason has been shown).
    QString evaluate();
    // The sentence naming the units of the last result text.
    const QString &resultUnits() const { return units; }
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
    QString units;
};
