#pragma once

#include "meas/Characteristic.h"
#include "meas/EventRecord.h"
#include "meas/MeasurementKinds.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QWidget>

class ChartInteraction;
class QAbstractSeries;
class QCheckBox;
class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPushButton;
class QXYSeries;

// The picture beside the result table for the view last loaded, drawn as its kind's
// ChartDescription says (meas/MeasurementKinds): MTJ against the G.823 mask, JTF against both G.736
// masks (log frequency axis, violating points marked), the jitter values as a line, or the event
// statistics as errors per minute with the alarm minutes shaded (counts from zero, on a linear or
// logarithmic scale). A one-line summary sits above the plot, the legend (wrapped, never cut; a
// click on an entry hides or shows its lines) below it. The wheel zooms the horizontal axis (with
// Shift the vertical one), a drag moves, "Whole chart" or a double-click goes back; hovering names
// a point, clicking it picks its table row. Tick labels show their values exactly. Saved charts are
// print-sized and carry a title line.
class MeasurementChart : public QWidget
{
    Q_OBJECT

public:
    // None, then one view per measurement kind, in the order of MeasKind.
    enum class View { None, EventStatistics, Jitter, Mtj, Jtf };
    static View viewOf(MeasKind kind) { return View(int(kind) + 1); }

    explicit MeasurementChart(QWidget *parent = nullptr);

    void clearChart();
    void showEventStatistics(quint32 startTime, const QList<EventRecord> &minutes);
    // A kind drawn as its values against their number, or as a curve over frequency with the
    // kind's masks.
    void showValues(const MeasurementKind &kind, const QList<Characteristic::JitterValue> &values);
    void showCurve(const MeasurementKind &kind, const QList<Characteristic::Pair> &pairs);

    // Draws a second curve over frequency (an earlier measurement) over the one shown, named in
    // the legend; its points outside the shown axes are cut off. False when the view is no
    // curve over frequency.
    bool addComparison(const QString &name, const QList<Characteristic::Pair> &pairs);
    // Draws another day's event statistics over the one shown, minute by minute from each one's
    // start: all error counters of a minute together, named in the legend. False when the view
    // is no event statistics chart.
    bool addComparison(const QString &name, const QList<EventRecord> &minutes);

    View view() const { return shown; }
    QString summary() const;
    QChart *chart() const;
    QChartView *chartView() const { return plotView; }
    ChartInteraction *interaction() const { return mouse; }

    // The tester the results came from, for the title line of a saved chart ("" when unknown).
    void setTesterSerial(const QString &serial);
    // What was measured, the tester's serial number and the time given.
    QString exportTitle(const QDateTime &when) const;
    // The hover text for a position in chart coordinates; empty away from any point.
    QString pointText(const QPointF &chartPos) const;
    // The table row of the point at a position in chart coordinates; -1 away from any point.
    int rowAt(const QPointF &chartPos) const;
    // Hides or shows the lines of legend entry index; what the legend link does.
    void toggleLegendEntry(int index);
    bool isLegendEntryShown(int index) const;
    // Event statistics: errors per minute on a logarithmic scale instead of a linear one.
    void setLogarithmicCounts(bool on);
    bool logarithmicCounts() const { return logCounts; }

    // A saved PNG is this many pixels wide; an SVG has this many logical units per pixel of it.
    static constexpr int ExportPixelWidth = 2400;

    // Writes the chart as "png" or "svg"; false when the file cannot be written.
    bool saveChartTo(const QString &path, const QByteArray &format);

public slots:
    void saveChart();

signals:
    // A point was clicked: the row of the result table it stands for.
    void rowPicked(int row);

protected:
    void changeEvent(QEvent *event) override;

private:
    enum class Mark { Line, Dashed, Dotted, Square, Circle, Band };
    struct LegendEntry
    {
        QString name;
        QColor colour;
        Mark mark;
        QList<QAbstractSeries *> series; // hidden and shown together
        bool shown = true;
    };

    void retranslate();
    QChart *newChart(const QString &title);
    void setSummary(const QString &text);
    void addLegend(const QString &name, const QColor &colour, Mark mark,
                   const QList<QAbstractSeries *> &series);
    const QXYSeries *nearestPoint(const QPointF &chartPos, QPointF *value) const;
    void finishChart(const MeasurementKind *kind);
    QString legendHtml() const;
    QString eventMinuteText(int minute) const;
    QSizeF exportPage(qreal chartHeight, qreal *legendHeight) const;
    void paintExport(QPainter *painter, const QString &title);

    QLabel *summaryLabel = nullptr;
    QCheckBox *logCountsBox = nullptr;
    QPushButton *wholeChartButton = nullptr;
    QChartView *plotView = nullptr;
    QLabel *legendLabel = nullptr;
    ChartInteraction *mouse = nullptr;
    View shown = View::None;
    const MeasurementKind *shownKind = nullptr;
    QList<LegendEntry> legend;
    QString testerSerial;
    QString measuredTitle; // what the chart shows: "Jitter transfer function", ...
    quint32 eventStart = 0;
    QList<EventRecord> eventMinutes;
    bool logCounts = false;
    QList<QPointF> rowPoints; // where each table row's point is drawn (NaN: not drawn)
};
