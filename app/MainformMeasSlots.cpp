// The main window's measurement actions: downloads into the text page and the result table,
// and the text page's export.
#include "app/mainformimpl.h"

#include "common/UserDialogs.h"
#include "link/Commands.h"
#include "meas/CsvWriter.h"
#include "meas/ExtTable.h"
#include "meas/Meas.h"
#include "meas/MeasurementChart.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// The event statistics fill lets pending events run after every row; a second click on "Get"
// meanwhile must not start another download into the table being filled.
bool downloadRunning = false;

class DownloadGuard
{
public:
    DownloadGuard() : acquired(!downloadRunning) { downloadRunning = true; }
    ~DownloadGuard()
    {
        if (acquired)
            downloadRunning = false;
    }
    DownloadGuard(const DownloadGuard &) = delete;
    DownloadGuard &operator=(const DownloadGuard &) = delete;
    bool acquired;
};

enum ResultType { EventStatisticsType, JitterType, MtjType, JtfType };
constexpr int TextPage = 2;
constexpr int TablePage = 3;

// A menu entry picks its result type in the page's box, then loads as the page's button does.
void loadResultType(MainformImpl &window, ResultType type)
{
    if (downloadRunning)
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
    if (portName().isNull())
        return;
    DownloadGuard guard;
    if (!guard.acquired)
        return;
    tabWidget->setCurrentIndex(TextPage);
    measurementText->clear();
    Meas meas(portOpener(), this);
    meas.setTextPage(measurementText);
    meas.loadResults();
}

void MainformImpl::mtButtonHBoxLoad()
{
    if (portName().isNull())
        return;
    DownloadGuard guard;
    if (!guard.acquired)
        return;
    Meas meas(portOpener(), this);
    meas.setTable(resultTable);
    meas.setChart(resultChart);

    bool done = false;
    switch (resultTypeComboBox->currentIndex()) {
    case EventStatisticsType:
        done = meas.loadEventStatistics() && meas.showEventStatistics();
        break;
    case JitterType:
        done = meas.loadCharacteristic(Command::Jitter) && meas.showJitter();
        break;
    case MtjType:
        done = meas.loadCharacteristic(Command::MaxTolerableJitter) && meas.showMtj();
        break;
    case JtfType:
        done = meas.loadCharacteristic(Command::JitterTransfer) && meas.showJtf();
        break;
    default:
        break;
    }
    if (!done)
        return;
    resultTable->resizeColumnsToContents();
    tabWidget->setCurrentIndex(TablePage);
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
    if (!CsvWriter::writeWholeFile(name, CsvWriter::localEncoded(text)))
        dialogs::critical(this, QStringLiteral("R4ID"), QStringLiteral("Can't open file"));
}
