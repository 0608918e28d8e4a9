// The main window's connection status bar, its connect action and the mirrored screen's size.
#include "app/ConnectionStatus.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/ScreenView.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>

void MainformImpl::createConnectionStatus()
{
    // The lambda reads the port, rate and logging choices afresh from the settings form each time
    // the status needs them.
    connectionStatus = new ConnectionStatus(statusBar(), *deviceSession, [this] {
        return ConnectionStatus::Settings{settingsForm->portName(), settingsForm->baudRate(),
                                          settingsForm->logEnabled(), settingsForm->logFileName()};
    });

    // The same as pressing the connect button, keys and all; no tester key uses Ctrl+D.
    connectDeviceAction = new QAction(this);
    connectDeviceAction->setObjectName(QStringLiteral("connectDeviceAction"));
    connectDeviceAction->setCheckable(true);
    // Ctrl+D toggles the connection as the button does.
    connectDeviceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connectDeviceAction->setIcon(QIcon(QStringLiteral(":/images/act_connect.png")));
    deviceViewMenu->insertAction(saveScreenAction, connectDeviceAction);
    deviceViewToolBar->insertAction(saveScreenAction, connectDeviceAction);
    createScreenSizeMenu();
    retranslateConnectionTexts();
}

void MainformImpl::createScreenSizeMenu()
{
    screenSizeMenu = new QMenu(this);
    screenSizeMenu->setObjectName(QStringLiteral("screenSizeMenu"));
    auto *group = new QActionGroup(this);
    // Whole-number magnifications plus fitting to the window; each becomes one checkable action in
    // an exclusive group.
    const int scales[] = {1, 2, 3, ScreenView::Fit};
    for (const int scale : scales) {
        auto *action = new QAction(group);
        action->setObjectName(scale == ScreenView::Fit
                                  ? QStringLiteral("screenScaleFitAction")
                                  : QStringLiteral("screenScale%1Action").arg(scale));
        action->setCheckable(true);
        action->setData(scale);
        // Ctrl with a digit: the plain digits press the tester's M1 and M2 keys.
        action->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + scale)));
        screenSizeMenu->addAction(action);
        screenSizeActions << action;
        // Choosing an action only asks for the scale; its check mark follows scaleChanged below.
        connect(action, &QAction::triggered, this, [this, scale] { chooseScreenScale(scale); });
    }
    deviceViewMenu->addSeparator();
    deviceViewMenu->addMenu(screenSizeMenu);
    // Checks the action whose stored scale matches and unchecks the others.
    const auto showChecked = [this](int scale) {
        for (QAction *action : std::as_const(screenSizeActions))
            action->setChecked(action->data().toInt() == scale);
    };
    connect(screenShotLabel, &ScreenView::scaleChanged, this, showChecked);
    // Sets the initial check from the view's current scale, since scaleChanged has not fired yet.
    showChecked(screenShotLabel->scale());
}

void MainformImpl::chooseScreenScale(int scale)
{
    screenShotLabel->setScale(scale);
    // Fit follows the window, and a maximized or full-screen window is not resized.
    if (scale == ScreenView::Fit || isMaximized() || isFullScreen())
        return;
    // Grows the window for the larger picture as far as its screen allows; where it cannot,
    // the picture takes the largest whole step that fits.
    const QSize missing
        = (screenShotLabel->sizeHint() - screenShotLabel->size()).expandedTo(QSize(0, 0));
    // Nothing is missing when the picture already fits its label.
    if (missing.isEmpty())
        return;
    // Falls back to the primary screen when the window has none yet.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    const QRect room = where->availableGeometry();
    // frame is the size of the window decoration, so the client size is bounded by the room minus
    // the frame.
    const QSize frame = frameGeometry().size() - size();
    // Example: window 800×600, label 640×400 with hint 960×700, so missing is 320×300. With room
    // 1920×1040 and frame 16×40 the bound is 1904×1000, so the window is resized to 1120×900.
    const QSize wanted = (size() + missing).boundedTo(room.size() - frame);
    // expandedTo prevents this step from shrinking the window.
    resize(wanted.expandedTo(size()));
    // Kept on the screen: the frame's bottom and right edge inside the available area.
    QRect placed = frameGeometry();
    placed.setSize(wanted.expandedTo(size()) + frame);
    // Clamps the frame into the room. Example: room right edge 1919, frame width 1136, left 900 →
    // min(900, 784) = 784, so the window moves left to 784.
    const QPoint at(qMax(room.left(), qMin(placed.left(), room.right() - placed.width() + 1)),
                    qMax(room.top(), qMin(placed.top(), room.bottom() - placed.height() + 1)));
    if (at != placed.topLeft())
        move(at);
}

void MainformImpl::connectConnectionStatus()
{
    // Copies the button's state into the action, then clicks the button, which toggles it and
    // connects or disconnects.
    connect(connectDeviceAction, &QAction::triggered, this, [this] {
        // The button decides; the action follows it (a failed connect releases it again).
        connectDeviceAction->setChecked(connectDevicePushButton->isChecked());
        connectDevicePushButton->click();
    });
    // After any toggle, the action's check and its texts are read again from the button.
    connect(connectDevicePushButton, &QAbstractButton::toggled, this, [this] {
        // Read back: a connect that failed at once has released the button meanwhile.
        connectDeviceAction->setChecked(connectDevicePushButton->isChecked());
        retranslateConnectionTexts();
    });
    connect(deviceView, &DeviceView::connectionChanged, connectionStatus,
            &ConnectionStatus::setConnected);
    connect(deviceView, &DeviceView::linkStateChanged, connectionStatus,
            [this](DeviceView::LinkState state) {
                // Both retry states count as reconnecting in the status bar.
                connectionStatus->setReconnecting(state == DeviceView::LinkState::WaitingToRetry
                                                  || state == DeviceView::LinkState::Retrying);
            });
    connect(settingsForm, &SettingsFormImpl::settingsChanged, connectionStatus,
            &ConnectionStatus::refresh);
    connect(settingsForm, &SettingsFormImpl::settingsChanged, deviceView,
            [this] { deviceView->setReconnect(settingsForm->reconnectEnabled()); });
    // Applies the current reconnect setting now; the lambda above covers later changes.
    deviceView->setReconnect(settingsForm->reconnectEnabled());
    settingsForm->setDeviceSession(deviceSession);
    connectionStatus->refresh();
}

void MainformImpl::retranslateConnectionTexts()
{
    if (!connectDeviceAction)
        return;
    // The action's text and tooltip say what a press would do next.
    const bool on = connectDevicePushButton->isChecked();
    connectDeviceAction->setText(on ? tr("&Disconnect") : tr("&Connect"));
    connectDeviceAction->setToolTip(on ? tr("Disconnect from the tester")
                                       : tr("Connect to the tester"));
    if (connectionStatus)
        connectionStatus->retranslate();
    if (screenSizeMenu) {
        screenSizeMenu->setTitle(tr("Screen si&ze"));
        for (QAction *action : std::as_const(screenSizeActions)) {
            const int scale = action->data().toInt();
            // Fit gets its own text; the others show their factor, e.g. "2×".
            action->setText(scale == ScreenView::Fit ? tr("&Fit to the window")
                                                     : tr("&%1×").arg(scale));
        }
    }
}
