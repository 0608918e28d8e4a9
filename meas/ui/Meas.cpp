/*
 * Routes the results of a finished measurement download to the widgets given through the setters.
 * A results page goes as plain text into the text page. A table kind's rows go into the table and,
 * when a chart is set, into the chart drawing that matches the kind's chart shape. The widgets are
 * held through guarded pointers, so a widget that was never set or has been deleted is skipped.
 * Both show methods end with a timed popup and return true.
 */
#include "meas/ui/Meas.h"

#include "common/UserDialogs.h"
#include "meas/Characteristic.h"
#include "meas/EventStatistics.h"
#include "meas/ResultsText.h"
#include "meas/ui/ExtTable.h"
#include "meas/ui/MeasurementChart.h"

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

// Clears the table before adding anything, so an earlier kind's columns and rows don't stay in
// front of the new ones. With no table set, nothing happens.
void Meas::fillTable(const QStringList &headers, const QStringList &lines)
{
    if (!table)
        return;
    table->clearTable();
    for (const QString &h : headers)
        table->addColumn(h);
    table->addRows(lines);
}

bool Meas::show(const MeasurementKind &kind, const MeasData &data)
{
    // The rows are built once and used both for the table and for the popup count below.
    const QStringList lines = kind.rows(data);
    fillTable(kind.headers(), lines);
    const ChartDescription::Shape shape = kind.chart.shape;
    if (shape == ChartDescription::Shape::EventMinutes) {
        // The rows are in the table already; the popup still counts them, as a progress text.
        const QString copy = tr("Copy");
        const QString row = tr("row");
        for (int k = 0; k < lines.size(); ++k)
            dialogs::popup(copy + QLatin1Char(' ') + QString::number(k) + QLatin1Char(' ') + row,
                           1000);
    }
    if (chart) {
        // The text is split into tokens before the switch. The event-minute shape ignores them and
        // takes its start time and minutes from data.events.
        const QStringList tokens = Characteristic::tokens(data.text);
        switch (shape) {
        case ChartDescription::Shape::EventMinutes:
            chart->showEventStatistics(data.events.startTime,
                                       EventStatistics::recordedMinutes(data.events.eventBlock));
            break;
        case ChartDescription::Shape::Values:
            chart->showValues(kind, Characteristic::jitterValues(tokens));
            break;
        case ChartDescription::Shape::FrequencyCurve:
            chart->showCurve(kind, Characteristic::pairs(tokens));
            break;
        }
    }
    // The closing popup depends only on the kind, whether or not a table or chart was set.
    dialogs::popup(kind.loadedText(), 2000);
    return true;
}
