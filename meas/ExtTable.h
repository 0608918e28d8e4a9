#pragma once
// Placeholder: the measurements issue replaces this with the result table.
#include <QTableWidget>
class ExtTable : public QTableWidget
{
    Q_OBJECT
public:
    explicit ExtTable(QWidget *parent = nullptr) : QTableWidget(parent) {}
public slots:
    void saveToFile() {}
};
