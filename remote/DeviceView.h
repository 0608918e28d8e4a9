#pragma once
// Placeholder: the remote view issue replaces this with the mirrored screen and keypad.
#include "link/DeviceProtocol.h"
#include <QObject>
#include <QPixmap>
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

class DeviceView : public QObject
{
    Q_OBJECT
public:
    DeviceView(const DeviceViewWidgets &widgets, PortOpener opener) : w(widgets), opener(std::move(opener)) {}
    bool portThreadStart(const QString &) { return false; }
    void portThreadStop() {}
    void requestStop() {}
    const QPixmap &screenPixmap() const { return pixmap; }
public slots:
    void sendKey(int) {}
private:
    DeviceViewWidgets w;
    PortOpener opener;
    QPixmap pixmap;
};
