#pragma once

#include "link/DeviceProtocol.h"

#include <QCoreApplication>
#include <QString>

class ParamStore;
class QWidget;

// One configuration operation of the main window: load from or send to the tester, save to or
// open a file. Lives for the one call; failures are shown to the user (parent: dialogParent).
class ConfigTransfer
{
    Q_DECLARE_TR_FUNCTIONS(ConfigTransfer)

public:
    ConfigTransfer(ParamStore &store, QWidget *dialogParent, PortOpener opener = {});

    // "atm9": true when the tester's reply held a whole record and the store took it. False with
    // no port, no echo (nothing shown) or a short or damaged record (the store keeps its values).
    bool readDevice();
    // "atn": true when the whole record went out.
    bool writeDevice();
    // Every parameter under its key in group "q4config". False (after a message) when the file
    // could not be written; the previous file is then untouched.
    bool writeFile(const QString &fileName);
    // False (after a message) for a file that cannot be read or is not a configuration; the
    // store is then unchanged. Keys the file lacks leave listed parameters as they were and
    // free-valued ones empty.
    bool readFile(const QString &fileName);

    static const QString Group; // "q4config"

private:
    ParamStore &store;
    QWidget *dialogParent;
    PortOpener opener;
};
