#pragma once

#include "link/DeviceSession.h"

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

class QWidget;

// The window's side of a foreground job: a busy cursor while it runs and, once it has taken
// longer than ShowDelayMs, a window-modal progress dialog with its label, a bar and Cancel.
// Cancel stops the job at once; the dialog closes when the job has ended.
class JobProgress : public QObject
{
    Q_OBJECT
public:
    static constexpr int ShowDelayMs = 300;

    JobProgress(DeviceSession &session, QWidget *window);
    ~JobProgress() override;

    QProgressDialog *dialog() const { return progressDialog; }

private:
    void jobStateChanged(bool busy, DeviceSession::Kind kind);
    void progressChanged(int percent, const QString &label);
    void showDialog();
    void update();

    DeviceSession &session;
    QWidget *window;
    QTimer showTimer;
    QPointer<QProgressDialog> progressDialog;
    bool running = false;
    bool cursorSet = false;
    int percent = -1;
    QString label;
};
