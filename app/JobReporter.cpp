#include "app/JobReporter.h"

#include "common/UserDialogs.h"

#include <QWidget>

JobReporter::JobReporter(DeviceSession &session, QWidget *window) : QObject(window), window(window)
{
    connect(&session, &DeviceSession::finished, this, &JobReporter::jobFinished);
}

void JobReporter::show(const Outcome &outcome) const
{
    dialogs::showOutcome(window, outcome);
}

void JobReporter::jobFinished(const Outcome &outcome, DeviceSession::Kind kind) const
{
    // The remote view decides whether a connection's end is news (it may try again), and the
    // settings dialog shows its tries itself.
    if (kind == DeviceSession::Kind::Foreground)
        show(outcome);
}
