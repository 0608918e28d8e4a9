#include "remote/DeviceView.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "link/SerialPort.h"
#include "remote/FrameDecoder.h"
#include "remote/KeypadTable.h"
#include "remote/LedFrame.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStatusBar>

DeviceView::DeviceView(const DeviceViewWidgets &widgets, PortOpener portOpener)
    : w(widgets),
      opener(std::move(portOpener)),
      image(FrameDecoder::Width, FrameDecoder::Height, QImage::Format_Indexed8)
{
    // Red in bit 2, green in bit 1, blue in bit 0 of the tester's colour index.
    QList<QRgb> palette;
    for (int c = 0; c < 8; ++c)
        palette.append(qRgb(c & 4 ? 255 : 0, c & 2 ? 255 : 0, c & 1 ? 255 : 0));
    image.setColorTable(palette);
    image.fill(0);
    // The decoder writes pixel i at bits()[i]: rows must follow each other without padding.
    Q_ASSERT(image.bytesPerLine() == FrameDecoder::Width);

    thread.setObjectName(QStringLiteral("PortThread")); // also the system's thread name
    fpsTimer.setInterval(1000);
    watchdogTimer.setInterval(WatchdogIntervalMs);
    paceTimer.setSingleShot(true);
    connect(&fpsTimer, &QTimer::timeout, this, &DeviceView::fps);
    connect(&watchdogTimer, &QTimer::timeout, this, &DeviceView::portThreadTerminate);
    connect(&paceTimer, &QTimer::timeout, this, &DeviceView::releasePacedKey);
    connect(&thread, &PortThread::frameReady, this, &DeviceView::displayScreen,
            Qt::QueuedConnection);
    connect(&thread, &PortThread::portFailed, this, &DeviceView::portFailed,
            Qt::QueuedConnection);

    if (w.leds) {
        w.leds->setStateSource([this] { return ledStateWord(); });
        w.leds->setConnectionEnd([this] { portThreadStop(); });
    }
}

DeviceView::~DeviceView()
{
    // The widgets may be gone already: only the thread and the port are put to rest here.
    thread.stopAndWait();
    if (port)
        port->close();
}

void DeviceView::setWatchdogInterval(int ms)
{
    watchdogTimer.setInterval(ms);
}

bool DeviceView::portThreadStart(const QString &)
{
    if (thread.isRunning())
        return true;
    port = opener ? opener() : nullptr;
    if (!port) {
        // Releasing the button runs the main window's disconnect, which restores the widgets.
        if (w.connectButton)
            w.connectButton->setChecked(false);
        return false;
    }
    qCDebug(lcRemote) << "connected to" << port->name();
    thread.setPort(port.get());
    thread.start(QThread::NormalPriority);
    watchdogTimer.start();
    if (w.leds)
        w.leds->startLedRefresh();
    if (w.statusBar)
        w.statusBar->clearMessage();
    return true;
}

void DeviceView::requestStop()
{
    thread.requestStop();
}

void DeviceView::portThreadStop()
{
    // When the button was down this re-enters through the main window's disconnect, which does
    // the whole stop; the steps below then find nothing left to do.
    if (w.connectButton)
        w.connectButton->setChecked(false);
    fpsTimer.stop();
    watchdogTimer.stop();
    if (w.leds)
        w.leds->stopLedRefresh();
    thread.stopAndWait(); // never waits out a read: the read is cancelled
    thread.releaseFrame(); // a frame handed over but not shown belongs to no one now
    thread.setPort(nullptr); // the thread forgets the port about to close, and its LED word
    if (port) {
        port->close();
        port.reset();
        qCDebug(lcRemote) << "disconnected";
    }
    if (w.statusBar)
        w.statusBar->clearMessage();
}

int DeviceView::pendingKeys() const
{
    return thread.pendingKeys() + int(pacedKeys.size());
}

void DeviceView::sendKey(int id)
{
    if (pendingKeys() >= PortThread::MaxPendingKeys)
        return;
    // Keys reach the thread at most one per 200 ms, without freezing the window meanwhile.
    pacedKeys.enqueue(Keypad::keyByte(id));
    if (!paceTimer.isActive())
        releasePacedKey();
}

void DeviceView::releasePacedKey()
{
    if (pacedKeys.isEmpty())
        return;
    if (!thread.appendKey(pacedKeys.head()))
        return; // cannot happen while the count check holds; the key stays for the next slot
    pacedKeys.dequeue();
    paceTimer.start(KeyPacingMs);
}

void DeviceView::displayScreen()
{
    if (decoding || !thread.claimFrame())
        return;
    decoding = true;
    const FrameDecoder::Outcome outcome = FrameDecoder::decode(
        thread.frameBuffer(), PortThread::FrameBufferSize, image.bits());
    thread.releaseFrame(); // the thread reads on while the picture is converted
    if (outcome == FrameDecoder::Outcome::Shown) {
        pixmap = QPixmap::fromImage(image);
        if (w.screenLabel)
            w.screenLabel->setPixmap(pixmap);
        ++frameCount;
        ++shownTotal;
        emit screenShown();
    }
    decoding = false;
}

void DeviceView::portThreadTerminate()
{
    if (!port)
        return;
    if (thread.testAndSetAlive())
        endWithError();
}

void DeviceView::portFailed()
{
    if (port)
        endWithError();
}

void DeviceView::endWithError()
{
    qCWarning(lcRemote) << "connection lost";
    thread.requestStop();
    portThreadStop();
    dialogs::critical(w.window, tr("r4id"), tr("Error while reading/writing com port!"));
}

void DeviceView::fps()
{
    if (w.statusBar) {
        w.statusBar->showMessage(tr("fps: ") + QString::number(frameCount) + tr(", Compress: ")
                                 + QString::number(double(thread.compression()), 'f', 2)
                                 + QLatin1Char('%'));
    }
    frameCount = 0;
}
