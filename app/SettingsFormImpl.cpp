/*
 * A settings dialog whose members hold the values in use, while the widgets hold what is being
 * typed. The setters, used by readSettings, update a member and its widget together, and most emit
 * settingsChanged. Ok copies the widgets into the members, writes the whole store at once and then
 * closes. writeSettings writes only the members. A language change retranslates the form and keeps
 * the typed port.
 */
#include "app/SettingsFormImpl.h"

#include "common/AppSettings.h"
#include "common/Captions.h"
#include "common/UserDialogs.h"
#include "link/SerialPort.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>

SettingsFormImpl::SettingsFormImpl(QWidget *parent, const QString &name, bool modal)
    : QDialog(parent)
{
    setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
    // "com3" appears in the field before any store is read. The port member stays null until set.
    portNameComboBox->setEditText(QStringLiteral("com3"));
    fillBaudRates();

    connect(okPushButton, &QPushButton::clicked, this, &SettingsFormImpl::okButtonClicked);
    connect(fileSelectToolButton, &QToolButton::clicked, this,
            &SettingsFormImpl::fileSelectButtonClicked);
    connect(findTesterPushButton, &QPushButton::clicked, this, &SettingsFormImpl::findTester);
    connect(testPortPushButton, &QPushButton::clicked, this, &SettingsFormImpl::testPort);
    connect(testerTreeWidget, &QTreeWidget::currentItemChanged, this,
            &SettingsFormImpl::testerPicked);
    // Every column at least as wide as its title ("Серийный номер" is long) and its entries.
    testerTreeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    testerTreeWidget->header()->setStretchLastSection(true);
}

// Refilling keeps the selected index, not the rate. On the first fill the index is -1, so the max
// picks entry 0, "System default", whose data 0 means the system's line speed.
void SettingsFormImpl::fillBaudRates()
{
    const int index = baudRateComboBox->currentIndex();
    baudRateComboBox->clear();
    baudRateComboBox->addItem(tr("System default"), 0);
    for (int rate : SerialPort::standardBaudRates())
        baudRateComboBox->addItem(QString::number(rate), rate);
    baudRateComboBox->setCurrentIndex(qMax(0, index));
}

namespace {
// No port configured is the null string, whatever spelling of "nothing" the store or the field
// hands over: the actions that need the port then do nothing instead of opening a port "".
QString configuredPort(const QString &name)
{
    // Any empty name, even a non-null "", becomes the null string.
    return name.isEmpty() ? QString() : name;
}
} // namespace

void SettingsFormImpl::setPortName(const QString &name)
{
    port = configuredPort(name);
    // The field shows the name as given, while port holds the value after configuredPort.
    portNameComboBox->setEditText(name);
    emit settingsChanged();
}

void SettingsFormImpl::setLogFileName(const QString &name)
{
    logFile = name;
    logFileNameLineEdit->setText(name);
    emit settingsChanged();
}

void SettingsFormImpl::setLogEnabled(bool on)
{
    logOn = on;
    logEnabledCheckBox->setChecked(on);
    emit settingsChanged();
}

void SettingsFormImpl::setVerifyAfterSend(bool on)
{
    verifyOn = on;
    // Unlike the other setters, this one emits no settingsChanged.
    verifyAfterSendCheckBox->setChecked(on);
}

void SettingsFormImpl::setBaudRate(int rate)
{
    // A rate the list does not offer (a hand-edited store) falls back to the system's speed.
    const int index = baudRateComboBox->findData(rate);
    // Index 0 is "System default", so only index > 0 keeps the rate. For example, 12345 is not
    // listed, findData gives -1, baud becomes 0 and the combo shows entry 0. A rate of 0 also
    // lands on entry 0.
    baud = index > 0 ? rate : 0;
    baudRateComboBox->setCurrentIndex(qMax(0, index));
    emit settingsChanged();
}

void SettingsFormImpl::setReconnectEnabled(bool on)
{
    reconnectOn = on;
    reconnectCheckBox->setChecked(on);
    emit settingsChanged();
}

void SettingsFormImpl::setTeamArchive(const TeamArchiveSettings &settings)
{
    team = settings;
    teamArchiveGroupBox->setChecked(team.enabled);
    teamHostLineEdit->setText(team.host);
    teamPortSpinBox->setValue(team.port);
    teamDatabaseLineEdit->setText(team.database);
    teamUserLineEdit->setText(team.user);
    emit settingsChanged();
}

void SettingsFormImpl::okButtonClicked()
{
    // All widgets are copied into the members, and the team archive's texts are trimmed first.
    port = configuredPort(portNameComboBox->currentText());
    baud = baudRateComboBox->currentData().toInt();
    reconnectOn = reconnectCheckBox->isChecked();
    logOn = logEnabledCheckBox->isChecked();
    verifyOn = verifyAfterSendCheckBox->isChecked();
    team.enabled = teamArchiveGroupBox->isChecked();
    team.host = teamHostLineEdit->text().trimmed();
    team.port = teamPortSpinBox->value();
    team.database = teamDatabaseLineEdit->text().trimmed();
    team.user = teamUserLineEdit->text().trimmed();
    // Cleared first, so with logging off the store keeps an empty file name.
    logFile.clear();
    bool close = true;
    if (logOn) {
        // Logging without a name is refused: the box is unticked, logging stays off, and the
        // dialog stays open. The rest is still saved.
        if (logFileNameLineEdit->text().isEmpty()) {
            // The warning is parented to the main window when there is one.
            dialogs::warning(parentWidget() ? parentWidget() : this, Caption::program(),
                             tr("Pleace enter file name"));
            logEnabledCheckBox->setChecked(false);
            logOn = false;
            close = false;
        } else {
            logFile = logFileNameLineEdit->text();
        }
    }
    // Kept at once, so a crash later in the session does not lose what the user just entered.
    QSettings settings = AppSettings::open();
    writeSettings(settings);
    emit settingsChanged();
    if (close)
        accept();
}

void SettingsFormImpl::fileSelectButtonClicked()
{
    const QString name = dialogs::saveFileName(this, tr("Choose a filename to save under"),
                                               QStringLiteral("."), tr("All (*)"));
    if (name.isEmpty())
        return;
    // A picked file takes effect at once, before Ok, and listeners are told.
    logFileNameLineEdit->setText(name);
    logFile = name;
    emit settingsChanged();
}

void SettingsFormImpl::askForPort()
{
    show();
    raise();
    activateWindow();
    // The port field gets the focus with its text selected, so typing replaces it.
    portNameComboBox->setFocus(Qt::OtherFocusReason);
    if (QLineEdit *edit = portNameComboBox->lineEdit())
        edit->selectAll();
}

void SettingsFormImpl::readSettings(QSettings &settings)
{
    // Each setter emits settingsChanged, so one read emits the signal several times. The port and
    // speed are read through AppSettings.
    setPortName(AppSettings::portName(settings));
    setBaudRate(AppSettings::baudRate(settings));
    setReconnectEnabled(settings.value(QStringLiteral("/ComPort/Reconnect"), false).toBool());

    // The log name is read and set before the enabled flag.
    settings.beginGroup(QStringLiteral("/Logging"));
    setLogFileName(settings.value(QStringLiteral("FileName")).toString());
    setLogEnabled(settings.value(QStringLiteral("Enabled"), false).toBool());
    settings.endGroup();
    setVerifyAfterSend(
        settings.value(QStringLiteral("/Configuration/VerifyAfterSend"), false).toBool());
    setTeamArchive(TeamArchiveSettings::read(settings));
}

void SettingsFormImpl::writeSettings(QSettings &settings) const
{
    // The members are stored, not what the widgets show, so unconfirmed edits are not saved.
    settings.beginGroup(QStringLiteral("/ComPort"));
    settings.setValue(QStringLiteral("ComPort"), port);
    settings.setValue(QStringLiteral("BaudRate"), baud);
    settings.setValue(QStringLiteral("Reconnect"), reconnectOn);
    settings.endGroup();

    settings.beginGroup(QStringLiteral("/Logging"));
    settings.setValue(QStringLiteral("FileName"), logFile);
    settings.setValue(QStringLiteral("Enabled"), logOn);
    settings.endGroup();
    settings.setValue(QStringLiteral("/Configuration/VerifyAfterSend"), verifyOn);
    team.write(settings);
}

void SettingsFormImpl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The typed port is kept across retranslateUi. The button labels and the baud list are
        // rebuilt because their texts are set in code: "Stop" and the translated "System default".
        const QString typed = portNameComboBox->currentText();
        retranslateUi(this);
        updateTestButtons();
        fillBaudRates();
        portNameComboBox->setEditText(typed);
    }
    QDialog::changeEvent(event);
}
