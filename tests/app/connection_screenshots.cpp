// Saves pictures of the whole screen showing the status bar while connected and the settings
// dialog after "Find tester" and "Test", with simulated testers (one of them on a port another
// program holds): connection_screenshots OUTDIR PREFIX. Run it under Xvfb with a window manager;
// from a folder holding r4id_ru.qm it shows the Russian texts. A tool, not a test.
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "common/Translation.h"
#include "link/DeviceSession.h"
#include "link/SerialPort.h"
#include "remote/ui/DeviceView.h"
#include "sim/TesterSimulator.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

static void saveScreen(const QString &path)
{
    QTest::qWait(400);
    // The root window, so the window manager's frames and the placement show too.
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", config.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    installTranslation(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);

    SimScenario first;
    first.serialNumber = QStringLiteral("004711");
    SimScenario second;
    second.serialNumber = QStringLiteral("012345");
    second.firmware = QString::fromLatin1(SimScenario::OldFirmware);
    TesterSimulator a(first), b(second), held;
    if (!a.start() || !b.start() || !held.start())
        return 1;
    SerialPort other;
    other.setName(held.portPath());
    if (!other.open())
        return 1;

    MainformImpl window;
    window.settingsForm->setPortName(a.portPath());
    window.settingsForm->setBaudRate(115200);
    window.settingsForm->setLogFileName(config.filePath(QStringLiteral("alarms.log")));
    window.settingsForm->setLogEnabled(true);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    saveScreen(out.filePath(prefix + "-status-disconnected.png"));

    window.connectDeviceAction->trigger();
    if (!QTest::qWaitFor([&] { return window.deviceView->isConnected(); }, 10000))
        return 1;
    QTest::qWait(2500); // the frame rate appears once a second
    saveScreen(out.filePath(prefix + "-status-connected.png"));
    window.connectDeviceAction->trigger();

    SettingsFormImpl *form = window.settingsForm;
    form->setPortListSource([&] { return QStringList{held.portPath(), b.portPath()}; });
    window.settingsFormShow();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    QTest::mouseClick(form->findTesterPushButton, Qt::LeftButton);
    QTest::qWait(50);
    saveScreen(out.filePath(prefix + "-find-running.png"));
    if (!QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 20000))
        return 1;
    form->testerTreeWidget->setCurrentItem(form->testerTreeWidget->topLevelItem(1));
    saveScreen(out.filePath(prefix + "-find-tester.png"));

    QTest::mouseClick(form->testPortPushButton, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 20000))
        return 1;
    saveScreen(out.filePath(prefix + "-test-old-firmware.png"));

    form->portNameComboBox->lineEdit()->setText(a.portPath());
    QTest::mouseClick(form->testPortPushButton, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 20000))
        return 1;
    saveScreen(out.filePath(prefix + "-test-found.png"));

    form->portNameComboBox->lineEdit()->setText(held.portPath());
    QTest::mouseClick(form->testPortPushButton, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return !window.deviceSession->isBusy(); }, 20000))
        return 1;
    saveScreen(out.filePath(prefix + "-test-busy.png"));
    form->hide();
    other.close();
    return 0;
}
