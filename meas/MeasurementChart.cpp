/*
 * Draws one measurement at a time into a chart view, with a bold summary line above it, and saves
 * that picture to a file. Each show method asks newChart for a fresh chart, which replaces the
 * previous one together with its series and axes. It then adds axes, series and the summary, and
 * records the kind in shown. The frequency plots share frequencyRange for the logarithmic x range
 * and maskPoints for sampling the limit curves, and put violating points in scatter series drawn
 * over the measured line. saveChart refuses while shown is None, picks png or svg, and lets
 * saveChartTo render the whole widget, summary included.
 */
#include "meas/MeasurementChart.h"

#include "common/UserDialogs.h"
#include "meas/CsvWriter.h"
#include "meas/EventStatistics.h"
#include "meas/JitterLimits.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The strict mask and its violations share the red, the looser G.736 mask and its marks use the
// orange, and measured curves use the blue.
const QColor MaskColor(200, 30, 30);
const QColor LooseMaskColor(230, 140, 20);
const QColor MeasuredColor(20, 80, 200);

// Samples limit from from to to, both of which must be positive for log10. For from 5 and to
// 200000, a is about 0.699 and b about 5.301, so the 121 samples sit about 0.038 decades apart. A
// corner strictly inside the range adds itself and the next double toward to, so a step jumps
// between two almost equal x values instead of sloping across a sample gap. Corners at or outside
// the ends are dropped.
QList<QPointF> maskPoints(double from, double to, const std::function<double(double)> &limit,
                          const QList<double> &corners)
{
    // Log-spaced samples plus both sides of every corner, so steps and knees are drawn sharp.
    QList<double> xs;
    // i runs from 0 to samples inclusive, so both ends of the range are among the 121 points.
    const int samples = 120;
    const double a = std::log10(from);
    const double b = std::log10(to);
    for (int i = 0; i <= samples; ++i)
        xs << std::pow(10.0, a + (b - a) * i / samples);
    for (double c : corners) {
        if (c > from && c < to)
            xs << c << std::nextafter(c, to);
    }
    // Corner points were appended after the samples, and a line series joins its points in list
    // order, so they must be sorted by x.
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
    // A from of 0 means that no usable frequency has been seen yet. Frequencies at or below zero
    // are skipped because a log axis cannot show them. With frequencies 20 and 100000, the range
    // becomes 10 to 200000.
    from = 0;
    to = 0;
    for (const Characteristic::Pair &p : pairs) {
        if (p.frequency <= 0)
            continue;
        const double f = std::clamp(p.frequency, MinPlotFrequency, MaxPlotFrequency);
        from = from == 0 ? f : qMin(from, f);
        to = qMax(to, f);
    }
    // No positive frequency at all gives the default 10 to 100000 Hz, which the widening below
    // turns into 5 to 200000.
    if (from == 0) {
        from = 10;
        to = 100000;
    }
    // Halving and doubling widens the range by the same factor on each side of the log axis, so
    // the outermost points do not sit on the plot border.
    from /= 2;
    to *= 2;
}

// The series is created without a parent; the chart takes ownership when attach adds it.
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

// The darker border keeps the marks visible where they overlap a line of the same color.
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

// The series is added to the chart before it is attached to the axes. Callers add both axes with
// addAxis first.
void attach(QChart *chart, QAbstractSeries *series, QAbstractAxis *x, QAbstractAxis *y)
{
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// The %g labels show large values in exponent form, for example 1e+05. The range must be positive,
// which frequencyRange always provides.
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

// The chart view gets all the stretch, so the label keeps its natural height. The closing
// clearChart replaces the view's initial chart and sets shown to None.
MeasurementChart::MeasurementChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("measurementChart"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    summaryLabel = new QLabel(this);
    summaryLabel->setObjectName(QStringLiteral("chartSummaryLabel"));
    summaryLabel->setWordWrap(true);
    QFont bold = summaryLabel->font();
    bold.setBold(true);
    summaryLabel->setFont(bold);
    chartView = new QChartView(this);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setMinimumSize(300, 220);
    layout->addWidget(summaryLabel);
    layout->addWidget(chartView, 1);
    clearChart();
}

QChart *MeasurementChart::chart() const
{
    return chartView->chart();
}

QString MeasurementChart::summary() const
{
    return summaryLabel->text();
}

void MeasurementChart::setSummary(const QString &text)
{
    summaryLabel->setText(text);
}

// The new chart is installed before the old one is deleted, so the view never holds a deleted
// chart. Deleting the old chart also removes every series and axis attached to it.
QChart *MeasurementChart::newChart(const QString &title)
{
    QChart *old = chartView->chart();
    auto *chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chartView->setChart(chart); // the view does not delete the chart it held
    delete old;
    return chart;
}

// Resetting shown to None is what makes saveChart refuse until a measurement is shown again.
void MeasurementChart::clearChart()
{
    newChart(QString());
    setSummary(tr("No measurement loaded"));
    shown = View::None;
}

// Minute k is drawn at k/60 hours from startTime, with one line per error counter and an area band
// over the alarm minutes. For example, 1440 minutes give an x range of 0 to 24 with 9 ticks, one
// every 3 hours.
void MeasurementChart::showEventStatistics(quint32 startTime, const QList<EventRecord> &minutes)
{
    QChart *chart = newChart(tr("Errors per minute"));
    // The counters are named as in the table, whose first column is the time.
    const QStringList names = EventStatistics::headers().mid(1, EventRecord::ErrorCounterCount);
    // One color per error counter, in the order counters() returns them.
    static const QColor colors[EventRecord::ErrorCounterCount]
        = {QColor(20, 80, 200), QColor(200, 30, 30), QColor(30, 150, 60),
           QColor(150, 60, 170), QColor(0, 150, 160), QColor(60, 60, 60)};

    QList<QPointF> counts[EventRecord::ErrorCounterCount];
    QList<QPointF> alarmBand;
    // top is the largest value of any counter in any minute, and it sets the y range.
    quint32 top = 0;
    int errorMinutes = 0;
    int alarmMinutes = 0;
    // A minute counts as an error minute when any of its counters is nonzero. Alarm minutes are
    // counted separately, so one minute can count in both.
    for (int k = 0; k < minutes.size(); ++k) {
        const auto values = minutes[k].counters();
        bool anyError = false;
        const double hour = k / 60.0;
        for (int i = 0; i < EventRecord::ErrorCounterCount; ++i) {
            counts[i] << QPointF(hour, values[i]);
            top = qMax(top, values[i]);
            anyError = anyError || values[i] != 0;
        }
        errorMinutes += anyError ? 1 : 0;
        alarmMinutes += minutes[k].inAlarm() ? 1 : 0;
    }
    auto *x = new QValueAxis;
    x->setTitleText(tr("Hours since %1 UTC").arg(EventStatistics::minuteText(startTime, 0)));
    // The x span is never less than one hour, so an empty or short list still gets a usable axis.
    x->setRange(0, qMax(1.0, minutes.size() / 60.0));
    x->setTickCount(9);
    x->setLabelFormat(QStringLiteral("%.0f"));
    auto *y = new QValueAxis;
    y->setTitleText(tr("Errors per minute"));
    // The 5% headroom keeps the highest line below the top edge; top 40 gives 42 before nice
    // rounding. With no errors at all, the range is 0 to 1 so that the axis is not degenerate.
    y->setRange(0, top == 0 ? 1.0 : top * 1.05);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The alarm band is a step function spanning the whole height over each alarm minute.
    const double ceiling = y->max();
    // The ceiling is read after applyNiceNumbers, so the band reaches the rounded top of the axis.
    // Each minute adds two points at the same level, so the band is made of flat steps. For
    // example, an alarm at minute 90 fills from 1.5 h to about 1.517 h.
    for (int k = 0; k < minutes.size(); ++k) {
        const double level = minutes[k].inAlarm() ? ceiling : 0;
        alarmBand << QPointF(k / 60.0, level) << QPointF((k + 1) / 60.0, level);
    }

    auto *upper = new QLineSeries;
    upper->replace(alarmBand);
    // With only an upper line given, the area is filled down to zero.
    auto *band = new QAreaSeries(upper);
    upper->setParent(band); // the area series does not own its boundary line
    band->setName(tr("Alarm minutes"));
    // Opaque enough, and edged, that a single alarm minute in 24 hours still shows.
    band->setColor(QColor(255, 150, 0, 110));
    band->setPen(QPen(QColor(255, 150, 0, 200), 1.5));
    // The band is added before the counter lines, so the lines are drawn over it.
    attach(chart, band, x, y);
    for (int i = 0; i < EventRecord::ErrorCounterCount; ++i) {
        QLineSeries *s = lineSeries(names.at(i), colors[i], counts[i]);
        s->setPen(QPen(colors[i], 1.5));
        attach(chart, s, x, y);
    }

    if (minutes.isEmpty()) {
        setSummary(tr("Event statistics: no recorded minutes"));
    } else {
        setSummary(tr("Event statistics from %1 UTC, %2 minutes: %3 with errors, %4 in alarm")
                       .arg(EventStatistics::minuteText(startTime, 0))
                       .arg(minutes.size())
                       .arg(errorMinutes)
                       .arg(alarmMinutes));
    }
    shown = View::EventStatistics;
}

// Only numeric values are plotted, each at its own n. Non-numeric entries leave gaps in the line
// but still widen the x axis.
void MeasurementChart::showJitter(const QList<Characteristic::JitterValue> &values)
{
    QChart *chart = newChart(tr("Jitter measurements"));
    QList<QPointF> points;
    double top = 0;
    double peak = 0;
    for (const Characteristic::JitterValue &v : values) {
        if (!v.isNumber)
            continue;
        points << QPointF(v.n, v.value);
        top = qMax(top, v.value);
        // The first numeric value starts the peak, so a list with only negative values reports its
        // true maximum. top, which sets the axis, never drops below 0.
        peak = points.size() == 1 ? v.value : qMax(peak, v.value);
    }
    auto *x = new QValueAxis;
    x->setTitleText(tr("N"));
    // The x range covers every value, numeric or not, and spans at least 1 to 2, so a single value
    // still gets an axis.
    x->setRange(1, qMax(2, int(values.size())));
    x->setLabelFormat(QStringLiteral("%d"));
    auto *y = new QValueAxis;
    y->setTitleText(tr("Jitter, UI"));
    // Without a positive value, the y range falls back to 0 to 1.
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QLineSeries *line = lineSeries(tr("Jitter, UI"), MeasuredColor, points);
    line->setPointsVisible(true);
    attach(chart, line, x, y);
    // The plot has one series, so the legend would only repeat the y title.
    chart->legend()->hide();

    if (points.isEmpty())
        setSummary(tr("Jitter: no values"));
    else
        setSummary(tr("Jitter: %1 values, peak %2 UI")
                       .arg(points.size())
                       .arg(JitterLimits::limitText(peak)));
    shown = View::Jitter;
}

// Plots on log-log axes. The y range always covers at least 0.2 to 1.5 UI and widens to fit the
// values: values from 0.05 to 8 give 0.025 to 16.
void MeasurementChart::showMtj(const QList<Characteristic::Pair> &pairs)
{
    QChart *chart = newChart(tr("Maximum tolerable jitter"));
    double from = 0;
    double to = 0;
    frequencyRange(pairs, from, to);

    QList<QPointF> measured;
    QList<QPointF> violating;
    double top = 1.5;
    double bottom = 0.2;
    for (const Characteristic::Pair &p : pairs) {
        if (!Characteristic::judgeable(p))
            continue;
        top = qMax(top, p.value);
        // Points at or below zero cannot sit on a log axis; they still count in the summary.
        if (p.value <= 0)
            continue;
        bottom = qMin(bottom, p.value);
        measured << QPointF(p.frequency, p.value);
        if (Characteristic::violatesG823(p))
            violating << QPointF(p.frequency, p.value);
    }
    QLogValueAxis *x = frequencyAxis(from, to);
    auto *y = new QLogValueAxis;
    y->setBase(10);
    y->setTitleText(tr("Tolerable jitter, UI"));
    y->setLabelFormat(QStringLiteral("%g"));
    // The cap keeps the upper bound finite even when a garbled value lies near the largest double,
    // which would make top times two overflow.
    y->setRange(bottom / 2, qMin(top * 2, std::numeric_limits<double>::max() / 4));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // The mask is drawn dashed, first, so the measured line and the violation marks lie over it.
    // The listed frequencies are sampled on both sides.
    attach(chart,
           lineSeries(tr("G.823 lower limit"), MaskColor,
                      maskPoints(from, to, JitterLimits::g823Limit, {20, 2400, 18000}),
                      Qt::DashLine),
           x, y);
    QLineSeries *line = lineSeries(tr("Tolerable jitter"), MeasuredColor, measured);
    line->setPointsVisible(true);
    attach(chart, line, x, y);
    attach(chart,
           markSeries(tr("Below the mask"), MaskColor, violating,
                      QScatterSeries::MarkerShapeRectangle, 11),
           x, y);

    setSummary(Characteristic::mtjSummary(pairs));
    shown = View::Mtj;
}

// Gain in dB on a linear y axis against log frequency. The range always covers -20 to 1 dB and is
// padded by 2 dB, so with no data it is -22 to 3.
void MeasurementChart::showJtf(const QList<Characteristic::Pair> &pairs)
{
    QChart *chart = newChart(tr("Jitter transfer function"));
    double from = 0;
    double to = 0;
    frequencyRange(pairs, from, to);

    QList<QPointF> measured;
    QList<QPointF> overStrict; // above the mask with jitter reduction only
    QList<QPointF> overBoth;
    double top = 1;
    double bottom = -20;
    for (const Characteristic::Pair &p : pairs) {
        if (!Characteristic::judgeable(p))
            continue;
        const QPointF point(p.frequency, p.value);
        measured << point;
        // The test against the looser mask runs first. A point above it goes only into overBoth,
        // and only the remaining points are tested against the stricter mask, so no point is
        // marked twice.
        if (Characteristic::violatesG736(p, false))
            overBoth << point;
        else if (Characteristic::violatesG736(p, true))
            overStrict << point;
        top = qMax(top, p.value);
        bottom = qMin(bottom, p.value);
    }
    QLogValueAxis *x = frequencyAxis(from, to);
    auto *y = new QValueAxis;
    y->setTitleText(tr("Gain, dB"));
    y->setRange(bottom - 2, top + 2);
    y->applyNiceNumbers();
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    attach(chart,
           lineSeries(tr("G.736, jitter reduction"), MaskColor,
                      maskPoints(from, to,
                                 [](double f) { return JitterLimits::g736Limit(f, true); },
                                 {20, 40, 400}),
                      Qt::DashLine),
           x, y);
    // Both masks go in before the measured line, and the marks go in last, so the marks are drawn
    // on top.
    attach(chart,
           lineSeries(tr("G.736, no jitter reduction"), LooseMaskColor,
                      maskPoints(from, to,
                                 [](double f) { return JitterLimits::g736Limit(f, false); },
                                 {20, 1400, 14000}),
                      Qt::DotLine),
           x, y);
    QLineSeries *line = lineSeries(tr("Transfer Function"), MeasuredColor, measured);
    line->setPointsVisible(true);
    attach(chart, line, x, y);
    attach(chart,
           markSeries(tr("Above the jitter reduction mask"), LooseMaskColor, overStrict,
                      QScatterSeries::MarkerShapeCircle, 11),
           x, y);
    attach(chart,
           markSeries(tr("Above both masks"), MaskColor, overBoth,
                      QScatterSeries::MarkerShapeRectangle, 11),
           x, y);

    setSummary(Characteristic::jtfSummary(pairs));
    shown = View::Jtf;
}

// Renders the whole widget, summary label included, not just the chart. The file is written only
// after the picture has been encoded into memory, so a failed PNG encoding returns false without
// touching the file.
bool MeasurementChart::saveChartTo(const QString &path, const QByteArray &format)
{
    // A chart that was never shown gets a sensible picture size; a shown one is saved as seen.
    if (!isVisible())
        resize(900, 560);
    const QSize size = this->size();
    QByteArray bytes;
    if (format == "svg") {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        generator.setTitle(summary());
        QPainter painter(&generator);
        render(&painter);
        painter.end();
    } else {
        // The image memory starts uninitialized, so it is filled white before painting.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter);
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
    }
    return CsvWriter::writeWholeFile(path, bytes);
}

void MeasurementChart::saveChart()
{
    // With nothing shown, the user gets a message and no file dialog opens.
    if (shown == View::None) {
        dialogs::information(this, QStringLiteral("R4ID"), tr("Nothing to save"));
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
    QString name = UserDialogs::instance().fileName(request);
    if (name.isEmpty())
        return;
    // The name's own suffix wins; a bare name takes the chosen filter's format and suffix.
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray format;
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("png")) {
        format = suffix.toLatin1();
    } else {
        // Examples: "plot" with the SVG filter becomes "plot.svg"; "plot.SVG" keeps its name and
        // saves as svg; "plot.jpg" with the PNG filter becomes "plot.jpg.png".
        format = request.selectedFilter == svg ? "svg" : "png";
        name += QLatin1Char('.') + QString::fromLatin1(format);
    }
    if (!saveChartTo(name, format))
        dialogs::critical(this, QStringLiteral("R4ID"), tr("Can't save chart"));
}
