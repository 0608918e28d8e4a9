/*
 * Opens the per-user settings store in the system's native format under fixed organization and
 * application names, and reads the port name and line speed from its "/ComPort" group.
 */
#include "common/AppSettings.h"

namespace AppSettings {

QSettings open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brindlex"),
                     QStringLiteral("r4id"));
}

QString portName(QSettings &settings)
{
    return settings.value(QStringLiteral("/ComPort/ComPort")).toString();
}

int baudRate(QSettings &settings)
{
    // A missing key gives 0.
    return settings.value(QStringLiteral("/ComPort/BaudRate"), 0).toInt();
}

} // namespace AppSettings
