// The main window's configuration actions: files, defaults, and the exchange with the tester.
#include "app/mainformimpl.h"

#include "common/UserDialogs.h"
#include "config/ConfigTransfer.h"
#include "config/ExtListView.h"
#include "config/ParamStore.h"

namespace {
// The file dialogs' filter and captions stay in English.
const QString FileFilter = QStringLiteral("All (*)");
} // namespace

void MainformImpl::saveToFile()
{
    if (!paramStore)
        return;
    const QString name = dialogs::saveFileName(this, QStringLiteral("Choose a filename to save under"),
                                               QStringLiteral("."), FileFilter);
    if (name.isEmpty())
        return;
    // A failed save keeps the flag: the configuration is still not on disk.
    if (ConfigTransfer(*paramStore, this).writeFile(name))
        setModified(false);
}

void MainformImpl::loadFromFile()
{
    if (!paramStore)
        return;
    if (isModified() && !confirmDiscardModified())
        return;
    const QString name = dialogs::openFileName(this, QStringLiteral("Choose a filename to open"),
                                               QStringLiteral("."), FileFilter);
    if (name.isEmpty())
        return;
    if (configTree)
        configTree->selectFirstItem();
    if (!ConfigTransfer(*paramStore, this).readFile(name))
        return;
    if (configTree)
        configTree->refreshValues();
    setModified(false);
}

void MainformImpl::newFile()
{
    if (!paramStore)
        return;
    if (isModified() && !confirmDiscardModified())
        return;
    if (configTree)
        configTree->selectFirstItem();
    paramStore->reset();
    if (configTree)
        configTree->refreshValues();
    setModified(false);
}

void MainformImpl::loadFromDevice()
{
    if (!paramStore || portName().isNull())
        return;
    if (configTree)
        configTree->selectFirstItem();
    ConfigTransfer(*paramStore, this, portOpener()).readDevice();
    paramStore->applyRules();
    if (configTree)
        configTree->refreshValues();
    tabWidget->setCurrentIndex(1);
}

void MainformImpl::sendToDevice()
{
    if (!paramStore || portName().isNull())
        return;
    ConfigTransfer(*paramStore, this, portOpener()).writeDevice();
}
