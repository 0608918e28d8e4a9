#pragma once
// Placeholder: the measurements issue replaces this with the chart beside the result table.
#include <QWidget>
class MeasurementChart : public QWidget
{
    Q_OBJECT
public:
    explicit MeasurementChart(QWidget *parent = nullptr) : QWidget(parent) {}
public slots:
    void saveChart() {}
};
