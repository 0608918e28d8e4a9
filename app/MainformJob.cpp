// The main window's current job: File > Job..., the status bar's job row, the settings store.
#include "app/ConnectionStatus.h"
#include "app/JobForm.h"
#include "app/mainformimpl.h"
#include "common/AppSettings.h"
#include "meas/MeasurementKinds.h"

#include <QAction>
#include <QMenu>

// Builds the job dialog and the File menu's job action. The dialog is created hidden and modal.
// The action goes in above Exit, and a separator goes between the two. The texts are set at the
// end because the action has none until then.
void MainformImpl::createJobMembers()
{
    jobForm = new JobForm(this);
    jobForm->setModal(true);
    jobForm->hide();
    // Only an accepted dialog replaces the current job. Cancelling leaves the job and the settings
    // store as they were.
    connect(jobForm, &QDialog::accepted, this, [this] { setCurrentJob(jobForm->job()); });

    jobAction = new QAction(this);
    jobAction->setObjectName(QStringLiteral("jobAction"));
    jobAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    fileMenu->insertAction(exitAction, jobAction);
    fileMenu->insertSeparator(exitAction);
    connect(jobAction, &QAction::triggered, this, &MainformImpl::jobFormShow);
    retranslateJobTexts();
}

void MainformImpl::jobFormShow()
{
    // Not exec(): the window keeps its event loop, and a test fills the dialog by object name.
    jobForm->setJob(job);
    jobForm->open();
}

void MainformImpl::setCurrentJob(const JobDetails &newJob)
{
    job = newJob;
    // The job is written to the store as soon as it is accepted, before the status row is redrawn.
    QSettings settings = AppSettings::open();
    JobSettings::write(settings, job);
    showJob();
}

void MainformImpl::showJob()
{
    // This can run before the status bar exists; retranslateJobTexts calls it again later.
    if (!connectionStatus)
        return;
    QStringList details;
    // An empty job gives no detail lines, and setJob still runs, so the row is cleared.
    if (!job.isEmpty()) {
        details << tr("Circuit: %1").arg(job.circuitId);
        if (!job.customer.isEmpty())
            details << tr("Customer: %1").arg(job.customer);
        if (!job.siteA.isEmpty() || !job.siteB.isEmpty())
            details << tr("Sites: %1 \u2013 %2").arg(job.siteA, job.siteB);
        if (!job.operatorName.isEmpty())
            details << tr("Operator: %1").arg(job.operatorName);
    }
    connectionStatus->setJob(job.summary(), details.join(QLatin1Char('\n')));
}

void MainformImpl::retranslateJobTexts()
{
    // This is a no-op until createJobMembers has made the action.
    if (!jobAction)
        return;
    showTeamArchiveState();
    jobAction->setText(tr("&Job..."));
    jobAction->setStatusTip(tr("Name the circuit, customer and sites the downloads belong to"));
    // The archive, report and import actions are retranslated only if they exist.
    if (archiveAction) {
        archiveAction->setText(tr("&Archive..."));
        archiveAction->setStatusTip(tr("Find, open, export or delete archived downloads"));
    }
    if (reportAction) {
        reportAction->setText(tr("&Report..."));
        reportAction->setStatusTip(tr("The commissioning report of the current job as a PDF"));
    }
    if (importResultsAction) {
        importResultsAction->setText(tr("&Import results..."));
        //: %1: the tables' names, joined with "or"
        importResultsAction->setStatusTip(
            tr("Add a saved %1 table to the archive").arg(MeasurementKinds::tableNames()));
    }
    // The job row's texts come from tr(), so the row is redrawn in the new language.
    showJob();
}
