#pragma once

#include "link/DeviceProtocol.h"
#include "link/PortThread.h"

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
};

// The remote device view: connects to the tester, mirrors its screen from the frames the
// polling thread fetches, queues the keys the user presses, and ends the connection (with one
// message) when the tester stops answering or the port breaks.
class DeviceView : public QObject
{
    Q_OBJECT
public:
    static constexpr int WatchdogIntervalMs = 5000;
    static constexpr int KeyPacingMs = 200;

    DeviceView(const DeviceViewWidgets &widgets, PortOpener opener);
    ~DeviceView() override;

    // Opens the configured tester and starts polling. The argument is not used: the opener
    // knows the port. On failure the connect button is released and false returned.
    bool portThreadStart(const QString &portName);
    // Ends the connection: back in the disconnected state within milliseconds (the pending
    // read is cancelled), the port closed once. Safe to call again.
    void portThreadStop();
    // Asks the polling thread to stop, without waiting (the main window's disconnect).
    void requestStop();

    bool isConnected() const { return port != nullptr; }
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

private:
    void portFailed();
    void endWithError();
    void releasePacedKey();

    DeviceViewWidgets w;
    PortOpener opener;
    PortThread thread;
    std::unique_ptr<SerialPort> port;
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
