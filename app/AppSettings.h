#pragma once

#include <QSettings>

// The per-user settings store of the program (window geometry, port, log settings).
namespace AppSettings {
QSettings open();
} // namespace AppSettings
