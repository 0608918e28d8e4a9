/*
 * Zooms, pans, describes and resets a QChart through an event filter on its view's viewport.
 * rememberHome() records the range of each value or logarithmic axis as home. zoomAt() and panBy()
 * change the ranges through QChart::zoomIn and scroll, set back what must stay, and return to
 * resetView() whenever a range becomes non-finite or a logarithmic one leaves its bounds. scaleX
 * and scaleY track the zoom depth per axis, and zoomedChanged fires only when the zoomed flag
 * changes. Zooming and panning do nothing until rememberHome() has recorded a home.
 */
#include "meas/ui/ChartInteraction.h"

#include <QChart>
#include <QChartView>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QToolTip>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <utility>

namespace {

// A press and release closer than this (pixels) is a click, not a drag.
constexpr int ClickSlack = 4;
// One wheel notch (120 eighths of a degree) zooms by this factor.
constexpr double NotchFactor = 1.25;
// Deeper than any measurement needs, and far from where a logarithmic axis stops being finite.
constexpr double MaxZoom = 1e6;
// A logarithmic axis moved this far from 1 is no longer drawable; the chart goes back home.
constexpr double LogLimit = 1e200;

// Only value and logarithmic axes report a range; any other axis kind returns false and is left
// out of home, of kept ranges and of the drawable check.
bool rangeOf(const QAbstractAxis *axis, double &min, double &max)
{
    if (const auto *value = qobject_cast<const QValueAxis *>(axis)) {
        min = value->min();
        max = value->max();
        return true;
    }
    if (const auto *log = qobject_cast<const QLogValueAxis *>(axis)) {
        min = log->min();
        max = log->max();
        return true;
    }
    return false;
}

} // namespace

ChartInteraction::ChartInteraction(QChartView *view,
                                   std::function<QString(const QPointF &)> describe)
    : QObject(view), view(view), viewport(view->viewport()), describe(std::move(describe))
{
    // Tracking on both the view and the viewport delivers mouse moves without a pressed button,
    // which the tooltip needs.
    view->setMouseTracking(true);
    viewport->setMouseTracking(true);
    viewport->installEventFilter(this);
}

QChart *ChartInteraction::chart() const
{
    return view->chart();
}

void ChartInteraction::rememberHome()
{
    home.clear();
    for (QAbstractAxis *axis : chart()->axes()) {
        AxisRange range{axis, 0, 0};
        if (rangeOf(axis, range.min, range.max))
            home << range;
    }
    scaleX = 1;
    scaleY = 1;
    setZoomed(false);
}

bool ChartInteraction::isZoomed() const
{
    return zoomed;
}

void ChartInteraction::setZoomed(bool on)
{
    if (zoomed == on)
        return;
    zoomed = on;
    emit zoomedChanged(on);
}

void ChartInteraction::resetView()
{
    const QList<QAbstractAxis *> present = chart()->axes();
    for (const AxisRange &range : std::as_const(home)) {
        // Axes replaced or removed since rememberHome() are skipped; the contains check compares
        // pointers only, so a stale entry in home is never dereferenced.
        if (present.contains(range.axis))
            range.axis->setRange(range.min, range.max);
    }
    scaleX = 1;
    scaleY = 1;
    setZoomed(false);
}

void ChartInteraction::resetAxes(Qt::Orientation along)
{
    const QList<QAbstractAxis *> present = chart()->axes(along);
    for (const AxisRange &range : std::as_const(home)) {
        if (present.contains(range.axis))
            range.axis->setRange(range.min, range.max);
    }
    (along == Qt::Horizontal ? scaleX : scaleY) = 1;
    if (scaleX == 1 && scaleY == 1)
        resetView(); // nothing moved either: the whole chart, as home left it
}

bool ChartInteraction::drawable() const
{
    for (QAbstractAxis *axis : chart()->axes()) {
        double min = 0;
        double max = 0;
        if (!rangeOf(axis, min, max))
            continue;
        if (!std::isfinite(min) || !std::isfinite(max) || !(min < max))
            return false;
        if (qobject_cast<QLogValueAxis *>(axis) && (min < 1 / LogLimit || max > LogLimit))
            return false;
    }
    return true;
}

QPointF ChartInteraction::chartPosition(const QPoint &viewportPos) const
{
    // Viewport pixels map to the scene, then to the chart item's own coordinates, where plotArea()
    // is measured.
    return chart()->mapFromScene(view->mapToScene(viewportPos));
}

void ChartInteraction::zoomAt(const QPoint &viewportPos, double factor, Qt::Orientation along)
{
    const QRectF area = chart()->plotArea();
    const QPointF at = chartPosition(viewportPos);
    // Wheel events outside the plot area, before a home exists, or with a zero, negative or
    // non-finite factor change nothing.
    if (home.isEmpty() || !area.contains(at) || factor <= 0 || !std::isfinite(factor))
        return;
    double &scale = along == Qt::Horizontal ? scaleX : scaleY;
    // Never wider than the whole chart, never deeper than any measurement needs.
    if (scale * factor <= 1) {
        // Example: scale 1.25 and factor 0.8 give exactly 1, so the axes go back to home rather
        // than zooming out past it.
        resetAxes(along);
        return;
    }
    if (scale * factor > MaxZoom)
        return;
    scale *= factor;
    // The point under the pointer stays where it is; the other axis keeps its range. Counts
    // keep their zero line at the bottom.
    QRectF shown = area;
    if (along == Qt::Horizontal) {
        // Example: plot from 100 to 500, pointer at 300, factor 2: left becomes 300 - (300 - 100)
        // / 2 = 200 and width 200, so the pointer still sits halfway across.
        shown.setLeft(at.x() - (at.x() - area.left()) / factor);
        shown.setWidth(area.width() / factor);
    } else if (floorFixed) {
        // Only the top moves, so the bottom edge, and with it the axis minimum, stays put.
        shown.setTop(area.bottom() - area.height() / factor);
    } else {
        shown.setTop(at.y() - (at.y() - area.top()) / factor);
        shown.setHeight(area.height() / factor);
    }
    // The chart zooms both axes from the rectangle: what should stay is put back exactly, not
    // as the rectangle's rounding leaves it (a count axis from 1e-12 loses its "0").
    const QList<AxisRange> kept = rangesOf(along == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal);
    const QList<AxisRange> floors
        = floorFixed && along == Qt::Vertical ? rangesOf(Qt::Vertical) : QList<AxisRange>();
    chart()->zoomIn(shown);
    for (const AxisRange &range : kept)
        range.axis->setRange(range.min, range.max);
    // Only the minimum is restored; the maximum keeps the value zoomIn gave it.
    for (const AxisRange &range : floors)
        range.axis->setMin(range.min);
    setZoomed(true);
    if (!drawable())
        resetView();
}

QList<ChartInteraction::AxisRange> ChartInteraction::rangesOf(Qt::Orientation along) const
{
    QList<AxisRange> ranges;
    for (QAbstractAxis *axis : chart()->axes(along)) {
        AxisRange range{axis, 0, 0};
        if (rangeOf(axis, range.min, range.max))
            ranges << range;
    }
    return ranges;
}

void ChartInteraction::panBy(const QPoint &viewportDelta)
{
    if (viewportDelta.isNull() || home.isEmpty())
        return;
    // With a fixed floor the chart scrolls only sideways, and the vertical ranges taken before the
    // scroll are set again after it.
    const QList<AxisRange> kept = floorFixed ? rangesOf(Qt::Vertical) : QList<AxisRange>();
    chart()->scroll(-viewportDelta.x(), floorFixed ? 0 : viewportDelta.y());
    for (const AxisRange &range : kept)
        range.axis->setRange(range.min, range.max);
    // Any pan sets the zoomed flag, even while scaleX and scaleY are still 1.
    setZoomed(true);
    if (!drawable())
        resetView();
}

QString ChartInteraction::textAt(const QPoint &viewportPos) const
{
    const QPointF at = chartPosition(viewportPos);
    // The area is grown by 8 pixels each way, so points on the plot's edges still get a tooltip.
    if (!describe || !chart()->plotArea().adjusted(-8, -8, 8, 8).contains(at))
        return QString();
    return describe(at);
}

bool ChartInteraction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != viewport)
        return false;
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // Some systems turn the wheel with Shift into a sideways one.
        const QPoint delta = wheel->angleDelta();
        const int eighths = delta.y() != 0 ? delta.y() : delta.x();
        if (eighths == 0)
            return false;
        const Qt::Orientation along
            = wheel->modifiers() & Qt::ShiftModifier ? Qt::Vertical : Qt::Horizontal;
        // One notch up (120) gives factor 1.25 and one down gives 0.8; a fine-grained wheel
        // sending 60 gives about 1.118.
        zoomAt(wheel->position().toPoint(), std::pow(NotchFactor, eighths / 120.0), along);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton
            || !chart()->plotArea().contains(chartPosition(mouse->position().toPoint())))
            return false;
        dragging = true;
        dragged = false;
        lastDrag = mouse->position().toPoint();
        pressedAt = lastDrag;
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint pos = mouse->position().toPoint();
        if (dragging) {
            // Movement under ClickSlack (Manhattan distance 4) is swallowed, so a shaky click
            // still counts as a click.
            if (!dragged && (pos - pressedAt).manhattanLength() < ClickSlack)
                return true;
            if (!dragged)
                viewport->setCursor(Qt::ClosedHandCursor);
            dragged = true;
            // The pan uses the step since the last move, not the distance since the press.
            panBy(pos - lastDrag);
            lastDrag = pos;
            return true;
        }
        const QString text = textAt(pos);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(mouse->globalPosition().toPoint(), text, viewport);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (dragging && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            dragging = false;
            viewport->unsetCursor();
            // A release with no drag reports where the press happened, not where the release did.
            if (!dragged)
                emit clicked(chartPosition(pressedAt));
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            resetView();
            return true;
        }
        return false;
    default:
        return false;
    }
}
