#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>

#include <functional>

class QChart;
class QChartView;
class QAbstractAxis;

// Mouse handling of a chart view: the wheel zooms about the pointer, a drag with the left button
// moves the plot, a double-click shows the whole chart again, and resting the pointer near a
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
    void zoomAt(const QPoint &viewportPos, double factor); // factor above 1 zooms in
    void panBy(const QPoint &viewportDelta);
    QString textAt(const QPoint &viewportPos) const;

public slots:
    void resetView();

signals:
    void zoomedChanged(bool zoomed);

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
    QPointF chartPosition(const QPoint &viewportPos) const;
    void setZoomed(bool on);
    bool drawable() const; // every axis range finite, a logarithmic one far from its limits

    QChartView *view;
    // Kept from the start: while the view is being destroyed its viewport still sends events,
    // and the view can no longer be asked for it.
    QWidget *viewport;
    std::function<QString(const QPointF &)> describe;
    QList<AxisRange> home;
    bool zoomed = false;
    double scale = 1; // how far the wheel has zoomed in from the whole chart
    bool dragging = false;
    QPoint lastDrag;
};
