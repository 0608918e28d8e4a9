#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class ExtTable;
class MeasurementChart;
class QTextEdit;

// The presentation of one measurement download once its job has ended: fills the text page or
// the table and the chart from what the job brought, and tells the popup of the success.
class Meas : public QObject
{
    Q_OBJECT

public:
    explicit Meas(QObject *parent = nullptr);

    void setTable(ExtTable *table);
    void setTextPage(QTextEdit *page);
    void setChart(MeasurementChart *chart); // optional

    // The results page of "atm0" into the text page.
    bool showResults(const QString &page);
    bool showEventStatistics();
    bool showJitter();
    bool showMtj();
    bool showJtf();

    quint32 startTime = 0;        // start of the event statistics, seconds since 1970, UTC
    QString characteristicText;   // the accumulated reply of a characteristic download
    QByteArray eventBlock;        // 1440 records of 29 bytes

private:
    void fillTable(const QStringList &headers, const QStringList &lines);
    QPointer<ExtTable> table;
    QPointer<QTextEdit> textPage;
    QPointer<MeasurementChart> chart;
};
