/*
 * The SLA page: choice boxes for the norm, part count, check type and measurement time, the
 * editable parts table, the results table, and buttons to open and save a structure file, run a
 * check and write CSV or PDF reports. The part count box sets the parts table's row count. The
 * rows are plain items drawn by PartsTableDelegate, which reads networkTypes and lengthChoices
 * through pointers. A check runs as a job on the DeviceSession; on success the page shows the
 * result and emits checked(). Both reports combine the last shown result (shownTable, shownUnits,
 * shownVerdict) with the page's current choices and parts.
 */
#include "sla/ui/SLAWidget.h"

#include "common/Captions.h"
#include "common/FileProblem.h"
#include "common/Logging.h"
#include "common/Outcome.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "link/DeviceSession.h"
#include "sla/SlaPdfReport.h"
#include "sla/SlaTexts.h"
#include "sla/VerdictColours.h"
#include "sla/ui/PartsTableDelegate.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// New texts for a choice box's entries; the chosen entry stays chosen.
void setItemTexts(QComboBox *box, const QStringList &texts)
{
    // Renames only as many entries as there are texts. Unlike clearing and refilling the box,
    // setItemText leaves the current index alone.
    for (int i = 0; i < texts.size(); ++i)
        box->setItemText(i, texts[i]);
}

QTableWidgetItem *checkItem()
{
    auto *item = new QTableWidgetItem;
    // Not editable and not selectable: a click only toggles the check mark.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    return item;
}

bool isChecked(const QTableWidget *table, int row, int column)
{
    // A missing item counts as unchecked, and cellText gives an empty text for it.
    const QTableWidgetItem *item = table->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

SLAWidget::SLAWidget(DeviceSession &deviceSession, std::function<quint16()> serialNumber,
                     QWidget *parent)
    : QWidget(parent), session(deviceSession), serialNumber(std::move(serialNumber))
{
    // Fills the lists before the delegate and the rows are made, since both read them.
    buildChoiceLists();

    // Five columns, from TypeColumn to LengthColumn.
    partsTable = new QTableWidget(0, 5, this);
    partsTable->setObjectName(QStringLiteral("partsTable"));
    // The delegate points at this widget's own lists. It is a child of the table, which is a child
    // of this widget, so it never outlives the lists.
    partsTable->setItemDelegate(new PartsTableDelegate(&networkTypes, &lengthChoices, partsTable));
    partsTable->setSelectionMode(QAbstractItemView::NoSelection);
    // Any trigger, a single click included, opens a cell's combo box editor at once.
    partsTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QFont bold = partsTable->horizontalHeader()->font();
    bold.setBold(true);
    partsTable->horizontalHeader()->setFont(bold);
    partsTable->horizontalHeader()->setSectionsClickable(false);
    partsTable->verticalHeader()->setSectionsClickable(false);
    partsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    normBox = new QComboBox(this);
    normBox->setObjectName(QStringLiteral("normBox"));
    normBox->addItems(SlaTexts::norms());

    partCountBox = new QComboBox(this);
    partCountBox->setObjectName(QStringLiteral("partCountBox"));
    QStringList counts;
    // Entry i reads "i", so the box's current index is the part count itself; displayParts,
    // readSelections and check rely on this.
    for (int i = 0; i <= Sla::MaxParts; ++i)
        counts << QString::number(i);
    partCountBox->addItems(counts);
    partCountBox->setMaxVisibleItems(20);

    checkTypeBox = new QComboBox(this);
    checkTypeBox->setObjectName(QStringLiteral("checkTypeBox"));
    checkTypeBox->addItems(SlaTexts::checkTypes());

    measTimeBox = new QComboBox(this);
    measTimeBox->setObjectName(QStringLiteral("measTimeBox"));
    measTimeBox->addItems(SlaTexts::measTimes());

    resultsTable = new QTableWidget(this);
    resultsTable->setObjectName(QStringLiteral("resultsTable"));
    resultsTable->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    resultsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsTable->horizontalHeader()->setSectionsClickable(false);
    resultsTable->verticalHeader()->setSectionsClickable(false);
    resultsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    resultsTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Stays hidden until the first showTable; resultsShown reads this to allow reports.
    resultsTable->hide();
    resultsUnitsLabel = new QLabel(this);
    resultsUnitsLabel->setObjectName(QStringLiteral("resultsUnitsLabel"));
    resultsUnitsLabel->setWordWrap(true);
    resultsUnitsLabel->setContentsMargins(5, 0, 5, 0);
    resultsUnitsLabel->hide();

    buttonRow = new QWidget(this);
    buttonRow->setObjectName(QStringLiteral("buttonRow"));
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setSpacing(5);
    buttons->setContentsMargins(5, 5, 5, 5);
    openButton = new QPushButton(buttonRow);
    openButton->setObjectName(QStringLiteral("openButton"));
    saveButton = new QPushButton(buttonRow);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    checkButton = new QPushButton(buttonRow);
    checkButton->setObjectName(QStringLiteral("checkButton"));
    reportButton = new QPushButton(buttonRow);
    reportButton->setObjectName(QStringLiteral("reportButton"));
    pdfReportButton = new QPushButton(buttonRow);
    pdfReportButton->setObjectName(QStringLiteral("pdfReportButton"));
    for (QPushButton *button : {openButton, saveButton, checkButton, reportButton, pdfReportButton})
        buttons->addWidget(button);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    // Four labels, laid out in the order of SlaTexts::labels(), which retranslate fills by
    // position.
    for (int i = 0; i < 4; ++i)
        labels << new QLabel(this);
    grid->addWidget(labels[0], 0, 0);
    grid->addWidget(normBox, 0, 1);
    grid->addWidget(labels[1], 0, 2);
    grid->addWidget(partCountBox, 0, 3);
    grid->addWidget(labels[2], 1, 0);
    grid->addWidget(checkTypeBox, 1, 1);
    grid->addWidget(labels[3], 1, 2);
    grid->addWidget(measTimeBox, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(grid);
    // The parts table gets twice the spare height the results table gets.
    column->addWidget(partsTable, 2);
    column->addWidget(resultsTable, 1);
    column->addWidget(resultsUnitsLabel);
    column->addWidget(buttonRow);

    // Sets every text once the widgets exist, by the same path a language change takes.
    retranslate();

    // activated is emitted only on a user's choice, not on setCurrentIndex, so setPartCount and
    // loadTableData fill the rows themselves.
    connect(partCountBox, &QComboBox::activated, this, &SLAWidget::displayParts);
    connect(checkButton, &QPushButton::clicked, this, &SLAWidget::check);
    connect(openButton, &QPushButton::clicked, this, &SLAWidget::loadTableData);
    connect(saveButton, &QPushButton::clicked, this, &SLAWidget::saveTableData);
    connect(reportButton, &QPushButton::clicked, this, &SLAWidget::saveReport);
    connect(pdfReportButton, &QPushButton::clicked, this, &SLAWidget::savePdfReport);
    // Only a user's choice updates the two boxes' enabled state.
    connect(normBox, &QComboBox::activated, this, &SLAWidget::hideOperativWidgets);
}

SLAWidget::~SLAWidget() = default;

void SLAWidget::buildChoiceLists()
{
    networkTypes = SlaTexts::networkTypes();
    // Fifteen default lengths. loadTableData appends the lengths read from files, so the list only
    // grows and each row keeps how much of it it offers.
    lengthChoices
        = QStringList{QStringLiteral("50"),   QStringLiteral("100"),  QStringLiteral("150"),
                      QStringLiteral("200"),  QStringLiteral("250"),  QStringLiteral("300"),
                      QStringLiteral("500"),  QStringLiteral("600"),  QStringLiteral("750"),
                      QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("2000"),
                      QStringLiteral("2500"), QStringLiteral("5000"), QStringLiteral("7500")};
}

void SLAWidget::retranslate()
{
    const QStringList labelTexts = SlaTexts::labels();
    // value() gives an empty text to any label beyond the list.
    for (int i = 0; i < labels.size(); ++i)
        labels[i]->setText(labelTexts.value(i));
    // This creates the header items, so the tooltip loop below finds one for each column.
    partsTable->setHorizontalHeaderLabels(SlaTexts::partHeaders());
    const QStringList tips = SlaTexts::partHeaderTips();
    for (int column = 0; column < tips.size(); ++column) {
        if (QTableWidgetItem *item = partsTable->horizontalHeaderItem(column))
            item->setToolTip(tips[column]);
    }
    normBox->setToolTip(tr("Operativ: the objectives of a check in operation, which depend on "
                           "the check type and the measurement time.\n"
                           "Permanent: the long-term objectives of the connection."));
    // Runs after the headers are set, because the width of the length column depends on its label
    // in the new language.
    partTableResize();
    openButton->setText(tr("Open network struct"));
    saveButton->setText(tr("Save network struct"));
    checkButton->setText(tr("Check"));
    reportButton->setText(tr("Create Report"));
    pdfReportButton->setText(tr("Create PDF report"));
    // Renames the entries in place, so the chosen norm, check type and measurement time stay
    // chosen.
    setItemTexts(normBox, SlaTexts::norms());
    setItemTexts(checkTypeBox, SlaTexts::checkTypes());
    setItemTexts(measTimeBox, SlaTexts::measTimes());
}

void SLAWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Always true; nothing on the page is checked.
bool SLAWidget::validate()
{
    return true;
}

void SLAWidget::setPartCount(int count)
{
    // For example, a count of 600 shows 499 rows. setCurrentIndex emits no activated, so
    // displayParts is called here.
    partCountBox->setCurrentIndex(std::clamp(count, 0, Sla::MaxParts));
    displayParts();
}

void SLAWidget::appendRows(int from, int to)
{
    // Rows are plain items drawn by the delegate: hundreds of rows stay cheap to make.
    const QString firstType = networkTypes.value(0);
    // New rows start with the first network type and the first length choice.
    const QString firstLength = lengthChoices.value(0);
    const int choiceCount = int(lengthChoices.size());
    // The row count is set first, so that every setItem below targets an existing row.
    partsTable->setRowCount(to);
    for (int row = from; row < to; ++row) {
        partsTable->setItem(row, TypeColumn, new QTableWidgetItem(firstType));
        partsTable->setItem(row, InternationalColumn, checkItem());
        partsTable->setItem(row, RrsColumn, checkItem());
        partsTable->setItem(row, StsColumn, checkItem());
        auto *length = new QTableWidgetItem(firstLength);
        // Records how many length choices exist now, so lengths loaded later are not offered in
        // this row.
        length->setData(PartsTableDelegate::ChoiceCountRole, choiceCount);
        partsTable->setItem(row, LengthColumn, length);
    }
}

void SLAWidget::displayParts()
{
    const int n = partsTable->rowCount();
    const int m = partCountBox->currentIndex();
    // An unchanged count keeps the rows and their edits.
    if (n == m)
        return;
    // Signals and repaints are held off while many rows change, and the previous block state is
    // restored afterwards. Shrinking drops the rows past m with their contents; growing adds rows
    // with the defaults.
    const bool signalsWereBlocked = partsTable->blockSignals(true);
    partsTable->setUpdatesEnabled(false);
    if (n < m)
        appendRows(n, m);
    else
        partsTable->setRowCount(m);
    partsTable->setUpdatesEnabled(true);
    partsTable->blockSignals(signalsWereBlocked);
}

void SLAWidget::partTableResize()
{
    QHeaderView *header = partsTable->horizontalHeader();
    // The first four columns share the spare width, and the length column keeps a fixed one.
    for (int column = TypeColumn; column <= StsColumn; ++column)
        header->setSectionResizeMode(column, QHeaderView::Stretch);
    header->setSectionResizeMode(LengthColumn, QHeaderView::Fixed);
    const QString label = partsTable->horizontalHeaderItem(LengthColumn)
                              ? partsTable->horizontalHeaderItem(LengthColumn)->text()
                              : QString();
    QFont bold = header->font();
    bold.setBold(true);
    // For example, a label 100 pixels wide in bold gives 124 pixels; any label narrower than 96
    // pixels gives the 120-pixel minimum.
    header->resizeSection(LengthColumn,
                          std::max(QFontMetrics(bold).horizontalAdvance(label) + 24, 120));
}

void SLAWidget::hideOperativWidgets(int index)
{
    // The permanent norm uses no check type or measurement time, so those boxes are disabled.
    // Their indexes stay and readSelections still reads them.
    const bool operational = index == Sla::Operational;
    checkTypeBox->setEnabled(operational);
    measTimeBox->setEnabled(operational);
}

Sla::Selections SLAWidget::readSelections() const
{
    // In the order of Sla::Selections: norm, check type, measurement time, part count.
    return {normBox->currentIndex(), checkTypeBox->currentIndex(), measTimeBox->currentIndex(),
            partCountBox->currentIndex()};
}

Sla::PartRow SLAWidget::readPartRow(int row) const
{
    Sla::PartRow part;
    const qsizetype type = networkTypes.indexOf(cellText(partsTable, row, TypeColumn));
    // A type text that is not listed (indexOf gives -1) falls back to type 0, like the first type
    // itself.
    part.networkType = type > 0 ? int(type) : 0;
    part.international = isChecked(partsTable, row, InternationalColumn);
    part.rrs = isChecked(partsTable, row, RrsColumn);
    part.sts = isChecked(partsTable, row, StsColumn);
    // For example, "12a" reads as 0 km.
    part.length = cellText(partsTable, row, LengthColumn).toUInt(); // not a number: 0 km
    return part;
}

StructureFile::Line SLAWidget::partLine(int row) const
{
    const Sla::PartRow part = readPartRow(row);
    // Keeps the length text as shown rather than its number, so a saved file holds what the user
    // typed.
    return {part.networkType, part.international, part.rrs, part.sts,
            cellText(partsTable, row, LengthColumn)};
}

QStringList SLAWidget::partHeaderLabels() const
{
    // The header texts in the current language, which become the structure file's header line.
    QStringList headers;
    for (int column = 0; column < partsTable->columnCount(); ++column) {
        const QTableWidgetItem *item = partsTable->horizontalHeaderItem(column);
        headers << (item ? item->text() : QString());
    }
    return headers;
}

void SLAWidget::check()
{
    // The index is the part count, so this stops a check of an empty structure.
    if (partCountBox->currentIndex() == 0) {
        dialogs::information(window(), Caption::programMixed(), tr("Parts number = 0"));
        return;
    }
    struct Check
    {
        SlaCheck::Input input;
        SlaCheck::Result result;
        QByteArray reply;
    };
    // The job and the completion handler share one Check, which lives until both have released it.
    auto run = std::make_shared<Check>();
    // The input is taken now, so edits made while the job runs do not change this check.
    run->input = checkInput();
    session.start(
        [run](JobContext &context) {
            return SlaCheck::job(context, run->input, run->result, &run->reply);
        },
        [this, run](const Outcome &outcome) {
            // A failed job leaves the shown results as they were.
            if (!outcome.succeeded())
                return; // the window's job reporter tells why
            const SlaEvaluation::Outcome &evaluation = run->result.evaluation;
            dialogs::popup(tr("Data was sucsessfully load"), 1500);
            showTable(run->result.table, evaluation.units, evaluation.verdict);
            // When no serial number function was given, the report data gets 0. The date is the
            // time of completion.
            emit checked(run->reply, run->input.selections, run->input.figures,
                         SlaCheck::reportData(run->input, networkTypes, run->result.table,
                                              evaluation.units, evaluation.verdict,
                                              serialNumber ? serialNumber() : 0,
                                              QDateTime::currentDateTime()));
        },
        DeviceSession::Kind::Foreground, tr("Loading the G.821 figures"));
}

void SLAWidget::setCheckEnabled(bool enabled)
{
    checkButton->setEnabled(enabled);
}

void SLAWidget::showResults(const QString &text, const QString &units)
{
    const SlaReport::ResultTable table = SlaReport::resultTable(text);
    // The verdict is worked out again from the table, since only the text and units are passed in.
    showTable(table, units, SlaCheck::overallVerdict(table));
}

void SLAWidget::showTable(const SlaReport::ResultTable &table, const QString &units,
                          SlaEvaluation::Verdict verdict)
{
    // Kept so the reports use this result.
    shownTable = table;
    shownUnits = units;
    shownVerdict = verdict;
    resultsTable->setUpdatesEnabled(false);
    // Clearing to zero rows and columns first drops every item of the previous result before the
    // table is sized afresh.
    resultsTable->setRowCount(0);
    resultsTable->setColumnCount(0);
    resultsTable->setColumnCount(int(table.headers.size()));
    resultsTable->setRowCount(int(table.rows.size()));
    for (int column = 0; column < table.headers.size(); ++column)
        resultsTable->setHorizontalHeaderItem(column, new QTableWidgetItem(table.headers[column]));
    for (int row = 0; row < table.rows.size(); ++row) {
        const SlaReportData::ResultRow &r = table.rows.at(row);
        resultsTable->setVerticalHeaderItem(row, new QTableWidgetItem(r.label));
        for (int column = 0; column < r.cells.size(); ++column)
            resultsTable->setItem(row, column, new QTableWidgetItem(r.cells[column]));
    }
    resultsTable->resizeColumnsToContents();
    colourVerdicts();
    // As tall as its rows, so the parts table keeps the rest of the page.
    int height = resultsTable->horizontalHeader()->height() + 2 * resultsTable->frameWidth();
    // Sums the row heights under the header and frame.
    for (int row = 0; row < resultsTable->rowCount(); ++row)
        height += resultsTable->rowHeight(row);
    resultsTable->setMaximumHeight(height + 2);
    resultsTable->setUpdatesEnabled(true);
    resultsTable->show();
    resultsUnitsLabel->setText(units);
    resultsUnitsLabel->setVisible(!units.isEmpty());
}

void SLAWidget::colourVerdicts()
{
    for (int row = 0; row < resultsTable->rowCount(); ++row) {
        for (int column = 0; column < resultsTable->columnCount(); ++column) {
            QTableWidgetItem *item = resultsTable->item(row, column);
            if (!item)
                continue;
            // Each cell's text is matched against the verdict words; a cell without a verdict
            // keeps the default colours.
            const VerdictColours colours = VerdictColours::of(item->text());
            if (colours.isVerdict()) {
                item->setForeground(colours.text);
                item->setBackground(colours.fill);
            }
        }
    }
}

bool SLAWidget::resultsShown() const
{
    // isHidden reads only this table's own flag, so the answer stays true while the page itself is
    // not shown.
    return !resultsTable->isHidden();
}

QString SLAWidget::askFileName(bool save, const QString &filter)
{
    // Both dialogs give an empty name on cancel, and every caller then returns.
    return save ? dialogs::saveFileName(this, QString(), QString(), filter)
                : dialogs::openFileName(this, QString(), QString(), filter);
}

void SLAWidget::saveTableData()
{
    const QString fileName = askFileName(true, tr("csv format (*.csv)"));
    if (fileName.isEmpty())
        return;
    QList<StructureFile::Line> parts;
    // Saves every row of the table, which holds as many rows as the part count box shows.
    for (int row = 0; row < partsTable->rowCount(); ++row)
        parts << partLine(row);
    QString error;
    if (!WholeFile::write(fileName, StructureFile::write(partHeaderLabels(), parts, networkTypes),
                          &error)) {
        // The failure is both logged and shown to the user.
        qCWarning(lcSla) << "structure file not written:" << error;
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(tr("Can't open file"), fileName,
                                               FileProblem::Access::Write, error));
    }
}

void SLAWidget::loadTableData()
{
    const QString fileName = askFileName(false, tr("csv format (*.csv)"));
    if (fileName.isEmpty())
        return;
    const StructureFile::FileRead read
        = StructureFile::readFile(fileName, networkTypes, Sla::MaxParts);
    // A file that cannot be read leaves the table as it was.
    if (!read.opened) {
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(tr("Can't open file"), fileName,
                                               FileProblem::Access::Read, read.error));
        return;
    }
    const StructureFile::Parsed &parsed = read.parsed;

    // From here on the table is replaced, even when parsing stopped at a fault: the valid lines
    // before the fault are loaded.
    const bool signalsWereBlocked = partsTable->blockSignals(true);
    partsTable->setUpdatesEnabled(false);
    // Emptying the table first makes appendRows create every row anew.
    partCountBox->setCurrentIndex(0);
    partsTable->setRowCount(0);
    for (const StructureFile::Line &line : parsed.parts)
        lengthChoices.append(line.lengthText);
    appendRows(0, int(parsed.parts.size()));
    // setCurrentIndex emits no activated here, so displayParts does not run; the rows were made
    // just above.
    partCountBox->setCurrentIndex(int(parsed.parts.size()));
    // For example, with 15 choices before a load of 3 parts, the list grows to 18. Row 0 then
    // offers 16 choices (the defaults and its own length) and row 2 offers all 18.
    for (int row = 0; row < parsed.parts.size(); ++row) {
        const StructureFile::Line &line = parsed.parts.at(row);
        // appendRows has already created every item that these calls use.
        partsTable->item(row, TypeColumn)->setText(networkTypes.value(line.networkType));
        partsTable->item(row, InternationalColumn)
            ->setCheckState(line.international ? Qt::Checked : Qt::Unchecked);
        partsTable->item(row, RrsColumn)->setCheckState(line.rrs ? Qt::Checked : Qt::Unchecked);
        partsTable->item(row, StsColumn)->setCheckState(line.sts ? Qt::Checked : Qt::Unchecked);
        QTableWidgetItem *length = partsTable->item(row, LengthColumn);
        length->setText(line.lengthText);
        // Each row offers the choices known when it was made, its own length included.
        length->setData(PartsTableDelegate::ChoiceCountRole,
                        int(lengthChoices.size() - parsed.parts.size() + row + 1));
    }
    partsTable->setUpdatesEnabled(true);
    partsTable->blockSignals(signalsWereBlocked);

    // The loaded part stays in the table, and the warning names the first line that was not taken.
    if (parsed.incorrect) {
        dialogs::warning(this, Caption::programUpper(),
                         tr("File is incorrect") + u'\n'
                             + StructureFile::faultDescription(fileName, parsed, Sla::MaxParts));
    }
}

SlaCheck::Input SLAWidget::checkInput() const
{
    SlaCheck::Input input;
    input.selections = readSelections();
    for (int row = 0; row < partsTable->rowCount(); ++row)
        input.parts << partLine(row);
    return input;
}

SlaReportData SLAWidget::reportData() const
{
    // Combines the last shown result with the page's choices and parts as they are now, so edits
    // made after the check appear in the report.
    return SlaCheck::reportData(checkInput(), networkTypes, shownTable, shownUnits, shownVerdict,
                                serialNumber ? serialNumber() : 0, QDateTime::currentDateTime());
}

void SLAWidget::saveReport()
{
    // A report needs a result shown on the page first.
    if (!resultsShown()) {
        dialogs::information(this, Caption::programUpper(), tr("Press check before"));
        return;
    }
    const QString fileName = askFileName(true, tr("csv format (*.csv)"));
    if (fileName.isEmpty())
        return;
    QString error;
    // The same CSV text and encoding that SlaReport::text and fileBytes build.
    if (!WholeFile::write(fileName, SlaReport::fileBytes(reportData()), &error)) {
        qCWarning(lcSla) << "report not written:" << error;
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(tr("Can't open file"), fileName,
                                               FileProblem::Access::Write, error));
    }
}

void SLAWidget::savePdfReport()
{
    if (!resultsShown()) {
        dialogs::information(this, Caption::programUpper(), tr("Press check before"));
        return;
    }
    const QString fileName = askFileName(true, tr("PDF document (*.pdf)"));
    if (fileName.isEmpty())
        return;
    QString error;
    // On failure, error holds the reason, which goes to both the log and the dialog.
    if (!SlaPdfReport::writeFile(fileName, reportData(), &error)) {
        qCWarning(lcSla) << "PDF report not written:" << error;
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(tr("Can't open file"), fileName,
                                               FileProblem::Access::Write, error));
    }
}
