// The settings dialog: what Ok, Cancel and "..." keep, the empty-file warning, the port list.
#include "app/PortComboBox.h"
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "common/AppSettings.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTest>

// Each private slot is one QTest case, and init runs before every one of them, so no case sees
// values that another case wrote to the settings store.
class TestSettingsForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void builtInPortTextIsCom3();
    void cancelKeepsOldPortButFieldShowsTyped();
    void okKeepsValuesAndWritesStoreAtOnce();
    void okWithEmptyPortFieldMeansNoPort();
    void enabledWithEmptyFileNameWarnsAndUnticks();
    void okWithLoggingOffForgetsFileName();
    void fileSelectStoresNameAtOnce();
    void cancelledFileSelectChangesNothing();
    void speedOffersSystemDefaultAndStandardRates();
    void portListRescanKeepsTypedText();
    void windowsDeviceNames_data();
    void windowsDeviceNames();

private:
    // Finds the port field by object name among the form's children. Callers use the result
    // directly, so this name must match the form's widget or the lookup yields null.
    QLineEdit *portEdit(SettingsFormImpl &form)
    {
        return form.findChild<QLineEdit *>(QStringLiteral("portNameLineEdit"));
    }
};

void TestSettingsForm::init()
{
    // Clearing through AppSettings::open() empties the store that Ok writes to, so each case's
    // store checks read only what that case wrote.
    AppSettings::open().clear();
}

void TestSettingsForm::builtInPortTextIsCom3()
{
    // A fresh form shows "com3" in the port field while portName() is still null: the field text
    // becomes the value only when Ok takes it.
    SettingsFormImpl form;
    QCOMPARE(portEdit(form)->text(), QStringLiteral("com3"));
    QVERIFY(form.portName().isNull());
    // Logging starts off, so its file name field and "..." button both begin disabled.
    QVERIFY(!form.logFileNameLineEdit->isEnabled());
    QVERIFY(!form.fileSelectToolButton->isEnabled());
    QVERIFY(form.minimumSize().width() >= 230 && form.minimumSize().height() >= 160);
}

void TestSettingsForm::cancelKeepsOldPortButFieldShowsTyped()
{
    SettingsFormImpl form;
    // setPortName sets the value that Cancel must fall back to; text typed afterwards lives only
    // in the field.
    form.setPortName(QStringLiteral("/dev/ttyS0"));
    form.show();
    portEdit(form)->selectAll();
    QTest::keyClicks(portEdit(form), QStringLiteral("/dev/ttyUSB7"));
    // Cancel hides the form without copying the field into portName() and without resetting the
    // field. Showing the form again therefore shows "/dev/ttyUSB7" while portName() stays
    // "/dev/ttyS0".
    QTest::mouseClick(form.cancelPushButton, Qt::LeftButton);

    QVERIFY(form.isHidden());
    QCOMPARE(form.portName(), QStringLiteral("/dev/ttyS0"));
    form.show();
    QCOMPARE(portEdit(form)->text(), QStringLiteral("/dev/ttyUSB7"));
}

void TestSettingsForm::okKeepsValuesAndWritesStoreAtOnce()
{
    ScriptedDialogs dialogs;
    SettingsFormImpl form;
    form.show();
    portEdit(form)->setText(QStringLiteral("/dev/ttyUSB0"));
    form.baudRateComboBox->setCurrentIndex(form.baudRateComboBox->findData(115200));
    form.logEnabledCheckBox->setChecked(true);
    form.logFileNameLineEdit->setText(QStringLiteral("/tmp/alarms.log"));
    form.reconnectCheckBox->setChecked(true);
    // Ticking the box alone leaves reconnectEnabled() unchanged; the values follow the widgets
    // only on Ok.
    QVERIFY(!form.reconnectEnabled()); // the value changes on Ok
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);

    // No warning is expected because a file name comes with the enabled logging; compare the
    // empty-name case below.
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(form.reconnectEnabled());
    QVERIFY(form.isHidden());
    QCOMPARE(form.portName(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(form.baudRate(), 115200);
    QVERIFY(form.logEnabled());
    QCOMPARE(form.logFileName(), QStringLiteral("/tmp/alarms.log"));

    // A crash after Ok must not lose the port: the store already holds it.
    QSettings settings = AppSettings::open();
    // The values are read back through a new QSettings from AppSettings::open(), so Ok must
    // already have put them in the store, not just in the form.
    QCOMPARE(settings.value(QStringLiteral("ComPort/ComPort")).toString(),
             QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(settings.value(QStringLiteral("ComPort/BaudRate")).toInt(), 115200);
    QCOMPARE(settings.value(QStringLiteral("Logging/FileName")).toString(),
             QStringLiteral("/tmp/alarms.log"));
    QCOMPARE(settings.value(QStringLiteral("Logging/Enabled")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("ComPort/Reconnect")).toBool(), true);
}

void TestSettingsForm::okWithEmptyPortFieldMeansNoPort()
{
    SettingsFormImpl form;
    form.setPortName(QStringLiteral("/dev/ttyS0"));
    form.show();
    // An empty field turns into a null port name rather than an empty string, the same as on a
    // fresh form.
    portEdit(form)->clear();
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);
    QVERIFY(form.portName().isNull());
}

void TestSettingsForm::enabledWithEmptyFileNameWarnsAndUnticks()
{
    ScriptedDialogs dialogs;
    SettingsFormImpl form;
    form.show();
    form.logEnabledCheckBox->setChecked(true);
    QVERIFY(form.logFileNameLineEdit->isEnabled());
    // Ok with logging ticked but no file name shows exactly one warning. Instead of closing, the
    // form unticks logging and disables its widgets, and the logging values stay off and empty.
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);

    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Warning);
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("r4id"));
    QCOMPARE(dialogs.shown[0].text, QStringLiteral("Pleace enter file name"));
    QVERIFY(!form.logEnabledCheckBox->isChecked());
    QVERIFY(!form.logFileNameLineEdit->isEnabled());
    QVERIFY(!form.fileSelectToolButton->isEnabled());
    QVERIFY(form.isVisible());
    QVERIFY(!form.logEnabled());
    QVERIFY(form.logFileName().isEmpty());
}

void TestSettingsForm::okWithLoggingOffForgetsFileName()
{
    SettingsFormImpl form;
    form.setLogFileName(QStringLiteral("/tmp/alarms.log"));
    form.setLogEnabled(true);
    form.show();
    // Unticking and then pressing Ok clears logFileName() and writes an empty name to the store.
    // The field still shows the old path, so ticking the box again brings it back into view.
    form.logEnabledCheckBox->setChecked(false);
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);

    QVERIFY(!form.logEnabled());
    QVERIFY(form.logFileName().isEmpty());
    QCOMPARE(form.logFileNameLineEdit->text(), QStringLiteral("/tmp/alarms.log"));
    QSettings settings = AppSettings::open();
    QVERIFY(settings.value(QStringLiteral("Logging/FileName")).toString().isEmpty());
    QCOMPARE(settings.value(QStringLiteral("Logging/Enabled")).toBool(), false);
}

void TestSettingsForm::fileSelectStoresNameAtOnce()
{
    ScriptedDialogs dialogs;
    dialogs.fileNames.enqueue(QStringLiteral("/tmp/picked.log"));
    SettingsFormImpl form;
    form.show();
    form.logEnabledCheckBox->setChecked(true);
    // The "..." button asks the dialogs for a save-file name, and the queued "/tmp/picked.log" is
    // the answer. It goes into both the field and logFileName() at once, without Ok.
    QTest::mouseClick(form.fileSelectToolButton, Qt::LeftButton);

    QCOMPARE(dialogs.fileRequests.size(), 1);
    const UserDialogs::FileRequest &request = dialogs.fileRequests[0];
    QVERIFY(request.save);
    QCOMPARE(request.caption, QStringLiteral("Choose a filename to save under"));
    QCOMPARE(request.directory, QStringLiteral("."));
    QCOMPARE(request.filter, QStringLiteral("All (*)"));
    QCOMPARE(form.logFileNameLineEdit->text(), QStringLiteral("/tmp/picked.log"));
    QCOMPARE(form.logFileName(), QStringLiteral("/tmp/picked.log"));

    // Cancel afterwards: the picked name stays, the switch keeps its old value.
    QTest::mouseClick(form.cancelPushButton, Qt::LeftButton);
    QCOMPARE(form.logFileName(), QStringLiteral("/tmp/picked.log"));
    QVERIFY(!form.logEnabled());
}

void TestSettingsForm::cancelledFileSelectChangesNothing()
{
    ScriptedDialogs dialogs; // no name queued: the file dialog is cancelled
    SettingsFormImpl form;
    form.setLogFileName(QStringLiteral("/tmp/old.log"));
    form.setLogEnabled(true);
    // setLogEnabled(true) comes first because a disabled button ignores the click. A cancelled
    // pick leaves both logFileName() and the field on the old name, and the form need not be shown
    // for this.
    QTest::mouseClick(form.fileSelectToolButton, Qt::LeftButton);
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(form.logFileName(), QStringLiteral("/tmp/old.log"));
    QCOMPARE(form.logFileNameLineEdit->text(), QStringLiteral("/tmp/old.log"));
}

void TestSettingsForm::speedOffersSystemDefaultAndStandardRates()
{
    SettingsFormImpl form;
    QComboBox *speed = form.baudRateComboBox;
    // Index 0 is "System default" with data 0, the rates run from 1200 at index 1 to 921600 as the
    // last item, and baudRate() returns the current item's data.
    QCOMPARE(speed->itemText(0), QStringLiteral("System default"));
    QCOMPARE(speed->itemData(0).toInt(), 0);
    QCOMPARE(speed->itemData(1).toInt(), 1200);
    QCOMPARE(speed->itemData(speed->count() - 1).toInt(), 921600);
    QCOMPARE(speed->currentIndex(), 0);

    // setBaudRate selects the item whose data equals the rate. For 12345 no item matches, so the
    // selection falls back to index 0 and baudRate() reports 0.
    form.setBaudRate(9600);
    QCOMPARE(form.baudRate(), 9600);
    QCOMPARE(speed->currentData().toInt(), 9600);
    // A rate the list does not offer (a hand-edited store) means the system's speed.
    form.setBaudRate(12345);
    QCOMPARE(form.baudRate(), 0);
    QCOMPARE(speed->currentIndex(), 0);
}

void TestSettingsForm::portListRescanKeepsTypedText()
{
    SettingsFormImpl form;
    form.show();
    portEdit(form)->setText(QStringLiteral("/dev/pts/42"));
    // Opening the popup refills the list with one item per entry of
    // QSerialPortInfo::availablePorts(), and the refill must not overwrite the text already typed.
    form.portNameComboBox->showPopup();
    QCOMPARE(form.portNameComboBox->count(), QSerialPortInfo::availablePorts().size());
    form.portNameComboBox->hidePopup();
    QCOMPARE(portEdit(form)->text(), QStringLiteral("/dev/pts/42"));
    // Typing is free: a name the system does not list is taken as it is.
    QTest::mouseClick(form.okPushButton, Qt::LeftButton);
    QCOMPARE(form.portName(), QStringLiteral("/dev/pts/42"));
}

void TestSettingsForm::windowsDeviceNames_data()
{
    // Each row pairs a port name as the system lists it with the name the port is opened by.
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("opened");
    QTest::newRow("COM1") << "COM1"
                          << "COM1";
    QTest::newRow("COM9") << "COM9"
                          << "COM9";
    // In C++ source "\\\\.\\COM10" is the text \\.\COM10. The rows show that the prefix is added
    // only for COM numbers 10 to 256 written without a leading zero, in either letter case, and
    // never a second time.
    QTest::newRow("COM10") << "COM10"
                           << "\\\\.\\COM10";
    QTest::newRow("com12") << "com12"
                           << "\\\\.\\com12";
    QTest::newRow("COM256") << "COM256"
                            << "\\\\.\\COM256";
    QTest::newRow("COM257") << "COM257"
                            << "COM257";
    QTest::newRow("COM0") << "COM0"
                          << "COM0";
    QTest::newRow("COM010") << "COM010"
                            << "COM010";
    QTest::newRow("already long") << "\\\\.\\COM10"
                                  << "\\\\.\\COM10";
    // Names that are not COM followed by digits, and Unix paths, pass through unchanged.
    QTest::newRow("not a COM port") << "CNCA0"
                                    << "CNCA0";
    QTest::newRow("path") << "/dev/ttyUSB0"
                          << "/dev/ttyUSB0";
}

void TestSettingsForm::windowsDeviceNames()
{
    QFETCH(QString, listed);
    QFETCH(QString, opened);
    // windowsDeviceName is called on the class without a form, so this case needs no widgets.
    QCOMPARE(PortComboBox::windowsDeviceName(listed), opened);
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestSettingsForm)
#include "tst_settings_form.moc"
