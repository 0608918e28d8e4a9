// The main window's connection status bar and its connect action.
#include "app/ConnectionStatus.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "remote/DeviceView.h"

#include <QAction>
#include <QStatusBar>

void MainformImpl::createConnectionStatus()
{
    connectionStatus = new ConnectionStatus(statusBar(), *deviceSession, [this] {
        return ConnectionStatus::Settings{settingsForm->portName(), settingsForm->baudRate(),
                                          settingsForm->logEnabled(),
                                          settingsForm->logFileName()};
    });

    // The same as pressing the connect button, keys and all; no tester key uses Ctrl+D.
    connectDeviceAction = new QAction(this);
    connectDeviceAction->setObjectName(QStringLiteral("connectDeviceAction"));
    connectDeviceAction->setCheckable(true);
    connectDeviceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connectDeviceAction->setIcon(QIcon(QStringLiteral(":/images/act_connect.png")));
    deviceViewMenu->insertAction(saveScreenAction, connectDeviceAction);
    deviceViewToolBar->insertAction(saveScreenAction, connectDeviceAction);
    retranslateConnectionTexts();
}

void MainformImpl::connectConnectionStatus()
{
    connect(connectDeviceAction, &QAction::triggered, this, [this] {
        // The button decides; the action follows it (a failed connect releases it again).
        connectDeviceAction->setChecked(connectDevicePushButton->isChecked());
        connectDevicePushButton->click();
    });
    connect(connectDevicePushButton, &QAbstractButton::toggled, this, [this] {
        // Read back: a connect that failed at once has released the button meanwhile.
        connectDeviceAction->setChecked(connectDevicePushButton->isChecked());
        retranslateConnectionTexts();
    });
    connect(deviceView, &DeviceView::connectionChanged, connectionStatus,
            &ConnectionStatus::setConnected);
    connect(settingsForm, &SettingsFormImpl::settingsChanged, connectionStatus,
            &ConnectionStatus::refresh);
    settingsForm->setDeviceSession(deviceSession);
    connectionStatus->refresh();
}

void MainformImpl::retranslateConnectionTexts()
{
    if (!connectDeviceAction)
        return;
    const bool on = connectDevicePushButton->isChecked();
    connectDeviceAction->setText(on ? tr("Disconnect") : tr("Connect"));
    connectDeviceAction->setToolTip(on ? tr("Disconnect from the tester")
                                       : tr("Connect to the tester"));
    if (connectionStatus)
        connectionStatus->retranslate();
}
