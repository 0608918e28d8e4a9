// The main window's archive: every successful download is stored with the current job and the
// tester that gave it. A failed write is told once and leaves the shown result as it is.
#include "app/SettingsFormImpl.h"
#include "app/mainformimpl.h"
#include "archive/Archive.h"
#include "archive/ArchiveDownloads.h"
#include "archive/CsvImport.h"
#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "meas/ExtTable.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {
constexpr int TablePage = 3;
}

void MainformImpl::createArchiveMembers()
{
    importResultsAction = new QAction(this);
    importResultsAction->setObjectName(QStringLiteral("importResultsAction"));
    fileMenu->insertAction(exitAction, importResultsAction);
    connect(importResultsAction, &QAction::triggered, this, &MainformImpl::importResults);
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
    // The imported table is shown as it was saved; its export gives the file's bytes again.
    const std::optional<CsvImport::Table> table = CsvImport::parse(entry.shown, entry.kind);
    if (table) {
        resultTable->clearTable();
        for (const QString &header : table->headers)
            resultTable->addColumn(header);
        for (const QString &line : table->lines)
            resultTable->addRow(line);
        resultTable->resizeColumnsToContents();
        tabWidget->setCurrentIndex(TablePage);
    }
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
