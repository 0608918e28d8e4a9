#include "remote/ui/DeviceView.h"

#include "common/Captions.h"
#include "common/Logging.h"
#include "link/DeviceSession.h"
#include "link/LineFailure.h"
#include "link/SerialPort.h"
#include "remote/FrameDecoder.h"
#include "remote/KeypadTable.h"
#include "remote/PollingJob.h"
#include "remote/ScreenImage.h"
#include "remote/ui/LedFrame.h"
#include "remote/ui/ScreenView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QStatusBar>

#include <cmath>

DeviceView::DeviceView(const DeviceViewWidgets &widgets, DeviceSession &deviceSession)
    : w(widgets), session(deviceSession), image(ScreenImage::blank())
{
    fpsTimer.setInterval(1000);
    watchdogTimer.setInterval(WatchdogIntervalMs);
    paceTimer.setSingleShot(true);
    retryTimer.setSingleShot(true);
    countdownTimer.setInterval(1000);
    connect(&retryTimer, &QTimer::timeout, this, &DeviceView::retryNow);
    connect(&countdownTimer, &QTimer::timeout, this, &DeviceView::showLinkState);
    connect(&fpsTimer, &QTimer::timeout, this, &DeviceView::fps);
    connect(&watchdogTimer, &QTimer::timeout, this, &DeviceView::portThreadTerminate);
    connect(&paceTimer, &QTimer::timeout, this, &DeviceView::releasePacedKey);
    connect(&thread, &PortThread::frameReady, this, &DeviceView::displayScreen,
            Qt::QueuedConnection);
    connect(&thread, &PortThread::polling, this, &DeviceView::pollingStarted, Qt::QueuedConnection);

    if (w.leds) {
        w.leds->setStateSource([this] { return ledStateWord(); });
        w.leds->setConnectionEnd([this] { portThreadStop(); });
    }
    showLinkState();
}

DeviceView::~DeviceView()
{
    // The widgets may be gone already: only the polling job is put to rest here.
    wanted = false;
    stopRetrying();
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
    wanted = true;
    stopRetrying();
    setLinkState(LinkState::Connecting);
    if (startPolling())
        return true;
    // Another job holds the port; releasing the button restores the widgets.
    giveUp();
    setLinkState(LinkState::Disconnected);
    return false;
}

bool DeviceView::startPolling()
{
    thread.reset();
    running = true;
    const bool started = session.start([this](JobContext &context) { return pollingJob(context); },
                                       [this](const Outcome &outcome) { pollingEnded(outcome); },
                                       DeviceSession::Kind::Background);
    if (!started)
        running = false;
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
    schedule.reset();
    setLinkState(LinkState::Live);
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

void DeviceView::pollingEnded(const Outcome &jobOutcome)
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
    if (wasConnected) {
        qCDebug(lcRemote) << "disconnected";
        emit connectionChanged(false);
    }

    // The watchdog stopped a loop that had stopped cycling: that is the connection's end.
    Outcome outcome = jobOutcome;
    if (!lossCause.isEmpty()) {
        outcome = Outcome::failed(Caption::program(), tr("Error while reading/writing com port!")
                                                          + QLatin1Char('\n') + lossCause);
        lossCause.clear();
    }
    const bool failed = outcome.status == Outcome::Status::Failed;
    const bool linkLost = failed && (wasConnected || state == LinkState::Retrying);
    if (linkLost) {
        if (wasConnected)
            lossTime = QDateTime::currentDateTime();
        // The port and the cause, without the headline every loss shares.
        const QString headline = tr("Error while reading/writing com port!") + QLatin1Char('\n');
        const QString cause
            = outcome.text.startsWith(headline) ? outcome.text.mid(headline.size()) : outcome.text;
        // Once per cause: attempts that fail alike all night are not a line each.
        if (wasConnected || cause != lossText)
            qCWarning(lcRemote) << "connection lost:" << outcome.text;
        lossText = cause;
        if (reconnect && wanted) {
            waitToRetry();
            return;
        }
        setLinkState(LinkState::Lost);
    } else if (state != LinkState::Lost) {
        setLinkState(LinkState::Disconnected);
    }
    // Releasing the button runs the main window's disconnect, which restores the widgets.
    giveUp();
    if (failed) {
        qCWarning(lcRemote) << "connection ended:" << outcome.text;
        emit connectionFailed(outcome);
    }
}

void DeviceView::giveUp()
{
    if (w.connectButton)
        w.connectButton->setChecked(false);
}

void DeviceView::waitToRetry()
{
    const int waitMs = schedule.next();
    retryAt = QDateTime::currentDateTime().addMSecs(waitMs);
    retryTimer.start(waitMs);
    countdownTimer.start();
    setLinkState(LinkState::WaitingToRetry);
}

void DeviceView::retryNow()
{
    countdownTimer.stop();
    setLinkState(LinkState::Retrying);
    qCDebug(lcRemote) << "connecting again";
    // The port may be held by nothing else while the button is down; should it be, the next
    // wait tries again.
    if (!startPolling())
        waitToRetry();
}

void DeviceView::stopRetrying()
{
    retryTimer.stop();
    countdownTimer.stop();
}

void DeviceView::requestStop()
{
    thread.requestStop();
    if (running)
        session.cancelJob(false);
}

void DeviceView::portThreadStop()
{
    // A failure that ends the job meanwhile, or later, is no reason to try again.
    wanted = false;
    stopRetrying();
    thread.requestStop();
    // Never waits out a read: the read is cancelled. The tester is between two commands of
    // the cycle: nothing to tell it.
    if (running)
        session.cancelAndWait(StopTimeoutMs, false);
    // A loss already reported stays on the screen; anything under way ends here.
    if (state != LinkState::Lost)
        setLinkState(LinkState::Disconnected);
    // Also when the job had ended already: the button and the timers follow.
    giveUp();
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
    const FrameDecoder::Outcome outcome
        = FrameDecoder::decode(thread.frameBuffer(), PortThread::FrameBufferSize, image.bits());
    thread.releaseFrame(); // the thread reads on while the picture is converted
    if (outcome == FrameDecoder::Outcome::Shown) {
        pixmap = QPixmap::fromImage(image);
        if (w.screen)
            w.screen->setPicture(pixmap, QDateTime::currentDateTime());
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
    // The job's end reports it, as it reports a failure the loop saw itself.
    lossCause = cause;
    thread.requestStop();
    if (running)
        session.cancelAndWait(StopTimeoutMs, false);
}

void DeviceView::setLinkState(LinkState next)
{
    if (next == LinkState::Connecting || next == LinkState::Disconnected)
        lossTime = QDateTime();
    const bool changed = next != state;
    state = next;
    showLinkState();
    if (changed)
        emit linkStateChanged(state);
}

void DeviceView::showLinkState()
{
    // Keys reach only a tester whose screen is shown live.
    if (w.keypad) {
        for (int id = 0; id < Keypad::KeyCount; ++id) {
            if (QAbstractButton *key = w.keypad->button(id))
                key->setEnabled(state == LinkState::Live);
        }
    }
    if (!w.screen)
        return;
    const QString lost = tr("Link lost at %1").arg(lossTime.toString(QStringLiteral("HH:mm:ss")));
    switch (state) {
    case LinkState::Disconnected:
        w.screen->setNotice(tr("Not connected"));
        break;
    case LinkState::Connecting:
        w.screen->setNotice(tr("Connecting…"));
        break;
    case LinkState::Live:
        w.screen->setNotice(QString());
        break;
    case LinkState::Lost:
        w.screen->setNotice(lost, lossText);
        break;
    case LinkState::WaitingToRetry: {
        const qint64 ms = QDateTime::currentDateTime().msecsTo(retryAt);
        const int seconds = qMax(1, int(std::ceil(double(ms) / 1000.0)));
        w.screen->setNotice(lost, lossText + QLatin1Char('\n')
                                      + tr("Connecting again in %1 s…").arg(seconds));
        break;
    }
    case LinkState::Retrying:
        w.screen->setNotice(lost, lossText + QLatin1Char('\n') + tr("Connecting again…"));
        break;
    }
}

void DeviceView::fps()
{
    const QString text = tr("fps: ") + QString::number(frameCount) + tr(", Compress: ")
                         + QString::number(double(thread.compression()), 'f', 2) + QLatin1Char('%');
    if (w.statistic)
        w.statistic->setText(text);
    else if (w.statusBar)
        w.statusBar->showMessage(text);
    frameCount = 0;
}
