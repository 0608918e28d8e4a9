#pragma once

#include "link/SerialPort.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

// Where a device operation gets its port: an opened, identified tester with acceptable firmware,
// or null after the failure has been reported. The main window hands the settings dialog's
// opener to every exchange; tests hand one that opens the simulator.
using PortOpener = std::function<std::unique_ptr<SerialPort>()>;

struct PortSettings
{
    QString name;     // null: no port configured
    int baudRate = 0; // 0: the system's setting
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
QString versionText(quint32 version); // "v.X.Y.Z"
inline constexpr quint32 LowestAcceptedVersion = 850; // 0.3.82

// Opens, identifies and checks the tester. On success stores the serial number in *serialNumber
// (when not null) and returns the open port. Failures show their message (parent: dialogParent)
// through the dialog seam and return null.
std::unique_ptr<SerialPort> openDevicePort(const PortSettings &settings, quint16 *serialNumber,
                                           QWidget *dialogParent);
