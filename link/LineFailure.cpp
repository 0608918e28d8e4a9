/*
 * Maps a line failure cause to its translated one-line text in the "DeviceView" context, and
 * appends it to a message as a second line.
 */
#include "link/LineFailure.h"

#include <QCoreApplication>

namespace LineFailure {

QString text(Cause cause, const QString &portName)
{
    // The remote view's texts, first shown there.
    switch (cause) {
    case Cause::None:
        return {};
    case Cause::HungUp:
        return QCoreApplication::translate("DeviceView",
                                           "%1: the line was hung up (cable or adapter unplugged).")
            .arg(portName);
    case Cause::Silent:
        return QCoreApplication::translate("DeviceView", "%1: the tester stopped answering.")
            .arg(portName);
    }
    // A value outside the enumeration gets no text.
    return {};
}

QString withCause(const QString &message, Cause cause, const QString &portName)
{
    const QString line = text(cause, portName);
    return line.isEmpty() ? message : message + QLatin1Char('\n') + line;
}

} // namespace LineFailure
