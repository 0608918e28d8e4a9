#pragma once

#include "meas/MeasurementKinds.h"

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
    // A result table of any kind: its rows into the table, its chart beside it.
    bool show(const MeasurementKind &kind, const MeasData &data);

private:
    void fillTable(const QStringList &headers, const QStringList &lines);
    QPointer<ExtTable> table;
    QPointer<QTextEdit> textPage;
    QPointer<MeasurementChart> chart;
};
