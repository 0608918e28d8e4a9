#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class DeviceSession;
class QLabel;
class QStatusBar;
class StatusField;

// The main window's status bar: where the program is connected (state, port and line speed),
// the serial number and firmware of the last tester that identified itself, whether alarms are
// logged and to which file, and while connected the remote view's frame rate.
class ConnectionStatus : public QObject
{
    Q_OBJECT
public:
    struct Settings
    {
        QString port; // null: none configured
        int baudRate = 0;
        bool logEnabled = false;
        QString logFileName;
    };

    ConnectionStatus(QStatusBar *bar, DeviceSession &session,
                     std::function<Settings()> settingsSource);

    // Where the remote view writes its frame-rate statistic; shown only while connected.
    QLabel *statisticField() const { return statistic; }

public slots:
    // The settings were changed (read again from the source).
    void refresh();
    void setConnected(bool on);
    // The remote view lost its tester and keeps trying to connect again.
    void setReconnecting(bool on);
    void setIdentified(const QString &port, int baudRate, quint16 serialNumber, quint32 version);
    void retranslate();
    // The current job, shown on a row of its own; empty: no job.
    void setJob(const QString &summary, const QString &details);

private:
    void sessionBusyChanged(bool busy, int kind);

    QPointer<QStatusBar> bar;
    std::function<Settings()> settingsSource;
    QLabel *statistic;
    StatusField *state;
    StatusField *tester;
    StatusField *alarmLog;
    StatusField *job;
    QString jobSummary;
    QString jobDetails;

    enum class State { Idle, Connecting, Connected } connection = State::Idle;
    QString connectedPort;
    int connectedBaud = 0;
    bool reconnecting = false;
    bool identified = false;
    quint16 serialNumber = 0;
    quint32 version = 0;
};
