/*
 * Builds the archive dialog in code and fills its table from the local Archive, merged with a team
 * Archive when one is set. Every filter edit and every change of kind calls refresh. refresh reads
 * the filters through filter(), lists both archives, merges them newest first and rewrites the
 * table; column 0 of each row carries its id and whether it came from the team archive. The
 * buttons act on the selected rows through chosen() and load(), which pick the archive an entry
 * belongs to, and hand results on through the openRequested, compareRequested and reportRequested
 * signals. All texts are set in retranslate, so a language change relabels the widgets and lists
 * the entries again.
 */
#include "app/ArchiveForm.h"

#include "archive/Archive.h"
#include "archive/EntryResults.h"
#include "common/Captions.h"
#include "common/FileProblem.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "meas/MeasurementKinds.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Eight columns when the Archive column is shown; WhereColumn is both that column's index and the
// column count without it.
constexpr int Columns = 8;
constexpr int WhereColumn = 7;
// Item data role on column 0 holding whether the row came from the team archive; Qt::UserRole
// holds the entry id.
constexpr int TeamRole = Qt::UserRole + 1;

// Measurement kinds take their result table's label, the other listed kinds a fixed text; any
// other kind gives an empty string.
QString kindText(EntryKind kind)
{
    // The result tables are named where the kinds are listed.
    if (const MeasurementKind *measured = EntryResults::measurement(kind))
        return measured->archiveLabelText();
    switch (kind) {
    case EntryKind::Results:
        return ArchiveForm::tr("Results page");
    case EntryKind::SlaCheck:
        return ArchiveForm::tr("SLA check");
    case EntryKind::ConfigLoaded:
        return ArchiveForm::tr("Configuration loaded");
    case EntryKind::ConfigSent:
        return ArchiveForm::tr("Configuration sent");
    default:
        break;
    }
    return {};
}

} // namespace

ArchiveForm::ArchiveForm(Archive &a, QWidget *parent) : QDialog(parent), archive(a)
{
    setObjectName(QStringLiteral("archiveForm"));
    // Each filter field lists the entries again on every keystroke, and its clear button empties
    // the field and lists again.
    const auto line = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setClearButtonEnabled(true);
        connect(edit, &QLineEdit::textChanged, this, &ArchiveForm::refresh);
        return edit;
    };
    circuitLineEdit = line("circuitLineEdit");
    customerLineEdit = line("customerLineEdit");
    serialLineEdit = line("serialLineEdit");
    fromLineEdit = line("fromLineEdit");
    toLineEdit = line("toLineEdit");
    searchLineEdit = line("searchLineEdit");
    kindComboBox = new QComboBox(this);
    kindComboBox->setObjectName(QStringLiteral("kindComboBox"));
    // Row 0 carries no data and means no kind filter; filter() checks for an index above 0, not
    // for the data. The texts come from retranslate.
    kindComboBox->addItem(QString());
    for (const EntryKind kind : EntryKinds::all())
        kindComboBox->addItem(QString(), int(kind));
    connect(kindComboBox, &QComboBox::currentIndexChanged, this, &ArchiveForm::refresh);

    auto *filters = new QGridLayout;
    QWidget *fields[] = {circuitLineEdit, customerLineEdit, serialLineEdit, kindComboBox,
                         fromLineEdit,    toLineEdit,       searchLineEdit};
    // Two label-and-field pairs per grid row: pair i goes to row i/2, in columns 0-1 or 2-3. For
    // example, i=3 (kind) lands on row 1 in columns 2 and 3, and i=6 (search) stands alone on row
    // 3.
    for (int i = 0; i < 7; ++i) {
        labels[i] = new QLabel(this);
        labels[i]->setBuddy(fields[i]);
        filters->addWidget(labels[i], i / 2, (i % 2) * 2);
        filters->addWidget(fields[i], i / 2, (i % 2) * 2 + 1);
    }

    // Starts with all eight columns; refresh drops the last one while no team archive is set.
    entriesTable = new QTableWidget(0, Columns, this);
    entriesTable->setObjectName(QStringLiteral("entriesTable"));
    entriesTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    entriesTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    entriesTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    entriesTable->verticalHeader()->hide();
    entriesTable->horizontalHeader()->setStretchLastSection(true);
    // Button states follow the selection, and a double click opens the row just as Open does.
    connect(entriesTable, &QTableWidget::itemSelectionChanged, this, &ArchiveForm::updateButtons);
    connect(entriesTable, &QTableWidget::cellDoubleClicked, this, &ArchiveForm::openSelected);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    const auto button = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // Not auto-default, so pressing Enter in a filter field presses none of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    openButton = button("openButton");
    deleteButton = button("deleteButton");
    exportButton = button("exportButton");
    compareButton = button("compareButton");
    connect(compareButton, &QPushButton::clicked, this, &ArchiveForm::compareSelected);
    reportButton = button("reportButton");
    connect(reportButton, &QPushButton::clicked, this,
            [this] { emit reportRequested(selectedIds()); });
    closeButton = button("closeButton");
    connect(openButton, &QPushButton::clicked, this, &ArchiveForm::openSelected);
    connect(deleteButton, &QPushButton::clicked, this, &ArchiveForm::deleteSelected);
    connect(exportButton, &QPushButton::clicked, this, &ArchiveForm::exportSelected);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(countLabel, 1);
    for (QPushButton *b :
         {openButton, compareButton, reportButton, exportButton, deleteButton, closeButton})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(entriesTable, 1);
    layout->addLayout(buttons);
    resize(760, 480);
    // Texts are set now, but nothing is listed: the table stays empty until refresh is called or a
    // filter changes.
    retranslate();
    // Disables every action button, since nothing is selected yet.
    updateButtons();
}

ArchiveForm::~ArchiveForm() = default;

void ArchiveForm::setTeamArchive(const std::optional<ArchiveLocation> &where)
{
    // The old team archive is dropped first. A given location gets a fresh Archive, and
    // reachability and its reason are reset, so a new server is asked again.
    team.reset();
    if (where)
        team = std::make_unique<Archive>(*where);
    teamReachable = true;
    teamFailure.clear();
    // Only a shown dialog lists again here; a hidden one waits for its next refresh.
    if (isVisible())
        refresh();
}

void ArchiveForm::setTeamReachable(bool reachable, const QString &reason)
{
    // Only a change of reachability lists again; a new reason alone reaches the tooltip at the
    // next refresh.
    const bool changed = reachable != teamReachable;
    teamReachable = reachable;
    teamFailure = reason;
    if (changed && isVisible())
        refresh();
}

ArchiveFilter ArchiveForm::filter() const
{
    ArchiveFilter f;
    f.circuit = circuitLineEdit->text().trimmed();
    f.customer = customerLineEdit->text().trimmed();
    bool ok = false;
    // The serial filter applies only to a whole number up to 0xffff, the range of quint16; text
    // such as 70000 or letters leaves it unset.
    const uint serial = serialLineEdit->text().trimmed().toUInt(&ok);
    if (ok && serial <= 0xffff)
        f.testerSerial = quint16(serial);
    // Index 0 is All kinds, which sets no kind.
    if (kindComboBox->currentIndex() > 0)
        f.kind = EntryKind(kindComboBox->currentData().toInt());
    // Only ISO text in the form YYYY-MM-DD parses; any other text gives an invalid QDate.
    f.from = QDate::fromString(fromLineEdit->text().trimmed(), Qt::ISODate);
    f.to = QDate::fromString(toLineEdit->text().trimmed(), Qt::ISODate);
    f.days = Qt::LocalTime; // the days of the times the list shows
    f.search = searchLineEdit->text().trimmed();
    // MaxRows goes to both archives and is applied again after the two lists are merged.
    f.limit = MaxRows;
    return f;
}

void ArchiveForm::refresh()
{
    QList<ArchiveSummary> rows;
    const ArchiveFilter shown = filter();
    // If this listing fails, its outcome text replaces the count in the label.
    const Outcome listed = archive.list(shown, rows);
    // The team's entries beside the local ones: an entry already delivered is listed once,
    // from the team archive.
    QList<bool> fromTeam(rows.size(), false);
    QString teamText;
    // An archive marked unreachable is not asked, so the window never waits for it.
    if (team && teamReachable) {
        QList<ArchiveSummary> teamRows;
        const Outcome teamListed = team->list(shown, teamRows);
        if (teamListed.succeeded()) {
            // UIDs of the team rows. A local row with the same uid is already delivered and is
            // left out, so it is listed once, as a team row.
            QSet<QString> shared;
            for (const ArchiveSummary &row : teamRows)
                shared << row.uid;
            QList<std::pair<ArchiveSummary, bool>> merged;
            for (const ArchiveSummary &row : teamRows)
                merged.append({row, true});
            for (const ArchiveSummary &row : std::as_const(rows)) {
                if (!shared.contains(row.uid))
                    merged.append({row, false});
            }
            // Newest first. The sort is stable, so rows with equal times keep team rows ahead of
            // local ones.
            std::stable_sort(merged.begin(), merged.end(), [](const auto &a, const auto &b) {
                return a.first.time > b.first.time;
            });
            // Each archive returns up to limit rows, so the merge can hold twice as many: for
            // example 1000 team rows and 1000 local rows are cut back to the newest 1000. A
            // negative limit cuts nothing.
            if (shown.limit >= 0 && merged.size() > shown.limit)
                merged.resize(shown.limit);
            rows.clear();
            fromTeam.clear();
            for (const auto &[row, isTeam] : merged) {
                rows << row;
                fromTeam << isTeam;
            }
        } else {
            // Only the first two lines of the failure text are shown under the count.
            team->close(); // tried afresh next time
            teamText = teamListed.text.section(QLatin1Char('\n'), 0, 1);
        }
    } else if (team) {
        // team is set but was marked unreachable through setTeamReachable; its reason becomes the
        // count label's tooltip.
        teamText = tr("The team archive cannot be reached.");
    }
    // Repainting is off while the table is rebuilt, so the table is drawn once at the end.
    entriesTable->setUpdatesEnabled(false);
    // The column saying where an entry is exists only beside a team archive.
    if (entriesTable->columnCount() != (team ? Columns : WhereColumn)) {
        entriesTable->setColumnCount(team ? Columns : WhereColumn);
        // Header labels are set again after the column count changes, so a re-added Archive column
        // gets its title.
        retranslate();
    }
    // Shrinking to zero rows first deletes every old item, so no stale cell survives into the new
    // list.
    entriesTable->setRowCount(0);
    entriesTable->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ArchiveSummary &row = rows[r];
        // Cell texts in column order; without a team archive the loop below stops before the last
        // one. An imported entry shows its origin, and one read from a port shows the port.
        const QString cells[] = {
            QString::number(row.id),
            row.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
            kindText(row.kind),
            row.job.circuitId,
            row.job.customer,
            row.testerSerial ? QString::number(row.testerSerial) : QString(),
            row.origin.isEmpty() ? row.port : tr("imported: %1").arg(row.origin),
            fromTeam[r]   ? tr("team")
            : row.waiting ? tr("not yet shared")
                          : tr("this computer"),
        };
        for (int c = 0; c < entriesTable->columnCount(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c == 0) {
                // Column 0 carries the id and the team flag that chosen() reads back.
                item->setData(Qt::UserRole, row.id);
                item->setData(TeamRole, fromTeam[r]);
            }
            // Local entries not yet delivered to the team archive are italic in every cell.
            if (row.waiting && !fromTeam[r]) {
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
            }
            entriesTable->setItem(r, c, item);
        }
    }
    entriesTable->resizeColumnsToContents();
    entriesTable->setUpdatesEnabled(true);
    // The count says how many rows are listed, which MaxRows caps. A failed local listing shows
    // the first two lines of its failure instead, and the team archive's problem follows on a line
    // of its own.
    QString count = listed.succeeded() ? tr("%n entries", nullptr, int(rows.size()))
                                       : listed.text.section(QLatin1Char('\n'), 0, 1);
    if (!teamText.isEmpty())
        count += QLatin1Char('\n') + teamText;
    countLabel->setText(count);
    // The tooltip gives the reason passed to setTeamReachable only while the team archive is
    // marked unreachable.
    countLabel->setToolTip(team && !teamReachable ? teamFailure : QString());
    updateButtons();
}

// Reads the id and team flag from column 0 of each selected row, skipping rows that have no item
// there; the order follows the selection model.
QList<ArchiveForm::Chosen> ArchiveForm::chosen() const
{
    QList<Chosen> entries;
    for (const QModelIndex &index : entriesTable->selectionModel()->selectedRows(0)) {
        const QTableWidgetItem *item = entriesTable->item(index.row(), 0);
        if (!item)
            continue;
        entries.append({item->data(Qt::UserRole).toLongLong(), item->data(TeamRole).toBool()});
    }
    return entries;
}

// Drops team entries, so the report only ever gets ids from this computer's archive.
QList<qint64> ArchiveForm::selectedIds() const
{
    QList<qint64> ids;
    for (const Chosen &entry : chosen()) {
        if (!entry.team)
            ids << entry.id;
    }
    return ids;
}

// A team entry loads from the team archive while one is set; any other entry, or any entry when no
// team archive is set, loads from the local archive.
Outcome ArchiveForm::load(const Chosen &entry, ArchiveEntry &into)
{
    if (entry.team && team)
        return team->load(entry.id, into);
    return archive.load(entry.id, into);
}

void ArchiveForm::updateButtons()
{
    const int selected = int(entriesTable->selectionModel()->selectedRows().size());
    // Open needs exactly one selected row and Compare exactly two; Export and Delete need at least
    // one.
    openButton->setEnabled(selected == 1);
    compareButton->setEnabled(selected == 2);
    // The report gathers its entries from this computer's archive.
    reportButton->setEnabled(selected > 0 && selectedIds().size() == selected);
    deleteButton->setEnabled(selected > 0);
    exportButton->setEnabled(selected > 0);
}

void ArchiveForm::openSelected()
{
    const QList<Chosen> ids = chosen();
    // A double click reaches here too. A failed load is shown to the user, and nothing is emitted.
    if (ids.size() != 1)
        return;
    ArchiveEntry entry;
    const Outcome loaded = load(ids.first(), entry);
    if (!loaded.succeeded()) {
        dialogs::showOutcome(this, loaded);
        return;
    }
    emit openRequested(entry);
}

void ArchiveForm::compareSelected()
{
    const QList<Chosen> ids = chosen();
    if (ids.size() != 2)
        return;
    // Both entries are loaded before any check; the first failure is shown and the comparison is
    // dropped.
    ArchiveEntry entries[2];
    for (int i = 0; i < 2; ++i) {
        const Outcome loaded = load(ids[i], entries[i]);
        if (!loaded.succeeded()) {
            dialogs::showOutcome(this, loaded);
            return;
        }
    }
    // Only the first entry's kind is looked up: the two kinds must be equal, and that kind must be
    // a measurement whose chart compares.
    const MeasurementKind *kind = EntryResults::measurement(entries[0].kind);
    const bool comparable = entries[0].kind == entries[1].kind && kind && kind->chart.comparable();
    if (!comparable) {
        QStringList choices;
        // The hint names every kind whose chart compares, joined by MeasurementKinds::either.
        for (const MeasurementKind &table : MeasurementKinds::all()) {
            if (table.chart.comparable())
                choices << table.compareChoiceText();
        }
        dialogs::information(this, tr("Archive"),
                             //: %1: "two ..." for each kind a chart compares, joined with "or"
                             tr("Choose %1 measurements to compare them on one chart.")
                                 .arg(MeasurementKinds::either(choices)));
        return;
    }
    // The listing is newest first: the older measurement is shown, the newer drawn over it.
    emit compareRequested(entries[1], entries[0]);
}

void ArchiveForm::deleteSelected()
{
    const QList<Chosen> ids = chosen();
    if (ids.isEmpty())
        return;
    // Deleting cannot be undone, so only a Yes answer goes on.
    const int answer = UserDialogs::instance().message(
        this, UserDialogs::Kind::Question, tr("Archive"),
        tr("Delete %n entries from the archive? They cannot be brought back.", nullptr,
           int(ids.size())),
        UserDialogs::Yes | UserDialogs::No, UserDialogs::No, UserDialogs::No);
    if (answer != UserDialogs::Yes)
        return;
    QList<qint64> local;
    QList<qint64> shared;
    for (const Chosen &entry : ids)
        (entry.team ? shared : local) << entry.id;
    // Local entries are removed first, and the team's only if that succeeded, so the first failure
    // is the one shown. The list is refreshed either way.
    Outcome removed = archive.remove(local);
    if (removed.succeeded() && team && !shared.isEmpty())
        removed = team->remove(shared);
    if (!removed.succeeded())
        dialogs::showOutcome(this, removed);
    refresh();
}

void ArchiveForm::exportSelected()
{
    // Each entry as its save wrote it: the table's CSV, the page's text, the SLA report.
    for (const Chosen &chosenEntry : chosen()) {
        const qint64 id = chosenEntry.id;
        ArchiveEntry entry;
        const Outcome loaded = load(chosenEntry, entry);
        if (!loaded.succeeded()) {
            dialogs::showOutcome(this, loaded);
            return;
        }
        // Table kinds are offered as CSV; every other kind gets an unfiltered file dialog.
        const QString filter = EntryKinds::isTable(entry.kind)
                                   ? QStringLiteral("csv format (*.csv)")
                                   : tr("All (*)");
        // The dialog title names the entry's id, kind and circuit, so the user can tell which
        // entry of the selection is being saved.
        const QString name = dialogs::saveFileName(
            this,
            tr("Export entry %1 (%2, %3)").arg(id).arg(kindText(entry.kind), entry.job.circuitId),
            QString(), filter);
        if (name.isEmpty())
            return;
        // Told as a save from the result table is: the file and the system's reason.
        QString error;
        // The entry's shown text is written whole, as its save wrote it.
        if (!WholeFile::write(name, entry.shown, &error)) {
            dialogs::critical(this, Caption::programUpper(),
                              FileProblem::message(QStringLiteral("Can't open file"), name,
                                                   FileProblem::Access::Write, error));
            return;
        }
    }
}

// Sets every visible text. It runs from the constructor, after a change of column count and on a
// language change.
void ArchiveForm::retranslate()
{
    setWindowTitle(tr("Archive"));
    const QString texts[] = {tr("C&ircuit:"), tr("C&ustomer:"), tr("&Tester s/n:"), tr("&Kind:"),
                             tr("&From:"),    tr("T&o:"),       tr("&Search:")};
    for (int i = 0; i < 7; ++i)
        labels[i]->setText(texts[i]);
    fromLineEdit->setPlaceholderText(tr("YYYY-MM-DD"));
    toLineEdit->setPlaceholderText(tr("YYYY-MM-DD"));
    searchLineEdit->setPlaceholderText(tr("any field"));
    kindComboBox->setItemText(0, tr("All kinds"));
    for (int i = 1; i < kindComboBox->count(); ++i)
        kindComboBox->setItemText(i, kindText(EntryKind(kindComboBox->itemData(i).toInt())));
    // Eight labels; with the Archive column hidden, only the first seven are used.
    entriesTable->setHorizontalHeaderLabels({tr("No."), tr("Time"), tr("Kind"), tr("Circuit"),
                                             tr("Customer"), tr("Tester"), tr("Port or file"),
                                             tr("Archive")});
    openButton->setText(tr("&Open"));
    exportButton->setText(tr("&Export..."));
    compareButton->setText(tr("&Compare"));
    reportButton->setText(tr("&Report..."));
    reportButton->setToolTip(tr("The commissioning report (PDF) of the selected entries"));
    deleteButton->setText(tr("&Delete"));
    closeButton->setText(tr("Close"));
}

void ArchiveForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Lists again as well, because the rows hold translated texts: kind names, the Archive
        // column and the import note.
        refresh();
    }
    QDialog::changeEvent(event);
}
