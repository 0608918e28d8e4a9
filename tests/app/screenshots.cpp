// Saves pictures of every page and dialog of the main window, connected to the in-process tester
// simulator: app_screenshots OUTDIR PREFIX. Run it under Xvfb; from a folder holding r4id_ru.qm
// it shows the Russian texts. A tool for the documentation, not a test.
#include "app/AboutForm.h"
#include "app/HelpForm.h"
#include "app/SettingsFormImpl.h"
#include "common/Translation.h"
#include "app/mainformimpl.h"
#include "remote/DeviceView.h"
#include "sim/TesterSimulator.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

static void save(QWidget *widget, const QString &path)
{
    QTest::qWait(300);
    widget->grab().save(path);
}

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    installTranslation(app);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);

    TesterSimulator simulator;
    if (!simulator.start())
        return 1;
    MainformImpl window;
    window.settingsForm->setPortName(simulator.portPath());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    window.connectDevicePushButton->click();
    QTest::qWait(3000);
    save(&window, out.filePath(prefix + "-device-view.png"));
    window.connectDevicePushButton->click();

    const QStringList pages{"device-view", "configuration", "measurement", "measurements-table",
                            "sla"};
    for (int page = 1; page < window.tabWidget->count(); ++page) {
        window.tabWidget->setCurrentIndex(page);
        save(&window, out.filePath(prefix + "-" + pages[page] + ".png"));
    }
    // The tool bars, hidden at start, as the user shows them from the menu bar's context menu.
    const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
    for (QToolBar *bar : bars)
        bar->show();
    window.tabWidget->setCurrentIndex(1);
    save(&window, out.filePath(prefix + "-tool-bars.png"));
    for (QToolBar *bar : bars)
        bar->hide();

    window.settingsForm->show();
    save(window.settingsForm, out.filePath(prefix + "-settings.png"));
    window.settingsForm->hide();
    window.aboutForm->show();
    save(window.aboutForm, out.filePath(prefix + "-about.png"));
    window.aboutForm->hide();
    window.helpFormShow();
    save(window.helpForm, out.filePath(prefix + "-help.png"));
    window.helpForm->hide();
    simulator.stop();
    return 0;
}
