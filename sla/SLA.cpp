/*
 * Downloads the G.821 figures for the SLA widget, keeps them in es, ses and bbe, and evaluates the
 * widget's selections and part rows against them. evaluate() needs a successful download first.
 * Failures end in a dialog, except a port that could not be opened, whose opener has already
 * reported why.
 */
#include "sla/SLA.h"

#include "common/UserDialogs.h"
#include "sla/G821Download.h"
#include "sla/SLAWidget.h"
#include "sla/SlaEvaluation.h"

SLA::SLA(SLAWidget *widget, PortOpener opener) : widget(widget), opener(std::move(opener)) {}

bool SLA::downloadResults()
{
    const G821Download::Result result = G821Download::download(opener);
    // On any failure, es, ses and bbe keep the figures of the last successful download.
    switch (result.status) {
    case G821Download::Status::Ok:
        es = result.figures.es;
        ses = result.figures.ses;
        bbe = result.figures.bbe;
        return true;
    case G821Download::Status::NoPort:
        return false;
    case G821Download::Status::NoResponse:
        dialogs::critical(widget->window(), tr("r4id"), tr("Not response for AT"));
        return false;
    case G821Download::Status::Incomplete:
    case G821Download::Status::BadReply:
        // The user pressed Check: say why no result appears.
        dialogs::critical(widget->window(), tr("r4id"), tr("Error while loading"));
        return false;
    }
    return false;
}

QString SLA::evaluate()
{
    if (!downloadResults())
        return {};
    const Sla::Selections selections = widget->readSelections();
    QList<Sla::PartRow> rows;
    rows.reserve(selections.partCount);
    for (int i = 0; i < selections.partCount; ++i)
        rows.append(widget->readPartRow(i));
    const SlaEvaluation::Outcome outcome
        = SlaEvaluation::evaluate(selections, rows, {es, ses, bbe});
    // A failed part row stops everything: the too-long dialog is shown, the norms stay unchanged
    // and no text is returned.
    if (outcome.failedRow >= 0) {
        reportTooLong();
        return {};
    }
    // The norm figures are stored only for the permanent norm.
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
