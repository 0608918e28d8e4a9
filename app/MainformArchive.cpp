// The main window's archive: every successful download is stored with the current job and the
// tester that gave it. A failed write is told once and leaves the shown result as it is.
#include "app/ArchiveForm.h"
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/CsvImport.h"
#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "config/ConfigTransfer.h"
#include "config/ui/ExtListView.h"
#include "config/ParamStore.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/Meas.h"
#include "meas/ui/MeasurementChart.h"
#include "meas/ResultsText.h"

#include <QComboBox>
#include <QTextEdit>

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {
constexpr int ConfigPage = 1;
constexpr int TextPage = 2;
constexpr int TablePage = 3;
}

void MainformImpl::createArchiveMembers()
{
    importResultsAction = new QAction(this);
    importResultsAction->setObjectName(QStringLiteral("importResultsAction"));
    fileMenu->insertAction(exitAction, importResultsAction);
    connect(importResultsAction, &QAction::triggered, this, &MainformImpl::importResults);

    archiveAction = new QAction(this);
    archiveAction->setObjectName(QStringLiteral("archiveAction"));
    archiveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    fileMenu->insertAction(importResultsAction, archiveAction);
    reportAction = new QAction(this);
    reportAction->setObjectName(QStringLiteral("reportAction"));
    fileMenu->insertAction(importResultsAction, reportAction);
    connect(reportAction, &QAction::triggered, this, &MainformImpl::reportForJob);
    archiveForm = new ArchiveForm(*archive, this);
    connect(archiveForm, &ArchiveForm::reportRequested, this, &MainformImpl::reportForEntries);
    archiveForm->hide();
    connect(archiveAction, &QAction::triggered, this, &MainformImpl::archiveFormShow);
    connect(archiveForm, &ArchiveForm::openRequested, this, &MainformImpl::openArchiveEntry);
    connect(archiveForm, &ArchiveForm::compareRequested, this,
            [this](const ArchiveEntry &shown, const ArchiveEntry &over) {
                openArchiveEntry(shown);
                const QString name = tr("Entry %1 of %2").arg(over.id).arg(
                    over.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
                if (over.kind == EntryKind::EventStatistics) {
                    EventStatistics::Download download;
                    if (EventStatistics::decodeReply(over.reply, download)) {
                        resultChart->addComparison(
                            name, EventStatistics::recordedMinutes(download.eventBlock));
                    }
                    return;
                }
                resultChart->addComparison(name, Characteristic::pairs(Characteristic::tokens(
                                                     QString::fromLatin1(over.reply))));
            });
    retranslateJobTexts();
}

void MainformImpl::importResults()
{
    const QString path = dialogs::openFileName(this, tr("Import results into the archive"),
                                               QString(), tr("Result tables (*.csv);;All (*)"));
    if (path.isEmpty())
        return;
    ArchiveEntry entry;
    Outcome outcome = CsvImport::readFile(path, std::nullopt, entry);
    if (outcome.succeeded()) {
        entry.job = job;
        outcome = archive->store(entry);
    }
    if (!outcome.succeeded()) {
        dialogs::showOutcome(this, outcome);
        return;
    }
    openArchiveEntry(entry);
    dialogs::popup(tr("Imported into the archive as entry %1").arg(entry.id), 2000);
}

void MainformImpl::archiveDownload(ArchiveEntry entry)
{
    if (!archive)
        return;
    ArchiveDownloads::Source source;
    source.job = job;
    source.testerSerial = settingsForm->serialNumber;
    source.firmwareVersion = testerVersion;
    source.port = deviceSession->currentSettings().name;
    ArchiveDownloads::stamp(entry, source);
    const Outcome stored = archive->store(entry);
    if (stored.succeeded()) {
        lastArchiveFailure.clear();
        return;
    }
    // A disk that stays full would otherwise interrupt every download with the same box.
    if (stored.text == lastArchiveFailure) {
        qCWarning(lcApp).noquote() << "not archived again:" << stored.text;
        return;
    }
    lastArchiveFailure = stored.text;
    Outcome told = stored;
    told.text += QLatin1Char('\n') + tr("The result stays on the screen; save it to a file to keep it.");
    dialogs::showOutcome(this, told);
}

void MainformImpl::archiveFormShow()
{
    archiveForm->refresh();
    archiveForm->show();
    archiveForm->raise();
    archiveForm->activateWindow();
}

void MainformImpl::openArchiveEntry(const ArchiveEntry &entry)
{
    if (isDeviceBusy() || connected)
        return; // the pages belong to the running exchange or the remote view
    switch (entry.kind) {
    case EntryKind::Results: {
        Meas meas;
        meas.setTextPage(measurementText);
        meas.showResults(ResultsText::payload(entry.reply));
        tabWidget->setCurrentIndex(TextPage);
        return;
    }
    case EntryKind::EventStatistics:
    case EntryKind::Jitter:
    case EntryKind::Mtj:
    case EntryKind::Jtf:
        break;
    case EntryKind::ConfigLoaded:
    case EntryKind::ConfigSent:
        if (isModified() && !confirmDiscardModified())
            return;
        configTree->selectFirstItem();
        ConfigTransfer(*paramStore).applyDeviceRecord(entry.reply);
        dialogs::showOutcome(this, paramStore->applyRules());
        configTree->refreshValues();
        tabWidget->setCurrentIndex(ConfigPage);
        return;
    case EntryKind::SlaCheck:
        // The report as "Create Report" wrote it at the time of the check.
        dialogs::information(this, tr("SLA check"), QString::fromLocal8Bit(entry.shown));
        return;
    }

    // A table as the download showed it: made again from the tester's reply by the same code,
    // so its table, chart and CSV are what they were; an imported file as it was saved.
    const MeasurementKind *kind = MeasurementKinds::byName(EntryKinds::key(entry.kind));
    if (!kind)
        return;
    resultTypeComboBox->setCurrentIndex(MeasurementKinds::indexOf(kind->id));
    if (entry.reply.isEmpty()) {
        const std::optional<CsvImport::Table> table = CsvImport::parse(entry.shown, entry.kind);
        if (!table)
            return;
        resultTable->clearTable();
        for (const QString &header : table->headers)
            resultTable->addColumn(header);
        for (const QString &line : table->lines)
            resultTable->addRow(line);
    } else {
        resultChart->setTesterSerial(QString::number(entry.testerSerial));
        MeasData data;
        if (!kind->readReply(entry.reply, data))
            return;
        Meas meas;
        meas.setTable(resultTable);
        meas.setChart(resultChart);
        meas.show(*kind, data);
    }
    resultTable->resizeColumnsToContents();
    tabWidget->setCurrentIndex(TablePage);
}
