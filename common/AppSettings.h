#pragma once

#include <QSettings>
#include <QString>

// The per-user settings store of the program (window geometry, port, log settings). The window
// and the command-line tool read the port from the same place, so a tester set up in the window
// needs no options on the command line.
namespace AppSettings {

QSettings open();

// "/ComPort": the port name (null when none was ever set) and its line speed (0: the system's).
QString portName(QSettings &settings);
int baudRate(QSettings &settings);

} // namespace AppSettings
