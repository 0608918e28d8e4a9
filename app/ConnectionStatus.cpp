/*
 * Keeps a status-bar panel up to date, with texts on three rows: the connection state with its
 * port and line speed, the identified tester, the alarm log and the current job, plus a frame-rate
 * label shown only while connected. Every setter records its part of the state and calls
 * retranslate. retranslate rebuilds all texts and tooltips from that state and from a fresh read
 * of the settings source. The port and line speed of a connection are captured from the settings
 * when it begins, so editing the settings meanwhile changes only the Not connected text.
 */
#include "app/ConnectionStatus.h"

#include "app/StatusField.h"
#include "link/DeviceProtocol.h"
#include "link/DeviceSession.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QStatusBar>

namespace {

// An empty port means no port is set, and a speed of zero or less means the system's own line
// speed; otherwise both port and baud rate are named.
QString lineText(const QString &port, int baudRate)
{
    if (port.isEmpty())
        return ConnectionStatus::tr("no port set");
    if (baudRate <= 0)
        return ConnectionStatus::tr("%1, system line speed").arg(port);
    return ConnectionStatus::tr("%1, %2 baud").arg(port).arg(baudRate);
}

} // namespace

ConnectionStatus::ConnectionStatus(QStatusBar *statusBar, DeviceSession &session,
                                   std::function<Settings()> source)
    : QObject(statusBar), bar(statusBar), settingsSource(std::move(source))
{
    // Two rows, so the whole text fits a window of the usual width: where and how connected
    // beside the frame rate, then the tester beside the alarm log.
    auto *panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("connectionStatusPanel"));
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(0);
    state = new StatusField(panel);
    state->setObjectName(QStringLiteral("connectionStateLabel"));
    statistic = new QLabel(panel);
    statistic->setObjectName(QStringLiteral("frameRateLabel"));
    statistic->hide();
    tester = new StatusField(panel);
    tester->setObjectName(QStringLiteral("testerLabel"));
    alarmLog = new StatusField(panel);
    alarmLog->setObjectName(QStringLiteral("alarmLogLabel"));
    grid->addWidget(state, 0, 0);
    grid->addWidget(statistic, 0, 1);
    grid->addWidget(tester, 1, 0);
    grid->addWidget(alarmLog, 1, 1);
    job = new StatusField(panel);
    job->setObjectName(QStringLiteral("jobLabel"));
    // The job row spans both columns.
    grid->addWidget(job, 2, 0, 1, 2);
    // The left column takes three fifths of the spare width and the right two fifths.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    // Permanent, so no passing message (a menu's status tip) ever covers it.
    bar->addPermanentWidget(panel, 1);

    connect(&session, &DeviceSession::identified, this, &ConnectionStatus::setIdentified);
    connect(&session, &DeviceSession::busyChanged, this,
            [this](bool busy, DeviceSession::Kind kind) {
                // Only the session's background work marks a connection in progress; other kinds
                // of work leave the state alone.
                if (kind == DeviceSession::Kind::Background)
                    sessionBusyChanged(busy, int(kind));
            });
    retranslate();
}

void ConnectionStatus::sessionBusyChanged(bool busy, int)
{
    // The polling job runs from the moment the port opens until the connection has ended.
    if (busy && connection == State::Idle) {
        const Settings settings = settingsSource();
        connectedPort = settings.port;
        connectedBaud = settings.baudRate;
        connection = State::Connecting;
    } else if (!busy) {
        connection = State::Idle;
    }
    retranslate();
}

void ConnectionStatus::setConnected(bool on)
{
    // The port is captured only when a connection starts from Idle; after Connecting, the port
    // captured then is kept.
    if (on && connection == State::Idle) {
        const Settings settings = settingsSource();
        connectedPort = settings.port;
        connectedBaud = settings.baudRate;
    }
    connection = on ? State::Connected : State::Idle;
    // The frame-rate label is visible exactly while connected.
    statistic->setVisible(on);
    retranslate();
}

void ConnectionStatus::setReconnecting(bool on)
{
    // The port is captured once, when reconnecting starts, and kept while it goes on.
    if (on && !reconnecting) {
        const Settings settings = settingsSource();
        connectedPort = settings.port;
        connectedBaud = settings.baudRate;
    }
    reconnecting = on;
    retranslate();
}

// The port and line speed passed here are not used; the captured ones stay in the text.
void ConnectionStatus::setIdentified(const QString &, int, quint16 serial, quint32 firmware)
{
    identified = true;
    serialNumber = serial;
    version = firmware;
    retranslate();
}

void ConnectionStatus::refresh()
{
    retranslate();
}

void ConnectionStatus::retranslate()
{
    const Settings settings = settingsSource();
    // Reconnecting overrides Idle and Connecting; once connected again, the usual text shows even
    // while the flag is still set.
    if (reconnecting && connection != State::Connected) {
        state->setFullText(
            tr("Link lost; connecting again to %1").arg(lineText(connectedPort, connectedBaud)));
    } else {
        switch (connection) {
        case State::Idle:
            state->setFullText(
                tr("Not connected: %1").arg(lineText(settings.port, settings.baudRate)));
            break;
        case State::Connecting:
            state->setFullText(
                tr("Connecting to %1...").arg(lineText(connectedPort, connectedBaud)));
            break;
        case State::Connected:
            state->setFullText(tr("Connected to %1").arg(lineText(connectedPort, connectedBaud)));
            break;
        }
    }
    state->setToolTip(state->fullText());

    if (identified) {
        tester->setFullText(
            tr("Tester s/n %1, firmware %2").arg(serialNumber).arg(versionText(version)));
    } else {
        tester->setFullText(tr("No tester identified yet"));
    }
    tester->setToolTip(tester->fullText());

    // The log is named only while logging is enabled and a file is set; the field shows the file
    // name and the tooltip the full path.
    if (settings.logEnabled && !settings.logFileName.isEmpty()) {
        alarmLog->setFullText(tr("Alarm log: %1").arg(QFileInfo(settings.logFileName).fileName()));
        alarmLog->setToolTip(tr("Alarm states are logged to %1").arg(settings.logFileName));
    } else {
        alarmLog->setFullText(tr("Alarm log: off"));
        alarmLog->setToolTip(alarmLog->fullText());
    }

    job->setFullText(jobSummary.isEmpty() ? tr("No job: File > Job... names one")
                                          : tr("Job: %1").arg(jobSummary));
    // Details, when given, replace the tooltip; otherwise it repeats the field's text.
    job->setToolTip(jobDetails.isEmpty() ? job->fullText() : jobDetails);
}

void ConnectionStatus::setJob(const QString &summary, const QString &details)
{
    jobSummary = summary;
    jobDetails = details;
    retranslate();
}
