#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>

class QChart;
class QChartView;
class QAbstractAxis;

// Mouse handling of a chart view: the wheel zooms the horizontal axis about the pointer (with
// Shift the vertical one), a drag with the left button moves the plot, a click names the point
// under the pointer, a double-click shows the whole chart again, and resting the pointer near a
// point shows what describe() says about it. The whole chart is the axis ranges taken by
// rememberHome() once a chart has been built; the wheel never goes wider than that.
class ChartInteraction : public QObject
{
    Q_OBJECT

public:
    // describe: the tooltip text for a position in chart coordinates, empty for none.
    ChartInteraction(QChartView *view, std::function<QString(const QPointF &)> describe);

    void rememberHome();
    bool isZoomed() const;

    // Positions in the view's viewport, as the mouse reports them.
    // factor above 1 zooms in, along one axis.
    void zoomAt(const QPoint &viewportPos, double factor, Qt::Orientation along = Qt::Horizontal);
    void panBy(const QPoint &viewportDelta);
    // Counts start at zero: the vertical axis keeps its lower end when zoomed and is not moved.
    void setVerticalFloorFixed(bool fixed) { floorFixed = fixed; }
    QString textAt(const QPoint &viewportPos) const;

public slots:
    void resetView();

signals:
    void zoomedChanged(bool zoomed);
    // A click (no drag) in the plot, in chart coordinates.
    void clicked(const QPointF &chartPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct AxisRange
    {
        QAbstractAxis *axis;
        double min;
        double max;
    };
    QChart *chart() const;
    QList<AxisRange> rangesOf(Qt::Orientation along) const;
    QPointF chartPosition(const QPoint &viewportPos) const;
    void setZoomed(bool on);
    void resetAxes(Qt::Orientation along);
    bool drawable() const; // every axis range finite, a logarithmic one far from its limits

    QChartView *view;
    // Kept from the start: while the view is being destroyed its viewport still sends events,
    // and the view can no longer be asked for it.
    QWidget *viewport;
    std::function<QString(const QPointF &)> describe;
    QList<AxisRange> home;
    bool zoomed = false;
    // How far the wheel has zoomed in from the whole chart, along each axis.
    double scaleX = 1;
    double scaleY = 1;
    bool floorFixed = false;
    bool dragging = false;
    bool dragged = false; // the pointer moved while the button was down
    QPoint pressedAt;
    QPoint lastDrag;
};
