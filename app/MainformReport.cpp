// The commissioning report from the window: gathered from the archive below the windows, drawn
// as a PDF, written whole to the file the user names.
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "common/UserDialogs.h"
#include "report/CommissioningReport.h"
#include "report/ReportPdf.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Every character outside A–Z, a–z, 0–9, '.', '_' and '-' becomes '_'. For example, "A 1/2"
// becomes "A_1_2", and the name is "report-A_1_2-" followed by the yyyyMMdd date and ".pdf". With
// no circuit the name is "report-" followed by the date and ".pdf".
QString suggestedName(const QString &circuitId)
{
    QString circuit = circuitId;
    circuit.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QStringLiteral("report%1-%2.pdf")
        .arg(circuit.isEmpty() ? QString() : QLatin1Char('-') + circuit,
             QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

} // namespace

void MainformImpl::reportForJob()
{
    // The report is gathered by circuit id, so it needs a named job.
    if (job.isEmpty()) {
        dialogs::warning(this, tr("Report"),
                         tr("Name the job first (File > Job...): the report gathers its "
                            "archived downloads."));
        return;
    }
    CommissioningReport report;
    // If gathering fails, its outcome is shown and no file dialog opens.
    const Outcome gathered = ReportAssembly::forJob(*archive, job.circuitId, report);
    if (!gathered.succeeded()) {
        dialogs::showOutcome(this, gathered);
        return;
    }
    writeReport(report);
}

// Gathers the report from the chosen archive entries instead of the current job, then saves it the
// same way.
void MainformImpl::reportForEntries(const QList<qint64> &ids)
{
    CommissioningReport report;
    const Outcome gathered = ReportAssembly::forEntries(*archive, ids, report);
    if (!gathered.succeeded()) {
        dialogs::showOutcome(this, gathered);
        return;
    }
    writeReport(report);
}

void MainformImpl::writeReport(const CommissioningReport &report)
{
    // The suggested file name comes from the report's own circuit id, not the window's current
    // job.
    const QString path
        = dialogs::saveFileName(this, tr("Save the report"), suggestedName(report.job.circuitId),
                                tr("PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    QString reason;
    // On failure, reason holds the cause and it is shown with the path; otherwise a short popup
    // confirms.
    if (!ReportPdf::writeFile(path, report, &reason)) {
        dialogs::critical(this, tr("Report"),
                          tr("The report could not be written to %1:\n%2").arg(path, reason));
        return;
    }
    dialogs::popup(tr("Report written to %1").arg(path), 2000);
}
