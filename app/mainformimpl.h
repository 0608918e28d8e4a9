#pragma once

#include "archive/ArchiveEntry.h"
#include "archive/JobDetails.h"
#include "common/Version.h"
#include "link/DeviceSession.h"
#include "meas/MeasurementKinds.h"
#include "ui_mainform.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class AboutForm;
class Archive;
class ArchiveForm;
class QLabel;
class TeamArchiveSharing;
struct CommissioningReport;
class ConnectionStatus;
class JobForm;
class JobProgress;
class JobReporter;
class ParamStore;
class ShowMessage;
class SettingsFormImpl;
class HelpForm;
class ExtListView;
class ExtTable;
class MeasurementChart;
class QButtonGroup;
class QTextEdit;
class QComboBox;
class QPushButton;
class SLAWidget;
class LedFrame;
class DeviceView;
class QLabel;
class QMenu;
class QToolBar;
class QAction;

// The main window: one page per subsystem, the menus, tool bars and actions. It routes every
// action to the subsystem that does the work and keeps the configuration-modified flag.
// The form's widgets (tabWidget, deviceViewFrame, screenShotLabel, connectDevicePushButton,
// measurementText, resultTypeComboBox, the menus, tool bars and actions) come from Ui::MainForm.
class MainformImpl : public QMainWindow, public Ui::MainForm
{
    Q_OBJECT

public:
    explicit MainformImpl(QWidget *parent = nullptr);
    ~MainformImpl() override;

    bool isModified() const { return modified; }
    void setModified(bool on); // also sets the caption "TarvikRC" / "TarvikRC *"
    // The configuration file the page was last opened from or saved to; empty for none.
    QString configurationFile() const { return configFileName; }

    QString portName() const;
    // Runs a foreground exchange with the tester on the device session: its actions are
    // disabled until it has ended and onSuccess has run; a failure is shown here. False when
    // it did not start (another job runs, or no port is set and the settings dialog asks).
    bool startDeviceJob(const QString &label, DeviceSession::Job job,
                        std::function<void()> onSuccess);
    // A foreground exchange runs, or its result is still being shown.
    bool isDeviceBusy() const;
    // Where the help pages are: "doc" beside the program or in its installed data folder.
    QString documentationFolder() const;

    // Stores a successful download with the job and the tester (MainformArchive.cpp). A failed
    // write is told once (the same failure again only logged); what is shown stays.
    void archiveDownload(ArchiveEntry entry);
    Archive *downloadArchive() const { return archive.get(); }

    // The job every download is archived under; remembered in the settings store at once.
    const JobDetails &currentJob() const { return job; }
    void setCurrentJob(const JobDetails &job);

    static QString versionText() { return QString::fromLatin1(TarvikVersion); }

    ParamStore *paramStore = nullptr; // owned
    DeviceSession *deviceSession = nullptr;
    JobProgress *jobProgress = nullptr;
    JobReporter *jobReporter = nullptr;
    SettingsFormImpl *settingsForm = nullptr;
    ShowMessage *showMessage = nullptr;
    AboutForm *aboutForm = nullptr;
    HelpForm *helpForm = nullptr;
    ExtListView *configTree = nullptr;
    ExtTable *resultTable = nullptr;
    MeasurementChart *resultChart = nullptr;
    SLAWidget *slaWidget = nullptr;
    LedFrame *ledFrame = nullptr;
    DeviceView *deviceView = nullptr;
    QButtonGroup *keypadButtonGroup = nullptr; // the fourteen keys (ids 0-13) and connect (14)
    ConnectionStatus *connectionStatus = nullptr;
    QAction *connectDeviceAction = nullptr; // presses the connect button
    QMenu *screenSizeMenu = nullptr;
    QList<QAction *> screenSizeActions; // 1x, 2x, 3x, fit to the window
    JobForm *jobForm = nullptr;
    QAction *importResultsAction = nullptr; // File > Import results...
    QAction *archiveAction = nullptr;       // File > Archive...
    QAction *reportAction = nullptr;        // File > Report...
    ArchiveForm *archiveForm = nullptr;
    QAction *jobAction = nullptr; // File > Job...

public slots:
    void exit();
    void saveToFile();   // to the page's file; asks for one when there is none
    void saveToFileAs(); // asks for a file, which becomes the page's file
    void loadFromFile();
    void newFile();
    void saveScreen();
    void loadFromDevice();
    void sendToDevice();
    void helpFormShow();
    void aboutFormShow();
    void settingsFormShow();
    void connectDevice(bool on);
    void restoreSettings();
    void saveSettings();
    void measLoadJitterDate();
    void measLoadMTJResults();
    void measLoadJTFResults();
    void measLoadEventStat();
    // Picks the kind in the result page's box and loads it, as the page's button does.
    void loadMeasurement(MeasKind kind);
    void measSaveToFile();
    void loadMesFromDevice();
    void mtButtonHBoxLoad();
    void slaLoadTableData();
    void slaSaveTableData();
    void jobFormShow();
    // A CSV file the program wrote (event statistics, jitter, MTJ, JTF) into the archive.
    void importResults();
    void archiveFormShow();
    // Shows an archived download again in the page, table and chart that showed it.
    void openArchiveEntry(const ArchiveEntry &entry);
    // The commissioning report (PDF) of the current job, or of chosen archive entries
    // (MainformReport.cpp).
    void reportForJob();
    void reportForEntries(const QList<qint64> &ids);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Asks whether to save a modified configuration. False when the user cancelled.
    bool confirmDiscardModified();
    void writeConfiguration(const QString &name); // a failed write keeps the modified flag
    void updateCaption();
    QSize firstStartSize() const; // the built-in size, before anything is restored
    void placeOnScreen(QWidget *window) const;
    void createMembers();
    // The status bar and the connect action of the "Device view" menu (MainformConnection.cpp).
    void createConnectionStatus();
    void connectConnectionStatus();
    void retranslateConnectionTexts();
    // The result type box and the measurement actions, from the table of kinds
    // (MainformMeasSlots.cpp).
    void createMeasurementKinds();
    void retranslateMeasurementKinds();
    QList<QAction *> measurementActions() const;
    // The "Screen size" submenu of the "Device view" menu.
    void createScreenSizeMenu();
    void chooseScreenScale(int scale);
    // File > Job... and the job in the status bar (MainformJob.cpp).
    void createJobMembers();
    void createArchiveMembers(); // MainformArchive.cpp
    void writeReport(const CommissioningReport &report);
    void retranslateJobTexts();
    void showJob();
    void makeConnections();
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp go through the pages.
    void createPageShortcuts();
    void stepPage(int step);
    void setActionIcons();
    void showKeyboardFocus();
    void setConnectedState(bool connected);
    // Device actions are off while the remote view holds the port or a job runs.
    void updateDeviceActions();
    void updateTableSave(); // Save is off while the result table is empty
    void retranslateTexts();

    bool modified = false;
    JobDetails job;
    std::unique_ptr<Archive> archive;
    QString lastArchiveFailure;
    // The team archive (MainformArchive.cpp): deliveries, and what the status bar says of them.
    TeamArchiveSharing *teamSharing = nullptr;
    QLabel *teamArchiveLabel = nullptr;
    bool teamPasswordAsked = false; // asked once a session and server
    void applyTeamArchiveSettings();
    void showTeamArchiveState();
    Outcome storeDownload(ArchiveEntry &entry);
    quint32 testerVersion = 0; // firmware of the last tester that identified itself
    QString configFileName;
    bool connectButtonOff = false; // the connect button reads "Off"
    bool connected = false;
    bool jobActive = false;        // a foreground job runs or its result is being shown
    bool centreWhenFramed = false; // first start: centre again once the frame is known
    QPoint placedAt;               // where restoreSettings() put the frame
};
