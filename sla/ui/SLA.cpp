/*
 * Reads the page's selections and part rows through SLAWidget and passes them, with the stored
 * figures, to SlaEvaluation. It keeps the units of the result and, only for the permanent norm,
 * its limits. Evaluation and allocation share one dialog for a part length that is too long.
 */
#include "sla/ui/SLA.h"

#include "common/UserDialogs.h"
#include "sla/ui/SLAWidget.h"
#include "sla/SlaEvaluation.h"

SLA::SLA(SLAWidget *widget) : widget(widget) {}

void SLA::setFigures(const Sla::Figures &figures)
{
    es = figures.es;
    ses = figures.ses;
    bbe = figures.bbe;
}

QString SLA::evaluate()
{
    const Sla::Selections selections = widget->readSelections();
    QList<Sla::PartRow> rows;
    rows.reserve(selections.partCount);
    for (int i = 0; i < selections.partCount; ++i)
        rows.append(widget->readPartRow(i));
    const SlaEvaluation::Outcome outcome
        = SlaEvaluation::evaluate(selections, rows, {es, ses, bbe});
    if (outcome.failedRow >= 0) {
        reportTooLong();
        return {};
    }
    units = outcome.units;
    // Under the operational norm the limit members keep the values of the last permanent check.
    if (selections.norm == Sla::Permanent) {
        esrNorm = outcome.limits.esrNorm;
        sesrNorm = outcome.limits.sesrNorm;
        bberNorm = outcome.limits.bberNorm;
    }
    return outcome.text;
}

std::optional<Sla::PartAllocation> SLA::partAllocation(int norm, int row)
{
    const auto allocation = SlaEvaluation::allocate(norm, widget->readPartRow(row));
    if (!allocation)
        reportTooLong();
    return allocation;
}

void SLA::reportTooLong()
{
    dialogs::information(widget->window(), tr("r4id"), tr("Error: too long part length"));
}
