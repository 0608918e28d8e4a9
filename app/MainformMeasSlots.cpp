// The main window's measurement actions: downloads into the text page and the result table,
// and the text page's export.
#include "app/mainformimpl.h"

#include "app/SettingsFormImpl.h"
#include "archive/ArchiveDownloads.h"
#include "common/FileProblem.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "link/Commands.h"
#include "link/DeviceSession.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/Meas.h"
#include "meas/MeasJobs.h"
#include "meas/ui/MeasurementChart.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTextEdit>

namespace {

enum ResultType { EventStatisticsType, JitterType, MtjType, JtfType };
constexpr int TextPage = 2;
constexpr int TablePage = 3;

// A menu entry picks its result type in the page's box, then loads as the page's button does.
void loadResultType(MainformImpl &window, ResultType type)
{
    if (window.isDeviceBusy())
        return;
    window.resultTypeComboBox->setCurrentIndex(type);
    window.mtButtonHBoxLoad();
}

} // namespace

void MainformImpl::measLoadEventStat()
{
    loadResultType(*this, EventStatisticsType);
}

void MainformImpl::measLoadJitterDate()
{
    loadResultType(*this, JitterType);
}

void MainformImpl::measLoadMTJResults()
{
    loadResultType(*this, MtjType);
}

void MainformImpl::measLoadJTFResults()
{
    loadResultType(*this, JtfType);
}

void MainformImpl::loadMesFromDevice()
{
    tabWidget->setCurrentIndex(TextPage);
    auto page = std::make_shared<QString>();
    auto reply = std::make_shared<QByteArray>();
    startDeviceJob(
        tr("Loading the measurement results"),
        [page, reply](JobContext &context) {
            return MeasJobs::results(context, *page, reply.get());
        },
        [this, page, reply] {
            Meas meas;
            meas.setTextPage(measurementText);
            meas.showResults(*page);
            archiveDownload(ArchiveDownloads::results(*reply));
        });
}

void MainformImpl::mtButtonHBoxLoad()
{
    const int type = resultTypeComboBox->currentIndex();
    const auto shown = [this](bool done) {
        if (!done)
            return;
        resultTable->resizeColumnsToContents();
        tabWidget->setCurrentIndex(TablePage);
    };
    const auto presenter = [this] {
        // A saved chart names the tester it came from.
        resultChart->setTesterSerial(QString::number(settingsForm->serialNumber));
        auto meas = std::make_shared<Meas>();
        meas->setTable(resultTable);
        meas->setChart(resultChart);
        return meas;
    };

    if (type == EventStatisticsType) {
        auto download = std::make_shared<EventStatistics::Download>();
        auto reply = std::make_shared<QByteArray>();
        startDeviceJob(
            tr("Loading the event statistics"),
            [download, reply](JobContext &context) {
                return MeasJobs::eventStatistics(context, *download, reply.get());
            },
            [this, download, reply, presenter, shown] {
                const auto meas = presenter();
                meas->startTime = download->startTime;
                meas->eventBlock = download->eventBlock;
                shown(meas->showEventStatistics());
                archiveDownload(ArchiveDownloads::eventStatistics(*reply));
            });
        return;
    }

    struct Characteristic
    {
        QByteArray command;
        QString label;
        bool (Meas::*show)();
        EntryKind kind;
    };
    Characteristic which;
    switch (type) {
    case JitterType:
        which = {Command::Jitter, tr("Loading the jitter measurements"), &Meas::showJitter,
                 EntryKind::Jitter};
        break;
    case MtjType:
        which = {Command::MaxTolerableJitter, tr("Loading the MTJ characteristic"),
                 &Meas::showMtj, EntryKind::Mtj};
        break;
    case JtfType:
        which = {Command::JitterTransfer, tr("Loading the JTF characteristic"), &Meas::showJtf,
                 EntryKind::Jtf};
        break;
    default:
        return;
    }
    auto text = std::make_shared<QString>();
    startDeviceJob(
        which.label,
        [text, command = which.command](JobContext &context) {
            return MeasJobs::characteristic(context, command, *text);
        },
        [this, text, presenter, shown, show = which.show, kind = which.kind] {
            const auto meas = presenter();
            meas->characteristicText = *text;
            shown(((*meas).*show)());
            archiveDownload(ArchiveDownloads::characteristic(kind, *text));
        });
}

void MainformImpl::measSaveToFile()
{
    const QString text = measurementText->toPlainText();
    if (text.isEmpty()) {
        dialogs::information(this, QStringLiteral("R4ID"), tr("Nothing to save"));
        return;
    }
    const QString name = dialogs::saveFileName(this, QString(), QStringLiteral("."),
                                               QStringLiteral("Text (*.txt)"));
    if (name.isEmpty())
        return;
    QString error;
    if (!WholeFile::write(name, WholeFile::localEncoded(text), &error)) {
        dialogs::critical(this, QStringLiteral("R4ID"),
                          FileProblem::message(QStringLiteral("Can't open file"), name,
                                               FileProblem::Access::Write, error));
    }
}
