#pragma once
// Placeholder: the configuration issue replaces this with the exchange and file operations.
#include "link/DeviceProtocol.h"
class ParamStore;
class QWidget;
class ConfigTransfer
{
public:
    ConfigTransfer(ParamStore &store, QWidget *dialogParent, PortOpener opener = {})
        : store(store), dialogParent(dialogParent), opener(std::move(opener)) {}
    bool readDevice() { return false; }
    bool writeDevice() { return false; }
    bool writeFile(const QString &) { return false; }
    bool readFile(const QString &) { return false; }
private:
    ParamStore &store;
    QWidget *dialogParent;
    PortOpener opener;
};
