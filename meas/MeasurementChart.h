#pragma once

#include "meas/Characteristic.h"
#include "meas/EventRecord.h"

#include <QList>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;

// The picture beside the result table for the view last loaded: MTJ against the G.823 mask,
// JTF against both G.736 masks (log frequency axis, violating points marked), the jitter values
// as a line, or the event statistics as errors per minute with the alarm minutes shaded.
// A one-line summary sits above the plot.
class MeasurementChart : public QWidget
{
    Q_OBJECT

public:
    enum class View { None, EventStatistics, Jitter, Mtj, Jtf };

    explicit MeasurementChart(QWidget *parent = nullptr);

    void clearChart();
    void showEventStatistics(quint32 startTime, const QList<EventRecord> &minutes);
    void showJitter(const QList<Characteristic::JitterValue> &values);
    void showMtj(const QList<Characteristic::Pair> &pairs);
    void showJtf(const QList<Characteristic::Pair> &pairs);

    View view() const { return shown; }
    QString summary() const;
    QChart *chart() const;

    // Writes the chart as "png" or "svg"; false when the file cannot be written.
    bool saveChartTo(const QString &path, const QByteArray &format);

public slots:
    void saveChart();

private:
    QChart *newChart(const QString &title);
    void setSummary(const QString &text);

    QLabel *summaryLabel = nullptr;
    QChartView *chartView = nullptr;
    View shown = View::None;
};
