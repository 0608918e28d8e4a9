#pragma once

#include "link/DeviceProtocol.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class ExtTable;
class MeasurementChart;
class QTextEdit;

// One measurement download and its presentation: created by the slot that starts it, used,
// and destroyed before the slot returns. Failures are reported here (caption "r4id");
// successes and progress go to the message popup.
class Meas : public QObject
{
    Q_OBJECT

public:
    explicit Meas(PortOpener opener, QWidget *dialogParent = nullptr, QObject *parent = nullptr);

    void setTable(ExtTable *table);
    void setTextPage(QTextEdit *page);
    void setChart(MeasurementChart *chart); // optional

    // "atm0" into the text page.
    bool loadResults();
    // "atm2": fills startTime and eventBlock.
    bool loadEventStatistics();
    // "atm3\n", "atm4\n" or "atm5\n": fills characteristicText.
    bool loadCharacteristic(const QByteArray &command);

    bool showEventStatistics();
    bool showJitter();
    bool showMtj();
    bool showJtf();

    quint32 startTime = 0;        // start of the event statistics, seconds since 1970, UTC
    QString characteristicText;   // the accumulated reply of a characteristic download
    QByteArray eventBlock;        // 1440 records of 29 bytes

private:
    void fillTable(const QStringList &headers, const QStringList &lines);
    void reportError(const QString &text);

    PortOpener opener;
    QWidget *dialogParent = nullptr;
    QPointer<ExtTable> table;
    QPointer<QTextEdit> textPage;
    QPointer<MeasurementChart> chart;
};
