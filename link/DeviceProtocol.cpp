/*
 * Opens the tester's serial port and checks what answers on it. askIdentification clears the line
 * with ETX, drops stale input and sends the identify command; openDevicePort then judges the reply
 * with parseIdentification and the firmware floor. Every result comes back as an OpenOutcome
 * status with a message built by the helpers here. Only Opened carries the port away; on any other
 * return the local pointer destroys it, closed or never opened.
 */
#include "link/DeviceProtocol.h"

#include "common/Captions.h"
#include "common/Logging.h"
#include "link/CancelToken.h"
#include "link/Commands.h"
#include "link/ExchangeBounds.h"
#include "link/ReplyReader.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Up to a whole screen frame: a connection ended without ETX (the remote view's disconnect)
// may leave the rest of a frame on its way, and identification must not read that as the answer.
constexpr int StaleInputBytes = 150000;
constexpr int StaleInputTimeoutMs = 1000;
// The tester answers ETX at once if it answers at all; this much quiet means nothing is pending.
constexpr int StaleQuietMs = 100;
constexpr int IdentificationBytes = 200;
constexpr int IdentificationTimeoutMs = 1000;

// Builds the CannotOpen message: the port name first, then the system's reason when it gives one.
QString openFailureText(const SerialPort &port)
{
    QString text
        = QCoreApplication::translate("SettingsFormImpl", "Can't open port: ") + port.name();
    const QString reason = port.errorString();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
#ifdef Q_OS_LINUX
    // On Linux only, and only for a permission failure, the hint names the device file's group.
    if (port.permissionDenied()) {
        // Serial devices belong to a group (usually "dialout"); membership is read at login.
        QString group = QFileInfo(port.name()).group();
        // An unknown owner, or root, is no group a user would join, so the usual one is suggested
        // instead.
        if (group.isEmpty() || group == QLatin1String("root"))
            group = QStringLiteral("dialout");
        text
            += QLatin1Char('\n')
               + QCoreApplication::translate(
                     "SettingsFormImpl",
                     "To use it, join the group \"%1\" that owns the device (usually \"dialout\"), "
                     "for example with \"sudo usermod -aG %1 $USER\", then log out and in again.")
                     .arg(group);
    }
#endif
    return text;
}

// somethingAnswered separates silence from a wrong device; where reads for example "COM1 (115200
// baud)".
QString notIdentifiedText(const PortSettings &settings, bool somethingAnswered)
{
    const QString where
        = settings.name + QStringLiteral(" (") + lineSpeedText(settings.baudRate) + u')';
    QString text
        = somethingAnswered
              ? QCoreApplication::translate(
                    "SettingsFormImpl", "The device on %1 did not identify itself as the tester.")
                    .arg(where)
              : QCoreApplication::translate("SettingsFormImpl", "The tester does not answer on %1.")
                    .arg(where);
    // The advice points to where the settings came from: the command-line options or the Settings
    // dialog.
    if (settings.origin == PortSettings::Origin::CommandLine) {
        return text + QLatin1Char('\n')
               + QCoreApplication::translate(
                   "SettingsFormImpl",
                   "Check that the tester is switched on and its cable is plugged in, and that "
                   "--port names the port it is on and --speed the tester's line speed.");
    }
    return text + QLatin1Char('\n')
           + QCoreApplication::translate(
               "SettingsFormImpl",
               "Check that the tester is switched on and its cable is plugged in, and that "
               "Settings name the port it is on and the tester's line speed.");
}

} // namespace

QByteArray askIdentification(SerialPort &port, int staleMs, int replyMs)
{
    // Ends whatever the tester was doing and drops what it still had to say.
    const char etx = Command::ETX;
    port.write(&etx, 1);
    // The drain has to come before the identify command, or leftovers would be read as its answer.
    ReplyReader::discardUntilQuiet(port, StaleInputBytes, staleMs, StaleQuietMs);

    ReplyReader::send(port, Command::Identify);
    ReplyReader::UntilOk how;
    how.chunk = IdentificationBytes;
    // 200 bytes take 1.7 s at 1200 baud: the bound grows with a slow line.
    how.timeoutMs
        = ExchangeBounds::forLine(qMax(replyMs, 1), IdentificationBytes, port.lineSpeed());
    // Total time, read count and size are all capped to the same single bound, so identification
    // is one limited read.
    how.maxTotalMs = how.timeoutMs;
    how.maxReads = 1;
    how.maxBytes = IdentificationBytes;
    return ReplyReader::readUntilOk(port, how).text;
}

// Zero or negative means the port keeps the system's speed, which has no number to show.
QString lineSpeedText(int baudRate)
{
    if (baudRate <= 0)
        return QCoreApplication::translate("SettingsFormImpl", "the line speed the system set");
    return QCoreApplication::translate("SettingsFormImpl", "%1 baud").arg(baudRate);
}

OpenOutcome openDevicePort(const PortSettings &settings, CancelToken *cancel)
{
    OpenOutcome outcome;
    // Returns before the caption is set, so this outcome has no caption and no text.
    if (settings.name.isEmpty())
        return outcome; // NoPortConfigured
    outcome.caption = Caption::program();

    auto port = std::make_unique<SerialPort>();
    port->setName(settings.name);
    port->setBaudRate(settings.baudRate);
    port->setCancelToken(cancel);
    // Shared exit for cancellation: it closes the port first and moves outcome out, so it must be
    // the last use of outcome.
    const auto cancelled = [&] {
        port->close();
        outcome.status = OpenOutcome::Status::Cancelled;
        return std::move(outcome);
    };
    // A port that failed to open needs no close.
    if (!port->open()) {
        outcome.status = OpenOutcome::Status::CannotOpen;
        outcome.text = openFailureText(*port);
        return outcome;
    }

    // Fixed bounds for a real opening: at most a second of stale input, and a second for the reply
    // before line speed stretches it.
    const QByteArray reply = askIdentification(*port, StaleInputTimeoutMs, IdentificationTimeoutMs);
    qCDebug(lcLink) << "identification:" << reply;
    // Checked before the reply is judged: a cancel cuts reads short, and a partial reply must not
    // be reported as NotIdentified.
    if (port->isCancelled())
        return cancelled();

    const Identification id = parseIdentification(reply);
    outcome.identification = id;
    // Both markers are required. An empty reply counts as silence, and only then is the port's
    // error string logged.
    if (reply.isEmpty() || !id.hasSerialMarker || !id.hasMcuMarker) {
        qCInfo(lcLink) << "no tester identified on" << settings.name
                       << (reply.isEmpty() ? port->errorString() : QString());
        outcome.status = OpenOutcome::Status::NotIdentified;
        outcome.text = notIdentifiedText(settings, !reply.isEmpty());
        port->close();
        return outcome;
    }

    // Example: 0.3.82 is 3·256 + 82 = 850, the lowest accepted, while 0.3.81 = 849 is refused.
    if (id.version < LowestAcceptedVersion) {
        port->close();
        outcome.status = OpenOutcome::Status::OldFirmware;
        outcome.text = QCoreApplication::translate("SettingsFormImpl", "MCU version incompatible!")
                       + QCoreApplication::translate("SettingsFormImpl", "\nCurrent  version: ")
                       + versionText(id.version)
                       + QCoreApplication::translate("SettingsFormImpl", "\nRequired version: ")
                       + versionText(LowestAcceptedVersion);
        return outcome;
    }
    outcome.status = OpenOutcome::Status::Opened;
    outcome.port = std::move(port);
    return outcome;
}
