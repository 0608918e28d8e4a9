/*
 * Draws the report's three charts onto a painter in the page's own units, with no widgets. Each
 * public function first settles a Frame: a plot rectangle inside its area, plus axis bounds taken
 * from the data and rounded out to whole decades or tens. Frame's px and py then turn data values
 * into page coordinates, so the bounds must be set before any drawing uses them. Each chart paints
 * its axes, any limit masks or alarm shading, the data and a legend in the strip kept free under
 * the plot. The painter is saved on entry and restored on exit, so the caller's pen, brush and
 * font come back unchanged.
 */
#include "report/ReportCharts.h"

#include "limits/JitterLimits.h"

#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor axisColour(0x50, 0x50, 0x50);
const QColor gridColour(0xdd, 0xdd, 0xdd);
const QColor curveColour(0x30, 0x3f, 0x9f);
const QColor failColour(0xc6, 0x28, 0x28);
const QColor alarmColour(0xef, 0x9a, 0x9a);
// Index 0 is used for the G.823 mask and for the G.736 mask drawn with the flag true; index 1 is
// used for the G.736 mask with the flag false.
const QColor maskColours[] = {QColor(0xef, 0x6c, 0x00), QColor(0x2e, 0x7d, 0x32)};

// A plot area inside the given one, with room for the axis labels left and below.
struct Frame
{
    QRectF plot;
    // Axis bounds in data units. On a log axis they must be above zero, because px and py take
    // their log10.
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    bool logX = false, logY = false;

    // Maps x linearly, or by its log10 on a log axis, onto the plot's width. Example: log axis
    // from 10 to 100000 and x = 1000 gives (3 − 1) / (5 − 1) = 0.5, the middle of the plot. Values
    // at or below zero are raised to 1e-12 first, so log10 stays finite.
    double px(double x) const
    {
        const double a = logX ? std::log10(std::max(x, 1e-12)) : x;
        const double b0 = logX ? std::log10(x0) : x0, b1 = logX ? std::log10(x1) : x1;
        return plot.left() + (a - b0) / (b1 - b0) * plot.width();
    }
    // Subtracts from the bottom edge because page y grows downward, so larger values sit higher.
    double py(double y) const
    {
        const double a = logY ? std::log10(std::max(y, 1e-12)) : y;
        const double b0 = logY ? std::log10(y0) : y0, b1 = logY ? std::log10(y1) : y1;
        return plot.bottom() - (a - b0) / (b1 - b0) * plot.height();
    }
};

// The left margin holds a tick label as wide as "-00.0" plus 1.6 line heights for the rotated
// title. The bottom margin keeps 2.6 lines for the tick labels and the x title. The bounds stay 0
// to 1 until the caller sets them.
Frame frameIn(QPainter &p, const QRectF &area)
{
    const QFontMetricsF m(p.font());
    Frame f;
    f.plot = area.adjusted(m.horizontalAdvance(QStringLiteral("-00.0")) + m.height() * 1.6,
                           m.height() * 0.5, -m.height(), -m.height() * 2.6);
    return f;
}

void drawAxes(QPainter &p, const Frame &f, const QList<std::pair<double, QString>> &xTicks,
              const QList<std::pair<double, QString>> &yTicks, const QString &xTitle,
              const QString &yTitle)
{
    const QFontMetricsF m(p.font());
    // Pen width 0 is Qt's cosmetic one-device-pixel line. The grid is drawn first so that the
    // frame and labels paint over it.
    p.setPen(QPen(gridColour, 0));
    for (const auto &[x, label] : xTicks)
        p.drawLine(QPointF(f.px(x), f.plot.top()), QPointF(f.px(x), f.plot.bottom()));
    for (const auto &[y, label] : yTicks)
        p.drawLine(QPointF(f.plot.left(), f.py(y)), QPointF(f.plot.right(), f.py(y)));
    p.setPen(QPen(axisColour, 0));
    p.drawRect(f.plot);
    for (const auto &[x, label] : xTicks) {
        // Each label sits in a 400-unit box centred on its tick, so a label of any length stays
        // centred under the grid line.
        p.drawText(QRectF(f.px(x) - 200, f.plot.bottom() + m.height() * 0.2, 400, m.height()),
                   Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (const auto &[y, label] : yTicks) {
        // The label boxes end 0.3 line to the left of the plot and are right-aligned, so the
        // numbers line up against the frame.
        p.drawText(QRectF(f.plot.left() - 400 - m.height() * 0.3, f.py(y) - m.height() / 2, 400,
                          m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
    p.drawText(
        QRectF(f.plot.left(), f.plot.bottom() + m.height() * 1.3, f.plot.width(), m.height()),
        Qt::AlignHCenter | Qt::AlignTop, xTitle);
    // The y title is written on a rotated coordinate system, turned a quarter to the left about a
    // point level with the plot's middle and left of the tick labels.
    p.save();
    p.translate(f.plot.left() - m.horizontalAdvance(QStringLiteral("-00.0")) - m.height() * 1.4,
                f.plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-f.plot.height() / 2, 0, f.plot.height(), m.height()),
               Qt::AlignHCenter | Qt::AlignTop, yTitle);
    p.restore();
}

// Tick marks at each power of ten from 'from' up to 'to'. The 0.0001 allowance keeps the last
// decade despite rounding in the repeated multiplication. Example: 10 to 100000 in hertz gives 10,
// 100, 1k, 10k, 100k.
QList<std::pair<double, QString>> decades(double from, double to, bool hertz)
{
    QList<std::pair<double, QString>> ticks;
    for (double d = from; d <= to * 1.0001; d *= 10) {
        QString label = d >= 1000 && hertz ? QString::number(d / 1000) + QLatin1Char('k')
                                           : QString::number(d);
        ticks.append({d, label});
    }
    return ticks;
}

// Decade bounds around the measured frequencies, within 1 Hz to 1 MHz.
std::pair<double, double> frequencyRange(const QList<Characteristic::Pair> &pairs)
{
    // The starting values are chosen so that the first usable point replaces both.
    double lo = 1e12, hi = 0;
    for (const Characteristic::Pair &pair : pairs) {
        if (Characteristic::judgeable(pair) && std::isfinite(pair.frequency)) {
            lo = std::min(lo, pair.frequency);
            hi = std::max(hi, pair.frequency);
        }
    }
    // With no judgeable, finite frequency, the axis falls back to 10 Hz to 100 kHz.
    if (hi <= 0)
        return {10, 100000};
    // Rounds down to a power of ten. Example: points from 20 Hz to 40 kHz give lo = 10 and, on the
    // next line, hi = 100000.
    lo = std::clamp(std::pow(10, std::floor(std::log10(lo))), 1.0, 1e5);
    // At least one decade above lo, so a single point at 100 Hz still gets an axis from 100 to
    // 1000 rather than a zero-width one.
    hi = std::clamp(std::pow(10, std::ceil(std::log10(hi))), lo * 10, 1e6);
    return {lo, hi};
}

// Samples the limit at 401 points spaced evenly on the log frequency axis and joins them. Values
// outside the y range are pinned to the frame's edge, so those parts of the mask run along the
// border.
void drawMask(QPainter &p, const Frame &f, const QColor &colour, double (*limit)(double, bool),
              bool flag)
{
    QPainterPath path;
    const int steps = 400;
    for (int i = 0; i <= steps; ++i) {
        // A geometric step: point i sits at x0 · (x1/x0)^(i/400), so point 200 lands on the axis's
        // middle decade.
        const double x = f.x0 * std::pow(f.x1 / f.x0, double(i) / steps);
        const double y = std::clamp(limit(x, flag), f.y0, f.y1);
        const QPointF point(f.px(x), f.py(y));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    p.setPen(QPen(colour, 5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// A point within the frequency axis with finite numbers (a reply may spell "nan" or "inf").
bool drawable(const Frame &f, const Characteristic::Pair &pair)
{
    return Characteristic::judgeable(pair) && std::isfinite(pair.frequency)
           && std::isfinite(pair.value) && pair.frequency >= f.x0 && pair.frequency <= f.x1;
}

void drawCurve(QPainter &p, const Frame &f, const QList<Characteristic::Pair> &pairs,
               const std::function<bool(const Characteristic::Pair &)> &violates)
{
    // Only points that pass drawable join the line. A skipped point is bridged straight from its
    // neighbours, and the path begins at the first drawable point.
    QPainterPath path;
    bool started = false;
    for (const Characteristic::Pair &pair : pairs) {
        if (!drawable(f, pair))
            continue;
        const QPointF point(f.px(pair.frequency), f.py(std::clamp(pair.value, f.y0, f.y1)));
        if (started)
            path.lineTo(point);
        else
            path.moveTo(point);
        started = true;
    }
    p.setPen(QPen(curveColour, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The dots are painted after the line so they sit on top of it. Each point's value is clamped
    // into the y range, so an off-scale point shows at the edge rather than vanishing.
    for (const Characteristic::Pair &pair : pairs) {
        if (!drawable(f, pair))
            continue;
        const bool bad = violates(pair);
        p.setPen(Qt::NoPen);
        p.setBrush(bad ? failColour : curveColour);
        // A point that breaks the limit gets a larger dot (radius 14 against 8) in the fail
        // colour, so it stands out in print.
        const double r = bad ? 14 : 8;
        p.drawEllipse(QPointF(f.px(pair.frequency), f.py(std::clamp(pair.value, f.y0, f.y1))), r,
                      r);
    }
    // Clears the fill, so shapes drawn after this one are not filled.
    p.setBrush(Qt::NoBrush);
}

// Lays the entries in one row along the bottom of the area, in the strip each chart keeps free
// below its frame. Each entry is a short thick line in its colour followed by its text.
void drawLegend(QPainter &p, const QRectF &area, const QList<std::pair<QColor, QString>> &items)
{
    const QFontMetricsF m(p.font());
    double x = area.left() + m.height() * 2;
    const double y = area.bottom() - m.height() * 0.1;
    for (const auto &[colour, text] : items) {
        p.setPen(QPen(colour, 6));
        p.drawLine(QPointF(x, y - m.height() / 2),
                   QPointF(x + m.height() * 1.5, y - m.height() / 2));
        x += m.height() * 2;
        p.setPen(axisColour);
        p.drawText(QPointF(x, y - m.descent()), text);
        x += m.horizontalAdvance(text) + m.height() * 1.5;
    }
}

} // namespace

void ReportCharts::drawEvents(QPainter &p, const QRectF &area, quint32 startTime,
                              const QList<EventRecord> &minutes)
{
    p.save();
    // The area loses 1.2 lines at the bottom for the legend before the frame's margins are taken.
    Frame f = frameIn(p, area.adjusted(0, 0, 0, -QFontMetricsF(p.font()).height() * 1.2));
    // A whole day at least, so a short measurement still reads as part of one.
    const int span = std::max<qsizetype>(minutes.size(), 60);
    f.x0 = 0;
    f.x1 = span;
    // The largest total of the error counters in any one minute; this sets the top of the scale.
    quint64 most = 0;
    for (const EventRecord &minute : minutes) {
        const auto c = minute.counters();
        quint64 errors = 0;
        for (int i = 0; i < EventRecord::ErrorCounterCount; ++i)
            errors += c[i];
        most = std::max(most, errors);
    }
    // Log scale for the errors: a burst of thousands and a single error both stay visible.
    f.logY = true;
    // A lower bound of 0.5 puts a single error clearly above the bottom edge of the log axis.
    f.y0 = 0.5;
    // The next power of ten above most + 1, and at least 10. Example: most = 3500 gives
    // log10(3501) ≈ 3.54 and a top of 10000; a record with no errors gives 10.
    f.y1 = std::pow(10,
                    std::max(1.0, std::ceil(std::log10(double(std::max<quint64>(most, 1)) + 1))));

    // The shading is painted before the axes, so the grid lines show through it.
    for (int k = 0; k < minutes.size(); ++k) {
        if (minutes[k].inAlarm())
            // At least a few dots wide, so a single minute in alarm shows on paper.
            p.fillRect(QRectF(f.px(k), f.plot.top(), std::max(6.0, f.px(k + 1) - f.px(k)),
                              f.plot.height()),
                       alarmColour);
    }
    QList<std::pair<double, QString>> xTicks;
    // The tick spacing grows with the span. Example: 240 minutes is over 180 but not over 720, so
    // ticks fall every 60 minutes at 0, 60, …, 240.
    const int step = span > 12 * 60 ? 180 : span > 3 * 60 ? 60 : span > 60 ? 15 : 10;
    for (int k = 0; k <= span; k += step) {
        // Tick k minutes in is labelled with the clock time startTime + k·60 seconds, read as UTC.
        xTicks.append({double(k), QDateTime::fromSecsSinceEpoch(qint64(startTime) + k * 60, Qt::UTC)
                                      .toString(QStringLiteral("hh:mm"))});
    }
    QList<std::pair<double, QString>> yTicks;
    for (double d = 1; d <= f.y1 * 1.0001; d *= 10)
        yTicks.append({d, QString::number(d, 'g', 6)});
    drawAxes(p, f, xTicks, yTicks, tr("Time (UTC)"), tr("Errors per minute"));

    // Each minute's bar is 80% of a minute's width, and at least 2 units wide.
    p.setPen(QPen(curveColour, std::max(2.0, (f.px(1) - f.px(0)) * 0.8)));
    for (int k = 0; k < minutes.size(); ++k) {
        const auto c = minutes[k].counters();
        quint64 errors = 0;
        for (int i = 0; i < EventRecord::ErrorCounterCount; ++i)
            errors += c[i];
        // Minutes without errors are skipped; a zero has no place on the log axis.
        if (errors > 0) {
            // Bars stand at the middle of their minute, from the bottom of the scale up to the
            // error total.
            const double x = f.px(k + 0.5);
            p.drawLine(QPointF(x, f.py(f.y0)), QPointF(x, f.py(double(errors))));
        }
    }
    drawLegend(p, area,
               {{curveColour, tr("errors per minute")}, {alarmColour, tr("minutes in alarm")}});
    p.restore();
}

void ReportCharts::drawMtj(QPainter &p, const QRectF &area,
                           const QList<Characteristic::Pair> &pairs)
{
    p.save();
    Frame f = frameIn(p, area.adjusted(0, 0, 0, -QFontMetricsF(p.font()).height() * 1.2));
    f.logX = f.logY = true;
    std::tie(f.x0, f.x1) = frequencyRange(pairs);
    // The y top is at least 10, and values above 1e6 count as 1e6. Only judgeable, finite values
    // take part.
    double hi = 10;
    for (const Characteristic::Pair &pair : pairs) {
        if (Characteristic::judgeable(pair) && std::isfinite(pair.value))
            hi = std::min(std::max(hi, pair.value), 1e6);
    }
    f.y0 = 0.1;
    // Rounded up to a power of ten. Example: a largest value of 37 gives an axis from 0.1 to 100.
    f.y1 = std::pow(10, std::ceil(std::log10(hi)));
    drawAxes(p, f, decades(f.x0, f.x1, true), decades(f.y0, f.y1, false), tr("Frequency, Hz"),
             tr("Jitter, UI"));
    // Clipped to the plot so that the masks and the curve stay inside the frame. The clip is
    // lifted before the legend, which lies below the plot.
    p.setClipRect(f.plot);
    drawMask(
        p, f, maskColours[0], [](double x, bool) { return JitterLimits::g823Limit(x); }, false);
    drawCurve(p, f, pairs,
              [](const Characteristic::Pair &pair) { return Characteristic::violatesG823(pair); });
    p.setClipping(false);
    drawLegend(p, area, {{curveColour, tr("MTJ")}, {maskColours[0], tr("G.823 mask")}});
    p.restore();
}

void ReportCharts::drawJtf(QPainter &p, const QRectF &area,
                           const QList<Characteristic::Pair> &pairs)
{
    p.save();
    Frame f = frameIn(p, area.adjusted(0, 0, 0, -QFontMetricsF(p.font()).height() * 1.2));
    f.logX = true;
    std::tie(f.x0, f.x1) = frequencyRange(pairs);
    // Starting at −20 and 0 dB, the axis always reaches at least −20 to +10 dB.
    double lo = -20, hi = 0;
    for (const Characteristic::Pair &pair : pairs) {
        if (Characteristic::judgeable(pair) && std::isfinite(pair.value)) {
            lo = std::min(lo, pair.value);
            hi = std::max(hi, pair.value);
        }
    }
    // Both ends are rounded outward to whole tens, limited to ±200 dB, with one extra ten on top.
    // Example: values from −35 to 1.2 dB give an axis from −40 to 20.
    f.y0 = std::floor(std::max(lo, -200.0) / 10) * 10;
    f.y1 = std::ceil(std::min(hi, 200.0) / 10) * 10 + 10;
    QList<std::pair<double, QString>> yTicks;
    for (double y = f.y0; y <= f.y1; y += 10)
        yTicks.append({y, QString::number(y)});
    drawAxes(p, f, decades(f.x0, f.x1, true), yTicks, tr("Frequency, Hz"), tr("Gain, dB"));
    p.setClipRect(f.plot);
    // The same limit function is drawn twice with opposite flags. The legend below names the one
    // with the flag true "with jitter reduction".
    drawMask(p, f, maskColours[0], JitterLimits::g736Limit, true);
    drawMask(p, f, maskColours[1], JitterLimits::g736Limit, false);
    // A point is marked when it breaks the stricter mask, the one with jitter reduction.
    drawCurve(p, f, pairs, [](const Characteristic::Pair &pair) {
        return Characteristic::violatesG736(pair, true);
    });
    p.setClipping(false);
    drawLegend(p, area,
               {{curveColour, tr("JTF")},
                {maskColours[0], tr("G.736 with jitter reduction")},
                {maskColours[1], tr("G.736 without jitter reduction")}});
    p.restore();
}
