// Saves pictures of every page and dialog of the main window, connected to the in-process tester
// simulator: app_screenshots OUTDIR PREFIX. Run it under Xvfb; from a folder holding r4id_ru.qm
// it shows the Russian texts. A tool for the documentation, not a test.
#include "app/AboutForm.h"
#include "app/HelpForm.h"
#include "app/JobProgress.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "common/Translation.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "config/ui/ExtListViewItem.h"
#include "config/ui/TimeSlotFormImpl.h"
#include "meas/ui/MeasurementChart.h"
#include "remote/ui/DeviceView.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QProgressDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

static void save(QWidget *widget, const QString &path)
{
    QTest::qWait(300);
    widget->grab().save(path);
}

static void waitForJob(const MainformImpl &window)
{
    (void)QTest::qWaitFor([&] { return !window.isDeviceBusy(); }, 120000);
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
    // Results as the window shows them at its first-start size: the event statistics and the
    // jitter transfer function under the table.
    window.tabWidget->setCurrentIndex(3);
    const QList<QPair<int, QString>> results{{0, "events"}, {3, "jtf"}};
    for (const auto &[type, name] : results) {
        window.resultTypeComboBox->setCurrentIndex(type);
        window.mtButtonHBoxLoad();
        waitForJob(window);
        save(&window, out.filePath(prefix + "-measurements-table-" + name + ".png"));
    }
    // What "Save chart" writes (the JTF chart just shown).
    window.resultChart->setTesterSerial(QString::number(window.settingsForm->serialNumber));
    window.resultChart->saveChartTo(out.filePath(prefix + "-saved-chart.png"), "png");
    window.resultChart->saveChartTo(out.filePath(prefix + "-saved-chart.svg"), "svg");
    // The configuration with the receive slots loaded from the tester and the picker open.
    window.loadFromDevice();
    waitForJob(window);
    window.tabWidget->setCurrentIndex(1);
    window.configTree->item_clicked(
        window.configTree->itemForKey(QStringLiteral("lineInterface_TestSpeed_Receive")));
    window.configTree->timeSlotsFormShow();
    // One value changed since the load: marked in the tree.
    window.paramStore->setValue(QStringLiteral("lineInterface_CRC4"), QStringLiteral("Off"));
    window.configTree->refreshValues();
    QWidget *picker = window.configTree->timeSlotForm();
    save(&window, out.filePath(prefix + "-configuration-tree.png"));
    save(picker, out.filePath(prefix + "-time-slots.png"));
    picker->hide();

    // The tool bars, hidden at start, as the user shows them from the menu bar's context menu.
    const QList<QToolBar *> bars = window.findChildren<QToolBar *>();
    for (QToolBar *bar : bars)
        bar->show();
    window.tabWidget->setCurrentIndex(1);
    save(&window, out.filePath(prefix + "-tool-bars.png"));
    for (QToolBar *bar : bars)
        bar->hide();

    // An SLA check of two parts under the operational norm: verdicts and the line naming units.
    window.tabWidget->setCurrentIndex(4);
    window.slaWidget->setPartCount(2);
    window.slaWidget->check();
    waitForJob(window);
    save(&window, out.filePath(prefix + "-sla-checked.png"));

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

    // A long download on a slow line: the progress window over the main window, with Cancel.
    TesterSimulator slowLine;
    slowLine.setBaudRate(9600);
    if (!slowLine.start())
        return 1;
    window.settingsForm->setPortName(slowLine.portPath());
    window.tabWidget->setCurrentIndex(3);
    window.measLoadEventStat();
    QTest::qWait(2500);
    QScreen *screen = window.screen();
    screen
        ->grabWindow(0, window.frameGeometry().x(), window.frameGeometry().y(),
                     window.frameGeometry().width(), window.frameGeometry().height())
        .save(out.filePath(prefix + "-progress.png"));
    if (QProgressDialog *progress = window.jobProgress->dialog())
        progress->cancel();
    waitForJob(window);
    slowLine.stop();
    return 0;
}
