/*
 * Runs one download through MeasExchange with the stored PortOpener, keeps the decoded data in the
 * public fields, and lets the show methods turn those fields into table rows, a chart and a popup.
 * A show method reads only what its load left behind. showEventStatistics needs startTime and
 * eventBlock from loadEventStatistics, and the other three parse characteristicText from
 * loadCharacteristic. The table, text page and chart are QPointers, each checked before use, so an
 * unset or destroyed view is skipped.
 */
#include "meas/Meas.h"

#include "common/Logging.h"
#include "common/UserDialogs.h"
#include "meas/Characteristic.h"
#include "meas/EventStatistics.h"
#include "meas/ExtTable.h"
#include "meas/MeasExchange.h"
#include "meas/MeasurementChart.h"
#include "meas/ResultsText.h"

#include <QCoreApplication>
#include <QTextEdit>

Meas::Meas(PortOpener opener, QWidget *dialogParent, QObject *parent)
    : QObject(parent), opener(std::move(opener)), dialogParent(dialogParent)
{
}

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

void Meas::reportError(const QString &text)
{
    dialogs::critical(dialogParent, tr("r4id"), text);
}

bool Meas::loadResults()
{
    const MeasExchange::Result r = MeasExchange::results(opener);
    // NoPort returns without a dialog, because the opener has already told the user.
    if (r.status == MeasExchange::Status::NoPort)
        return false;
    if (r.status != MeasExchange::Status::Done) {
        reportError(tr("Error while loading configuration."));
        return false;
    }
    if (textPage) {
        textPage->insertPlainText(ResultsText::payload(r.reply));
        textPage->moveCursor(QTextCursor::Start); // the page is read from its first line
    }
    dialogs::popup(QStringLiteral("Data was sucsessfully load"), 1500);
    return true;
}

bool Meas::loadEventStatistics()
{
    // processEvents lets the popup repaint while the blocking read is still collecting the reply.
    const auto progress = [](qint64 received) {
        dialogs::popup(tr("Loading data") + QLatin1Char(' ')
                           + QString::number(EventStatistics::progressPercent(quint64(received)))
                           + QLatin1Char('%'),
                       1000);
        QCoreApplication::processEvents();
    };
    const MeasExchange::Result r = MeasExchange::eventStatistics(opener, progress);
    switch (r.status) {
    case MeasExchange::Status::NoPort:
    // A failed presence read gives no message here, unlike NoAnswer.
    case MeasExchange::Status::ReadError:
        return false;
    case MeasExchange::Status::NoAnswer:
        reportError(tr("Error"));
        return false;
    case MeasExchange::Status::Done:
        break;
    }
    EventStatistics::Download download;
    // Decoding fails when the reply is shorter than MinimumReplyLength, for example when it was
    // cut off early; its length is logged.
    if (!EventStatistics::decodeReply(r.reply, download)) {
        qCDebug(lcMeas) << "event statistics reply of" << r.reply.size() << "characters";
        reportError(tr("Error while loading"));
        return false;
    }
    startTime = download.startTime;
    // startTime and eventBlock change only on success, so a failed load leaves the earlier
    // download in place.
    eventBlock = download.eventBlock;
    return true;
}

bool Meas::loadCharacteristic(const QByteArray &command)
{
    const MeasExchange::Result r = MeasExchange::characteristic(opener, command);
    if (r.status == MeasExchange::Status::NoPort)
        return false;
    if (r.status != MeasExchange::Status::Done) {
        reportError(tr("Error"));
        return false;
    }
    // Latin-1 maps each byte to exactly one character, so no reply byte is lost or merged.
    characteristicText = QString::fromLatin1(r.reply);
    return true;
}

void Meas::fillTable(const QStringList &headers, const QStringList &lines)
{
    if (!table)
        return;
    // The order is clear, then columns, then rows, so every row is split under the new headers.
    table->clearTable();
    for (const QString &h : headers)
        table->addColumn(h);
    for (const QString &line : lines)
        table->addRow(line);
}

bool Meas::showEventStatistics()
{
    const QList<EventRecord> minutes = EventStatistics::recordedMinutes(eventBlock);
    // Only the headers are set here; rows are added one at a time below, so the progress popup can
    // count them.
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
