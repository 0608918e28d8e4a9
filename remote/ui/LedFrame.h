#pragma once

#include <QFrame>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class Led;

// Where the alarm log goes; read at every logged change, so a settings change applies at once.
struct LedLogSettings
{
    bool enabled = false;
    QString fileName;
};

// The strip of eight alarm LEDs above the mirrored screen. While connected it refreshes ten
// times a second from the LED word the polling thread fetched, and appends one line to the
// alarm log for every LED that goes into or out of alarm (red).
class LedFrame : public QFrame
{
    Q_OBJECT
public:
    explicit LedFrame(QWidget *parent = nullptr);

    // Supplied by the remote view (the LED word, how a log failure ends the connection) and by
    // the main window (the log settings; without them nothing is logged).
    void setStateSource(std::function<quint16()> source);
    void setConnectionEnd(std::function<void()> end);
    void setLogSettings(std::function<LedLogSettings()> settings);

    void startLedRefresh(); // every 100 ms
    void stopLedRefresh();  // all grey, last word forgotten, nothing logged

    quint16 displayedState() const { return ledState; }
    Led *led(int index) const;
    bool refreshing() const { return timer.isActive(); }

public slots:
    void displayLedState();
    // False when the log line could not be written (file not opened or write failed); the
    // connection has then been ended.
    bool writeLog(uchar state, uchar index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setAlarmToolTips(); // each LED's alarm name, the tooltip

    quint16 ledState = 0;
    QTimer timer;
    std::array<Led *, 8> leds{};
    std::function<quint16()> stateSource;
    std::function<void()> connectionEnd;
    std::function<LedLogSettings()> logSettings;
};
