/*
 * Draws one measurement at a time on a Qt Charts view, with a summary line above it and a
 * clickable HTML legend below it. Each show method starts with newChart, which swaps in a fresh
 * chart, deletes the old one and empties the legend, minute and row-point lists. It then builds
 * the axes and series, registers legend entries and ends in finishChart, which records the shown
 * kind and view and has ChartInteraction remember the home view. The addComparison overloads lay a
 * dashed line over the chart already shown. rowPoints and eventMinutes turn a pointer position
 * back into a table row or hover text, and saveChartTo lays the title, summary, plot and legend
 * out on a fixed-width page written as PNG or SVG.
 */
#include "meas/ui/MeasurementChart.h"

#include "common/Captions.h"
#include "common/UserDialogs.h"
#include "common/WholeFile.h"
#include "meas/EventStatistics.h"
#include "meas/ui/ChartInteraction.h"
#include "meas/ui/ChartTicks.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Masks with the strict tone are drawn in MaskColor and all others in LooseMaskColor (see
// toneColour). The measured curve always uses MeasuredColor.
const QColor MaskColor(200, 30, 30);
const QColor LooseMaskColor(230, 140, 20);
const QColor MeasuredColor(20, 80, 200);

// Both ends must be above zero because their log10 sets the sample spacing. For example, 5 to
// 200000 gives 121 samples about 1.092 times apart, plus two samples for each corner strictly
// inside the range.
QList<QPointF> maskPoints(double from, double to, const std::function<double(double)> &limit,
                          const QList<double> &corners)
{
    // Log-spaced samples plus both sides of every corner, so steps and knees are drawn sharp.
    QList<double> xs;
    const int samples = 120;
    const double a = std::log10(from);
    const double b = std::log10(to);
    for (int i = 0; i <= samples; ++i)
        xs << std::pow(10.0, a + (b - a) * i / samples);
    // The second sample is the next representable double above the corner, so a step in the limit
    // is drawn as an almost vertical edge at the corner.
    for (double c : corners) {
        if (c > from && c < to)
            xs << c << std::nextafter(c, to);
    }
    // Sorting merges the corner samples into the log-spaced ones, so the line runs left to right.
    std::sort(xs.begin(), xs.end());
    QList<QPointF> points;
    points.reserve(xs.size());
    for (double x : xs)
        points << QPointF(x, limit(x));
    return points;
}

// Far outside any jitter measurement. A garbled frequency from the tester is kept inside these
// so the logarithmic axis stays finite (an infinite range sends the chart into endless recursion).
constexpr double MinPlotFrequency = 1e-3;
constexpr double MaxPlotFrequency = 1e9;

// Frequency range of the plot: the measured points widened a little, or the masks' span.
void frequencyRange(const QList<Characteristic::Pair> &pairs, double &from, double &to)
{
    // Zero means that no usable point has been found yet. Frequencies at or below zero are skipped
    // and the rest are clamped. For example, points at 20 and 50000 Hz give 10 to 100000. With no
    // usable point, the range falls back to 10 to 100000 and is then widened to 5 to 200000.
    from = 0;
    to = 0;
    for (const Characteristic::Pair &p : pairs) {
        if (p.frequency <= 0)
            continue;
        const double f = std::clamp(p.frequency, MinPlotFrequency, MaxPlotFrequency);
        from = from == 0 ? f : qMin(from, f);
        to = qMax(to, f);
    }
    if (from == 0) {
        from = 10;
        to = 100000;
    }
    from /= 2;
    to *= 2;
}

// Returns a series that has no owner yet. attach hands it to the chart, and the chart then owns
// it.
QLineSeries *lineSeries(const QString &name, const QColor &color, const QList<QPointF> &points,
                        Qt::PenStyle style = Qt::SolidLine)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(2);
    pen.setStyle(style);
    series->setPen(pen);
    series->replace(points);
    return series;
}

// Each mark is edged in a darker shade of its fill colour.
QScatterSeries *markSeries(const QString &name, const QColor &color, const QList<QPointF> &points,
                           QScatterSeries::MarkerShape shape, qreal size)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    series->setColor(color);
    series->setBorderColor(color.darker());
    series->replace(points);
    return series;
}

// The axes must already be on the chart; that is why the show methods call addAxis before any
// attach.
void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// Eight minor ticks split each decade, and %g keeps labels such as 100000 or 1e+06 short.
QLogValueAxis *frequencyAxis(double from, double to)
{
    auto *axis = new QLogValueAxis;
    axis->setTitleText(MeasurementChart::tr("Frequency, Hz"));
    axis->setBase(10);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setMinorTickCount(8);
    axis->setRange(from, to);
    return axis;
}

} // namespace

// The widgets are stacked top to bottom: a row with the summary, the log-scale box and the
// whole-chart button, then the chart view, then the legend label. The button stays disabled until
// the interaction reports a zoom.
MeasurementChart::MeasurementChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measurementChart"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("chartSummaryLabel"));
    summaryLabel->setWordWrap(true);
    QFont bold = summaryLabel->font();
    bold.setBold(true);
    summaryLabel->setFont(bold);
    wholeChartButton = new QPushButton(this);
    wholeChartButton->setObjectName(QStringLiteral("wholeChartButton"));
    wholeChartButton->setEnabled(false);
    logCountsBox = new QCheckBox(this);
    logCountsBox->setObjectName(QStringLiteral("logarithmicCountsCheckBox"));
    logCountsBox->hide();
    auto *top = new QHBoxLayout;
    top->addWidget(summaryLabel, 1);
    top->addWidget(logCountsBox, 0, Qt::AlignTop);
    top->addWidget(wholeChartButton, 0, Qt::AlignTop);
    plotView = new QChartView(this);
    plotView->setObjectName(QStringLiteral("chartView"));
    plotView->setRenderHint(QPainter::Antialiasing);
    // Room for the vertical axis title in full.
    plotView->setMinimumSize(300, 240);
    legendLabel = new QLabel(this);
    legendLabel->setObjectName(QStringLiteral("chartLegendLabel"));
    legendLabel->setWordWrap(true);
    legendLabel->setTextFormat(Qt::RichText);
    legendLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse
                                         | Qt::LinksAccessibleByKeyboard);
    // Each legend link's href is its entry's index (see legendHtml), so converting it back to a
    // number selects the entry to toggle.
    connect(legendLabel, &QLabel::linkActivated, this,
            [this](const QString &link) { toggleLegendEntry(link.toInt()); });
    connect(logCountsBox, &QCheckBox::toggled, this, &MeasurementChart::setLogarithmicCounts);
    layout->addLayout(top);
    layout->addWidget(plotView, 1);
    layout->addWidget(legendLabel);

    // The interaction asks pointText for the hover text at a chart position.
    mouse = new ChartInteraction(plotView, [this](const QPointF &at) { return pointText(at); });
    connect(wholeChartButton, &QPushButton::clicked, mouse, &ChartInteraction::resetView);
    connect(mouse, &ChartInteraction::zoomedChanged, wholeChartButton, &QPushButton::setEnabled);
    // A click emits rowPicked only when rowAt finds a row; -1 means no row.
    connect(mouse, &ChartInteraction::clicked, this, [this](const QPointF &at) {
        const int row = rowAt(at);
        if (row >= 0)
            emit rowPicked(row);
    });
    // clearChart leaves an empty chart with view None, so saveChart refuses until a measurement
    // has been shown.
    retranslate();
    clearChart();
}

void MeasurementChart::retranslate()
{
    wholeChartButton->setText(tr("Whole chart"));
    wholeChartButton->setToolTip(tr("The mouse wheel over the chart zooms the horizontal axis, "
                                    "with Shift the vertical one, and a drag moves it; this "
                                    "button (or a double-click) shows the whole chart again."));
    logCountsBox->setText(tr("Logarithmic scale"));
    logCountsBox->setToolTip(tr("Errors per minute on a logarithmic scale; minutes without "
                                "errors lie on the bottom edge."));
    legendLabel->setToolTip(tr("Click an entry to hide or show its lines."));
}

void MeasurementChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MeasurementChart::setTesterSerial(const QString &serial)
{
    testerSerial = serial;
}

QChart *MeasurementChart::chart() const
{
    return plotView->chart();
}

QString MeasurementChart::summary() const
{
    return summaryLabel->text();
}

void MeasurementChart::setSummary(const QString &text)
{
    summaryLabel->setText(text);
}

QChart *MeasurementChart::newChart(const QString &title)
{
    // The old chart is deleted only after the view holds the new one, and its series and axes go
    // with it.
    QChart *old = plotView->chart();
    auto *chart = new QChart;
    // The summary line above names the view on screen; the title goes on saved charts only,
    // so the plot keeps the height its axis titles need.
    measuredTitle = title;
    // The legend is a wrapped label under the plot: the chart's own one cuts long names short.
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    plotView->setChart(chart); // the view does not delete the chart it held
    delete old;
    // legend holds pointers to series of the deleted chart and must be emptied before any toggle.
    // eventMinutes and rowPoints belong to the old view too.
    legend.clear();
    eventMinutes.clear();
    rowPoints.clear();
    return chart;
}

void MeasurementChart::clearChart()
{
    // finishChart(nullptr) sets the view to None and hides the legend label, which is now empty.
    newChart(QString());
    setSummary(tr("No measurement loaded"));
    finishChart(nullptr);
}

void MeasurementChart::addLegend(const QString &name, const QColor &colour, Mark mark,
                                 const QList<QAbstractSeries *> &series)
{
    // New entries are shown. Their position in the list is the index that their legend link
    // carries.
    legend << LegendEntry{name, colour, mark, series, true};
}

void MeasurementChart::toggleLegendEntry(int index)
{
    // Indexes out of range are ignored. The label is rebuilt because a hidden entry is drawn
    // greyed and struck through.
    if (index < 0 || index >= legend.size())
        return;
    LegendEntry &entry = legend[index];
    entry.shown = !entry.shown;
    for (QAbstractSeries *series : std::as_const(entry.series))
        series->setVisible(entry.shown);
    legendLabel->setText(legendHtml());
}

bool MeasurementChart::isLegendEntryShown(int index) const
{
    return index >= 0 && index < legend.size() && legend[index].shown;
}

void MeasurementChart::setLogarithmicCounts(bool on)
{
    if (logCountsBox->isChecked() != on)
        logCountsBox->setChecked(on); // comes back here
    // The nested call coming from the checkbox's toggled signal sets logCounts and redraws first,
    // so this outer call returns here and doesn't redraw a second time.
    if (logCounts == on)
        return;
    logCounts = on;
    if (shown == View::EventStatistics) {
        // The minutes are copied first because showEventStatistics calls newChart, which empties
        // eventMinutes before the new list is stored.
        const QList<EventRecord> minutes = eventMinutes;
        showEventStatistics(eventStart, minutes);
    }
}

bool MeasurementChart::addComparison(const QString &name, const QList<Characteristic::Pair> &pairs)
{
    QChart *current = chart();
    // A comparison curve is added only over a frequency-curve chart that has both axes, and it
    // uses the first axis of each direction.
    if (!current || !shownKind || shownKind->chart.shape != ChartDescription::Shape::FrequencyCurve)
        return false;
    const QList<QAbstractAxis *> xs = current->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> ys = current->axes(Qt::Vertical);
    if (xs.isEmpty() || ys.isEmpty())
        return false;
    QList<QPointF> points;
    for (const Characteristic::Pair &p : pairs) {
        // A logarithmic value axis has no place for a value at or below zero.
        if (Characteristic::judgeable(p) && (!shownKind->chart.logValues || p.value > 0))
            points << QPointF(p.frequency, p.value);
    }
    // The axis ranges are left as they are. Points are filtered by the same rule showCurve uses
    // for its measured points.
    const QColor colour(0x6a, 0x3d, 0x9a);
    QLineSeries *line = lineSeries(name, colour, points, Qt::DashDotLine);
    line->setPointsVisible(true);
    attach(current, line, xs.first(), ys.first());
    addLegend(name, colour, Mark::Dashed, {line});
    // finishChart runs again with the same kind, to refresh the legend label and call rememberHome
    // with the new line in place.
    finishChart(shownKind);
    return true;
}

bool MeasurementChart::addComparison(const QString &name, const QList<EventRecord> &minutes)
{
    QChart *current = chart();
    if (!current || shown != View::EventStatistics)
        return false;
    const QList<QAbstractAxis *> xs = current->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> ys = current->axes(Qt::Vertical);
    // On the logarithmic count scale the vertical axis is not a QValueAxis, so no comparison is
    // added there.
    auto *y = ys.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(ys.first());
    auto *x = xs.isEmpty() ? nullptr : qobject_cast<QValueAxis *>(xs.first());
    if (!x || !y)
        return false;
    QList<QPointF> totals;
    double top = 0;
    // Each minute becomes one point holding the sum of its counters. For example, minute 90 with
    // counters 3, 0 and 1 becomes the point (1.5, 4).
    for (int k = 0; k < minutes.size(); ++k) {
        double sum = 0;
        for (const quint32 value : minutes[k].counters())
            sum += value;
        top = qMax(top, sum);
        totals << QPointF(k / 60.0, sum);
    }
    // The vertical axis grows only when the comparison goes above it, with 5% headroom. The
    // horizontal axis grows to the longer of the two recordings.
    if (top > y->max())
        y->setRange(0, top * 1.05);
    x->setMax(qMax(x->max(), minutes.size() / 60.0));
    const QColor colour(0x6a, 0x3d, 0x9a);
    QLineSeries *line = lineSeries(name, colour, totals, Qt::DashLine);
    attach(current, line, x, y);
    addLegend(name, colour, Mark::Dashed, {line});
    finishChart(shownKind);
    return true;
}

void MeasurementChart::finishChart(const MeasurementKind *kind)
{
    shownKind = kind;
    // A null kind, as from clearChart, gives the view None.
    shown = kind ? viewOf(kind->id) : View::None;
    const View view = shown;
    legendLabel->setText(legendHtml());
    legendLabel->setVisible(!legend.isEmpty());
    // The log-scale box appears only with event statistics, and the legend label only when there
    // is an entry.
    logCountsBox->setVisible(view == View::EventStatistics);
    // Counts keep their zero line in view; a logarithmic scale has none.
    mouse->setVerticalFloorFixed(view == View::EventStatistics && !logCounts);
    // rememberHome is called after every axis range has been set.
    mouse->rememberHome();
}

QString MeasurementChart::legendHtml() const
{
    QStringList entries;
    // Shown entries use the label's text colour for the name and the entry's own colour for the
    // mark. Hidden entries use the disabled text colour for both.
    const QString text = legendLabel->palette().color(QPalette::WindowText).name();
    const QString hidden
        = legendLabel->palette().color(QPalette::Disabled, QPalette::WindowText).name();
    for (qsizetype index = 0; index < legend.size(); ++index) {
        const LegendEntry &entry = legend[index];
        QString mark;
        switch (entry.mark) {
        case Mark::Line:
            mark = QStringLiteral("&#x2501;&#x2501;");
            break;
        case Mark::Dashed:
            mark = QStringLiteral("&#x2012;&nbsp;&#x2012;");
            break;
        case Mark::Dotted:
            mark = QStringLiteral("&#x00b7;&#x00b7;&#x00b7;&#x00b7;");
            break;
        case Mark::Square:
        case Mark::Band:
            mark = QStringLiteral("&#x25a0;");
            break;
        case Mark::Circle:
            mark = QStringLiteral("&#x25cf;");
            break;
        }
        // An entry never breaks inside; the line breaks between entries. Each is a link that
        // hides or shows its lines; a hidden one is greyed and struck through.
        const QString name = entry.shown
                                 ? entry.name.toHtmlEscaped()
                                 : QStringLiteral("<s>%1</s>").arg(entry.name.toHtmlEscaped());
        entries << QStringLiteral("<a href=\"%1\" style=\"text-decoration:none; color:%2\">"
                                  "<span style=\"white-space:nowrap\"><b style=\"color:%3\">%4</b>"
                                  "&nbsp;%5</span></a>")
                       .arg(index)
                       .arg(entry.shown ? text : hidden, entry.shown ? entry.colour.name() : hidden,
                            mark, name);
    }
    // Entries are joined by a non-breaking space between ordinary spaces, so the label can wrap
    // only between entries.
    return entries.join(QStringLiteral(" &nbsp; "));
}

void MeasurementChart::showEventStatistics(quint32 startTime, const QList<EventRecord> &minutes)
{
    // The x axis counts hours, and minute k is plotted at k/60.
    const MeasurementKind &kind = MeasurementKinds::of(MeasKind::EventStatistics);
    QChart *chart = newChart(tr(kind.chart.title));
    // The counters are named as in the table, whose first column is the time.
    const QStringList names = EventStatistics::headers().mid(1, EventRecord::ErrorCounterCount);
    static const QColor colors[EventRecord::ErrorCounterCount]
        = {QColor(20, 80, 200),  QColor(200, 30, 30), QColor(30, 150, 60),
           QColor(150, 60, 170), QColor(0, 150, 160), QColor(60, 60, 60)};

    QList<QPointF> counts[EventRecord::ErrorCounterCount];
    QList<QPointF> alarmBand;
    quint32 top = 0;
    for (int k = 0; k < minutes.size(); ++k) {
        const auto values = minutes[k].counters();
        const double hour = k / 60.0;
        for (int i = 0; i < EventRecord::ErrorCounterCount; ++i) {
            counts[i] << QPointF(hour, values[i]);
            top = qMax(top, values[i]);
        }
    }
    auto *x = new QValueAxis;
    x->setTitleText(tr("Hours since %1 UTC").arg(EventStatistics::minuteText(startTime, 0)));
    // At least one hour is shown: 30 minutes still span 0 to 1, while 150 minutes span 0 to 2.5.
    x->setRange(0, qMax(1.0, minutes.size() / 60.0));
    ChartTicks::keepExact(x, false, 12);
    QAbstractAxis *y = nullptr;
    double floor = 0;
    double ceiling = 0;
    if (logCounts) {
        // Minutes without errors lie on the bottom edge, below the line of one error.
        floor = 0.5;
        // The ceiling is the decade above 1.5 times the highest count, and never below 10. For
        // example, a top of 37 gives 55.5 and so 100, while a top of 0 gives 10.
        ceiling = std::pow(10.0, std::ceil(std::log10(std::max(10.0, top * 1.5))));
        auto *log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        log->setRange(floor, ceiling);
        y = log;
        // Zero counts can't sit on a log axis, so they are raised to the floor.
        for (QList<QPointF> &line : counts) {
            for (QPointF &p : line)
                p.setY(std::max(p.y(), floor));
        }
    } else {
        auto *linear = new QValueAxis;
        // A top of 0 gives a range of 0 to 1. Otherwise there is 5% headroom before nice numbers
        // are applied.
        linear->setRange(0, top == 0 ? 1.0 : top * 1.05);
        linear->applyNiceNumbers();
        linear->setMin(0);
        ChartTicks::keepExact(linear, true);
        // The ceiling is taken after nice numbers have been applied, so the alarm band reaches the
        // top edge of the axis.
        ceiling = linear->max();
        y = linear;
    }
    y->setTitleText(tr(kind.chart.yTitle));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The alarm band is a step function spanning the whole height over each alarm minute.
    QList<QPointF> bandFloor;
    // Each minute adds two points at its start and end. For example, minute 3 in alarm gives
    // (0.05, ceiling) and (0.0667, ceiling). At a change between alarm and no alarm, the shared x
    // makes a vertical edge.
    for (int k = 0; k < minutes.size(); ++k) {
        const double level = minutes[k].inAlarm() ? ceiling : floor;
        alarmBand << QPointF(k / 60.0, level) << QPointF((k + 1) / 60.0, level);
        bandFloor << QPointF(k / 60.0, floor) << QPointF((k + 1) / 60.0, floor);
    }

    auto *upper = new QLineSeries;
    upper->replace(alarmBand);
    auto *lower = new QLineSeries;
    lower->replace(bandFloor);
    auto *band = new QAreaSeries(upper, lower);
    upper->setParent(band); // the area series does not own its boundary lines
    lower->setParent(band);
    band->setName(tr("Alarm minutes"));
    // The band is registered first, so it is the first legend entry, ahead of the counters.
    addLegend(band->name(), QColor(255, 150, 0), Mark::Band, {band});
    // Opaque enough, and edged, that a single alarm minute in 24 hours still shows.
    band->setColor(QColor(255, 150, 0, 110));
    band->setPen(QPen(QColor(255, 150, 0, 200), 1.5));
    attach(chart, band, x, y);
    for (int i = 0; i < EventRecord::ErrorCounterCount; ++i) {
        QLineSeries *s = lineSeries(names.at(i), colors[i], counts[i]);
        s->setPen(QPen(colors[i], 1.5));
        attach(chart, s, x, y);
        addLegend(names.at(i), colors[i], Mark::Line, {s});
    }
    // Kept for the hover text, for row picking and for the redraw when the log scale is toggled.
    eventStart = startTime;
    eventMinutes = minutes;

    setSummary(kind.chart.eventsSummary(startTime, minutes));
    finishChart(&kind);
}

void MeasurementChart::showValues(const MeasurementKind &kind,
                                  const QList<Characteristic::JitterValue> &values)
{
    const ChartDescription &drawing = kind.chart;
    QChart *chart = newChart(tr(drawing.title));
    QList<QPointF> points;
    double top = 0;
    for (const Characteristic::JitterValue &v : values) {
        // rowPoints gets one entry per value, including non-numbers as NaN, so its index matches
        // the table row. A NaN point never compares equal, so those rows can't be picked.
        rowPoints << (v.isNumber ? QPointF(v.n, v.value) : QPointF(qQNaN(), qQNaN()));
        if (!v.isNumber)
            continue;
        points << QPointF(v.n, v.value);
        top = qMax(top, v.value);
    }
    auto *x = new QValueAxis;
    x->setTitleText(tr(drawing.xTitle));
    // The horizontal axis spans at least 1 to 2, even for a single value.
    x->setRange(1, qMax(2, int(values.size())));
    ChartTicks::keepExact(x, true);
    auto *y = new QValueAxis;
    y->setTitleText(tr(drawing.yTitle));
    // The vertical axis starts at 0 and leaves 10% headroom. If no value is above zero, it spans 0
    // to 1.
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->applyNiceNumbers();
    ChartTicks::keepExact(y, false);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QLineSeries *line = lineSeries(tr(drawing.curveName), MeasuredColor, points);
    line->setPointsVisible(true);
    attach(chart, line, x, y);

    setSummary(drawing.valuesSummary(values));
    finishChart(&kind);
}

namespace {

QColor toneColour(ChartMask::Tone tone)
{
    return tone == ChartMask::Tone::Strict ? MaskColor : LooseMaskColor;
}

} // namespace

void MeasurementChart::showCurve(const MeasurementKind &kind,
                                 const QList<Characteristic::Pair> &pairs)
{
    const ChartDescription &drawing = kind.chart;
    QChart *chart = newChart(tr(drawing.title));
    double from = 0;
    double to = 0;
    frequencyRange(pairs, from, to);

    // Each violating point is marked once, by the last mask it violates.
    QList<QPointF> measured;
    // There is one list of marked points per mask, indexed like drawing.masks.
    QList<QList<QPointF>> violating(drawing.masks.size());
    double top = drawing.valueTop;
    double bottom = drawing.valueBottom;
    for (const Characteristic::Pair &p : pairs) {
        const bool drawn = Characteristic::judgeable(p) && (!drawing.logValues || p.value > 0);
        // As in showValues, every pair gets an entry so that rows and indexes line up. Pairs that
        // aren't drawn get NaN.
        rowPoints << (drawn ? QPointF(p.frequency, p.value) : QPointF(qQNaN(), qQNaN()));
        if (!Characteristic::judgeable(p))
            continue;
        // The top includes values at or below zero, so the vertical range still covers them on a
        // linear axis.
        top = qMax(top, p.value);
        // Points at or below zero cannot sit on a log axis; they still count in the summary.
        if (!drawn)
            continue;
        bottom = qMin(bottom, p.value);
        const QPointF point(p.frequency, p.value);
        measured << point;
        // The scan runs from the last mask down, so a point that violates masks 0 and 2 is marked
        // only in violating[2].
        for (qsizetype m = drawing.masks.size() - 1; m >= 0; --m) {
            if (drawing.masks[m].violates(p)) {
                violating[m] << point;
                break;
            }
        }
    }
    QLogValueAxis *x = frequencyAxis(from, to);
    QAbstractAxis *y = nullptr;
    if (drawing.logValues) {
        auto *log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        // The log range runs from half the lowest drawn value to twice the top. The top is capped
        // at a quarter of the largest double, so doubling it stays finite.
        log->setRange(bottom / 2, qMin(top * 2, std::numeric_limits<double>::max() / 4));
        y = log;
    } else {
        auto *linear = new QValueAxis;
        // A linear axis gets a margin of 2 on each side before nice numbers are applied.
        linear->setRange(bottom - 2, top + 2);
        linear->applyNiceNumbers();
        ChartTicks::keepExact(linear, false);
        y = linear;
    }
    y->setTitleText(tr(drawing.yTitle));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    QList<QLineSeries *> maskLines;
    // Mask lines are attached before the measured line and the marks, and they are sampled over
    // the plot's own frequency range.
    for (const ChartMask &mask : drawing.masks) {
        const bool dashed = mask.stroke == ChartMask::Stroke::Dashed;
        QLineSeries *line = lineSeries(tr(mask.name), toneColour(mask.tone),
                                       maskPoints(from, to, mask.limit, mask.corners),
                                       dashed ? Qt::DashLine : Qt::DotLine);
        attach(chart, line, x, y);
        maskLines << line;
    }
    QLineSeries *line = lineSeries(tr(drawing.curveName), MeasuredColor, measured);
    line->setPointsVisible(true);
    attach(chart, line, x, y);
    QList<QScatterSeries *> marks;
    // Each mask gets a scatter series even when it has no violations, so marks[m] lines up with
    // masks[m] for the legend.
    for (qsizetype m = 0; m < drawing.masks.size(); ++m) {
        const ChartMask &mask = drawing.masks[m];
        const bool square = mask.marker == ChartMask::Marker::Square;
        QScatterSeries *series = markSeries(
            tr(mask.marksName), toneColour(mask.marksTone), violating[m],
            square ? QScatterSeries::MarkerShapeRectangle : QScatterSeries::MarkerShapeCircle, 11);
        attach(chart, series, x, y);
        marks << series;
    }
    // The legend order is the mask lines, then the measured curve, then the marks of each mask.
    for (qsizetype m = 0; m < drawing.masks.size(); ++m) {
        const ChartMask &mask = drawing.masks[m];
        addLegend(tr(mask.name), toneColour(mask.tone),
                  mask.stroke == ChartMask::Stroke::Dashed ? Mark::Dashed : Mark::Dotted,
                  {maskLines[m]});
    }
    addLegend(tr(drawing.curveName), MeasuredColor, Mark::Line, {line});
    for (qsizetype m = 0; m < drawing.masks.size(); ++m) {
        const ChartMask &mask = drawing.masks[m];
        addLegend(tr(mask.marksName), toneColour(mask.marksTone),
                  mask.marker == ChartMask::Marker::Square ? Mark::Square : Mark::Circle,
                  {marks[m]});
    }

    setSummary(drawing.pairsSummary(pairs));
    finishChart(&kind);
}

// minute must be a valid index into eventMinutes; both callers check it first. Only counters that
// aren't zero are listed, and a minute with none gets a fixed line.
QString MeasurementChart::eventMinuteText(int minute) const
{
    const QStringList names = EventStatistics::headers().mid(1);
    const auto counters = eventMinutes.at(minute).counters();
    QStringList lines{tr("%1 UTC").arg(EventStatistics::minuteText(eventStart, minute))};
    for (int i = 0; i < int(counters.size()) && i < names.size(); ++i) {
        if (counters[size_t(i)] != 0)
            lines << QStringLiteral("%1: %2").arg(names.at(i)).arg(counters[size_t(i)]);
    }
    if (lines.size() == 1)
        lines << tr("No errors, no alarms");
    return lines.join(QLatin1Char('\n'));
}

QString MeasurementChart::pointText(const QPointF &chartPos) const
{
    QChart *chart = this->chart();
    const QList<QAbstractSeries *> all = chart->series();
    // With event statistics, the pointer is mapped through the first line series, which is the
    // first counter because the band is an area series. For example, 1.51 hours gives minute 90.
    if (shown == View::EventStatistics) {
        // One line per counter of the minute under the pointer.
        for (QAbstractSeries *series : all) {
            if (qobject_cast<QLineSeries *>(series)) {
                const double hours = chart->mapToValue(chartPos, series).x();
                const int minute = int(std::floor(hours * 60));
                if (minute >= 0 && minute < eventMinutes.size())
                    return eventMinuteText(minute);
                return QString();
            }
        }
        return QString();
    }
    QPointF value;
    // Other views describe the nearest drawn point, with the series name and the two axis titles,
    // at six significant digits.
    const QXYSeries *found = nearestPoint(chartPos, &value);
    if (!found)
        return QString();
    const QList<QAbstractAxis *> xs = chart->axes(Qt::Horizontal);
    const QList<QAbstractAxis *> ys = chart->axes(Qt::Vertical);
    const QString xTitle = xs.isEmpty() ? QStringLiteral("x") : xs.first()->titleText();
    const QString yTitle = ys.isEmpty() ? QStringLiteral("y") : ys.first()->titleText();
    return QStringLiteral("%1\n%2: %3\n%4: %5")
        .arg(found->name(), xTitle, QString::number(value.x(), 'g', 6), yTitle,
             QString::number(value.y(), 'g', 6));
}

const QXYSeries *MeasurementChart::nearestPoint(const QPointF &chartPos, QPointF *value) const
{
    // The nearest drawn point within reach of the pointer, on the lines shown.
    constexpr qreal Reach = 10;
    // Squared distances are compared, so the reach is 10 pixels in chart coordinates. Hidden
    // series are skipped, and every point of every visible series is mapped.
    qreal best = Reach * Reach;
    const QXYSeries *found = nullptr;
    for (QAbstractSeries *series : chart()->series()) {
        const auto *xy = qobject_cast<QXYSeries *>(series);
        if (!xy || !xy->isVisible())
            continue;
        const QList<QPointF> points = xy->points();
        for (const QPointF &p : points) {
            const QPointF d = chart()->mapToPosition(p, series) - chartPos;
            const qreal distance = d.x() * d.x() + d.y() * d.y();
            // Marks sit on the measured line: at equal distance the later series, the mark, wins.
            if (distance <= best) {
                best = distance;
                found = xy;
                *value = p;
            }
        }
    }
    return found;
}

int MeasurementChart::rowAt(const QPointF &chartPos) const
{
    // Event rows map one per minute, in the same way as in pointText.
    if (shown == View::EventStatistics) {
        // The minute under the pointer: one table row a minute.
        for (QAbstractSeries *series : chart()->series()) {
            if (qobject_cast<QLineSeries *>(series)) {
                const double hours = chart()->mapToValue(chartPos, series).x();
                const int minute = int(std::floor(hours * 60));
                return minute >= 0 && minute < eventMinutes.size() ? minute : -1;
            }
        }
        return -1;
    }
    QPointF value;
    if (!nearestPoint(chartPos, &value))
        return -1;
    // A mask's own points stand for no row.
    for (qsizetype row = 0; row < rowPoints.size(); ++row) {
        if (rowPoints[row] == value)
            return int(row);
    }
    return -1;
}

QString MeasurementChart::exportTitle(const QDateTime &when) const
{
    // An empty title, as after clearChart, is replaced by a generic word. The serial part is added
    // only when a serial has been set.
    const QString what = measuredTitle.isEmpty() ? tr("Measurement") : measuredTitle;
    const QString time = when.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    if (testerSerial.isEmpty())
        return tr("%1, %2").arg(what, time);
    return tr("%1, tester No. %2, %3").arg(what, testerSerial, time);
}

namespace {

// A saved chart is laid out on a page this wide (logical units) and drawn at the pixel ratio
// that gives the print width; fonts keep their on-screen size relative to the plot.
constexpr qreal PageWidth = 960;
constexpr qreal PageMargin = 16;
constexpr qreal PlotHeight = 560;

// Pixel sizes make the text fit the fixed 26 and 20 unit rows of the page.
QFont pixelFont(const QFont &base, int pixels, bool bold)
{
    QFont font(base);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QSizeF MeasurementChart::exportPage(qreal chartHeight, qreal *legendHeight) const
{
    // The legend is laid out with the same font and width that paintExport uses, so the measured
    // height fits what is drawn.
    QTextDocument legendText;
    legendText.setDefaultFont(pixelFont(font(), 14, false));
    legendText.setHtml(legendHtml());
    legendText.setTextWidth(PageWidth - 2 * PageMargin);
    *legendHeight = legend.isEmpty() ? 0 : legendText.size().height();
    const qreal lines = 26 + 8 + 20 + 8; // title line, gap, summary, gap
    // Without a legend, the page is 960 by 16 + 62 + 560 + 8 + 16 = 662 units.
    return QSizeF(PageWidth, PageMargin + lines + chartHeight + 8 + *legendHeight + PageMargin);
}

void MeasurementChart::paintExport(QPainter *painter, const QString &title)
{
    qreal legendHeight = 0;
    const QSizeF page = exportPage(PlotHeight, &legendHeight);
    painter->fillRect(QRectF(QPointF(0, 0), page), Qt::white);
    const qreal width = page.width() - 2 * PageMargin;
    qreal y = PageMargin;
    painter->setPen(Qt::black);
    painter->setFont(pixelFont(font(), 20, true));
    painter->drawText(QRectF(PageMargin, y, width, 26), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += 26 + 8;
    painter->setFont(pixelFont(font(), 14, false));
    painter->drawText(QRectF(PageMargin, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                      summary());
    y += 20 + 8;

    // The chart is laid out afresh at the page's size, then put back as it was; the zoom the
    // user chose is kept.
    QChart *chart = this->chart();
    const QSizeF screenSize = chart->size();
    chart->resize(QSizeF(width, PlotHeight));
    if (chart->layout())
        chart->layout()->activate();
    // The chart's scene rectangle is drawn into the plot rectangle of the page.
    chart->scene()->render(painter, QRectF(PageMargin, y, width, PlotHeight),
                           chart->sceneBoundingRect());
    chart->resize(screenSize);
    if (chart->layout())
        chart->layout()->activate();
    y += PlotHeight + 8;

    if (legendHeight > 0) {
        QTextDocument legendText;
        legendText.setDefaultFont(pixelFont(font(), 14, false));
        legendText.setHtml(legendHtml());
        legendText.setTextWidth(width);
        painter->save();
        painter->translate(PageMargin, y);
        legendText.drawContents(painter);
        painter->restore();
    }
}

bool MeasurementChart::saveChartTo(const QString &path, const QByteArray &format)
{
    const QString title = exportTitle(QDateTime::currentDateTime());
    qreal legendHeight = 0;
    const QSizeF page = exportPage(PlotHeight, &legendHeight);
    QByteArray bytes;
    // SVG uses the page size in logical units as both its size and its view box. Any other format
    // is written as PNG.
    if (format == "svg") {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(page.toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), page));
        // Point-sized chart fonts at the screen's proportions, as in the PNG.
        generator.setResolution(logicalDpiX());
        generator.setTitle(title);
        generator.setDescription(summary());
        QPainter painter(&generator);
        painter.setRenderHint(QPainter::Antialiasing);
        paintExport(&painter, title);
        painter.end();
    } else {
        // The image is scaled so that the page width becomes ExportPixelWidth pixels, while
        // drawing still uses page units.
        const qreal ratio = ExportPixelWidth / page.width();
        QImage image((page * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paintExport(&painter, title);
        painter.end();
        // 300 dots per inch: the picture prints eight inches wide. Set after drawing, so the
        // fonts keep the size they have on screen.
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        image.setText(QStringLiteral("Title"), title);
        image.setText(QStringLiteral("Description"), summary());
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // If encoding fails, the method returns false before any file is written. Otherwise the
        // result of writing the bytes is returned.
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    return WholeFile::write(path, bytes);
}

void MeasurementChart::saveChart()
{
    // Only a view that has been drawn can be saved; after clearChart the view is None.
    if (shown == View::None) {
        dialogs::information(this, Caption::programUpper(), tr("Nothing to save"));
        return;
    }
    const QString png = tr("PNG image (*.png)");
    const QString svg = tr("SVG image (*.svg)");
    UserDialogs::FileRequest request;
    request.parent = this;
    request.caption = tr("Save chart");
    request.directory = QStringLiteral(".");
    request.filter = png + QStringLiteral(";;") + svg;
    request.selectedFilter = png;
    request.save = true;
    QString name = dialogs::fileName(request);
    if (name.isEmpty())
        return;
    // The name's own suffix wins (a bare name has been given the chosen filter's); another
    // suffix takes the chosen filter's format and suffix after it.
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray format;
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("png")) {
        format = suffix.toLatin1();
    } else {
        format = request.selectedFilter == svg ? "svg" : "png";
        name += QLatin1Char('.') + QString::fromLatin1(format);
    }
    if (!saveChartTo(name, format))
        dialogs::critical(this, Caption::programUpper(), tr("Can't save chart"));
}
