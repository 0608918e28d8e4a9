/*
 * A page widget that only keeps the port opener and serial-number source it is built with; each of
 * its check, report and table slots returns at once without doing anything.
 */
#pragma once
// Placeholder: the SLA issue replaces this with the SLA page.
#include "link/DeviceProtocol.h"
#include <QWidget>
#include <functional>
class SLAWidget : public QWidget
{
    Q_OBJECT
public:
    SLAWidget(PortOpener opener, std::function<quint16()> serialNumber, QWidget *parent = nullptr)
        : QWidget(parent), opener(std::move(opener)), serialNumber(std::move(serialNumber)) {}
public slots:
    void check() {}
    void saveReport() {}
    void savePdfReport() {}
    void loadTableData() {}
    void saveTableData() {}
private:
    PortOpener opener;
    std::function<quint16()> serialNumber;
};
