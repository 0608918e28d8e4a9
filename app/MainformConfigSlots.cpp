// The main window's configuration actions: files, defaults, and the exchange with the tester.
#include "app/mainformimpl.h"

#include "app/JobReporter.h"
#include "app/SettingsFormImpl.h"
#include "archive/ArchiveDownloads.h"

#include "common/Captions.h"
#include "common/UserDialogs.h"
#include "config/ConfigTransfer.h"
#include "config/ConfigVerify.h"
#include "config/ParamStore.h"
#include "config/ui/ExtListView.h"
#include "link/DeviceSession.h"

#include <memory>

namespace {
// The file dialogs' filters and captions stay in English. A bare name saved takes ".cfg".
const QString FileFilter = QStringLiteral("All (*)");
// A bare name saved takes ".cfg" from this filter's first entry.
const QString SaveFilter = QStringLiteral("Configuration (*.cfg);;All (*)");
// Shared by the load and send pop-ups below.
constexpr int ConfigPopupMs = 1500;
} // namespace

void MainformImpl::saveToFile()
{
    if (!paramStore)
        return;
    if (configFileName.isEmpty())
        saveToFileAs();
    else
        writeConfiguration(configFileName);
}

void MainformImpl::saveToFileAs()
{
    if (!paramStore)
        return;
    const QString name = dialogs::saveFileName(
        this, QStringLiteral("Choose a filename to save under"), QStringLiteral("."), SaveFilter);
    if (!name.isEmpty())
        writeConfiguration(name);
}

void MainformImpl::writeConfiguration(const QString &name)
{
    // A failed save keeps the flag: the configuration is still not on disk.
    const Outcome saved = ConfigTransfer(*paramStore).writeFile(name);
    dialogs::showOutcome(this, saved);
    if (saved.succeeded()) {
        // Later plain saves go to this name without asking.
        configFileName = name;
        setModified(false);
        if (configTree)
            configTree->markUnchanged(); // what is on disk now
    }
}

void MainformImpl::loadFromFile()
{
    if (!paramStore)
        return;
    // Declining to discard unsaved changes aborts the load before any file is chosen.
    if (isModified() && !confirmDiscardModified())
        return;
    const QString name = dialogs::openFileName(this, QStringLiteral("Choose a filename to open"),
                                               QStringLiteral("."), FileFilter);
    if (name.isEmpty())
        return;
    // Selects the first tree item before the store changes underneath it.
    if (configTree)
        configTree->selectFirstItem();
    ConfigFileCheck::Result check;
    // check collects the values the file held that the parameters refused; the file still counts
    // as read.
    const Outcome read = ConfigTransfer(*paramStore).readFile(name, &check);
    if (!read.succeeded()) {
        dialogs::showOutcome(this, read);
        return;
    }
    // Marks the loaded values as the unchanged state, so later edits compare against the file.
    if (configTree)
        configTree->markUnchanged();
    configFileName = name;
    setModified(false);
    // The values the parameters kept instead are on screen; say which ones the file had.
    if (!check.refused.isEmpty())
        dialogs::showOutcome(this, Outcome::failed(Caption::program(),
                                                   ConfigFileCheck::refusedText(check.refused),
                                                   Outcome::Severity::Warning));
}

void MainformImpl::newFile()
{
    if (!paramStore)
        return;
    if (isModified() && !confirmDiscardModified())
        return;
    if (configTree)
        configTree->selectFirstItem();
    // Puts the parameters back to their defaults. The cleared file name then makes the next save
    // ask for a name.
    paramStore->reset();
    if (configTree)
        configTree->markUnchanged();
    configFileName.clear();
    setModified(false);
}

void MainformImpl::loadFromDevice()
{
    if (!paramStore)
        return;
    // Shared so that the worker lambda can fill them and the completion lambda can read them after
    // the job.
    auto record = std::make_shared<QByteArray>();
    auto reply = std::make_shared<QByteArray>();
    startDeviceJob(
        tr("Loading the configuration"),
        [record, reply](JobContext &context) {
            // Runs inside the device job; it only fills record and reply and leaves paramStore
            // untouched.
            return ConfigTransfer::readDevice(context, *record, reply.get());
        },
        [this, record, reply] {
            // The store changes only here, once the whole record has arrived.
            if (configTree)
                configTree->selectFirstItem();
            dialogs::popup(ConfigTransfer::loadedText(), ConfigPopupMs);
            ConfigTransfer(*paramStore).applyDeviceRecord(*record);
            // Rule violations in the loaded values go through the reporter like any other outcome.
            jobReporter->show(paramStore->applyRules());
            if (configTree)
                configTree->markUnchanged(); // what the tester holds
            // Shows the configuration page.
            tabWidget->setCurrentIndex(1);
            // The raw record and the tester's reply are archived as a loaded configuration.
            archiveDownload(
                ArchiveDownloads::configuration(EntryKind::ConfigLoaded, *record, *reply));
        });
}

void MainformImpl::sendToDevice()
{
    if (!paramStore)
        return;
    // The record is taken now, before the job starts; edits made while it runs are not sent.
    const QByteArray record = ConfigTransfer(*paramStore).deviceRecord();
    auto sent = std::make_shared<QByteArray>();
    // With verification on, the record is read back after sending and compared, so values the
    // tester changed are reported.
    if (settingsForm->verifyAfterSend()) {
        auto readBack = std::make_shared<QByteArray>();
        startDeviceJob(
            tr("Sending the configuration"),
            [record, readBack, sent](JobContext &context) {
                return ConfigVerify::sendAndReadBack(context, record, *readBack, sent.get());
            },
            [this, record, readBack, sent] {
                // Lists the parameters whose read-back value differs from what was sent. An empty
                // list means the tester took every value.
                const QStringList refused = ConfigVerify::notTaken(record, *readBack);
                if (refused.isEmpty()) {
                    dialogs::popup(ConfigTransfer::sentText() + u'\n'
                                       + ConfigVerify::resultText(refused),
                                   ConfigPopupMs);
                } else {
                    jobReporter->show(Outcome::failed(Caption::program(),
                                                      ConfigVerify::resultText(refused),
                                                      Outcome::Severity::Warning));
                }
                // Archived whether or not every value was taken, with what was actually sent.
                archiveDownload(
                    ArchiveDownloads::configuration(EntryKind::ConfigSent, record, *sent));
            });
        return;
    }
    // Without verification, the send is only confirmed by a pop-up.
    startDeviceJob(
        tr("Sending the configuration"),
        [record, sent](JobContext &context) {
            return ConfigTransfer::writeDevice(context, record, sent.get());
        },
        [this, record, sent] {
            dialogs::popup(ConfigTransfer::sentText(), ConfigPopupMs);
            archiveDownload(ArchiveDownloads::configuration(EntryKind::ConfigSent, record, *sent));
        });
}
