// The main window's archive: every successful download is stored with the current job and the
// tester that gave it. A failed write is told once and leaves the shown result as it is.
#include "app/ArchiveForm.h"
#include "app/SettingsFormImpl.h"
#include "app/TeamArchiveSharing.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/CsvImport.h"
#include "archive/EntryResults.h"
#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "config/ConfigRecord.h"
#include "config/ConfigTransfer.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "meas/ResultsText.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/Meas.h"
#include "meas/ui/MeasurementChart.h"

#include <QComboBox>
#include <QTextEdit>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>

namespace {
constexpr int ConfigPage = 1;
constexpr int TextPage = 2;
constexpr int TablePage = 3;
} // namespace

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
    teamSharing = new TeamArchiveSharing(archive->location(), this);
    teamArchiveLabel = new QLabel(this);
    teamArchiveLabel->setObjectName(QStringLiteral("teamArchiveLabel"));
    teamArchiveLabel->hide();
    statusBar()->addPermanentWidget(teamArchiveLabel);
    connect(teamSharing, &TeamArchiveSharing::delivered, this, &MainformImpl::showTeamArchiveState);
    connect(settingsForm, &SettingsFormImpl::settingsChanged, this,
            &MainformImpl::applyTeamArchiveSettings);
    archiveForm = new ArchiveForm(*archive, this);
    connect(archiveForm, &ArchiveForm::reportRequested, this, &MainformImpl::reportForEntries);
    archiveForm->hide();
    connect(archiveAction, &QAction::triggered, this, &MainformImpl::archiveFormShow);
    connect(archiveForm, &ArchiveForm::openRequested, this, &MainformImpl::openArchiveEntry);
    connect(archiveForm, &ArchiveForm::compareRequested, this,
            [this](const ArchiveEntry &shown, const ArchiveEntry &over) {
                openArchiveEntry(shown);
                const QString name = tr("Entry %1 of %2")
                                         .arg(over.id)
                                         .arg(over.time.toLocalTime().toString(
                                             QStringLiteral("yyyy-MM-dd hh:mm")));
                // Downloaded or imported, drawn from the same values.
                const MeasurementKind *kind = EntryResults::measurement(over.kind);
                if (!kind)
                    return;
                if (kind->chart.shape == ChartDescription::Shape::EventMinutes) {
                    if (const auto events = EntryResults::events(over))
                        resultChart->addComparison(name, events->minutes);
                    return;
                }
                resultChart->addComparison(name, EntryResults::pairs(over));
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
        outcome = storeDownload(entry);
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
    const Outcome stored = storeDownload(entry);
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
    told.text
        += QLatin1Char('\n') + tr("The result stays on the screen; save it to a file to keep it.");
    dialogs::showOutcome(this, told);
}

Outcome MainformImpl::storeDownload(ArchiveEntry &entry)
{
    if (!teamSharing->isOn())
        return archive->store(entry);
    // Kept here first; the server gets it when it answers, on the delivery thread.
    const Outcome stored = archive->storeToShare(entry);
    if (stored.succeeded())
        teamSharing->deliver();
    return stored;
}

void MainformImpl::applyTeamArchiveSettings()
{
    const std::optional<ArchiveLocation> where = settingsForm->teamArchive().location();
    const std::optional<ArchiveLocation> before = teamSharing->location();
    const auto same
        = [](const std::optional<ArchiveLocation> &a, const std::optional<ArchiveLocation> &b) {
              return a.has_value() == b.has_value()
                     && (!a
                         || (a->host == b->host && a->port == b->port
                             && a->databaseName == b->databaseName && a->user == b->user));
          };
    if (same(where, before))
        return;
    teamPasswordAsked = false;
    // The local archive made (or brought up to date) here first: the delivery thread then never
    // races this thread to create it. A failure is told when a download is stored.
    if (where)
        archive->open();
    teamSharing->setLocation(where);
    archiveForm->setTeamArchive(where);
}

void MainformImpl::showTeamArchiveState()
{
    if (!teamArchiveLabel)
        return;
    teamArchiveLabel->setVisible(teamSharing->isOn());
    if (!teamSharing->isOn())
        return;
    const int waiting = teamSharing->waitingCount();
    const QString failure = teamSharing->failure();
    if (failure.isEmpty()) {
        teamArchiveLabel->setText(tr("Team archive: shared"));
        teamArchiveLabel->setToolTip(teamSharing->location()->describe());
    } else {
        // In words, in the status bar: a server that stays away interrupts nothing.
        teamArchiveLabel->setText(
            tr("Team archive cannot be reached: %n entries not yet shared", nullptr, waiting));
        teamArchiveLabel->setToolTip(failure);
    }
    if (archiveForm)
        archiveForm->setTeamReachable(failure.isEmpty(), failure);
    if (!teamSharing->passwordRefused() || teamPasswordAsked)
        return;
    // Asked once; the password is kept for this session only.
    teamPasswordAsked = true;
    const ArchiveLocation where = *teamSharing->location();
    const QString password = UserDialogs::instance().password(
        this, tr("Team archive"),
        tr("The password of %1 for the team archive %2:").arg(where.user, where.describe()));
    if (password.isNull())
        return;
    teamSharing->setPassword(password);
    archiveForm->setTeamArchive(teamSharing->location());
    teamSharing->deliver();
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
    case EntryKind::ConfigLoaded:
    case EntryKind::ConfigSent: {
        // A record that is not whole would reset the parameters it lacks: nothing is taken.
        const QByteArray record = ArchiveDownloads::configRecord(entry);
        if (record.size() != ConfigRecord::Size) {
            dialogs::warning(this, tr("Archive"),
                             tr("Entry %1 holds no readable configuration.").arg(entry.id));
            return;
        }
        if (isModified() && !confirmDiscardModified())
            return;
        configTree->selectFirstItem();
        ConfigTransfer(*paramStore).applyDeviceRecord(record);
        dialogs::showOutcome(this, paramStore->applyRules());
        configTree->refreshValues();
        tabWidget->setCurrentIndex(ConfigPage);
        return;
    }
    case EntryKind::SlaCheck:
        // The report as "Create Report" wrote it at the time of the check.
        dialogs::information(this, tr("SLA check"), QString::fromLocal8Bit(entry.shown));
        return;
    default:
        break; // a result table, shown below
    }

    // A table as the download showed it: made again from the tester's reply by the same code,
    // so its table, chart and CSV are what they were; an imported file as it was saved.
    const MeasurementKind *kind = EntryResults::measurement(entry.kind);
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
        // The chart from the same table, so it never shows an earlier measurement beside it.
        resultChart->setTesterSerial(QString());
        switch (kind->chart.shape) {
        case ChartDescription::Shape::EventMinutes:
            if (const std::optional<EntryResults::Events> events = EntryResults::events(entry))
                resultChart->showEventStatistics(events->startTime, events->minutes);
            else
                resultChart->clearChart();
            break;
        case ChartDescription::Shape::Values:
            resultChart->showValues(*kind, EntryResults::values(entry));
            break;
        case ChartDescription::Shape::FrequencyCurve:
            resultChart->showCurve(*kind, EntryResults::pairs(entry));
            break;
        }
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
