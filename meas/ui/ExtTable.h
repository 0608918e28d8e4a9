#pragma once

#include "meas/TableText.h"

#include <QList>
#include <QStringList>
#include <QTableWidget>

class QMenu;
class QPushButton;

// The read-only result table of the measurements page. Filled column by column and row by row
// from ";"-terminated texts; a column menu (from the corner button or any header click) hides
// and shows columns; saveToFile() exports every column, hidden ones included, as CSV.
class ExtTable : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int MaxColumns = TableText::MaxColumns;
    static constexpr int MaxRows = TableText::MaxRows;

    explicit ExtTable(QWidget *parent = nullptr);
    ~ExtTable() override;

    void clearTable();
    void addColumn(const QString &label);
    // Cells are the ";"-separated fields of line; the first empty field ends the row.
    void addRow(const QString &line);
    // The same for many lines at once: the table grows once, so a day of minutes fills quickly.
    void addRows(const QStringList &lines);

    QStringList headerLabels() const;
    QStringList rowTexts(int row) const;
    QList<QStringList> allRowTexts() const;
    // Writes the CSV export to path; false when the file cannot be written.
    bool exportCsv(const QString &path, QString *error = nullptr) const; // error: the reason

    QMenu *columnMenu() const { return popupMenu; }
    QPushButton *cornerButton() const { return menuButton; }

public slots:
    void execMenu();
    void doCol(int id);
    void saveToFile();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCornerButton();

    QMenu *popupMenu = nullptr;
    QPushButton *menuButton = nullptr;
};
