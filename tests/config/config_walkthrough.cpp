// A walk through the configuration page in a real window, for a look under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/config/config_walkthrough docs/screenshots
// It loads from the simulated tester, edits values in the tree and the time-slot picker, sends,
// loads again, saves and reopens, printing each check and saving screenshots on the way.
// Not a test: the same paths are pinned by test_configmainwindow and test_extlistview.
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "config/ConfigRecord.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "config/ui/ExtListViewItem.h"
#include "config/ui/TimeSlotFormImpl.h"
#include "sim/TesterSimulator.h"
#include "support/ScriptedDialogs.h"
#include "support/SessionWait.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Counted rather than thrown, so one failed check does not stop the walk; main turns any count
// above zero into exit status 1.
int failures = 0;

// Prints "ok" or "FAIL" and carries on, so every later step still runs and leaves its line and
// screenshot.
void check(bool ok, const char *what)
{
    std::printf("%s  %s\n", ok ? "ok  " : "FAIL", what);
    if (!ok)
        ++failures;
}

// Spins the event loop for the full ms milliseconds, 300 by default, in slices of at most 20 ms,
// so repaints, moves and queued signals land before the next step; it waits the whole time even
// when nothing is pending.
void settle(int ms = 300)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// With no screenshot folder nothing is grabbed. Otherwise the grab is taken from the screen
// (window id 0) over the window's frame, united with the second window's frame when one is given,
// so a dialog beside the main window is in the picture; a failed save counts as a failed check.
void shot(const QString &dir, const QString &name, QWidget *window, QWidget *other = nullptr)
{
    if (dir.isEmpty())
        return;
    settle();
    QRect area = window->frameGeometry();
    if (other)
        area = area.united(other->frameGeometry());
    const QPixmap pixmap = QGuiApplication::primaryScreen()->grabWindow(
        0, area.x(), area.y(), area.width(), area.height());
    check(pixmap.save(dir + u'/' + name), qPrintable("screenshot " + name));
}

ParamStore *paramStore = nullptr; // the window's

// Copies each key the store lists with its current value, so whole configurations can be compared
// across a send, a load and a reopen.
QMap<QString, QString> values()
{
    QMap<QString, QString> map;
    for (const QString &key : paramStore->keys())
        map.insert(key, paramStore->value(key));
    return map;
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings and data homes point at a fresh temporary folder before the application and window
    // are made, so the walk touches nothing of the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit()); // the archive too
    QApplication app(argc, argv);
    // The first argument, when given, is the screenshot folder; without it shot() returns at once
    // and only the checks run.
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    SimScenario scenario;
    // All 75 bytes start at zero and only those set below differ; the simulator answers a load
    // with this record.
    QByteArray record(75, '\0');
    record[1] = 1;          // PCM31
    record[6] = char(0x1e); // receive slots 1-4
    record[15] = 3;         // 2e15
    record[37] = char(150); // 02:30
    record[69] = char(230); // backlight 80
    scenario.configRecord = record;
    TesterSimulator sim(scenario);
    check(sim.start(), "simulator started");

    ScriptedDialogs dialogs;
    auto *window = new MainformImpl;
    paramStore = window->paramStore;
    window->settingsForm->setPortName(sim.portPath());
    window->resize(window->width(), 760); // as wide as the first start makes it
    window->move(40, 40);
    window->show();
    settle();
    ExtListView *tree = window->configTree;

    window->loadFromDevice();
    check(waitUntilIdle(*window->deviceSession), "load: ended");
    check(paramStore->value("lineInterface_StructCycle") == "PCM31", "load: frame structure");
    check(paramStore->value("lineInterface_TestSpeed_Receive") == "1e 1", "load: receive slots");
    check(tree->itemForKey("contextMenu_Backlight")->text(1) == "80", "load: tree shows backlight");

    // A list edit, left open with its entries shown.
    tree->item_clicked(tree->itemForKey("insertErrors_Count"));
    // The combo is found by object name once item_clicked has opened it; activated is emitted by
    // hand because setCurrentIndex alone does not emit it.
    auto *combo = tree->findChild<QComboBox *>("valueComboBox");
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    check(paramStore->value("insertErrors_Count") == "100", "tree: error count 100");
    check(window->windowTitle() == "TarvikRC *", "tree: caption marks the edit");
    tree->itemForKey("contextMenu_Backlight")->parent()->setExpanded(true);
    tree->setCurrentItem(tree->itemForKey("insertErrors_Count")); // opens its editor again
    check(combo->isVisible(), "tree: list editor over the value cell");
    shot(shots, "config-tree.png", window);

    // The time-slot picker over the window.
    tree->item_clicked(tree->itemForKey("lineInterface_TestSpeed_Transmit"));
    QTest::mouseClick(tree->findChild<QPushButton *>("timeSlotsPushButton"), Qt::LeftButton);
    TimeSlotFormImpl *picker = tree->timeSlotForm();
    settle();
    // Each clicked slot sets its own bit: slots 1, 2 and 3 give 0xe and slots 17 and 18 give
    // 0x60000, together the "6000e" the check below expects.
    for (int slot : {1, 2, 3, 17, 18})
        QTest::mouseClick(picker->slotButton(slot), Qt::LeftButton);
    shot(shots, "config-timeslots.png", window, picker);
    QTest::mouseClick(picker->OkpushButton, Qt::LeftButton);
    check(paramStore->value("lineInterface_TestSpeed_Transmit") == "6000e 1", "picker: slots");
    check(tree->itemForKey("lineInterface_TestSpeed_Transmit")->text(1) == "01, 02, 03, 17, 18",
          "picker: tree shows the slot list");

    const QMap<QString, QString> edited = values();
    window->sendToDevice();
    check(waitUntilIdle(*window->deviceSession), "send: ended");
    // sendToDevice finishing does not mean the simulator has stored the record, as it reads the
    // line on its own thread; this polls for up to 10 seconds.
    QElapsedTimer wait;
    wait.start();
    while (sim.configRecord() != ConfigRecord::encode(*paramStore) && wait.elapsed() < 10000)
        settle(50);
    check(sim.configRecord() == ConfigRecord::encode(*paramStore), "send: tester holds the record");

    // Resetting first means a value that matches after the load came from the tester, not from the
    // edits still held.
    paramStore->reset();
    window->loadFromDevice();
    check(waitUntilIdle(*window->deviceSession), "load: ended");
    QMap<QString, QString> loaded = values(), expected = edited;
    // contextMenu_Contrast is dropped from both maps, so a difference in it alone does not fail
    // this check.
    loaded.remove("contextMenu_Contrast");
    expected.remove("contextMenu_Contrast");
    check(loaded == expected, "load again: every edited value back");

    const QString file = home.filePath("walk.cfg");
    // ScriptedDialogs answers the next file request with this path, so it is queued before the
    // call that asks.
    dialogs.fileNames.enqueue(file);
    window->saveToFile();
    check(window->windowTitle() == "TarvikRC", "save: caption cleared");
    window->newFile();
    // Defaults here show that the values seen after the reopen come from the file, not from
    // before.
    check(paramStore->value("insertErrors_Count") == "Cont", "new: defaults");
    dialogs.fileNames.enqueue(file);
    window->loadFromFile();
    QMap<QString, QString> reopened = values();
    reopened.remove("contextMenu_Contrast");
    check(reopened == expected, "open: every value back");
    check(dialogs.shown.isEmpty(), "no message box on the way");

    delete window;
    std::printf("%s\n", failures ? "WALKTHROUGH FAILED" : "walkthrough passed");
    return failures ? 1 : 0;
}
