#pragma once

#include "archive/TeamArchiveSettings.h"
#include "link/DeviceProtocol.h"
#include "ui_settingsform.h"

#include "common/Outcome.h"
#include "link/TesterProbe.h"

#include <QDialog>

#include <functional>

class DeviceSession;
class JobContext;
class QSettings;
class QTreeWidgetItem;

// The settings dialog, and where the running program keeps the port name, line speed, alarm-log
// settings and the serial number of the last identified tester. The widgets show what the user
// is typing; the values change only on Ok, on a file picked with "...", or through the setters.
class SettingsFormImpl : public QDialog, public Ui::settingsForm
{
    Q_OBJECT

public:
    explicit SettingsFormImpl(QWidget *parent = nullptr, const QString &name = QString(),
                              bool modal = true);
    ~SettingsFormImpl() override; // a search or test still running is stopped and waited for

    QString portName() const { return port; }
    QString logFileName() const { return logFile; }
    bool logEnabled() const { return logOn; }
    int baudRate() const { return baud; } // 0: keep the system's line speed
    // The remote view connects again after a hang-up or a silent tester.
    bool reconnectEnabled() const { return reconnectOn; }
    // "Send configuration" loads the record again and names what the tester did not take.
    bool verifyAfterSend() const { return verifyOn; }
    void setVerifyAfterSend(bool on);

    void setPortName(const QString &name);
    void setLogFileName(const QString &name);
    void setLogEnabled(bool on);
    void setBaudRate(int rate);
    void setReconnectEnabled(bool on);
    // The team archive's server, database and user, and whether it is used.
    TeamArchiveSettings teamArchive() const { return team; }
    void setTeamArchive(const TeamArchiveSettings &settings);

    // The port and line speed every exchange with the tester uses.
    PortSettings portSettings() const { return {port, baud}; }
    // Shown when an action needs the tester and no port is set: the port field has the focus.
    void askForPort();

    // The "/ComPort", "/Logging" and "/TeamArchive" groups of the settings store.
    void readSettings(QSettings &settings);
    void writeSettings(QSettings &settings) const;

    quint16 serialNumber = 0;

    // "Find tester" and "Test" run on this session (not owned); without one they say so.
    void setDeviceSession(DeviceSession *session);
    // The ports "Find tester" tries besides the typed one; the system's serial ports unless set.
    void setPortListSource(std::function<QStringList()> source);
    // A search or test started here is running.
    bool isTesting() const { return testing != Testing::None; }

signals:
    // The kept port, speed or log settings may have changed.
    void settingsChanged();

public slots:
    void okButtonClicked();
    void fileSelectButtonClicked();
    // Tries every listed port no one holds and lists the testers that answer.
    void findTester();
    // Identifies the tester on the typed port and speed and says what it found.
    void testPort();
    // Ends a running search or test; what was found so far stays listed.
    void stopTesting();

protected:
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum class Testing { None, Find, Test };

    void fillBaudRates();
    int typedBaudRate() const;
    bool startTesting(Testing what, const PortSettings &settings,
                      std::function<Outcome(JobContext &)> job,
                      std::function<void(const Outcome &)> done);
    void testingEnded();
    void updateTestButtons();
    void showProbeResult(const ProbeResult &result, int done, int total);
    void searchEnded(const Outcome &outcome, const QList<ProbeResult> &results);
    void testerPicked(QTreeWidgetItem *item);
    void showProbeStatus(const QString &text);

    DeviceSession *session = nullptr;
    std::function<QStringList()> portListSource;
    Testing testing = Testing::None;

    QString port;
    QString logFile;
    bool logOn = false;
    bool verifyOn = false;
    int baud = 0;
    bool reconnectOn = false;
    TeamArchiveSettings team;
};
