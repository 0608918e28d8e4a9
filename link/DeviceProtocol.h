#pragma once

#include "link/SerialPort.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class CancelToken;

// Where an exchange gets its port: an opened, identified tester with acceptable firmware, or null
// when there is none (whoever supplied the opener knows why). The session hands its jobs one that
// opens the configured port; tests hand one that opens the simulator.
using PortOpener = std::function<std::unique_ptr<SerialPort>()>;

struct PortSettings
{
    QString name;     // null: no port configured
    int baudRate = 0; // 0: the system's setting
    // Where the user chose them, so that a failure can say where to change them.
    enum class Origin { Settings, CommandLine } origin = Origin::Settings;
};

// Identification reply to "ati\n": pure parsing, no I/O.
struct Identification
{
    bool hasSerialMarker = false; // "s/n:" present
    quint16 serialNumber = 0;
    bool hasMcuMarker = false; // "MCU" present
    quint32 version = 0;       // X*65536 + Y*256 + Z
};
Identification parseIdentification(const QByteArray &reply);
QString versionText(quint32 version);                 // "v.X.Y.Z"
inline constexpr quint32 LowestAcceptedVersion = 850; // 0.3.82

// How opening a tester ended. A failure carries the message for the user (caption and text);
// the window shows it, the command-line tool prints it.
struct OpenOutcome
{
    enum class Status {
        Opened,
        NoPortConfigured, // no message: the window asks for a port instead
        CannotOpen,       // missing, busy or not permitted
        NotIdentified,    // silence, or a reply without "s/n:" or "MCU"
        OldFirmware,
        Cancelled,
    };
    Status status = Status::NoPortConfigured;
    std::unique_ptr<SerialPort> port; // open when Opened
    Identification identification;
    QString caption;
    QString text;
};

// The start of every opening: ETX ends whatever the tester was doing, what it still had to say is
// dropped (until it falls quiet, at most staleMs), then "ati\n" and its reply up to "OK" (at most
// replyMs). The reply as read; judging it is parseIdentification's job.
QByteArray askIdentification(SerialPort &port, int staleMs, int replyMs);

// The line speed as the messages name it: "115200 baud" or the system's setting.
QString lineSpeedText(int baudRate);

// Opens, identifies and checks the tester; shows nothing. The port is tied to cancel (when not
// null) from the start, so even the opening can be stopped.
OpenOutcome openDevicePort(const PortSettings &settings, CancelToken *cancel = nullptr);
