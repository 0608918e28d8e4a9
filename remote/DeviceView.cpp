#include "remote/DeviceView.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "link/DeviceSession.h"
#include "link/LineFailure.h"
#include "link/SerialPort.h"
#include "remote/FrameDecoder.h"
#include "remote/KeypadTable.h"
#include "remote/LedFrame.h"
#include "remote/PollingJob.h"
#include "remote/ScreenImage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStatusBar>

DeviceView::DeviceView(const DeviceViewWidgets &widgets, DeviceSession &deviceSession)
    : w(widgets),
      session(deviceSession),
      image(ScreenImage::blank())
{
    fpsTimer.setInterval(1000);
    watchdogTimer.setInterval(WatchdogIntervalMs);
    paceTimer.setSingleShot(true);
    connect(&fpsTimer, &QTimer::timeout, this, &DeviceView::fps);
    connect(&watchdogTimer, &QTimer::timeout, this, &DeviceView::portThreadTerminate);
    connect(&paceTimer, &QTimer::timeout, this, &DeviceView::releasePacedKey);
    connect(&thread, &PortThread::frameReady, this, &DeviceView::displayScreen,
            Qt::QueuedConnection);
    connect(&thread, &PortThread::polling, this, &DeviceView::pollingStarted,
            Qt::QueuedConnection);

    if (w.leds) {
        w.leds->setStateSource([this] { return ledStateWord(); });
        w.leds->setConnectionEnd([this] { portThreadStop(); });
    }
}

DeviceView::~DeviceView()
{
    // The widgets may be gone already: only the polling job is put to rest here.
    thread.requestStop();
    if (running)
        session.cancelAndWait(StopTimeoutMs, false);
}

void DeviceView::setWatchdogInterval(int ms)
{
    watchdogTimer.setInterval(ms);
}

bool DeviceView::portThreadStart(const QString &)
{
    if (running)
        return true;
    thread.reset();
    running = true;
    const bool started = session.start(
        [this](JobContext &context) { return pollingJob(context); },
        [this](const Outcome &outcome) { pollingEnded(outcome); },
        DeviceSession::Kind::Background);
    if (!started && running) {
        // Another job holds the port; releasing the button restores the widgets.
        running = false;
        if (w.connectButton)
            w.connectButton->setChecked(false);
    }
    return started;
}

// On the session's thread.
Outcome DeviceView::pollingJob(JobContext &context)
{
    return PollingJob::run(context, thread);
}

void DeviceView::pollingStarted()
{
    if (!running)
        return;
    connected = true;
    portName = session.currentSettings().name;
    qCDebug(lcRemote) << "connected";
    watchdogTimer.start();
    frameCount = 0;
    fpsTimer.start();
    if (w.leds)
        w.leds->startLedRefresh();
    if (w.statusBar)
        w.statusBar->clearMessage();
    if (w.statistic)
        w.statistic->clear();
    emit connectionChanged(true);
}

void DeviceView::pollingEnded(const Outcome &outcome)
{
    const bool wasConnected = connected;
    running = false;
    connected = false;
    fpsTimer.stop();
    watchdogTimer.stop();
    if (w.leds)
        w.leds->stopLedRefresh();
    thread.releaseFrame(); // a frame handed over but not shown belongs to no one now
    // The next connection starts from nothing, not from the LEDs of this one.
    thread.reset();
    if (w.statusBar)
        w.statusBar->clearMessage();
    if (w.statistic)
        w.statistic->clear();
    // Releasing the button runs the main window's disconnect, which restores the widgets.
    if (w.connectButton)
        w.connectButton->setChecked(false);
    if (wasConnected) {
        qCDebug(lcRemote) << "disconnected";
        emit connectionChanged(false);
    }
    if (outcome.status == Outcome::Status::Failed) {
        qCWarning(lcRemote) << "connection ended:" << outcome.text;
        dialogs::showOutcome(w.window, outcome);
    }
}

void DeviceView::requestStop()
{
    thread.requestStop();
    if (running)
        session.cancelJob(false);
}

void DeviceView::portThreadStop()
{
    thread.requestStop();
    // Never waits out a read: the read is cancelled. The tester is between two commands of
    // the cycle: nothing to tell it.
    if (running)
        session.cancelAndWait(StopTimeoutMs, false);
    // Also when the job had ended already: the button and the timers follow.
    if (w.connectButton)
        w.connectButton->setChecked(false);
    fpsTimer.stop();
    watchdogTimer.stop();
    if (w.leds)
        w.leds->stopLedRefresh();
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
    if (!connected)
        return;
    if (thread.testAndSetAlive())
        endWithError(LineFailure::text(LineFailure::Cause::Silent, portName));
}

void DeviceView::endWithError(const QString &cause)
{
    qCWarning(lcRemote) << "connection lost:" << cause;
    portThreadStop();
    dialogs::critical(w.window, tr("r4id"),
                      tr("Error while reading/writing com port!") + QLatin1Char('\n') + cause);
}

void DeviceView::fps()
{
    const QString text = tr("fps: ") + QString::number(frameCount) + tr(", Compress: ")
                         + QString::number(double(thread.compression()), 'f', 2)
                         + QLatin1Char('%');
    if (w.statistic)
        w.statistic->setText(text);
    else if (w.statusBar)
        w.statusBar->showMessage(text);
    frameCount = 0;
}
