#include "app/PortComboBox.h"

#include <QLineEdit>
#include <QSerialPortInfo>

PortComboBox::PortComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setObjectName(QStringLiteral("portNameLineEdit"));
}

void PortComboBox::showPopup()
{
    rescan();
    QComboBox::showPopup();
}

namespace {
QString fieldName(const QSerialPortInfo &info)
{
#ifdef Q_OS_WIN
    return info.portName();
#else
    return info.systemLocation();
#endif
}
} // namespace

QStringList PortComboBox::systemPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << fieldName(info);
    return names;
}

void PortComboBox::rescan()
{
    const QString typed = currentText();
    const bool wasNull = lineEdit()->text().isNull();
    blockSignals(true);
    clear();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        addItem(fieldName(info));
        QStringList tip;
        if (!info.description().isEmpty())
            tip << info.description();
        if (!info.manufacturer().isEmpty())
            tip << info.manufacturer();
        if (!info.serialNumber().isEmpty())
            tip << tr("Serial number: %1").arg(info.serialNumber());
        setItemData(count() - 1, tip.join(QLatin1Char('\n')), Qt::ToolTipRole);
    }
    setCurrentIndex(-1);
    if (!wasNull)
        setEditText(typed);
    blockSignals(false);
}
