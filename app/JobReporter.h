#pragma once

#include "common/Outcome.h"
#include "link/DeviceSession.h"

#include <QObject>

class QWidget;

// The one place the window tells how an exchange with the tester ended. A foreground job that
// failed (a download, a send, the SLA page's check) is shown as soon as the session says it has
// finished; the remote view hands over a connection it gives up on; the window's own follow-ups
// of a job (rules a loaded configuration breaks, values the tester did not take) come here too.
// A job that was stopped, found no port (the settings dialog asks for one) or succeeded says
// nothing; the settings dialog shows the outcome of its own tries.
class JobReporter : public QObject
{
    Q_OBJECT

public:
    JobReporter(DeviceSession &session, QWidget *window);

    // A failed outcome as a message box over the window; any other says nothing.
    void show(const Outcome &outcome) const;

private:
    void jobFinished(const Outcome &outcome, DeviceSession::Kind kind) const;

    QWidget *window;
};
