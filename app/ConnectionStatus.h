#pragma once

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>

class DeviceSession;
class QStatusBar;

// A status-bar text that gives way when the window is narrow: it asks for room for the whole
// text, accepts much less, and then shows it shortened with "..." (the whole text in its tool
// tip), so neighbours never overlap and nothing is cut off mid-letter.
class StatusField : public QLabel
{
    Q_OBJECT
public:
    explicit StatusField(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString full;
};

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
    void setIdentified(const QString &port, int baudRate, quint16 serialNumber,
                       quint32 version);
    void retranslate();

private:
    void sessionBusyChanged(bool busy, int kind);

    QPointer<QStatusBar> bar;
    std::function<Settings()> settingsSource;
    QLabel *statistic;
    StatusField *state;
    StatusField *tester;
    StatusField *alarmLog;

    enum class State { Idle, Connecting, Connected } connection = State::Idle;
    QString connectedPort;
    int connectedBaud = 0;
    bool identified = false;
    quint16 serialNumber = 0;
    quint32 version = 0;
};
