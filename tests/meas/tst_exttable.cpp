// The result table: filling from ";"-terminated lines, the column menu and the CSV export.
#include "meas/ui/ExtTable.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Drives the result table widget through its public calls and checks what a user sees. addRow
// splits a ";"-terminated line into the cells of columns that already exist. The corner-button
// menu keeps one checkable entry per column, in step with hidden columns. saveToFile writes every
// column and row as CSV through scripted dialogs. fileBytes reads a written file back and returns
// a marker text when the file cannot be opened, so a failed comparison prints something readable.
// fillJitter rebuilds a two-column, two-row table from scratch each time, because it calls
// clearTable first.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Clearing first matters when this runs twice, as in clearForgetsHiddenColumns: the second call
// must again give two columns and two rows, not four columns.
void fillJitter(ExtTable &t)
{
    t.clearTable();
    t.addColumn(QStringLiteral("N"));
    t.addColumn(QStringLiteral("Jitter, UI"));
    t.addRow(QStringLiteral("1;0.1;"));
    t.addRow(QStringLiteral("2;0.2;"));
}

} // namespace

// Each slot builds its own table, so nothing carries over between slots. The export slots also
// create their own ScriptedDialogs, whose queued file names answer the save dialogs in order.
class TestExtTable : public QObject
{
    Q_OBJECT

private slots:
    void addRowStopsAtFirstEmptyField_data();
    void addRowStopsAtFirstEmptyField();
    void columnMenuFollowsColumns();
    void headerClickOpensMenuAndEntryTogglesColumn();
    void clearForgetsHiddenColumns();

    void exportWritesEveryColumnAndRow();
    void emptyTableIsNotSaved();
    void exportFailureAndCancel();
    void exportOntoFullDiskKeepsOldFile();
};

void TestExtTable::addRowStopsAtFirstEmptyField_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("all fields") << "a;b;c;" << QStringList{"a", "b", "c"};
    // The second field of "a;;c;" is empty, so filling stops there and column C stays empty even
    // though "c" follows it.
    QTest::newRow("second empty") << "a;;c;" << QStringList{"a", "", ""};
    QTest::newRow("first empty") << ";b;c;" << QStringList{"", "", ""};
    // Fields beyond the three columns are dropped; a row never adds columns.
    QTest::newRow("more fields than columns") << "a;b;c;d;e;" << QStringList{"a", "b", "c"};
    QTest::newRow("fewer fields") << "a;" << QStringList{"a", "", ""};
    // Without a trailing ";" the last field still counts, so "a;b" fills A and B.
    QTest::newRow("no terminator") << "a;b" << QStringList{"a", "b", ""};
}

void TestExtTable::addRowStopsAtFirstEmptyField()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    ExtTable t;
    for (const char *h : {"A", "B", "C"})
        t.addColumn(QString::fromLatin1(h));
    t.addRow(line);
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.rowTexts(0), cells);
    QCOMPARE(t.editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestExtTable::columnMenuFollowsColumns()
{
    ExtTable t;
    fillJitter(t);
    // The menu is found by its object name, and the corner button must carry this very menu.
    QMenu *menu = t.findChild<QMenu *>(QStringLiteral("popupMenu"));
    QVERIFY(menu);
    QCOMPARE(t.cornerButton()->menu(), menu);
    const QList<QAction *> entries = menu->actions();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1]->text(), QStringLiteral("Jitter, UI"));
    // Each entry keeps its column index in data(), and doCol addresses columns by that same index.
    QCOMPARE(entries[1]->data().toInt(), 1);
    QVERIFY(entries[0]->isCheckable() && entries[0]->isChecked());

    // doCol toggles. The first call hides column 1 and unchecks its entry, and the second shows
    // the column and checks the entry again, so menu and columns agree after each call.
    t.doCol(1);
    QVERIFY(t.isColumnHidden(1));
    QVERIFY(!entries[1]->isChecked());
    t.doCol(1);
    QVERIFY(!t.isColumnHidden(1));
    QVERIFY(entries[1]->isChecked());
    t.doCol(7); // no such column: nothing happens
}

void TestExtTable::headerClickOpensMenuAndEntryTogglesColumn()
{
    ExtTable t;
    fillJitter(t);
    t.resize(400, 300);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));

    // Choose the second entry from the menu the header click opens, as a user would, twice.
    for (bool hiddenAfter : {true, false}) {
        bool opened = false;
        // This callback has to run before mouseClick returns, since opened is checked right after
        // it. That works when the header click shows the menu in its own event loop, in which this
        // zero-delay timer fires, triggers entry 1 and closes the menu.
        QTimer::singleShot(0, &t, [&] {
            QMenu *menu = t.columnMenu();
            opened = menu->isVisible();
            menu->actions().at(1)->trigger();
            menu->close();
        });
        const QHeaderView *header = t.horizontalHeader();
        // The click lands in the middle of section 0, in viewport coordinates, halfway down the
        // header.
        const int x = header->sectionViewportPosition(0) + header->sectionSize(0) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        QVERIFY(opened);
        // The first pass hides column 1 and the second shows it again; the check mark follows each
        // time.
        QCOMPARE(t.isColumnHidden(1), hiddenAfter);
        QCOMPARE(t.columnMenu()->actions().at(1)->isChecked(), !hiddenAfter);
    }
}

void TestExtTable::clearForgetsHiddenColumns()
{
    ExtTable t;
    fillJitter(t);
    t.doCol(0);
    // Refilling after hiding column 0 checks that clearTable also drops the hidden state and
    // rebuilds the menu; otherwise column 0 of the new table would start hidden.
    fillJitter(t);
    QCOMPARE(t.columnCount(), 2);
    QCOMPARE(t.rowCount(), 2);
    QVERIFY(!t.isColumnHidden(0));
    QCOMPARE(t.columnMenu()->actions().size(), 2);
    QVERIFY(t.columnMenu()->actions().at(0)->isChecked());
}

void TestExtTable::exportWritesEveryColumnAndRow()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ExtTable t;
    fillJitter(t);
    t.doCol(1); // hidden columns are exported like visible ones
    const QString name = dir.filePath(QStringLiteral("table")); // a bare name takes ".csv"
    dialogs.fileNames.enqueue(name);
    t.saveToFile();

    // Headings make the first line. Every cell, the last one included, ends with ";", and every
    // line ends with "\n".
    QCOMPARE(fileBytes(name + ".csv"), QByteArray("N;Jitter, UI;\n1;0.1;\n2;0.2;\n"));
    QCOMPARE(dialogs.fileRequests.size(), 1);
    QCOMPARE(dialogs.fileRequests[0].filter, QStringLiteral("csv format (*.csv)"));
    QVERIFY(dialogs.fileRequests[0].save);
    // A successful export shows no message at all.
    QVERIFY(dialogs.shown.isEmpty());

    // A second export replaces the file, it does not append.
    t.clearTable();
    t.addColumn(QStringLiteral("A"));
    // A row whose only field is empty still counts as a row, so there is something to save and it
    // is written as ";".
    t.addRow(QStringLiteral(";"));
    dialogs.fileNames.enqueue(name);
    t.saveToFile();
    QCOMPARE(fileBytes(name + ".csv"), QByteArray("A;\n;\n"));
}

void TestExtTable::emptyTableIsNotSaved()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ExtTable t;
    t.addColumn(QStringLiteral("A")); // headings without rows are still nothing to save
    const QString name = dir.filePath(QStringLiteral("empty.csv"));
    dialogs.fileNames.enqueue(name);
    // The refusal comes before the file dialog: nothing is asked, nothing is written, and the only
    // message is "Nothing to save".
    t.saveToFile();
    QVERIFY(!QFile::exists(name));
    QVERIFY(dialogs.fileRequests.isEmpty());
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Nothing to save")});
}

void TestExtTable::exportFailureAndCancel()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ExtTable t;
    fillJitter(t);

    dialogs.fileNames.enqueue(QString()); // cancelled
    t.saveToFile();
    // A cancelled dialog is silent and leaves the folder empty.
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());

    // A path under folders that do not exist cannot be opened. The result is one critical message
    // carrying the caption checked below, a headline, and a detail line naming the missing folder.
    dialogs.fileNames.enqueue(dir.filePath(QStringLiteral("missing/folder/t.csv")));
    t.saveToFile();
    QCOMPARE(dialogs.shown.size(), 1);
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("R4ID"));
    QCOMPARE(dialogs.headlines(), QStringList{QStringLiteral("Can't open file")});
    // The second line names the file and why.
    QVERIFY2(dialogs.details().at(0).endsWith(QStringLiteral("missing/folder does not exist.")),
             qPrintable(dialogs.details().at(0)));
}

void TestExtTable::exportOntoFullDiskKeepsOldFile()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ExtTable t;
    fillJitter(t);
    const QString name = dir.filePath(QStringLiteral("kept.csv"));
    dialogs.fileNames.enqueue(name);
    // This first, unrestricted export gives the reference bytes that the failing export must leave
    // untouched.
    t.saveToFile();
    const QByteArray good = fileBytes(name);
    QVERIFY(!good.isEmpty());

    // Each added row is at least 7 bytes ("0;0.0;\n"), so the CSV grows past 1400 bytes, well over
    // the 512-byte limit set below.
    for (int row = 0; row < 200; ++row)
        t.addRow(QStringLiteral("%1;0.%1;").arg(row));
    dialogs.fileNames.enqueue(name);
    {
        // The limit exists only inside this block. isActive() is checked so the test cannot pass
        // just because no limit took effect.
        FileSizeLimit fullDisk(512);
        QVERIFY(fullDisk.isActive());
        t.saveToFile();
    }
    QCOMPARE(dialogs.headlines(), QStringList{QStringLiteral("Can't open file")});
    // The detail line holds the native path followed by the system's reason for the failed write.
    QCOMPARE(dialogs.details().at(0), QDir::toNativeSeparators(name) + ": File too large.");
    QCOMPARE(dialogs.shown[0].kind, UserDialogs::Kind::Critical);
    QCOMPARE(dialogs.shown[0].caption, QStringLiteral("R4ID"));
    // The old file is byte for byte what the first export wrote, so the failed write left no
    // truncated file behind.
    QCOMPARE(fileBytes(name), good);
}

QTEST_MAIN(TestExtTable)
#include "tst_exttable.moc"
