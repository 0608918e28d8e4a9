#include "meas/ui/Meas.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "meas/Characteristic.h"
#include "meas/EventStatistics.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"
#include "meas/ResultsText.h"

#include <QCoreApplication>
#include <QTextEdit>

Meas::Meas(QObject *parent) : QObject(parent) {}

void Meas::setTable(ExtTable *t)
{
    table = t;
}

void Meas::setTextPage(QTextEdit *page)
{
    textPage = page;
}

void Meas::setChart(MeasurementChart *c)
{
    chart = c;
}

bool Meas::showResults(const QString &page)
{
    if (textPage) {
        textPage->clear();
        textPage->insertPlainText(ResultsText::pageText(page));
        textPage->moveCursor(QTextCursor::Start); // the page is read from its first line
    }
    dialogs::popup(QStringLiteral("Data was sucsessfully load"), 1500);
    return true;
}

void Meas::fillTable(const QStringList &headers, const QStringList &lines)
{
    if (!table)
        return;
    table->clearTable();
    for (const QString &h : headers)
        table->addColumn(h);
    for (const QString &line : lines)
        table->addRow(line);
}

bool Meas::showEventStatistics()
{
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(eventBlock);
    fillTable(EventStatistics::headers(), {});
    const QString copy = tr("Copy");
    const QString row = tr("row");
    for (int k = 0; k < minutes.size(); ++k) {
        if (table)
            table->addRow(EventStatistics::rowLine(startTime, k, minutes[k]));
        dialogs::popup(copy + QLatin1Char(' ') + QString::number(k) + QLatin1Char(' ') + row,
                       1000);
        QCoreApplication::processEvents();
    }
    if (chart)
        chart->showEventStatistics(startTime, minutes);
    dialogs::popup(tr("Events statistics\n was loaded succesfully"), 2000);
    return true;
}

bool Meas::showJitter()
{
    const QList<Characteristic::JitterValue> values
        = Characteristic::jitterValues(Characteristic::tokens(characteristicText));
    fillTable(Characteristic::jitterHeaders(), Characteristic::jitterRowLines(values));
    if (chart)
        chart->showJitter(values);
    dialogs::popup(tr("Jitter measurements\n was loaded succesfully"), 2000);
    return true;
}

bool Meas::showMtj()
{
    const QList<Characteristic::Pair> pairs
        = Characteristic::pairs(Characteristic::tokens(characteristicText));
    for (int i = 0; i < pairs.size(); ++i)
        qCDebug(lcMeas, "%d: freq = %e", i, pairs[i].frequency);
    fillTable(Characteristic::mtjHeaders(), Characteristic::mtjRowLines(pairs));
    if (chart)
        chart->showMtj(pairs);
    dialogs::popup(tr("MTJ characteristics\n was loaded succesfully"), 2000);
    return true;
}

bool Meas::showJtf()
{
    const QList<Characteristic::Pair> pairs
        = Characteristic::pairs(Characteristic::tokens(characteristicText));
    fillTable(Characteristic::jtfHeaders(), Characteristic::jtfRowLines(pairs));
    if (chart)
        chart->showJtf(pairs);
    dialogs::popup(tr("JTF characteristics\n was loaded succesfully"), 2000);
    return true;
}
