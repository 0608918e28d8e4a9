#pragma once

#include <QComboBox>

// The port field: free text (a device path, "COM3", a pseudo-terminal) with a list of the serial
// ports the system knows, read again each time the list opens so an adapter plugged in after
// start-up shows up. The typed text is never replaced by the rescan.
class PortComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit PortComboBox(QWidget *parent = nullptr);

    void showPopup() override;
    void rescan();

    // The serial ports the system knows now, as the field names them.
    static QStringList systemPorts();

    // The name Windows opens a port by: COM1 to COM9 as they are, COM10 to COM256 in the
    // "\\.\COM10" form (without it the system looks for a file of that name). Other names,
    // and names already in that form, are returned unchanged.
    static QString windowsDeviceName(const QString &portName);
};
