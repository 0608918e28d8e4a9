// The main window: its pages, menus and accelerators, the connected and disconnected states,
// the modified-configuration prompt and "Save screen".
#include "app/AboutForm.h"
#include "app/HelpForm.h"
#include "app/MenuMnemonics.h"
#include "app/PrivateSettings.h"
#include "app/SettingsFormImpl.h"
#include "app/StatusField.h"
#include "app/mainformimpl.h"
#include "common/AppSettings.h"
#include "common/Version.h"
#include "config/ui/ExtListView.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"
#include "remote/ui/DeviceView.h"
#include "remote/ui/Led.h"
#include "remote/ui/LedFrame.h"
#include "remote/ui/ScreenView.h"
#include "sim/TesterSimulator.h"
#include "sla/ui/SLAWidget.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

// init builds a fresh window and fresh scripted dialogs for every test. The temporary folder dir
// is one object shared by every test, for port names, logs and saved files, so each test uses its
// own file names in it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesInOrder();
    void menusAndToolBars();
    void actionsHaveTheirAccelerators_data();
    void actionsHaveTheirAccelerators();
    void connectShortcutIsNoTesterKey();
    void menuActionsOpenTheDialogs();
    void captionFollowsModifiedFlag();
    void menuItemsHaveLettersOfTheirOwn();
    void ctrlTabAndCtrlPageKeysGoThroughThePages();
    void screenSizeIsRememberedAndGrowsTheWindow();
    void aboutClosesWithItsButton();
    void helpOpensWholeOnTheScreen();
    void fitsASmallScreenWithTheStatusBar();

    void connectWithoutPortAsksForOne();
    void connectWithPortLocksEverythingButTheRemoteView();
    void connectToMissingPortReleasesTheButton();
    void statusBarFollowsConnectionTesterAndLog();
    void reconnectingKeepsThePortAndSaysSo();

    void modifiedPrompt_data();
    void modifiedPrompt();
    void unmodifiedOpenGoesStraightToTheFileDialog();
    void closingTheWindowClosesHelpAndEndsTheProgram();

    void saveScreenWithoutFrameFails();
    void saveScreenCancelledDoesNothing();
    void connectedViewLogsAlarmsAndSavesTheScreen();
    void saveTableOntoFullDiskSaysSoAndKeepsOldFile();
    void bareSaveNameTakesTheFiltersSuffix_data();
    void bareSaveNameTakesTheFiltersSuffix();

private:
    void verifyConnectedState(bool connected);
    bool isMenuEnabled(QMenu *menu) { return menu->menuAction()->isEnabled(); }

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<MainformImpl> window;
    QTemporaryDir dir;
};

void TestMainWindow::init()
{
    // Cleared first so every window starts from first-start settings, such as the Fit screen scale
    // and no port.
    AppSettings::open().clear();
    dialogs = std::make_unique<ScriptedDialogs>();
    window = std::make_unique<MainformImpl>();
}

void TestMainWindow::cleanup()
{
    // The window goes before the scripted dialogs, so anything it does while being destroyed still
    // finds them.
    window.reset();
    dialogs.reset();
}

void TestMainWindow::pagesInOrder()
{
    // Object names do not follow tab order. Page 0 is "tab_2", labelled "Device view", and page 1
    // is "tab_0".
    const QStringList names{"tab_2", "tab_0", "tab_1", "tab_3", "tab_4"};
    const QStringList labels{"Device view", "Configuration", "Measurement", "Measurements table",
                             "Service Level Agreement"};
    QTabWidget *tabs = window->tabWidget;
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->widget(i)->objectName(), names[i]);
        QCOMPARE(tabs->tabText(i), labels[i]);
    }
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC"));
    QCOMPARE(window->resultTypeComboBox->count(), 4);
    QCOMPARE(window->resultTypeComboBox->currentIndex(), 0);
    QCOMPARE(window->resultTypeComboBox->itemText(3), QStringLiteral("Jitter Transfer Function"));
    QVERIFY(window->measurementText->isReadOnly());
    // The screen picture keeps room for at least 322 x 242 pixels.
    QCOMPARE(window->screenShotLabel->minimumSize(), QSize(322, 242));
    QVERIFY(window->tab_0->isAncestorOf(window->configTree));
    QVERIFY(window->tab_3->isAncestorOf(window->resultTable));
    QVERIFY(window->tab_3->isAncestorOf(window->resultChart));
    QVERIFY(window->tab_4->isAncestorOf(window->slaWidget));
    QVERIFY(window->deviceViewFrame->isAncestorOf(window->ledFrame));
    // Id 14 in the key group is the connect button, not a tester key; verifyConnectedState
    // therefore stops its key loop at 13.
    QCOMPARE(window->keypadButtonGroup->button(14), window->connectDevicePushButton);
    // Each key names itself and the PC key that presses it.
    const QList<QPair<int, QString>> keyTips{{0, "Tester key F1\nPC key: F1"},
                                             {4, "Tester key M1\nPC key: 1"},
                                             {5, "Tester key MM\nPC key: Home"},
                                             {11, "Tester key CM\nPC key: Menu"},
                                             {13, "Tester key Enter\nPC key: Return"}};
    for (const auto &[id, tip] : keyTips)
        QCOMPARE(window->keypadButtonGroup->button(id)->toolTip(), tip);
    // Each LED names its own alarm.
    for (int i = 0; i < 8; ++i) {
        // Each LED's name label text must open its tool tip, followed by ": ". For example, LED 0
        // is "LOS: loss of signal".
        const QWidget *led = window->ledFrame->led(i);
        const QString name = led->findChild<QLabel *>(QStringLiteral("nameLabel"))->text();
        QVERIFY2(led->toolTip().startsWith(name + QStringLiteral(": ")), qPrintable(name));
    }
    QCOMPARE(window->ledFrame->led(0)->toolTip(), QStringLiteral("LOS: loss of signal"));
    // Disconnected, the checkable connect button reads "On".
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("On"));
    QVERIFY(window->connectDevicePushButton->isCheckable());
}

void TestMainWindow::menusAndToolBars()
{
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        titles << action->text();
    // Menu titles are compared exactly, including the & that marks each one's letter.
    QCOMPARE(titles, QStringList({"&File", "Device &view", "&Configuration", "&Measurements",
                                  "S&LA", "&Settings", "&Help"}));

    QStringList sla;
    for (QAction *action : window->slaMenu->actions())
        sla << action->text();
    QCOMPARE(sla, QStringList({"&Load Network Struct", "&Save Network Struct", "&Check",
                               "Create &Report", "Create &PDF report"}));
    // The chart save action is the second item of the Measurements menu.
    QCOMPARE(window->measurementsMenu->actions().at(1), window->saveChartAction);

    QStringList bars;
    // Every tool bar starts hidden, and each action on it must have an icon that gives a pixmap at
    // 24 pixels.
    for (QToolBar *bar : window->findChildren<QToolBar *>()) {
        bars << bar->windowTitle();
        QVERIFY2(bar->isHidden(), qPrintable(bar->windowTitle()));
        // Each tool button shows its own picture (the text is the tool tip).
        for (QAction *action : bar->actions())
            QVERIFY2(!action->icon().pixmap(24).isNull(), qPrintable(action->text()));
    }
    // Titles are compared exactly, in the order findChildren returns them.
    QCOMPARE(bars, QStringList({"config", "Measurements", "Deice view", "Settings", "Help"}));
    // The status bar says where the program is connected.
    QVERIFY(!window->statusBar()->isHidden());
    const QList<QAction *> deviceView = window->deviceViewMenu->actions();
    // Connect and Save screen open the Device view menu, and its last item opens the screen size
    // submenu. The device view tool bar holds just those two actions.
    QCOMPARE(deviceView.mid(0, 2),
             QList<QAction *>({window->connectDeviceAction, window->saveScreenAction}));
    QCOMPARE(deviceView.last()->menu(), window->screenSizeMenu);
    QCOMPARE(window->screenSizeMenu->actions(), window->screenSizeActions);
    QCOMPARE(window->deviceViewToolBar->actions(),
             QList<QAction *>({window->connectDeviceAction, window->saveScreenAction}));
}

void TestMainWindow::actionsHaveTheirAccelerators_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("exit") << "exitAction"
                          << "E&xit"
                          << "Ctrl+Q";
    QTest::newRow("new") << "newConfigurationAction"
                         << "&New Configuration"
                         << "Ctrl+N";
    QTest::newRow("open") << "openConfigurationAction"
                          << "&Open Configuration"
                          << "Ctrl+O";
    QTest::newRow("save") << "saveConfigurationAction"
                          << "&Save Configuration"
                          << "Ctrl+S";
    QTest::newRow("load") << "loadConfigurationAction"
                          << "&Load configuration"
                          << "Ctrl+L";
    QTest::newRow("send") << "sendConfigurationAction"
                          << "Sen&d configuration"
                          << "Ctrl+K";
    // An empty string gives an empty QKeySequence, so rows with "" require that the action has no
    // shortcut.
    QTest::newRow("save screen") << "saveScreenAction"
                                 << "&Save screen"
                                 << "";
    QTest::newRow("connect") << "connectDeviceAction"
                             << "&Connect"
                             << "Ctrl+D";
    QTest::newRow("about") << "aboutAction"
                           << "&About"
                           << "";
}

void TestMainWindow::actionsHaveTheirAccelerators()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    // Found by object name. A renamed action fails the QVERIFY instead of being dereferenced as
    // null.
    auto *a = window->findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), QKeySequence(shortcut));
}

void TestMainWindow::connectShortcutIsNoTesterKey()
{
    const QKeySequence connectKey = window->connectDeviceAction->shortcut();
    // The connect shortcut must exist, or the compares below would pass trivially against other
    // empty shortcuts.
    QVERIFY(!connectKey.isEmpty());
    // No tester key and no other action may share the connect shortcut.
    for (QAbstractButton *key : window->keypadButtonGroup->buttons())
        QVERIFY2(key->shortcut() != connectKey, qPrintable(key->objectName()));
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action != window->connectDeviceAction)
            QVERIFY2(action->shortcut() != connectKey, qPrintable(action->objectName()));
    }
}

void TestMainWindow::menuActionsOpenTheDialogs()
{
    window->settingsAction->trigger();
    QVERIFY(window->settingsForm->isVisible());
    // The settings form is modal and found by the object name "settingsForm".
    QVERIFY(window->settingsForm->isModal());
    QCOMPARE(window->settingsForm->objectName(), QStringLiteral("settingsForm"));
    window->settingsForm->hide();

    window->aboutAction->trigger();
    QVERIFY(window->aboutForm->isVisible());
    // The About form shows the version string built into the program.
    QCOMPARE(window->aboutForm->version->text(), QString::fromLatin1(TarvikVersion));
    window->aboutForm->hide();

    window->helpAction->trigger();
    QVERIFY(window->helpForm->isVisible());
    // The help window has no parent, so it is a top-level window of its own.
    QVERIFY(window->helpForm->parentWidget() == nullptr);
    window->helpForm->hide();
}

void TestMainWindow::captionFollowsModifiedFlag()
{
    window->setModified(true);
    // A modified configuration adds " *" to the caption; clearing the flag removes it.
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC *"));
    QVERIFY(window->isModified());
    window->setModified(false);
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC"));
}

void TestMainWindow::menuItemsHaveLettersOfTheirOwn()
{
    const QStringList problems = mnemonicProblems(window->menuBar());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestMainWindow::ctrlTabAndCtrlPageKeysGoThroughThePages()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTabWidget *tabs = window->tabWidget;
    // Starts on page 1, so each key below moves by one page.
    tabs->setCurrentIndex(1);
    // The focus in a page that keeps Tab for itself.
    window->configTree->setFocus();
    // Forward with Ctrl+Tab and Ctrl+PageDown; back with Ctrl+Shift+Backtab and Ctrl+PageUp. The
    // pages go 1 → 2 → 3 → 2 → 1.
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::keyClick(window.get(), Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 3);
    QTest::keyClick(window.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    // Two more steps back go from page 1 to page 0, then wrap round to page 4.
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 4); // round from the first page to the last
    // Pages that are off are passed over.
    tabs->setTabEnabled(0, false);
    // From page 4, with page 0 off, Ctrl+Tab wraps past page 0 straight to page 1.
    QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    tabs->setTabEnabled(0, true);
}

void TestMainWindow::screenSizeIsRememberedAndGrowsTheWindow()
{
    // Fit is the scale after cleared settings, and its menu action starts checked.
    QCOMPARE(window->screenShotLabel->scale(), int(ScreenView::Fit));
    QVERIFY(window->findChild<QAction *>("screenScaleFitAction")->isChecked());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAction *twice = window->findChild<QAction *>("screenScale2Action");
    QVERIFY(twice);
    // Ctrl+2 selects double size.
    QCOMPARE(twice->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
    twice->trigger();
    QVERIFY(twice->isChecked());
    QCOMPARE(window->screenShotLabel->scale(), 2);
    // Room for the larger picture, where the screen has it.
    const QSize room = window->screen()->availableGeometry().size();
    // The shown scale is only checked on a screen of at least 1000 x 900. On a smaller one, only
    // the chosen scale is checked.
    if (room.width() >= 1000 && room.height() >= 900)
        QTRY_COMPARE(window->screenShotLabel->shownScale(), 2);
    // saveSettings stores the scale; a second window built afterwards must read it back and check
    // the matching action.
    window->saveSettings();

    MainformImpl again;
    QCOMPARE(again.screenShotLabel->scale(), 2);
    QVERIFY(again.findChild<QAction *>("screenScale2Action")->isChecked());
}

void TestMainWindow::aboutClosesWithItsButton()
{
    window->aboutFormShow();
    QVERIFY(window->aboutForm->isVisible());
    // Close is the default button, so Return also closes the About form.
    QVERIFY(window->aboutForm->closePushButton->isDefault());
    window->aboutForm->closePushButton->click();
    QVERIFY(window->aboutForm->isHidden());
}

void TestMainWindow::helpOpensWholeOnTheScreen()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect room = window->screen()->availableGeometry();
    // Larger than the screen, as a help window kept from a larger monitor would be.
    window->helpForm->resize(room.size() * 2);
    window->helpFormShow();
    QVERIFY(QTest::qWaitForWindowExposed(window->helpForm));
    // The whole frame, title bar included, must lie inside the available area. On failure the
    // position and size are printed as "x,y WxH".
    QVERIFY2(room.contains(window->helpForm->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(window->helpForm->frameGeometry().x())
                            .arg(window->helpForm->frameGeometry().y())
                            .arg(window->helpForm->frameGeometry().width())
                            .arg(window->helpForm->frameGeometry().height())));
    window->helpForm->close();
}

void TestMainWindow::fitsASmallScreenWithTheStatusBar()
{
    // 1024 x 600, and 1366 x 768 at a scale factor of 2 (683 x 384), each less a title bar.
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    qInfo("smallest window: %d x %d", smallest.width(), smallest.height());
    // 384 less 40 pixels for a title bar leaves 344 as the tallest minimum height allowed; the
    // width limit is 683.
    QVERIFY2(smallest.width() <= 683 && smallest.height() <= 384 - 40,
             qPrintable(QStringLiteral("%1 x %2").arg(smallest.width()).arg(smallest.height())));
    window->resize(smallest);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->statusBar()->isVisible());
    // At its smallest size the window must still show the status bar, with its bottom edge inside
    // the window.
    QVERIFY(window->statusBar()->geometry().bottom() < window->height());
}

void TestMainWindow::verifyConnectedState(bool connected)
{
    // Ids 0 to 13 are tester keys; the if skips any id without a button. The connect button, id
    // 14, must stay enabled in both states and is checked on its own.
    for (int id = 0; id < 14; ++id) {
        if (QAbstractButton *key = window->keypadButtonGroup->button(id))
            QCOMPARE(key->isEnabled(), connected);
    }
    QVERIFY(window->connectDevicePushButton->isEnabled());
    // Page 0, the device view, stays usable. Pages 1 to 4 are locked while connected.
    QVERIFY(window->tabWidget->isTabEnabled(0));
    for (int page = 1; page < 5; ++page)
        QCOMPARE(window->tabWidget->isTabEnabled(page), !connected);
    for (QMenu *menu : {window->configurationMenu, window->settingsMenu, window->measurementsMenu,
                        window->slaMenu})
        QCOMPARE(isMenuEnabled(menu), !connected);
    for (QMenu *menu : {window->fileMenu, window->deviceViewMenu, window->helpMenu})
        QVERIFY(isMenuEnabled(menu));
    // The accelerators go with their menus: Ctrl+L must not reach the port while connected.
    QCOMPARE(window->loadConfigurationAction->isEnabled(), !connected);
    QCOMPARE(window->settingsAction->isEnabled(), !connected);
    // The tool bars follow their menus, so their buttons cannot reach the port either.
    QCOMPARE(window->configToolBar->isEnabled(), !connected);
    QCOMPARE(window->settingsToolBar->isEnabled(), !connected);
    QCOMPARE(window->measurementsToolBar->isEnabled(), !connected);
    QVERIFY(window->helpAction->isEnabled());
    // Save screen stays usable in both states.
    QVERIFY(window->saveScreenAction->isEnabled());
}

void TestMainWindow::connectWithoutPortAsksForOne()
{
    verifyConnectedState(false);
    QVERIFY(window->portName().isEmpty());
    // Without a port, the click leaves the button unchecked and opens the settings form instead of
    // a message.
    window->connectDevicePushButton->click();
    QVERIFY(!window->connectDevicePushButton->isChecked());
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("On"));
    verifyConnectedState(false);
    QVERIFY(dialogs->shown.isEmpty());
    // The settings dialog opens with the port field ready for a name.
    QVERIFY(window->settingsForm->isVisible());
    // The focus reaches the port field only after the form has been shown, hence the wait.
    QTRY_VERIFY(window->settingsForm->portNameComboBox->hasFocus());
    window->settingsForm->hide();
}

void TestMainWindow::connectWithPortLocksEverythingButTheRemoteView()
{
    TesterSimulator simulator;
    QVERIFY(simulator.start());
    // The simulator provides a port path the window connects to.
    window->settingsForm->setPortName(simulator.portPath());

    window->connectDevicePushButton->click();
    // A failure prints the texts of any messages, joined by '|'.
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    QVERIFY(window->connectDevicePushButton->isChecked());
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("Off"));
    // The keys wait for the tester to answer: only a live picture takes them.
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceView->isConnected(), 20000);
    verifyConnectedState(true);
    // From the connect button, Tab goes by the page tabs to the first key: no stop between.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->connectDevicePushButton->setFocus(Qt::TabFocusReason);
    QStringList stops;
    // Two Tab presses; the stops are collected so a failure prints the object names focus went
    // through.
    for (int tab = 0; tab < 2; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    QVERIFY2(stops.last() == QStringLiteral("f1PushButton"), qPrintable(stops.join(u' ')));

    // Off unlocks everything again, and the simulator is stopped after the window has let go of
    // its port.
    window->connectDevicePushButton->click();
    QVERIFY(!window->connectDevicePushButton->isChecked());
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("On"));
    verifyConnectedState(false);
    simulator.stop();
}

void TestMainWindow::connectToMissingPortReleasesTheButton()
{
    // A path inside the empty temporary folder, so opening it fails.
    window->settingsForm->setPortName(dir.filePath(QStringLiteral("no-such-tty")));
    window->connectDevicePushButton->click();
    // The message may come after click returns, so the test waits up to 20 s for it.
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs->shown.isEmpty(), 20000);
    QVERIFY(dialogs->shown[0].text.startsWith(QStringLiteral("Can't open port: ")));
    QVERIFY(!window->connectDevicePushButton->isChecked());
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("On"));
    verifyConnectedState(false);
}

void TestMainWindow::reconnectingKeepsThePortAndSaysSo()
{
    SimScenario scenario;
    // The simulator hangs up after the 11th command, so the link is lost while the window still
    // wants it.
    scenario.hangUpAfterCommands = 11;
    TesterSimulator simulator(scenario);
    QVERIFY(simulator.start());
    window->settingsForm->setPortName(simulator.portPath());
    window->settingsForm->setReconnectEnabled(true);
    // The reconnect setting from the settings form reaches the device view.
    QVERIFY(window->deviceView->reconnects());
    window->connectDevicePushButton->click();
    // WaitingToRetry is the state between a lost link and the next attempt.
    QTRY_COMPARE_WITH_TIMEOUT(window->deviceView->linkState(),
                              DeviceView::LinkState::WaitingToRetry, 20000);
    // Still wanted: the port stays the view's, the other pages and device menus stay locked.
    QVERIFY(window->connectDevicePushButton->isChecked());
    QCOMPARE(window->connectDevicePushButton->text(), QStringLiteral("Off"));
    QVERIFY(!window->tabWidget->isTabEnabled(1));
    QVERIFY(!window->loadConfigurationAction->isEnabled());
    QVERIFY(!window->keypadButtonGroup->button(0)->isEnabled());
    // The full text names the port and the "system line speed" used when no baud rate is set.
    QCOMPARE(window->statusBar()
                 ->findChild<StatusField *>(QStringLiteral("connectionStateLabel"))
                 ->fullText(),
             QStringLiteral("Link lost; connecting again to %1, system line speed")
                 .arg(simulator.portPath()));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));

    window->connectDevicePushButton->click(); // Off ends the attempts
    QCOMPARE(window->deviceView->linkState(), DeviceView::LinkState::Disconnected);
    verifyConnectedState(false);
    QVERIFY(window->statusBar()
                ->findChild<StatusField *>(QStringLiteral("connectionStateLabel"))
                ->fullText()
                .startsWith(QStringLiteral("Not connected: ")));
}

void TestMainWindow::statusBarFollowsConnectionTesterAndLog()
{
    // Reads a status label's tool tip. A missing label gives "<missing name>", so the compare
    // shows which one is absent.
    auto field = [this](const char *name) {
        auto *label = window->statusBar()->findChild<QLabel *>(QLatin1String(name));
        return label ? label->toolTip() : QStringLiteral("<missing %1>").arg(name);
    };
    QLabel *frameRate = window->statusBar()->findChild<QLabel *>(QStringLiteral("frameRateLabel"));
    QVERIFY(frameRate);

    QCOMPARE(field("connectionStateLabel"), QStringLiteral("Not connected: no port set"));
    QCOMPARE(field("testerLabel"), QStringLiteral("No tester identified yet"));
    QCOMPARE(field("alarmLogLabel"), QStringLiteral("Alarm log: off"));

    SimScenario scenario;
    scenario.serialNumber = QStringLiteral("000777");
    scenario.firmware = QStringLiteral("0.4.1");
    TesterSimulator simulator(scenario);
    QVERIFY(simulator.start());
    const QString port = simulator.portPath();
    window->settingsForm->setPortName(port);
    // Before any connection, the state text names the port and speed taken from the settings form.
    window->settingsForm->setBaudRate(115200);
    QCOMPARE(field("connectionStateLabel"),
             QStringLiteral("Not connected: %1, 115200 baud").arg(port));

    // "Test" in the settings dialog identifies the tester: the status bar names it.
    window->settingsForm->show();
    QTest::mouseClick(window->settingsForm->testPortPushButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(field("testerLabel"),
                              QStringLiteral("Tester s/n 777, firmware v.0.4.1"), 20000);
    // The session is left idle before the connect below uses the port.
    QVERIFY(waitUntilIdle(*window->deviceSession));
    window->settingsForm->hide();

    // Connect through the menu action: the button follows, the status bar says where.
    window->connectDeviceAction->trigger();
    QVERIFY(window->connectDevicePushButton->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(window->deviceView->isConnected(), 20000);
    QVERIFY(window->connectDeviceAction->isChecked());
    QCOMPARE(window->connectDeviceAction->text(), QStringLiteral("&Disconnect"));
    QCOMPARE(field("connectionStateLabel"),
             QStringLiteral("Connected to %1, 115200 baud").arg(port));
    QCOMPARE(field("testerLabel"), QStringLiteral("Tester s/n 777, firmware v.0.4.1"));
    // The tester's serial number is kept as a number: "000777" becomes 777.
    QCOMPARE(window->settingsForm->serialNumber, quint16(777));
    // The frame rate shows while connected.
    QVERIFY(frameRate->isVisibleTo(window->statusBar()));
    // Waits for text of the form "fps: 12, Compress: 45.67%": whole numbers, and exactly two
    // decimals for the percentage.
    QTRY_VERIFY_WITH_TIMEOUT(
        QRegularExpression(QStringLiteral("^fps: \\d+, Compress: \\d+\\.\\d\\d%$"))
            .match(frameRate->text())
            .hasMatch(),
        20000);

    // Logging switched on in the dialog shows with its file.
    const QString logFile = dir.filePath(QStringLiteral("alarms.log"));
    window->settingsForm->setLogFileName(logFile);
    window->settingsForm->setLogEnabled(true);
    // The tool tip gives the full path of the log; the visible field gives only the file name.
    QCOMPARE(field("alarmLogLabel"), QStringLiteral("Alarm states are logged to %1").arg(logFile));
    QCOMPARE(
        window->statusBar()->findChild<StatusField *>(QStringLiteral("alarmLogLabel"))->fullText(),
        QStringLiteral("Alarm log: alarms.log"));

    window->connectDeviceAction->trigger();
    QVERIFY(!window->connectDevicePushButton->isChecked());
    QVERIFY(!window->connectDeviceAction->isChecked());
    QCOMPARE(window->connectDeviceAction->text(), QStringLiteral("&Connect"));
    QCOMPARE(field("connectionStateLabel"),
             QStringLiteral("Not connected: %1, 115200 baud").arg(port));
    // The frame rate is hidden again after the disconnect.
    QVERIFY(!frameRate->isVisibleTo(window->statusBar()));
    // The last tester identified stays named after the disconnect.
    QCOMPARE(field("testerLabel"), QStringLiteral("Tester s/n 777, firmware v.0.4.1"));

    // Ok with the box unticked switches logging off.
    window->settingsForm->show();
    window->settingsForm->logEnabledCheckBox->setChecked(false);
    // Ok applies the unticked box, unlike the setters used above.
    QTest::mouseClick(window->settingsForm->okPushButton, Qt::LeftButton);
    QCOMPARE(field("alarmLogLabel"), QStringLiteral("Alarm log: off"));
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    simulator.stop();
}

void TestMainWindow::modifiedPrompt_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("answer");
    // Three operations times three answers make nine rows, each tagged like "open, Yes".
    for (const char *operation : {"open", "new", "close"}) {
        QTest::addRow("%s, Yes", operation)
            << QString::fromLatin1(operation) << int(UserDialogs::Yes);
        QTest::addRow("%s, No", operation)
            << QString::fromLatin1(operation) << int(UserDialogs::No);
        QTest::addRow("%s, Cancel", operation)
            << QString::fromLatin1(operation) << int(UserDialogs::Cancel);
    }
}

void TestMainWindow::modifiedPrompt()
{
    QFETCH(QString, operation);
    QFETCH(int, answer);
    window->show();
    window->setModified(true);
    // The data tag is part of the name, for example "saved-open, Yes.cfg". dir is shared, so no
    // row sees another row's file.
    const QString saved = dir.filePath(QStringLiteral("saved-%1.cfg").arg(QTest::currentDataTag()));
    // One answer for the warning, and one file name: only Yes leads to a save dialog, which takes
    // the saved path. Any other answer queues an empty name.
    dialogs->answers.enqueue(answer);
    dialogs->fileNames.enqueue(answer == UserDialogs::Yes ? saved : QString());

    if (operation == QLatin1String("open"))
        window->loadFromFile();
    else if (operation == QLatin1String("new"))
        window->newFile();
    else
        window->close();

    // Exactly one warning with Yes, No and Cancel, whatever the operation.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Warning);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("Warning"));
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("The configuration has been modified\nDo you whant to save changes?"));
    QCOMPARE(dialogs->shown[0].buttons, UserDialogs::Yes | UserDialogs::No | UserDialogs::Cancel);

    QStringList asked;
    for (const UserDialogs::FileRequest &request : dialogs->fileRequests)
        asked << request.caption;

    // Cancel must leave everything as it was, with no file dialog, the flag still set and the
    // window still shown.
    if (answer == UserDialogs::Cancel) {
        // Everything stays as it was.
        QVERIFY(asked.isEmpty());
        QVERIFY(window->isModified());
        QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC *"));
        QVERIFY(window->isVisible());
        return;
    }

    // Expected file dialogs, in order: save first on Yes, then open for the "open" operation.
    QStringList expected;
    if (answer == UserDialogs::Yes)
        expected << QStringLiteral("Choose a filename to save under");
    if (operation == QLatin1String("open"))
        expected << QStringLiteral("Choose a filename to open");
    QCOMPARE(asked, expected);
    // A file exists only when Yes saved one.
    QCOMPARE(QFile::exists(saved), answer == UserDialogs::Yes);
    // Close hides the window. Otherwise the flag is cleared after "new", or after any Yes.
    if (operation == QLatin1String("close"))
        QVERIFY(!window->isVisible());
    else if (operation == QLatin1String("new") || answer == UserDialogs::Yes)
        QVERIFY(!window->isModified());
}

void TestMainWindow::unmodifiedOpenGoesStraightToTheFileDialog()
{
    // Unmodified, Open asks nothing and goes straight to the file dialog.
    window->loadFromFile();
    QVERIFY(dialogs->shown.isEmpty());
    QCOMPARE(dialogs->fileRequests.size(), 1);
    QCOMPARE(dialogs->fileRequests[0].caption, QStringLiteral("Choose a filename to open"));

    window->show();
    // Unmodified, closing asks nothing and hides the window.
    window->close();
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(!window->isVisible());
}

void TestMainWindow::closingTheWindowClosesHelpAndEndsTheProgram()
{
    window->show();
    window->helpFormShow();
    QVERIFY(window->helpForm->isVisible());

    // The program's own event loop must end when the main window closes, help open or not.
    bool hung = false;
    QTimer hang; // only bounds a loop that would otherwise run for ever
    hang.setSingleShot(true);
    // On timeout it marks the run as hung and quits the loop, so the test fails instead of
    // blocking.
    connect(&hang, &QTimer::timeout, qApp, [&hung] {
        hung = true;
        QCoreApplication::quit();
    });
    hang.start(20000);
    // Exit is triggered from inside the loop once exec runs; exec returns only when the
    // application quits.
    QTimer::singleShot(0, window.get(), [this] { window->exitAction->trigger(); });
    qApp->exec();

    // The loop ended before the 20 s timer, so leaving the main window quit the program by itself,
    // with help open.
    QVERIFY(!hung);
    QVERIFY(!window->isVisible());
    QVERIFY(window->helpForm->isHidden());
}

void TestMainWindow::saveScreenWithoutFrameFails()
{
    const QString shot = dir.filePath(QStringLiteral("shot"));
    dialogs->fileNames.enqueue(shot);
    dialogs->fileFilters.enqueue(QStringLiteral("*.png"));
    // No device is connected, so there is no frame to save: one file dialog, then a critical
    // message, and no file written.
    window->saveScreen();

    QCOMPARE(dialogs->fileRequests.size(), 1);
    const UserDialogs::FileRequest &request = dialogs->fileRequests[0];
    QCOMPARE(request.caption, QStringLiteral("Save screen as..."));
    QVERIFY(request.save);
    // Filters are split at ";;", and each must be a bare pattern such as "*.png".
    const QStringList filters = request.filter.split(QStringLiteral(";;"));
    QVERIFY(filters.contains(QStringLiteral("*.png")));
    QVERIFY(filters.contains(QStringLiteral("*.bmp")));
    for (const QString &filter : filters)
        QVERIFY2(filter.startsWith(QStringLiteral("*.")), qPrintable(filter));

    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("r4id"));
    QCOMPARE(dialogs->shown[0].text, QStringLiteral("Can't save screenshot."));
    QVERIFY(!QFile::exists(shot));
}

void TestMainWindow::saveScreenCancelledDoesNothing()
{
    // Nothing is queued for the file dialog, so it gives no name and no message follows.
    window->saveScreen();
    QCOMPARE(dialogs->fileRequests.size(), 1);
    QVERIFY(dialogs->shown.isEmpty());
}

// The whole remote view through the main window: the alarm log follows the settings dialog, and a
// mirrored frame saves as a PNG under a name without an extension.
void TestMainWindow::connectedViewLogsAlarmsAndSavesTheScreen()
{
    SimScenario scenario;
    scenario.ledScript = {0x4000, 0x8000}; // LOS green, then LOS red
    // 300 ms between the simulator's LED steps.
    scenario.ledStepMs = 300;
    TesterSimulator simulator(scenario);
    QVERIFY(simulator.start());
    const QString logFile = dir.filePath(QStringLiteral("alarms.log"));
    window->settingsForm->setPortName(simulator.portPath());
    window->settingsForm->setLogFileName(logFile);
    window->settingsForm->setLogEnabled(true);

    window->connectDevicePushButton->click();
    QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts().join('|')));
    // It waits first for a picture, then for the log file, each for up to 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(!window->deviceView->screenPixmap().isNull(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logFile), 20000);
    window->connectDevicePushButton->click();
    QVERIFY(!window->connectDevicePushButton->isChecked());
    simulator.stop();

    QFile log(logFile);
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The log must name the LED with spaces around it.
    QVERIFY2(log.readAll().contains(" LOS "), "the alarm log names the LED");

    const QString shot = dir.filePath(QStringLiteral("shot"));
    dialogs->fileNames.enqueue(shot);
    dialogs->fileFilters.enqueue(QStringLiteral("*.png"));
    window->saveScreen();
    // A bare name takes the chosen format's suffix, and the confirmation names the file.
    QCOMPARE(dialogs->texts(),
             QStringList{"Screenshot saved.\n" + QDir::toNativeSeparators(shot) + ".png"});
    QFile image(shot + ".png");
    QVERIFY(image.open(QIODevice::ReadOnly));
    // Every PNG file begins with this eight-byte signature, so the saved file is really a PNG.
    QCOMPARE(image.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

void TestMainWindow::saveTableOntoFullDiskSaysSoAndKeepsOldFile()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The measurements table is found by type inside the window.
    auto *table = window->findChild<ExtTable *>();
    QVERIFY(table);
    // Save stays off until the table has a row, and again once it is emptied.
    QVERIFY(!window->saveTableAction->isEnabled());
    QVERIFY(!window->tableSavePushButton->isEnabled());
    // Columns alone do not enable save.
    table->addColumn(QStringLiteral("N"));
    table->addColumn(QStringLiteral("Jitter, UI"));
    QVERIFY(!window->saveTableAction->isEnabled());
    // 300 rows, row 3 being "3;0.3;", make a file well over the 1024-byte limit below.
    for (int row = 1; row <= 300; ++row)
        table->addRow(QStringLiteral("%1;0.%1;").arg(row));
    QVERIFY(window->saveTableAction->isEnabled());
    QVERIFY(window->tableSavePushButton->isEnabled());
    const QString name = dir.filePath(QStringLiteral("table.csv"));
    QFile old(name);
    // The old file must survive the failed save unchanged.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("N;Jitter, UI;\n1;0.5;\n");
    old.close();

    dialogs->fileNames.enqueue(name);
    {
        // The limit holds only inside this scope; the braces end it before the checks.
        FileSizeLimit fullDisk(1024);
        QVERIFY(fullDisk.isActive());
        window->saveTableAction->trigger();
    }
    QCOMPARE(dialogs->headlines(), QStringList{QStringLiteral("Can't open file")});
    // The details start with the native path followed by ": ".
    QVERIFY(dialogs->details().at(0).startsWith(QDir::toNativeSeparators(name) + ": "));
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs->shown[0].caption, QStringLiteral("R4ID"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("N;Jitter, UI;\n1;0.5;\n"));
}

void TestMainWindow::bareSaveNameTakesTheFiltersSuffix_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen"); // empty: the user kept the first
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");

    QTest::newRow("CSV") << "csv format (*.csv)"
                         << ""
                         << "table"
                         << "table.csv";
    QTest::newRow("text") << "Text (*.txt)"
                          << ""
                          << "results"
                          << "results.txt";
    // With two filters and none chosen, the first one, *.cfg, applies.
    QTest::newRow("configuration") << "Configuration (*.cfg);;All (*)"
                                   << ""
                                   << "mine"
                                   << "mine.cfg";
    // The "*" filter adds no suffix, so the name stays as typed.
    QTest::newRow("configuration, All chosen") << "Configuration (*.cfg);;All (*)"
                                               << "All (*)"
                                               << "mine"
                                               << "mine";
    QTest::newRow("chart, SVG chosen") << "PNG image (*.png);;SVG image (*.svg)"
                                       << "SVG image (*.svg)"
                                       << "chart"
                                       << "chart.svg";
    // A bare pattern with no description in brackets still gives its suffix.
    QTest::newRow("screen pattern") << "*.bmp;;*.png"
                                    << "*.png"
                                    << "shot"
                                    << "shot.png";
    QTest::newRow("typed suffix kept") << "csv format (*.csv)"
                                       << ""
                                       << "table.txt"
                                       << "table.txt";
    // A typed suffix is kept even when it is not the filter's own.
    QTest::newRow("other suffix kept") << "PDF document (*.pdf)"
                                       << ""
                                       << "report.v2"
                                       << "report.v2";
    // The dot in the folder name is not a suffix; only the last part of the path counts, so ".csv"
    // is added.
    QTest::newRow("dotted folder, bare name") << "csv format (*.csv)"
                                              << ""
                                              << "a.b/table"
                                              << "a.b/table.csv";
    // A trailing dot counts as a suffix already typed, so nothing is added.
    QTest::newRow("trailing dot kept") << "csv format (*.csv)"
                                       << ""
                                       << "table."
                                       << "table.";
}

void TestMainWindow::bareSaveNameTakesTheFiltersSuffix()
{
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    UserDialogs::FileRequest request;
    request.filter = filter;
    request.save = true;
    // Only rows with a chosen filter queue one; otherwise the first filter stays selected.
    if (!chosen.isEmpty())
        dialogs->fileFilters.enqueue(chosen);
    dialogs->fileNames.enqueue(typed);
    // A save request gets the suffix of the filter in use when the typed name has none.
    QCOMPARE(dialogs::fileName(request), saved);
    // Opening a file takes the name as typed.
    request.save = false;
    // Cleared so the filter chosen in the save step does not carry over into the open request.
    request.selectedFilter.clear();
    dialogs->fileNames.enqueue(typed);
    QCOMPARE(dialogs::fileName(request), typed);
}

TARVIK_TEST_MAIN_PRIVATE_SETTINGS(TestMainWindow)
#include "tst_main_window.moc"
