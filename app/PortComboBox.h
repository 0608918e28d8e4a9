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
};
