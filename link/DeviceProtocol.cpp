#include "link/DeviceProtocol.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "link/Commands.h"
#include "link/ReplyReader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr int StaleInputBytes = 2000;
constexpr int StaleInputTimeoutMs = 1000;
constexpr int IdentificationBytes = 200;
constexpr int IdentificationTimeoutMs = 1000;

QString openFailureText(const SerialPort &port)
{
    QString text
        = QCoreApplication::translate("SettingsFormImpl", "Can't open port: ") + port.name();
    const QString reason = port.errorString();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
#ifdef Q_OS_LINUX
    if (port.permissionDenied()) {
        // Serial devices belong to a group (usually "dialout"); membership is read at login.
        QString group = QFileInfo(port.name()).group();
        if (group.isEmpty() || group == QLatin1String("root"))
            group = QStringLiteral("dialout");
        text += QLatin1Char('\n')
            + QCoreApplication::translate(
                  "SettingsFormImpl",
                  "To use it, join the group \"%1\" that owns the device (usually \"dialout\"), "
                  "for example with \"sudo usermod -aG %1 $USER\", then log out and in again.")
                  .arg(group);
    }
#endif
    return text;
}

} // namespace

std::unique_ptr<SerialPort> openDevicePort(const PortSettings &settings, quint16 *serialNumber,
                                           QWidget *dialogParent)
{
    if (settings.name.isEmpty())
        return {}; // no port configured: callers do nothing

    auto port = std::make_unique<SerialPort>();
    port->setName(settings.name);
    port->setBaudRate(settings.baudRate);
    if (!port->open()) {
        dialogs::critical(dialogParent, QCoreApplication::translate("SettingsFormImpl", "r4id"),
                          openFailureText(*port));
        return {};
    }

    // Ends whatever the tester was doing and drops what it still had to say.
    const char etx = Command::ETX;
    port->write(&etx, 1);
    ReplyReader::discard(*port, StaleInputBytes, StaleInputTimeoutMs);

    ReplyReader::send(*port, Command::Identify);
    const QByteArray reply
        = ReplyReader::readFixed(*port, IdentificationBytes, IdentificationTimeoutMs);
    qCDebug(lcLink) << "identification:" << reply;

    // Something that does not identify itself is not our tester: the operation simply does not
    // happen, without a message.
    const Identification id = parseIdentification(reply);
    if (reply.isEmpty() || !id.hasSerialMarker) {
        qCInfo(lcLink) << "no tester identified on" << settings.name
                       << (reply.isEmpty() ? port->errorString() : QString());
        port->close();
        return {};
    }
    if (serialNumber)
        *serialNumber = id.serialNumber;
    if (!id.hasMcuMarker) {
        qCInfo(lcLink) << "identification without a firmware version on" << settings.name;
        port->close();
        return {};
    }

    if (id.version < LowestAcceptedVersion) {
        port->close();
        dialogs::critical(
            dialogParent, QCoreApplication::translate("SettingsFormImpl", "r4id"),
            QCoreApplication::translate("SettingsFormImpl", "MCU version incompatible!")
                + QCoreApplication::translate("SettingsFormImpl", "\nCurrent  version: ")
                + versionText(id.version)
                + QCoreApplication::translate("SettingsFormImpl", "\nRequired version: ")
                + versionText(LowestAcceptedVersion));
        return {};
    }
    return port;
}
