#pragma once

#include "common/Outcome.h"
#include "remote/PortThread.h"
#include "remote/ReconnectSchedule.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QQueue>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class ScreenView;
class QStatusBar;
class QTabWidget;
class QWidget;
class DeviceSession;
class JobContext;
class LedFrame;

// The main window's widgets the remote view drives (all owned by the window).
struct DeviceViewWidgets
{
    QWidget *window = nullptr; // parent of message boxes
    ScreenView *screen = nullptr;
    QAbstractButton *connectButton = nullptr;
    QButtonGroup *keypad = nullptr;
    QStatusBar *statusBar = nullptr;
    QTabWidget *tabs = nullptr;
    LedFrame *leds = nullptr;
    // Where the frame-rate statistic goes while connected; the status bar's message when null.
    QLabel *statistic = nullptr;
};

// The remote device view: connects to the tester, mirrors its screen from the frames the
// polling job fetches on the device session's thread, queues the keys the user presses, and ends
// the connection (with one message naming the port and the cause) when the tester stops
// answering or the port breaks. The keypad works only while the picture is live; otherwise the
// screen is dimmed under what the connection is doing. With reconnecting on, a lost link is
// tried again and again, the screen saying so, until the user ends the connection.
class DeviceView : public QObject
{
    Q_OBJECT
public:
    static constexpr int WatchdogIntervalMs = 5000;
    static constexpr int KeyPacingMs = 200;
    static constexpr int StopTimeoutMs = 5000; // bounds a stop that should take milliseconds

    DeviceView(const DeviceViewWidgets &widgets, DeviceSession &session);
    ~DeviceView() override;

    // Starts the polling job, which opens the configured tester. The argument is not used: the
    // session knows the port. False (button released) when the session could not start it; a
    // failed opening releases the button and shows its message when the job ends.
    bool portThreadStart(const QString &portName);
    // Ends the connection, and any waiting to connect again: back in the disconnected state
    // within milliseconds (the pending read is cancelled), the port closed once. Safe to call
    // again.
    void portThreadStop();
    // Asks the polling job to stop, without waiting (the main window's disconnect).
    void requestStop();

    // The polling job is running (the port may still be opening).
    bool isRunning() const { return running; }
    // The tester identified itself and polling has begun.
    bool isConnected() const { return connected; }

    enum class LinkState {
        Disconnected,   // never connected, or ended by the user
        Connecting,     // the user's connect: the port opens, the tester identifies itself
        Live,           // polling: the picture is the tester's present screen
        Lost,           // the tester stopped answering or the line was hung up
        WaitingToRetry, // lost, and connecting again once the wait is over
        Retrying,       // lost, and an attempt to connect again is running
    };
    LinkState linkState() const { return state; }
    // When the link was lost (invalid unless lost), and why (the port and the cause).
    QDateTime lostAt() const { return lossTime; }
    // After a hang-up or a silent tester, connect again every few seconds until stopped.
    void setReconnect(bool on) { reconnect = on; }
    bool reconnects() const { return reconnect; }
    const QPixmap &screenPixmap() const { return pixmap; }
    const QImage &screenImage() const { return image; }
    quint16 ledStateWord() const { return thread.ledStateWord(); }
    float compression() const { return thread.compression(); }
    quint64 framesShown() const { return shownTotal; }
    int pendingKeys() const; // queued for the thread plus waiting for their turn
    PortThread &portThread() { return thread; }
    void setWatchdogInterval(int ms); // tests use a short one

public slots:
    void sendKey(int id);
    void displayScreen();
    void portThreadTerminate();
    void fps();

signals:
    void screenShown(); // a frame has been put on the screen
    void connectionChanged(bool connected);
    void linkStateChanged(DeviceView::LinkState state);
    // The connection ended on a failure the view does not try again after: for the window to
    // tell the user.
    void connectionFailed(const Outcome &outcome);

private:
    Outcome pollingJob(JobContext &context);
    void pollingStarted();
    void pollingEnded(const Outcome &outcome);
    void endWithError(const QString &cause);
    void releasePacedKey();
    bool startPolling();
    void waitToRetry();
    void retryNow();
    void stopRetrying();
    void giveUp();
    void setLinkState(LinkState next);
    void showLinkState();

    DeviceViewWidgets w;
    DeviceSession &session;
    PortThread thread;
    bool running = false;
    bool connected = false;
    LinkState state = LinkState::Disconnected;
    bool reconnect = false;
    bool wanted = false; // the user connected and has not ended the connection since
    QString lossCause;   // set by the watchdog for the job's end to report
    QDateTime lossTime;
    QString lossText; // the port and the cause, shown under the notice
    ReconnectSchedule schedule;
    QTimer retryTimer;     // single shot: the wait before the next attempt
    QTimer countdownTimer; // updates the seconds left of that wait
    QDateTime retryAt;
    QString portName; // of the running connection, for the messages
    QTimer fpsTimer;
    QTimer watchdogTimer;
    QTimer paceTimer;
    QQueue<char> pacedKeys; // GUI side: keys waiting for their 200 ms slot
    QImage image;
    QPixmap pixmap;
    bool decoding = false;
    quint8 frameCount = 0;
    quint64 shownTotal = 0;
};
