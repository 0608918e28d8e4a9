#pragma once

#include "common/Outcome.h"
#include "remote/PortThread.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QQueue>
#include <QTimer>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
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
    QLabel *screenLabel = nullptr;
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
// answering or the port breaks.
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
    // Ends the connection: back in the disconnected state within milliseconds (the pending
    // read is cancelled, the tester gets ETX), the port closed once. Safe to call again.
    void portThreadStop();
    // Asks the polling job to stop, without waiting (the main window's disconnect).
    void requestStop();

    // The polling job is running (the port may still be opening).
    bool isRunning() const { return running; }
    // The tester identified itself and polling has begun.
    bool isConnected() const { return connected; }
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
    void screenShown(); // a frame has been put on the screen label
    void connectionChanged(bool connected);

private:
    Outcome pollingJob(JobContext &context);
    void pollingStarted();
    void pollingEnded(const Outcome &outcome);
    void endWithError(const QString &cause);
    void releasePacedKey();

    DeviceViewWidgets w;
    DeviceSession &session;
    PortThread thread;
    bool running = false;
    bool connected = false;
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
