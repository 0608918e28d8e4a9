/*
 * A read-only QTableWidget filled from ";"-separated row texts, with a column menu at the top-left
 * corner that hides and shows columns, and a CSV export. addColumn() adds each header together
 * with a checked menu entry whose data is the column index. addRow() and addRows() split lines
 * through TableText::cells and stop at the first empty cell. doCol() flips a column's visibility
 * and keeps the menu marks in step. saveToFile() asks for a path and writes headerLabels() and
 * allRowTexts(), which cover hidden columns too, through CsvWriter.
 */
#include "meas/ui/ExtTable.h"

#include "common/Captions.h"
#include "common/FileProblem.h"

#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "meas/CsvWriter.h"
#include "meas/TableText.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>

ExtTable::ExtTable(QWidget *parent) : QTableWidget(0, 0, parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    popupMenu = new QMenu(this);
    popupMenu->setObjectName(QStringLiteral("popupMenu"));

    menuButton = new QPushButton(this);
    menuButton->setObjectName(QStringLiteral("columnMenuButton"));
    menuButton->setFlat(true);
    menuButton->setFocusPolicy(Qt::NoFocus);
    menuButton->setMenu(popupMenu);
    placeCornerButton();

    // A click on any header section opens the column menu at the pointer's position.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { execMenu(); });
    // A checkable entry has already flipped its mark when triggered; doCol() goes by the
    // column's visibility, so it works the same from the menu and from a direct call.
    connect(popupMenu, &QMenu::triggered, this,
            [this](QAction *action) { doCol(action->data().toInt()); });
    connect(horizontalHeader(), &QHeaderView::geometriesChanged, this,
            &ExtTable::placeCornerButton);
    connect(verticalHeader(), &QHeaderView::geometriesChanged, this, &ExtTable::placeCornerButton);
}

ExtTable::~ExtTable()
{
    // The headers resize while the base class tears them down; by then this is no ExtTable.
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    disconnect(verticalHeader(), nullptr, this, nullptr);
}

void ExtTable::clearTable()
{
    for (int c = 0; c < columnCount(); ++c)
        setColumnHidden(c, false);
    setRowCount(0);
    setColumnCount(0);
    // The menu is emptied along with the columns, so no entry's data refers to a column index that
    // no longer exists.
    popupMenu->clear();
}

void ExtTable::addColumn(const QString &label)
{
    const int n = columnCount();
    // Beyond MaxColumns the label is dropped silently, with no column and no menu entry.
    if (n >= MaxColumns)
        return;
    setColumnCount(n + 1);
    setHorizontalHeaderItem(n, new QTableWidgetItem(label));
    setColumnHidden(n, false);
    QAction *entry = popupMenu->addAction(label);
    // The entry carries its column index, which triggered() hands to doCol().
    entry->setData(n);
    entry->setCheckable(true);
    entry->setChecked(true);
}

void ExtTable::addRow(const QString &line)
{
    const int row = rowCount();
    if (row >= MaxRows)
        return;
    setRowCount(row + 1);
    const QStringList cells = TableText::cells(line, columnCount());
    // The loop stops at the first empty cell; later columns of that row get no item at all, and
    // rowTexts() reads them as empty strings.
    for (int i = 0; i < cells.size() && !cells[i].isEmpty(); ++i)
        setItem(row, i, new QTableWidgetItem(cells[i]));
}

void ExtTable::addRows(const QStringList &lines)
{
    const int first = rowCount();
    // Only as many lines as fit under MaxRows are added: with 65530 rows present and 10 lines, 5
    // are added and the rest are dropped.
    const int count = int(qMin<qsizetype>(lines.size(), qMax(0, MaxRows - first)));
    if (count <= 0)
        return;
    setUpdatesEnabled(false);
    setRowCount(first + count);
    const int columns = columnCount();
    for (int k = 0; k < count; ++k) {
        const QStringList cells = TableText::cells(lines[k], columns);
        for (int i = 0; i < cells.size() && !cells[i].isEmpty(); ++i)
            setItem(first + k, i, new QTableWidgetItem(cells[i]));
    }
    setUpdatesEnabled(true);
}

QStringList ExtTable::headerLabels() const
{
    QStringList labels;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem *h = horizontalHeaderItem(c);
        labels << (h ? h->text() : QString());
    }
    return labels;
}

QStringList ExtTable::rowTexts(int row) const
{
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem *cell = item(row, c);
        cells << (cell ? cell->text() : QString());
    }
    return cells;
}

QList<QStringList> ExtTable::allRowTexts() const
{
    QList<QStringList> rows;
    rows.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r)
        rows << rowTexts(r);
    return rows;
}

bool ExtTable::exportCsv(const QString &path, QString *error) const
{
    return WholeFile::write(path, CsvWriter::csvText(headerLabels(), allRowTexts()), error);
}

void ExtTable::execMenu()
{
    popupMenu->exec(QCursor::pos());
}

void ExtTable::doCol(int id)
{
    if (id < 0 || id >= columnCount())
        return;
    // The new state is the opposite of the current visibility, not the action's checked flag, so
    // the menu mark is set afterwards to match.
    const bool wasVisible = !isColumnHidden(id);
    setColumnHidden(id, wasVisible);
    const QList<QAction *> entries = popupMenu->actions();
    for (QAction *entry : entries) {
        if (entry->data().toInt() == id)
            entry->setChecked(!wasVisible);
    }
}

void ExtTable::saveToFile()
{
    if (rowCount() == 0) {
        dialogs::information(this, Caption::programUpper(), tr("Nothing to save"));
        return;
    }
    const QString name
        = dialogs::saveFileName(this, QString(), QString(), QStringLiteral("csv format (*.csv)"));
    if (name.isEmpty())
        return;
    QString error;
    // On a write failure the message names the path and the reason WholeFile::write gave.
    if (!exportCsv(name, &error)) {
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(QStringLiteral("Can't open file"), name,
                                               FileProblem::Access::Write, error));
    }
}

void ExtTable::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    placeCornerButton();
}

void ExtTable::placeCornerButton()
{
    // Over the top-left corner, where the two headers meet.
    const int w = qMax(verticalHeader()->isVisible() ? verticalHeader()->width() : 0, 12);
    const int h = qMax(horizontalHeader()->height(), 12);
    menuButton->setGeometry(2, 2, w, h);
    menuButton->raise();
}
