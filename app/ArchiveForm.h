#pragma once

#include "archive/ArchiveEntry.h"
#include "archive/ArchiveLocation.h"
#include "common/Outcome.h"

#include <QDialog>
#include <QList>

#include <memory>
#include <optional>

class Archive;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// File > Archive...: the archived downloads, newest first, narrowed by circuit, customer, tester
// serial number, kind, a date range and a search text. An entry opens back into the window's
// table, chart or page; entries can be deleted and exported as their saves wrote them. With a
// team archive the list holds its entries and the local ones, the not yet shared ones marked.
class ArchiveForm : public QDialog
{
    Q_OBJECT
public:
    // The listing shows at most this many rows; narrower filters find older entries.
    static constexpr int MaxRows = 1000;

    ArchiveForm(Archive &archive, QWidget *parent = nullptr);
    ~ArchiveForm() override;

    // The team archive listed beside the local one; nothing: the local one alone.
    void setTeamArchive(const std::optional<ArchiveLocation> &team);
    // A server that did not answer the last delivery is not asked again for a listing, so the
    // window never waits for it; the reason is shown instead.
    void setTeamReachable(bool reachable, const QString &reason);

    ArchiveFilter filter() const;
    // The selected entries of the local archive.
    QList<qint64> selectedIds() const;

public slots:
    // Lists the entries again under the current filters.
    void refresh();
    void openSelected();
    void deleteSelected();
    void exportSelected();
    // Two entries of one kind whose chart compares (ChartDescription::comparable), with their
    // replies: the first opened, the second drawn over it.
    void compareSelected();

signals:
    void openRequested(const ArchiveEntry &entry);
    void compareRequested(const ArchiveEntry &shown, const ArchiveEntry &over);
    // The commissioning report of the selected entries.
    void reportRequested(const QList<qint64> &ids);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Chosen
    {
        qint64 id;
        bool team;
    };
    void retranslate();
    void updateButtons();
    QList<Chosen> chosen() const;
    Outcome load(const Chosen &entry, ArchiveEntry &into);

    Archive &archive;
    std::unique_ptr<Archive> team;
    bool teamReachable = true;
    QString teamFailure;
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
