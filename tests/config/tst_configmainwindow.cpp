// The main window's configuration actions: files with the modified prompt, defaults, and the
// exchange with the simulated tester.
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "config/ui/ExtListViewItem.h"
#include "sim/SimReplies.h"
#include "sim/TesterSimulator.h"
#include "support/ConfigRoundTrip.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// Each test function gets a new ScriptedDialogs and a shown main window from init, both deleted in
// cleanup, so modified flags, queued answers and the page's file never carry from one test to the
// next.
class TestConfigMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeEditMarksModified();
    void saveClearsModifiedFailedSaveKeepsIt();
    void openAfterPromptNoThenCancelChangesNothing();
    void openCancelledAtPromptAsksNoFile();
    void openReplacesValuesAndClearsModified();
    void openNamesRefusedValues();
    void newFileRestoresDefaults();
    void loadAndSendWithTester();
    void loadThenSendLeavesTheTestersRecord_data();
    void loadThenSendLeavesTheTestersRecord();
    void noPortNameAsksForOne();
    void pageRemembersItsFile();
    void changedValuesAreMarkedUntilSavedOrLoaded();
    void verifyAfterSendingNamesWhatTheTesterDidNotTake_data();
    void verifyAfterSendingNamesWhatTheTesterDidNotTake();

private:
    void editCrc4();

    QTemporaryDir dir;
    ScriptedDialogs *dialogs = nullptr;
    MainformImpl *window = nullptr;
};

void TestConfigMainWindow::init()
{
    // The dialogs are made before the window and deleted after it.
    dialogs = new ScriptedDialogs;
    window = new MainformImpl;
    window->show();
    // Waits until the window is on screen, so editors checked with isVisible behave as for a user.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Every test starts on tab 0; a load from the tester switches to tab 1, which
    // loadAndSendWithTester checks.
    window->tabWidget->setCurrentIndex(0);
}

void TestConfigMainWindow::cleanup()
{
    delete window;
    delete dialogs;
}

// Picks "Off" for CRC-4 in the tree, as the user would.
void TestConfigMainWindow::editCrc4()
{
    // The tree is on tab 1 and must be shown for its editor combo to become visible.
    window->tabWidget->setCurrentIndex(1);
    ExtListViewItem *item = window->configTree->itemForKey("lineInterface_CRC4");
    window->configTree->item_clicked(item);
    auto *combo = window->configTree->findChild<QComboBox *>("valueComboBox");
    QVERIFY(combo->isVisible());
    // Index 1 is "Off", as the check below confirms; activated is emitted by hand since
    // setCurrentIndex does not emit it.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(window->paramStore->value("lineInterface_CRC4"), QStringLiteral("Off"));
}

void TestConfigMainWindow::treeEditMarksModified()
{
    QVERIFY(!window->isModified());
    editCrc4();
    QVERIFY(window->isModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC *"));
}

void TestConfigMainWindow::saveClearsModifiedFailedSaveKeepsIt()
{
    editCrc4();
    dialogs->fileNames.enqueue(dir.filePath("missing-dir-is-a-file"));
    QFile blocker(dir.filePath("missing-dir-is-a-file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    dialogs->fileNames.dequeue();
    // A path under a plain file cannot be made, so the save fails with a "not a folder" detail and
    // the modified flag stays set.
    dialogs->fileNames.enqueue(blocker.fileName() + "/cannot.cfg");
    window->saveToFile();
    QCOMPARE(dialogs->headlines(), QStringList{"Can't open file"});
    QCOMPARE(dialogs->details().at(0), QDir::toNativeSeparators(blocker.fileName() + "/cannot.cfg")
                                           + ": " + QDir::toNativeSeparators(blocker.fileName())
                                           + " is not a folder.");
    QVERIFY(window->isModified());

    dialogs->fileNames.enqueue(dir.filePath("saved.cfg"));
    // The second save succeeds: the flag clears, the caption gains the file name, and the last
    // file request shows the save dialog's caption, start folder "." and filter.
    window->saveToFile();
    QVERIFY(!window->isModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC - saved.cfg"));
    const UserDialogs::FileRequest &request = dialogs->fileRequests.last();
    QVERIFY(request.save);
    QCOMPARE(request.caption, QStringLiteral("Choose a filename to save under"));
    QCOMPARE(request.directory, QStringLiteral("."));
    QCOMPARE(request.filter, QStringLiteral("Configuration (*.cfg);;All (*)"));
    QVERIFY(QFile::exists(dir.filePath("saved.cfg")));
}

void TestConfigMainWindow::openAfterPromptNoThenCancelChangesNothing()
{
    editCrc4();
    // No declines saving the edit; the empty name that follows is a cancelled open dialog, after
    // which nothing loads and the edit stays.
    dialogs->answers.enqueue(UserDialogs::No);
    dialogs->fileNames.enqueue(QString()); // open dialog cancelled
    window->loadFromFile();
    QCOMPARE(dialogs->texts(),
             QStringList{"The configuration has been modified\nDo you whant to save changes?"});
    QCOMPARE(dialogs->fileRequests.size(), 1);
    QVERIFY(!dialogs->fileRequests[0].save);
    QCOMPARE(dialogs->fileRequests[0].caption, QStringLiteral("Choose a filename to open"));
    QVERIFY(window->isModified());
    QCOMPARE(window->paramStore->value("lineInterface_CRC4"), QStringLiteral("Off"));
}

void TestConfigMainWindow::openCancelledAtPromptAsksNoFile()
{
    editCrc4();
    // With Cancel queued the open stops at the prompt; the newFile that follows must not ask for a
    // file or change the store either.
    dialogs->answers.enqueue(UserDialogs::Cancel);
    window->loadFromFile();
    window->newFile();
    QVERIFY(dialogs->fileRequests.isEmpty());
    QVERIFY(window->isModified());
    QCOMPARE(window->paramStore->value("lineInterface_CRC4"), QStringLiteral("Off"));
}

void TestConfigMainWindow::openReplacesValuesAndClearsModified()
{
    const QString path = dir.filePath("open.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only two keys, so the tree shows the file's pattern and an empty backlight, a free value the
    // file leaves out.
    file.write("[q4config]\nlineInterface_Mode=Monit\ntestPattern_User=00ABCD\n");
    file.close();

    window->tabWidget->setCurrentIndex(1);
    window->configTree->item_clicked(window->configTree->itemForKey("contextMenu_Backlight"));
    auto *spin = window->configTree->findChild<QSpinBox *>("valueSpinBox");
    QVERIFY(spin->isVisible());
    dialogs->fileNames.enqueue(path);
    window->loadFromFile();
    QVERIFY(!spin->isVisible()); // the open editor closed before the store changed
    QCOMPARE(window->paramStore->value("lineInterface_Mode"), QStringLiteral("Monit"));
    QCOMPARE(window->configTree->itemForKey("testPattern_User")->text(1), QStringLiteral("00ABCD"));
    QCOMPARE(window->configTree->itemForKey("contextMenu_Backlight")->text(1), QString());
    QVERIFY(!window->isModified());

    // A foreign file changes nothing, modified flag included.
    editCrc4();
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[other]\nx=1\n");
    file.close();
    // No at the prompt, then a file with another group: the flag and the mode from the earlier
    // open both remain.
    dialogs->answers.enqueue(UserDialogs::No);
    dialogs->fileNames.enqueue(path);
    window->loadFromFile();
    QCOMPARE(dialogs->headlines().last(), QStringLiteral("File is incorrect"));
    QCOMPARE(dialogs->details().last(),
             QDir::toNativeSeparators(path) + QStringLiteral(": it has no [q4config] section."));
    QVERIFY(window->isModified());
    QCOMPARE(window->paramStore->value("lineInterface_Mode"), QStringLiteral("Monit"));
}

void TestConfigMainWindow::openNamesRefusedValues()
{
    // Missing keys stay quiet; values the parameters cannot take are named and not taken.
    const QString path = dir.filePath("refused.cfg");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An accepted mode and two values the parameters cannot take: the mode is taken, LedsBr keeps
    // its old value, and one warning lists both refusals.
    file.write("[q4config]\nlineInterface_Mode=Monit\ncontextMenu_LedsBr=-1\n"
               "insertErrors_Count=7\n");
    file.close();
    const QString ledsBefore = window->paramStore->value("contextMenu_LedsBr");
    dialogs->fileNames.enqueue(path);
    window->loadFromFile();
    QCOMPARE(window->paramStore->value("lineInterface_Mode"), QStringLiteral("Monit"));
    QCOMPARE(window->paramStore->value("contextMenu_LedsBr"), ledsBefore);
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Warning);
    QCOMPARE(dialogs->texts().first(),
             QStringLiteral("The configuration file gives values the tester cannot take:\n"
                            "  insertErrors_Count = \"7\"\n  contextMenu_LedsBr = \"-1\""));
}

void TestConfigMainWindow::newFileRestoresDefaults()
{
    editCrc4();
    // After No at the prompt, newFile brings back the defaults On and 100 in both store and tree
    // and clears the flag and the caption's asterisk.
    window->paramStore->setValue("contextMenu_Backlight", "3");
    dialogs->answers.enqueue(UserDialogs::No);
    window->newFile();
    QCOMPARE(window->paramStore->value("lineInterface_CRC4"), QStringLiteral("On"));
    QCOMPARE(window->paramStore->value("contextMenu_Backlight"), QStringLiteral("100"));
    QCOMPARE(window->configTree->itemForKey("lineInterface_CRC4")->text(1), QStringLiteral("On"));
    QVERIFY(!window->isModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC"));
}

void TestConfigMainWindow::pageRemembersItsFile()
{
    const QString first = dir.filePath("first.cfg");
    // Writes the defaults straight to disk, then opens that file through the window so it becomes
    // the page's file.
    QVERIFY(ConfigTransfer(*window->paramStore).writeFile(first).succeeded());
    dialogs->fileNames.enqueue(first);
    window->loadFromFile();
    QCOMPARE(window->configurationFile(), first);
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC - first.cfg"));

    // Save writes to the page's file without asking.
    editCrc4();
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC * - first.cfg"));
    const int asked = int(dialogs->fileRequests.size());
    // With a page file, Save writes there and asks for no name, seen as an unchanged request
    // count.
    window->saveConfigurationAction->trigger();
    QCOMPARE(dialogs->fileRequests.size(), asked);
    QVERIFY(!window->isModified());
    ParamStore reread;
    QVERIFY(ConfigTransfer(reread).readFile(first).succeeded());
    QCOMPARE(reread.value("lineInterface_CRC4"), QStringLiteral("Off"));

    // Save As asks, and the new file becomes the page's.
    dialogs->fileNames.enqueue(dir.filePath("second"));
    window->saveConfigurationAsAction->trigger();
    QCOMPARE(dialogs->fileRequests.size(), asked + 1);
    QCOMPARE(window->configurationFile(), dir.filePath("second.cfg"));
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC - second.cfg"));

    // The modified prompt's Yes saves to that file without asking again.
    window->paramStore->setValue("contextMenu_Backlight", "3");
    // Marked modified by hand so that newFile shows its prompt.
    window->setModified(true);
    dialogs->answers.enqueue(UserDialogs::Yes);
    // Yes saves to second.cfg without a file request, then newFile clears the page's file.
    window->newFile();
    QCOMPARE(dialogs->fileRequests.size(), asked + 1);
    QVERIFY(ConfigTransfer(reread).readFile(dir.filePath("second.cfg")).succeeded());
    QCOMPARE(reread.value("contextMenu_Backlight"), QStringLiteral("3"));
    // New forgets the file: the next Save asks.
    QVERIFY(window->configurationFile().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("TarvikRC"));
    window->saveToFile();
    QCOMPARE(dialogs->fileRequests.size(), asked + 2);
}

void TestConfigMainWindow::loadAndSendWithTester()
{
    SimScenario scenario;
    QByteArray record(75, '\0');
    record[0] = 3;          // Mon-tr
    record[6] = char(0x06); // slots 1 and 2
    record[69] = char(255); // backlight 100
    scenario.configRecord = record;
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    window->settingsForm->setPortName(sim.portPath());

    editCrc4(); // modified, with the list editor open
    window->tabWidget->setCurrentIndex(0);
    window->loadFromDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    // A load from the tester switches to tab 1.
    QCOMPARE(window->tabWidget->currentIndex(), 1);
    QVERIFY(window->isModified()); // a load from the tester leaves the flag alone
    QCOMPARE(window->paramStore->value("lineInterface_Mode"), QStringLiteral("Mon-tr"));
    // The slot byte 0x06 gives receive value "6 10001", shown in the tree as "01, 02".
    QCOMPARE(window->paramStore->value("lineInterface_TestSpeed_Receive"),
             QStringLiteral("6 10001"));
    QCOMPARE(window->configTree->itemForKey("lineInterface_TestSpeed_Receive")->text(1),
             QStringLiteral("01, 02"));
    // The load closes the list editor editCrc4 left open.
    QVERIFY(!window->configTree->findChild<QComboBox *>("valueComboBox")->isVisible());
    QCOMPARE(dialogs->popupTexts(), QStringList{"Configuration was \nsucsessfully load"});

    window->paramStore->setValue("lineInterface_Mode", "Term");
    window->sendToDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    // Polled because the simulator takes the record on its own thread; after "Term" byte 0 of the
    // record is 0.
    QTRY_COMPARE_WITH_TIMEOUT(sim.configRecord(), ConfigRecord::encode(*window->paramStore), 10000);
    QCOMPARE(quint8(sim.configRecord()[0]), quint8(0));
    QCOMPARE(dialogs->popupTexts().last(), QStringLiteral("Configuration was \nsucsessfully send"));
}

void TestConfigMainWindow::loadThenSendLeavesTheTestersRecord_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QString>("decided"); // why expected differs from record, if it does
    // Each ConfigRoundTrip sample case becomes a row: the tester's record and the record a send
    // after a load is expected to carry.
    for (const ConfigRoundTrip::Case &c : ConfigRoundTrip::sample())
        QTest::newRow(c.name.constData()) << c.record << c.expected << c.decided;
}

// "Load configuration" then "Send configuration", twice: the second time the window already
// holds the tester's frame structure.
void TestConfigMainWindow::loadThenSendLeavesTheTestersRecord()
{
    QFETCH(QByteArray, record);
    QFETCH(QByteArray, expected);
    SimScenario scenario;
    scenario.configRecord = record;
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    window->settingsForm->setPortName(sim.portPath());

    // The transcript is cleared each round, so each round finds only its own sent data.
    for (int round = 0; round < 2; ++round) {
        sim.clearTranscript();
        window->loadFromDevice();
        QVERIFY(waitUntilIdle(*window->deviceSession));
        window->sendToDevice();
        QVERIFY(waitUntilIdle(*window->deviceSession));
        // The simulator takes the record from the line on its own thread.
        const auto sentText = [&sim] {
            for (const TranscriptEntry &e : sim.transcript()) {
                if (e.kind == TranscriptEntry::Data)
                    return e.command;
            }
            return QByteArray();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!sentText().isEmpty(), 10000);
        // The sent command must equal the expected record as hex text.
        QCOMPARE(sentText(), expected.toHex());
    }
    // No round may show a message box.
    QVERIFY(dialogs->shown.isEmpty());
}

void TestConfigMainWindow::changedValuesAreMarkedUntilSavedOrLoaded()
{
    ExtListView *tree = window->configTree;
    // A value is marked when it differs from the last loaded, saved, new or opened value; a marked
    // value also has a tooltip in the value column.
    QVERIFY(!tree->isMarkedChanged("lineInterface_CRC4"));
    editCrc4();
    QVERIFY(tree->isMarkedChanged("lineInterface_CRC4"));
    QVERIFY(!tree->isMarkedChanged("lineInterface_Mode"));
    QVERIFY(!tree->itemForKey("lineInterface_CRC4")->toolTip(1).isEmpty());

    // Setting it back to what was loaded takes the mark away.
    QVERIFY(window->paramStore->setValue("lineInterface_CRC4", "On"));
    tree->refreshValues();
    QVERIFY(!tree->isMarkedChanged("lineInterface_CRC4"));

    // Saved: nothing differs from the file any more.
    editCrc4();
    dialogs->fileNames.enqueue(dir.filePath("marks.cfg"));
    window->saveToFile();
    // After a save the saved values are the reference, so the mark goes.
    QVERIFY(!tree->isMarkedChanged("lineInterface_CRC4"));

    // New: the defaults are what the marks compare with.
    dialogs->answers.enqueue(UserDialogs::No);
    window->newFile();
    QVERIFY(!tree->isMarkedChanged("lineInterface_CRC4"));
    // Opened: the file's values are.
    dialogs->fileNames.enqueue(dir.filePath("marks.cfg"));
    window->loadFromFile();
    QCOMPARE(window->paramStore->value("lineInterface_CRC4"), QStringLiteral("Off"));
    QVERIFY(!tree->isMarkedChanged("lineInterface_CRC4"));
}

void TestConfigMainWindow::verifyAfterSendingNamesWhatTheTesterDidNotTake_data()
{
    QTest::addColumn<bool>("testerKeepsItsOwn"); // "atm9" answers the record it had before
    QTest::newRow("tester takes everything") << false;
    QTest::newRow("tester keeps its own record") << true;
}

void TestConfigMainWindow::verifyAfterSendingNamesWhatTheTesterDidNotTake()
{
    QFETCH(bool, testerKeepsItsOwn);
    SimScenario scenario;
    // The encoded defaults; with the override the tester answers the read-back "atm9" with them,
    // so the "Monit" just sent appears not taken.
    const QByteArray before = ConfigRecord::encode(*window->paramStore);
    if (testerKeepsItsOwn)
        scenario.replyOverride.insert("atm9\n", SimReplies::configRecord(before));
    TesterSimulator sim(scenario);
    QVERIFY(sim.start());
    window->settingsForm->setPortName(sim.portPath());
    // Turns on the read-back after a send.
    window->settingsForm->setVerifyAfterSend(true);

    QVERIFY(window->paramStore->setValue("lineInterface_Mode", "Monit"));
    window->sendToDevice();
    QVERIFY(waitUntilIdle(*window->deviceSession));
    QVERIFY(sim.commands().contains("atm9\n")); // read back after "atn"
    if (!testerKeepsItsOwn) {
        QVERIFY(dialogs->shown.isEmpty());
        // Without the override the report comes as a popup, with no message box.
        QVERIFY(dialogs->popupTexts().last().endsWith("it took every parameter."));
        return;
    }
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].kind, UserDialogs::Kind::Warning);
    // The warning names the parameter by group and title, not by key.
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Read back from the tester: it did not take these parameters:\n"
                            "Line interface / Mode"));
}

void TestConfigMainWindow::noPortNameAsksForOne()
{
    // With no port name neither action starts a session, shows a message or changes the store.
    window->settingsForm->setPortName(QString());
    const QString before = window->paramStore->value("lineInterface_Mode");
    window->loadFromDevice();
    window->sendToDevice();
    QVERIFY(!window->deviceSession->isBusy());
    QCOMPARE(window->tabWidget->currentIndex(), 0);
    QVERIFY(dialogs->shown.isEmpty());
    QVERIFY(dialogs->popups.isEmpty());
    QCOMPARE(window->paramStore->value("lineInterface_Mode"), before);
    // The settings dialog opens on the port field, for the user to name one.
    QVERIFY(window->settingsForm->isVisible());
    // Polled, since the focus arrives only as events are processed.
    QTRY_VERIFY(window->settingsForm->portNameComboBox->hasFocus());
    // Hidden so it does not stay open after the test.
    window->settingsForm->hide();
}

int main(int argc, char *argv[])
{
    // A settings folder of our own: the window restores and saves its settings.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", configDir.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    TestConfigMainWindow test;
    // qExec runs each private slot in order, with init and cleanup around each one.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configmainwindow.moc"
