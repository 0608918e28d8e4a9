// The main window's measurement actions: downloads into the text page and the result table,
// and the text page's export.
#include "app/mainformimpl.h"

#include "app/SettingsFormImpl.h"
#include "archive/ArchiveDownloads.h"
#include "common/Captions.h"
#include "common/FileProblem.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "link/DeviceSession.h"
#include "meas/MeasJobs.h"
#include "meas/MeasurementKinds.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/Meas.h"
#include "meas/ui/MeasurementChart.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// These are tab indexes in tabWidget: the text page and the result table page.
constexpr int TextPage = 2;
constexpr int TablePage = 3;

} // namespace

// The combo items are added in the order of MeasurementKinds::all(), so combo index i is kind i;
// mtButtonHBoxLoad and retranslateMeasurementKinds depend on this. Each action is found by object
// name. A missing one asserts in debug builds and is skipped otherwise. The icon path comes from
// kind.icon, so an icon "x" loads ":/images/act_x.png".
void MainformImpl::createMeasurementKinds()
{
    // The result type box lists the kinds in the table's order; each menu action loads its own.
    const QList<MeasurementKind> &kinds = MeasurementKinds::all();
    for (const MeasurementKind &kind : kinds) {
        resultTypeComboBox->addItem(kind.labelText());
        QAction *action = findChild<QAction *>(QLatin1String(kind.action));
        Q_ASSERT_X(action, kind.action, "no such action in forms/mainform.ui");
        if (!action)
            continue;
        action->setIcon(QIcon(QStringLiteral(":/images/act_%1.png").arg(QLatin1String(kind.icon))));
        // The kind's id is captured by value, so each action always loads its own kind.
        connect(action, &QAction::triggered, this, [this, id = kind.id] { loadMeasurement(id); });
    }
}

void MainformImpl::retranslateMeasurementKinds()
{
    const QList<MeasurementKind> &kinds = MeasurementKinds::all();
    // Both counts bound the loop, so a combo with fewer items than kinds is never overrun.
    for (int i = 0; i < kinds.size() && i < resultTypeComboBox->count(); ++i)
        resultTypeComboBox->setItemText(i, kinds[i].labelText());
}

// Returns the actions in the kinds' order and leaves out any the form lacks.
QList<QAction *> MainformImpl::measurementActions() const
{
    QList<QAction *> actions;
    for (const MeasurementKind &kind : MeasurementKinds::all()) {
        if (QAction *action = findChild<QAction *>(QLatin1String(kind.action)))
            actions << action;
    }
    return actions;
}

// A menu entry picks its result type in the page's box, then loads as the page's button does.
void MainformImpl::loadMeasurement(MeasKind id)
{
    // While the device is busy, menu loads are ignored and the combo is not touched.
    if (isDeviceBusy())
        return;
    resultTypeComboBox->setCurrentIndex(MeasurementKinds::indexOf(id));
    mtButtonHBoxLoad();
}

void MainformImpl::measLoadEventStat()
{
    loadMeasurement(MeasKind::EventStatistics);
}

void MainformImpl::measLoadJitterDate()
{
    loadMeasurement(MeasKind::Jitter);
}

void MainformImpl::measLoadMTJResults()
{
    loadMeasurement(MeasKind::Mtj);
}

void MainformImpl::measLoadJTFResults()
{
    loadMeasurement(MeasKind::Jtf);
}

void MainformImpl::loadMesFromDevice()
{
    // The text page is shown before the job starts, so the user watches it fill.
    tabWidget->setCurrentIndex(TextPage);
    // The job fills these and the completion lambda reads them. Shared ownership keeps both alive
    // for the two lambdas.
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
            // The raw reply is archived, not the formatted page.
            archiveDownload(ArchiveDownloads::results(*reply));
        });
}

void MainformImpl::mtButtonHBoxLoad()
{
    const QList<MeasurementKind> &kinds = MeasurementKinds::all();
    // An empty combo gives -1, and the load is skipped.
    const int type = resultTypeComboBox->currentIndex();
    if (type < 0 || type >= kinds.size())
        return;
    const MeasurementKind &kind = kinds[type];
    auto data = std::make_shared<MeasData>();
    startDeviceJob(
        kind.loadingText(),
        [data, &kind](JobContext &context) { return kind.download(context, *data); },
        [this, data, &kind] {
            // A saved chart names the tester it came from.
            resultChart->setTesterSerial(QString::number(settingsForm->serialNumber));
            Meas meas;
            meas.setTable(resultTable);
            meas.setChart(resultChart);
            // Only a successful show resizes the columns and switches to the table page. The
            // download is archived either way.
            if (meas.show(kind, *data)) {
                resultTable->resizeColumnsToContents();
                tabWidget->setCurrentIndex(TablePage);
            }
            archiveDownload(ArchiveDownloads::measurement(kind, *data));
        });
}

void MainformImpl::measSaveToFile()
{
    const QString text = measurementText->toPlainText();
    // With empty text the user gets a message and no file dialog opens.
    if (text.isEmpty()) {
        dialogs::information(this, Caption::programUpper(), tr("Nothing to save"));
        return;
    }
    const QString name = dialogs::saveFileName(this, QString(), QStringLiteral("."),
                                               QStringLiteral("Text (*.txt)"));
    // An empty name means the file dialog was cancelled.
    if (name.isEmpty())
        return;
    QString error;
    // The text is written in the local encoding. If the write fails, error holds the reason, which
    // goes into the message.
    if (!WholeFile::write(name, WholeFile::localEncoded(text), &error)) {
        dialogs::critical(this, Caption::programUpper(),
                          FileProblem::message(QStringLiteral("Can't open file"), name,
                                               FileProblem::Access::Write, error));
    }
}
