#include "app/mainformimpl.h"

#include <QCloseEvent>

MainformImpl *mainWindow = nullptr;

MainformImpl::MainformImpl(QWidget *parent) : QMainWindow(parent)
{
    setupUi(this);
    mainWindow = this;
}

MainformImpl::~MainformImpl()
{
    if (mainWindow == this)
        mainWindow = nullptr;
}

void MainformImpl::setModified(bool on)
{
    modified = on;
    setWindowTitle(on ? tr("TarvikRC *") : tr("TarvikRC"));
}

PortOpener MainformImpl::portOpener()
{
    return {};
}

QString MainformImpl::portName() const
{
    return {};
}

void MainformImpl::exit() { close(); }
void MainformImpl::saveScreen() {}
void MainformImpl::helpFormShow() {}
void MainformImpl::aboutFormShow() {}
void MainformImpl::settingsFormShow() {}
void MainformImpl::connectDevice(bool) {}
void MainformImpl::restoreSettings() {}
void MainformImpl::saveSettings() {}
bool MainformImpl::confirmDiscardModified() { return true; }
void MainformImpl::closeEvent(QCloseEvent *event) { event->accept(); }
void MainformImpl::changeEvent(QEvent *event) { QMainWindow::changeEvent(event); }
