/*
 * Follows the session's foreground jobs. busyChanged sets a busy cursor and starts a single-shot
 * timer. If the job is still running when the timer fires, a window-modal QProgressDialog appears,
 * and its Cancel calls the session's cancel. progressChanged stores the figure and label, and
 * update() copies them into the dialog. When the job ends, the timer stops, the cursor is restored
 * and the dialog is hidden and deleted later.
 */
#include "app/JobProgress.h"

#include <QGuiApplication>
#include <QProgressDialog>

JobProgress::JobProgress(DeviceSession &deviceSession, QWidget *parentWindow)
    : QObject(parentWindow), session(deviceSession), window(parentWindow)
{
    showTimer.setSingleShot(true);
    showTimer.setInterval(ShowDelayMs);
    connect(&showTimer, &QTimer::timeout, this, &JobProgress::showDialog);
    connect(&session, &DeviceSession::busyChanged, this, &JobProgress::jobStateChanged);
    connect(&session, &DeviceSession::progressChanged, this, &JobProgress::progressChanged);
}

JobProgress::~JobProgress()
{
    // Override cursors stack, so a busy cursor left set here would outlive this object.
    if (cursorSet)
        QGuiApplication::restoreOverrideCursor();
    delete progressDialog;
}

void JobProgress::jobStateChanged(bool busy, DeviceSession::Kind kind)
{
    // Jobs of any other kind leave the cursor and the dialog alone.
    if (kind != DeviceSession::Kind::Foreground)
        return;
    running = busy;
    if (busy) {
        // -1 means no figure yet; update() shows it as a busy bar with no value.
        percent = -1;
        label = session.currentLabel();
        if (!cursorSet) {
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            cursorSet = true;
        }
        showTimer.start();
        return;
    }
    showTimer.stop();
    if (cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        cursorSet = false;
    }
    if (progressDialog) {
        progressDialog->hide();
        // deleteLater leaves the dialog in place until control returns to the event loop.
        progressDialog->deleteLater();
        progressDialog = nullptr;
    }
}

void JobProgress::progressChanged(int newPercent, const QString &newLabel)
{
    if (!running)
        return; // a report that overtook the end of its job
    percent = newPercent;
    if (!newLabel.isEmpty())
        label = newLabel;
    update();
}

void JobProgress::showDialog()
{
    // Guards a timeout that arrives after the job ended, and a second dialog for the same job.
    if (!running || progressDialog)
        return;
    progressDialog = new QProgressDialog(window);
    progressDialog->setObjectName(QStringLiteral("jobProgressDialog"));
    progressDialog->setWindowTitle(QStringLiteral("TarvikRC"));
    progressDialog->setWindowModality(Qt::WindowModal);
    // With both off, reaching 100 neither closes nor resets the dialog; only the job's end removes
    // it.
    progressDialog->setAutoClose(false);
    progressDialog->setAutoReset(false);
    progressDialog->setMinimumDuration(0);
    progressDialog->setMinimumWidth(320);
    connect(progressDialog, &QProgressDialog::canceled, &session, &DeviceSession::cancel);
    update();
    progressDialog->show();
}

void JobProgress::update()
{
    if (!progressDialog)
        return;
    progressDialog->setLabelText(label);
    if (percent < 0) {
        progressDialog->setRange(0, 0); // busy, no figure
    } else {
        progressDialog->setRange(0, 100);
        // A report of 130 is shown as 100 and one of -5 as 0.
        progressDialog->setValue(qBound(0, percent, 100));
    }
}
