#pragma once

#include "link/DeviceProtocol.h"
#include "ui_settingsform.h"

#include <QDialog>

class QSettings;

// The settings dialog, and where the running program keeps the port name, line speed, alarm-log
// settings and the serial number of the last identified tester. The widgets show what the user
// is typing; the values change only on Ok, on a file picked with "...", or through the setters.
class SettingsFormImpl : public QDialog, public Ui::settingsForm
{
    Q_OBJECT

public:
    explicit SettingsFormImpl(QWidget *parent = nullptr, const QString &name = QString(),
                              bool modal = true);

    QString portName() const { return port; }
    QString logFileName() const { return logFile; }
    bool logEnabled() const { return logOn; }
    int baudRate() const { return baud; } // 0: keep the system's line speed

    void setPortName(const QString &name);
    void setLogFileName(const QString &name);
    void setLogEnabled(bool on);
    void setBaudRate(int rate);

    // The port and line speed every exchange with the tester uses.
    PortSettings portSettings() const { return {port, baud}; }
    // Shown when an action needs the tester and no port is set: the port field has the focus.
    void askForPort();

    // The "/ComPort" and "/Logging" groups of the settings store.
    void readSettings(QSettings &settings);
    void writeSettings(QSettings &settings) const;

    quint16 serialNumber = 0;

    static const QList<int> &standardBaudRates();

public slots:
    void okButtonClicked();
    void fileSelectButtonClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillBaudRates();

    QString port;
    QString logFile;
    bool logOn = false;
    int baud = 0;
};
