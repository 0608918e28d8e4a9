#pragma once

#include "archive/ArchiveEntry.h"

#include <QDialog>
#include <QList>

class Archive;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// File > Archive...: the archived downloads, newest first, narrowed by circuit, customer, tester
// serial number, kind, a date range and a search text. An entry opens back into the window's
// table, chart or page; entries can be deleted and exported as their saves wrote them.
class ArchiveForm : public QDialog
{
    Q_OBJECT
public:
    // The listing shows at most this many rows; narrower filters find older entries.
    static constexpr int MaxRows = 1000;

    ArchiveForm(Archive &archive, QWidget *parent = nullptr);

    ArchiveFilter filter() const;
    QList<qint64> selectedIds() const;

public slots:
    // Lists the entries again under the current filters.
    void refresh();
    void openSelected();
    void deleteSelected();
    void exportSelected();
    // Two event statistics, MTJ or JTF entries with their replies: the first opened, the second drawn over it.
    void compareSelected();

signals:
    void openRequested(const ArchiveEntry &entry);
    void compareRequested(const ArchiveEntry &shown, const ArchiveEntry &over);
    // The commissioning report of the selected entries.
    void reportRequested(const QList<qint64> &ids);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateButtons();

    Archive &archive;
    QLineEdit *circuitLineEdit;
    QLineEdit *customerLineEdit;
    QLineEdit *serialLineEdit;
    QComboBox *kindComboBox;
    QLineEdit *fromLineEdit;
    QLineEdit *toLineEdit;
    QLineEdit *searchLineEdit;
    QTableWidget *entriesTable;
    QLabel *countLabel;
    QPushButton *openButton;
    QPushButton *deleteButton;
    QPushButton *exportButton;
    QPushButton *compareButton;
    QPushButton *reportButton;
    QPushButton *closeButton;
    QLabel *labels[7];
};
