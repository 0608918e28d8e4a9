/*
 * Tests ExtListView, the two-column tree that edits a ParamStore through one editor widget placed
 * over the value cell of the opened row. init builds a fresh store, view and dialog recorder for
 * each test. The tests drive the view with mouse clicks, key clicks, help events and signals
 * emitted directly on the editors. They then check four things: how many times edited fired, the
 * stored values, the cell texts, and which named editor is visible and where. The click helper
 * opens a row the way a user would and must leave that row opened before a test looks for its
 * editor.
 */
#include "config/ParamCatalogue.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "config/ui/ExtListViewItem.h"
#include "config/ui/TimeSlotFormImpl.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>
#include <QtTest>

// Every slot runs between init and cleanup, so each test starts from a store at its defaults, a
// newly shown view with every group collapsed, an empty edit spy and an empty dialog record.
class TestExtListView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void treeFollowsCatalogue();
    void openingEditorsNeverEdits();
    void editorOverValueCellByKind_data();
    void editorOverValueCellByKind();
    void groupRowHidesEditors();
    void listPickCommitsEvenSameEntry();
    void numberAndTextCommitEveryChange();
    void nonHexKeystrokeWarnsAndIsTakenBack();
    void resizingKeepsEditorOverItsCell();
    void longSlotListShowsWholeInTooltip();
    void unstructuredLeavesVoiceListEmpty();
    void valueOutsideListIsShownAndKept();
    void timeSlotButtonAndPicker();
    void selectFirstItemClosesEditor();
    void rowInClosedGroupOpensItsEditor();
    void collapsingGroupHidesEditor_data();
    void collapsingGroupHidesEditor();
    void closingWindowClosesPicker();

private:
    void click(const QString &key);
    template<typename T>
    T *editor(const char *name)
    {
        // Looks the editor up by object name among the tree's descendants. The four value editors
        // are found this way whether shown or hidden, so tests check isVisible rather than null.
        return tree->findChild<T *>(name);
    }

    ParamStore *store = nullptr;
    ExtListView *tree = nullptr;
    // Records every ExtListView::edited emission. Tests compare its count with the number of user
    // actions that should have committed a value.
    QSignalSpy *edits = nullptr;
    // Collects the dialogs raised during the test in its shown list, so warnings can be counted
    // and their texts compared.
    ScriptedDialogs *dialogs = nullptr;
};

void TestExtListView::init()
{
    dialogs = new ScriptedDialogs;
    store = new ParamStore;
    tree = new ExtListView(store);
    // A width of 420 leaves room for the 250-pixel caption column plus a value column. Later tests
    // compare editor geometry with whatever width the value column gets.
    tree->resize(420, 500);
    tree->show();
    // Waiting for exposure makes visualItemRect and the mouse positions used by the tests refer to
    // a laid-out, visible viewport.
    QVERIFY(QTest::qWaitForWindowExposed(tree));
    // The spy is attached only after the view is shown, so nothing the view emits while filling
    // itself is counted as an edit.
    edits = new QSignalSpy(tree, &ExtListView::edited);
}

void TestExtListView::cleanup()
{
    // Deleted in reverse order of creation: the spy before the tree it watches, and the tree
    // before the store it was built on.
    delete edits;
    delete tree;
    delete store;
    delete dialogs;
}

// Clicks the row's caption, as the user would, opening its groups first.
void TestExtListView::click(const QString &key)
{
    ExtListViewItem *item = tree->itemForKey(key);
    QVERIFY2(item, qPrintable(key));
    // Parents are expanded so the row has a non-empty visual rectangle to click. A row inside a
    // collapsed group has none.
    for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    tree->scrollToItem(item);
    const QRect rect = tree->visualItemRect(item);
    // x = 20 lies inside column 0, which the view keeps at 250 pixels, so the click lands on the
    // caption and not on an editor over column 1.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(20, rect.center().y()));
    // The click must open exactly this row; every test that looks for an editor afterwards relies
    // on it.
    QCOMPARE(tree->openedItem(), item);
}

void TestExtListView::treeFollowsCatalogue()
{
    QStringList groups;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        groups << tree->topLevelItem(i)->text(0);
        // Groups start collapsed, which is why click expands them first.
        QVERIFY(!tree->topLevelItem(i)->isExpanded());
    }
    QCOMPARE(groups, QStringList({"Line interface", "Test Pattern", "Voice function",
                                  "Insert Errors", "Configuration", "Context menu"}));
    QStringList keys;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<ExtListViewItem *>(*it);
        // Group rows carry the key "empty". All other rows must appear in the same order as the
        // catalogue's captioned entries.
        if (item->kind != KindGroup)
            keys << item->key;
        else
            QCOMPARE(item->key, QStringLiteral("empty"));
    }
    QStringList shown;
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        if (entry.caption)
            shown << QString::fromLatin1(entry.key);
    }
    QCOMPARE(keys, shown);
    // Only 37 of the catalogue's 44 entries have a caption; the others stay in the store with no
    // row.
    QCOMPARE(keys.size(), 37);
    // Captioned rows can sit in nested groups, such as MeasTime under "Basic settings", one level
    // below a top-level group.
    QCOMPARE(tree->itemForKey("c_basicSettings_MeasTime")->parent()->text(0),
             QStringLiteral("Basic settings"));
    QCOMPARE(tree->itemForKey("c_lineInterface_AutoRec")->text(0),
             QStringLiteral("Auto recirding"));
    QCOMPARE(tree->itemForKey("testPattern_Type")->text(1), QStringLiteral("user"));
    // The default "0 10001" selects no slot, so the cell shows an empty list.
    QCOMPARE(tree->itemForKey("lineInterface_TestSpeed_Receive")->text(1), QString());
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Parameter"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Value"));
    QCOMPARE(tree->columnWidth(0), 250);
    // The value column takes the rest of the width, and follows the window.
    QCOMPARE(tree->columnWidth(0) + tree->columnWidth(1), tree->viewport()->width());
    tree->resize(700, 500);
    // QTRY_COMPARE keeps polling the event loop until both columns have followed the new window
    // width.
    QTRY_COMPARE(tree->columnWidth(0) + tree->columnWidth(1), tree->viewport()->width());
    QCOMPARE(tree->font().pointSize(), 12);
}

void TestExtListView::openingEditorsNeverEdits()
{
    QMap<QString, QString> before;
    // Snapshot of every stored value, compared key by key at the end.
    for (const QString &key : store->keys())
        before.insert(key, store->value(key));
    // Every row, twice, so that each editor is refilled from another row's state.
    for (int round = 0; round < 2; ++round) {
        for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
            if (entry.caption)
                click(QString::fromLatin1(entry.key));
        }
    }
    // Filling an editor from a row's value must not emit edited, change the store or raise a
    // dialog, even when the editor was last filled from another row.
    QCOMPARE(edits->count(), 0);
    for (const QString &key : store->keys())
        QCOMPARE(store->value(key), before.value(key));
    QVERIFY(dialogs->shown.isEmpty());
}

void TestExtListView::editorOverValueCellByKind_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("editorName");
    QTest::newRow("list") << "insertErrors_Count"
                          << "valueComboBox";
    QTest::newRow("number") << "contextMenu_Backlight"
                            << "valueSpinBox";
    QTest::newRow("text") << "c_basicSettings_MeasTime"
                          << "valueLineEdit";
    QTest::newRow("time slots") << "lineInterface_TestSpeed_Transmit"
                                << "timeSlotsPushButton";
}

void TestExtListView::editorOverValueCellByKind()
{
    QFETCH(QString, key);
    QFETCH(QString, editorName);
    click(key);
    const QRect row = tree->visualItemRect(tree->itemForKey(key));
    const QList<QWidget *> editors
        = {editor<QWidget>("valueComboBox"), editor<QWidget>("valueSpinBox"),
           editor<QWidget>("valueLineEdit"), editor<QWidget>("timeSlotsPushButton")};
    for (QWidget *w : editors) {
        // Exactly one of the four editors is visible: the one named for the row's kind.
        QCOMPARE(w->isVisible(), w->objectName() == editorName);
        if (w->isVisible()) {
            // The editor covers column 1 of the row, one pixel narrower than the column.
            QCOMPARE(w->geometry(), QRect(tree->columnViewportPosition(1), row.top(),
                                          tree->columnWidth(1) - 1, row.height()));
        }
    }
    // Each kind also shows the row's stored default: the list's current entry, the spin box's
    // range and value, and the line edit's text and input mask.
    if (editorName == "valueComboBox") {
        auto *combo = editor<QComboBox>("valueComboBox");
        QCOMPARE(combo->count(), 7);
        QCOMPARE(combo->currentText(), QStringLiteral("Cont"));
    } else if (editorName == "valueSpinBox") {
        auto *spin = editor<QSpinBox>("valueSpinBox");
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 100);
        QCOMPARE(spin->value(), 100);
    } else if (editorName == "valueLineEdit") {
        auto *line = editor<QLineEdit>("valueLineEdit");
        QCOMPARE(line->text(), QStringLiteral("01:30"));
        QVERIFY(line->inputMask().startsWith("99x99"));
    }
}

void TestExtListView::groupRowHidesEditors()
{
    click("testPattern_User");
    QVERIFY(editor<QLineEdit>("valueLineEdit")->isVisible());
    click("empty"); // first group row: "Line interface"
    // A group row becomes the opened item, but it has no value to edit, so every editor hides.
    QCOMPARE(tree->openedItem(), tree->topLevelItem(0));
    for (const char *name :
         {"valueComboBox", "valueSpinBox", "valueLineEdit", "timeSlotsPushButton"})
        QVERIFY2(!editor<QWidget>(name)->isVisible(), name);
    QCOMPARE(edits->count(), 0);
}

void TestExtListView::listPickCommitsEvenSameEntry()
{
    click("lineInterface_CRC4");
    auto *combo = editor<QComboBox>("valueComboBox");
    // The view commits on activated, which fires even when the same index is chosen again. So
    // re-picking the stored "On" still counts as one edit.
    emit combo->activated(combo->currentIndex()); // the user re-picks "On"
    QCOMPARE(edits->count(), 1);
    QCOMPARE(store->value("lineInterface_CRC4"), QStringLiteral("On"));

    combo->setFocus();
    // Key navigation in a focused QComboBox changes the entry and emits activated. This gives the
    // second commit, and the cell text follows.
    QTest::keyClick(combo, Qt::Key_Down); // picks "Off"
    QCOMPARE(edits->count(), 2);
    QCOMPARE(store->value("lineInterface_CRC4"), QStringLiteral("Off"));
    QCOMPARE(tree->itemForKey("lineInterface_CRC4")->text(1), QStringLiteral("Off"));
}

void TestExtListView::numberAndTextCommitEveryChange()
{
    click("voiceFunction_Volume");
    auto *spin = editor<QSpinBox>("valueSpinBox");
    spin->setFocus();
    // Each step of the spin box commits on its own: two Up presses give two edits and a stored
    // value of "2".
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(edits->count(), 2);
    QCOMPARE(store->value("voiceFunction_Volume"), QStringLiteral("2"));

    click("c_basicSettings_MeasTime");
    auto *line = editor<QLineEdit>("valueLineEdit");
    line->setFocus();
    line->setCursorPosition(0);
    // Under the input mask the typed digits overwrite "01" in "01:30", one commit per keystroke.
    // This gives "23:30" and brings the edit count from 2 to 4.
    QTest::keyClicks(line, "23");
    QCOMPARE(store->value("c_basicSettings_MeasTime"), QStringLiteral("23:30"));
    QCOMPARE(edits->count(), 4);
    QVERIFY(dialogs->shown.isEmpty());
}

void TestExtListView::nonHexKeystrokeWarnsAndIsTakenBack()
{
    click("testPattern_User");
    auto *line = editor<QLineEdit>("valueLineEdit");
    line->setFocus();
    line->setCursorPosition(0);
    // Overwriting the first character of "000000" gives "a00000". That is valid hex, so it is
    // committed.
    QTest::keyClicks(line, "a");
    QCOMPARE(store->value("testPattern_User"), QStringLiteral("a00000"));
    // The next keystroke would make "ag0000". The view warns with that text, puts the line edit
    // back to "a00000" and commits nothing, so the store and the cell keep the last valid text.
    QTest::keyClicks(line, "g");
    QCOMPARE(dialogs->texts(), QStringList{"'ag0000' is not a valid heximal number."});
    QCOMPARE(line->text(), QStringLiteral("a00000"));
    QCOMPARE(store->value("testPattern_User"), QStringLiteral("a00000"));
    QCOMPARE(tree->itemForKey("testPattern_User")->text(1), QStringLiteral("a00000"));
    // Typing goes on normally after the rejected character.
    QTest::keyClicks(line, "b");
    // The cursor stays after the "a", so "b" lands at position 1 and gives "ab0000", with no
    // further warning.
    QCOMPARE(store->value("testPattern_User"), QStringLiteral("ab0000"));
    QCOMPARE(dialogs->shown.size(), 1);
}

void TestExtListView::resizingKeepsEditorOverItsCell()
{
    // One pass per column: widening either column must keep the edit open, move the editor onto
    // column 1 and keep what was typed.
    for (const int column : {0, 1}) {
        click("testPattern_User");
        auto *line = editor<QLineEdit>("valueLineEdit");
        line->setFocus();
        line->setCursorPosition(0);
        // The typed digit overwrites the first pattern character. The stored value's first
        // character therefore shows which pass committed: "1" for column 0, "2" for column 1.
        QTest::keyClicks(line, column == 0 ? "1" : "2");
        tree->header()->resizeSection(column, tree->columnWidth(column) + 10);
        QVERIFY(line->isVisible());
        QCOMPARE(line->geometry().left(), tree->columnViewportPosition(1));
        QCOMPARE(line->geometry().width(), tree->columnWidth(1) - 1);
        QCOMPARE(store->value("testPattern_User").left(1), QString::number(column + 1));
    }
    // The window grows: the value column and its editor with it.
    tree->resize(tree->width() + 120, tree->height());
    auto *line = editor<QLineEdit>("valueLineEdit");
    // Polled because the value column, and the editor over it, take the new width only after the
    // resize is processed.
    QTRY_COMPARE(line->geometry().width(), tree->columnWidth(1) - 1);
    QVERIFY(line->isVisible());
}

void TestExtListView::longSlotListShowsWholeInTooltip()
{
    const QString key = QStringLiteral("lineInterface_TestSpeed_Receive");
    store->setValue(key, "fffefffe 10001"); // 30 slots: far wider than the cell
    tree->refreshValues();
    click(key);
    ExtListViewItem *item = tree->itemForKey(key);
    const QString list = item->text(1);
    // The word fffefffe has bits 1 to 15 and 17 to 31 set. That gives 30 entries, running from
    // "01, 02, " to "30, 31" without "16".
    QVERIFY(list.startsWith("01, 02, ") && list.endsWith("30, 31"));
    auto *button = editor<QPushButton>("timeSlotsPushButton");
    // When the list is elided, the button carries the whole list as its tooltip and its text ends
    // in an ellipsis.
    QCOMPARE(button->toolTip(), list);
    QVERIFY(button->text().startsWith("01, 02, ") && button->text().endsWith(QChar(0x2026)));

    // Over the cell itself (the button closed): the tooltip event names the whole list.
    tree->hideEditors();
    const QRect cell = tree->visualItemRect(item);
    const QPoint at(tree->columnViewportPosition(1) + 10, cell.center().y());
    // A ToolTip help event at column 1 of the row, sent straight to the viewport, must make the
    // view show the cell's full list.
    QHelpEvent help(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), list);

    // A short list fits: no tooltip.
    store->setValue(key, "2 10001");
    tree->refreshValues();
    click(key);
    QCOMPARE(button->toolTip(), QString());
}

void TestExtListView::unstructuredLeavesVoiceListEmpty()
{
    click("lineInterface_StructCycle");
    auto *combo = editor<QComboBox>("valueComboBox");
    // Index 2 of the frame structure list is "unstr". Committing it applies the rules, which empty
    // the voice slot lists.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    QCOMPARE(store->value("lineInterface_StructCycle"), QStringLiteral("unstr"));
    click("voiceFunction_Ts_Send");
    // The voice combo then has no entries, while the cell still shows the stored "0".
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentText(), QString());
    QCOMPARE(tree->itemForKey("voiceFunction_Ts_Send")->text(1), QStringLiteral("0"));
    // Nothing was picked, so nothing is committed.
    QCOMPARE(edits->count(), 1);
}

void TestExtListView::valueOutsideListIsShownAndKept()
{
    // Under PCM30 slot 16 is not offered for voice, yet a choice made under PCM31 stays.
    QVERIFY(store->setValue("lineInterface_StructCycle", "PCM31"));
    store->applyRules();
    QVERIFY(store->setValue("voiceFunction_Ts_Send", "16"));
    QVERIFY(store->setValue("lineInterface_StructCycle", "PCM30"));
    store->applyRules();
    const QStringList offered = store->param("voiceFunction_Ts_Send")->values;
    QVERIFY(!offered.isEmpty() && !offered.contains("16"));
    QCOMPARE(store->value("voiceFunction_Ts_Send"), QStringLiteral("16"));
    tree->refreshValues();

    click("voiceFunction_Ts_Send");
    auto *combo = editor<QComboBox>("valueComboBox");
    QCOMPARE(combo->currentText(), QStringLiteral("16"));
    // The stored value that lies outside the offered list is added as one extra entry, so the
    // combo can show it.
    QCOMPARE(combo->count(), offered.size() + 1); // every offered entry stays pickable
    // Moving away and back refills the combo in both directions. None of this may commit anything
    // or drop the stored "16".
    click("voiceFunction_Source");
    click("voiceFunction_Ts_Send");
    click("voiceFunction_Source");
    QCOMPARE(store->value("voiceFunction_Ts_Send"), QStringLiteral("16"));
    QCOMPARE(edits->count(), 0);
}

void TestExtListView::timeSlotButtonAndPicker()
{
    // Selected mask 10006 has bits 1, 2 and 16 set, shown as "01, 02, 16". The second word 10001
    // also has bit 16 set, which is why slot 16 appears checked but disabled in the picker.
    store->setValue("lineInterface_TestSpeed_Receive", "10006 10001");
    tree->refreshValues();
    QCOMPARE(tree->itemForKey("lineInterface_TestSpeed_Receive")->text(1),
             QStringLiteral("01, 02, 16"));
    click("lineInterface_TestSpeed_Receive");
    auto *button = editor<QPushButton>("timeSlotsPushButton");
    QCOMPARE(button->text(), QStringLiteral("01, 02, 16"));
    TimeSlotFormImpl *picker = tree->timeSlotForm();
    // The picker already holds the row's slots before it is shown.
    QVERIFY(!picker->isVisible());
    QVERIFY(picker->slotButton(16)->isChecked());
    QVERIFY(!picker->slotButton(16)->isEnabled());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    QTest::mouseClick(picker->slotButton(3), Qt::LeftButton);
    QTest::mouseClick(picker->CancelpushButton, Qt::LeftButton); // nothing stored
    QVERIFY(!picker->isVisible());
    // Cancel closes the picker and leaves the button open, with the store untouched.
    QVERIFY(button->isVisible());
    QCOMPARE(store->value("lineInterface_TestSpeed_Receive"), QStringLiteral("10006 10001"));
    QCOMPARE(edits->count(), 0);

    click("lineInterface_TestSpeed_Receive"); // reloads the picker from the store
    QVERIFY(!picker->slotButton(3)->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    // Slot 1 was set and is now cleared, and slot 31 is added. So 10006 becomes 80010004, with
    // bits 2, 16 and 31 set.
    QTest::mouseClick(picker->slotButton(1), Qt::LeftButton);
    QTest::mouseClick(picker->slotButton(31), Qt::LeftButton);
    QTest::mouseClick(picker->OkpushButton, Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    // OK commits once and closes the button as well; the second word stays 10001.
    QVERIFY(!button->isVisible());
    QCOMPARE(edits->count(), 1);
    QCOMPARE(store->value("lineInterface_TestSpeed_Receive"), QStringLiteral("80010004 10001"));
    QCOMPARE(tree->itemForKey("lineInterface_TestSpeed_Receive")->text(1),
             QStringLiteral("02, 16, 31"));
}

void TestExtListView::selectFirstItemClosesEditor()
{
    for (int round = 0; round < 2; ++round) { // also when the first row is already current
        click("contextMenu_Backlight");
        QVERIFY(editor<QSpinBox>("valueSpinBox")->isVisible());
        tree->selectFirstItem();
        QVERIFY(!editor<QSpinBox>("valueSpinBox")->isVisible());
        // The top group row becomes the opened item, as a click on it would make it.
        QCOMPARE(tree->openedItem(), tree->topLevelItem(0));
        tree->setCurrentItem(tree->topLevelItem(0));
    }
    QCOMPARE(edits->count(), 0);
}

void TestExtListView::rowInClosedGroupOpensItsEditor()
{
    // The main window opens rows directly; the row's groups open on the way, which must not
    // take the edit away from the row.
    ExtListViewItem *item = tree->itemForKey("c_lineInterface_Gen_AAIS");
    QVERIFY(!item->parent()->parent()->isExpanded());
    // item_clicked is called without expanding anything first; the view expands the row's groups
    // itself.
    tree->item_clicked(item);
    QVERIFY(item->parent()->isExpanded());
    QCOMPARE(tree->openedItem(), item);
    auto *combo = editor<QComboBox>("valueComboBox");
    QVERIFY(combo->isVisible());
    // The combo sits at the row's own top, so it was placed after the groups above the row had
    // opened.
    QCOMPARE(combo->geometry().top(), tree->visualItemRect(item).top());
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QCOMPARE(store->value("c_lineInterface_Gen_AAIS"), QStringLiteral("On"));
    QCOMPARE(edits->count(), 1);
}

void TestExtListView::collapsingGroupHidesEditor_data()
{
    QTest::addColumn<QString>("closedGroupRow"); // a row of the top-level group that is closed
    QTest::newRow("group of the edited row") << "contextMenu_Backlight";
    QTest::newRow("group above the edited row") << "lineInterface_Mode";
}

void TestExtListView::collapsingGroupHidesEditor()
{
    // Closing a group by its mark is no click on a row, but the editor must not stay over
    // whatever row now sits where the edited one was.
    QFETCH(QString, closedGroupRow);
    // click expands the chosen row's groups, so its top-level group is open when its mark is
    // clicked.
    click(closedGroupRow);
    click("contextMenu_Backlight");
    auto *spin = editor<QSpinBox>("valueSpinBox");
    QVERIFY(spin->isVisible());
    QTreeWidgetItem *group = tree->itemForKey(closedGroupRow);
    while (group->parent())
        group = group->parent();
    tree->scrollToItem(group);
    const QRect rect = tree->visualItemRect(group);
    // Half the indentation from the left edge of a top-level row hits its expand mark. That
    // collapses the group without clicking any row.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      QPoint(tree->indentation() / 2, rect.center().y()));
    QVERIFY(!group->isExpanded());
    // With the group closed the spin box must hide. In the first case its row is gone; in the
    // second, other rows have moved up under where it was.
    QVERIFY(!spin->isVisible());
    QCOMPARE(edits->count(), 0);
}

void TestExtListView::closingWindowClosesPicker()
{
    // The picker is a window of its own; left open it would keep the program running after
    // the main window closed. Here the tree is the window.
    click("lineInterface_TestSpeed_Transmit");
    QTest::mouseClick(editor<QPushButton>("timeSlotsPushButton"), Qt::LeftButton);
    TimeSlotFormImpl *picker = tree->timeSlotForm();
    QVERIFY(QTest::qWaitForWindowExposed(picker));
    // Closing the tree, which is the window here, must also close the open picker without
    // committing its slots.
    tree->close();
    QVERIFY(!picker->isVisible());
    QCOMPARE(edits->count(), 0);
    QCOMPARE(store->value("lineInterface_TestSpeed_Transmit"), QStringLiteral("0 10001"));
}

// QTEST_MAIN creates a full QApplication, which these widget tests need.
QTEST_MAIN(TestExtListView)
#include "tst_extlistview.moc"
