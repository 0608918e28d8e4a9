// Placeholder until the link issue lands the protocol.
#include "link/DeviceProtocol.h"
Identification parseIdentification(const QByteArray &) { return {}; }
QString versionText(quint32) { return {}; }
std::unique_ptr<SerialPort> openDevicePort(const PortSettings &, quint16 *, QWidget *) { return {}; }
