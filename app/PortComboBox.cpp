/*
 * An editable combo box for the serial port name. Its list is read again from QSerialPortInfo each
 * time the popup opens, and the rescan keeps whatever the user typed. fieldName names each port
 * the same way for both the list and systemPorts: the Windows device name on Windows, the system
 * location elsewhere. windowsDeviceName gives COM10 and above the device-path form.
 */
#include "app/PortComboBox.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSerialPortInfo>

PortComboBox::PortComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // NoInsert stops Enter from adding typed text to a list that the next rescan clears anyway.
    setInsertPolicy(QComboBox::NoInsert);
    // The line edit gets an object name so it can be found by name.
    lineEdit()->setObjectName(QStringLiteral("portNameLineEdit"));
}

void PortComboBox::showPopup()
{
    rescan();
    QComboBox::showPopup();
}

QString PortComboBox::windowsDeviceName(const QString &portName)
{
    // The pattern matches COM1 to COM999 without leading zeros, case-insensitively. COM12 becomes
    // "\\.\COM12", while COM5 and COM300 stay as they are. Names already in "\\.\" form do not
    // match and are returned unchanged.
    static const QRegularExpression comPort(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = comPort.match(portName);
    if (!match.hasMatch())
        return portName;
    const int number = match.captured(1).toInt();
    return number >= 10 && number <= 256 ? QStringLiteral("\\\\.\\") + portName : portName;
}

namespace {
QString fieldName(const QSerialPortInfo &info)
{
#ifdef Q_OS_WIN
    return PortComboBox::windowsDeviceName(info.portName());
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
    // A null line-edit text is left null instead of being turned into an empty string.
    const bool wasNull = lineEdit()->text().isNull();
    // Signals are blocked so that clearing and refilling do not report index or text changes to
    // listeners.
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
    // No item is preselected, so opening the list never swaps in the first port; the typed text is
    // restored next.
    setCurrentIndex(-1);
    if (!wasNull)
        setEditText(typed);
    blockSignals(false);
}
