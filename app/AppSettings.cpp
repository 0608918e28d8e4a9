/*
 * Opens the per-user native-format settings store under fixed organization and application names.
 */
#include "app/AppSettings.h"

namespace AppSettings {

QSettings open()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brindlex"),
                     QStringLiteral("r4id"));
}

} // namespace AppSettings

