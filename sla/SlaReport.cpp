#include "sla/SlaReport.h"

#include <QCoreApplication>

namespace SlaReport {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SLAWidget", text);
}

} // namespace

QString dateText(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString deviceText(quint16 serialNumber)
{
    return tr("Tarvik-E1 2 Mbit/s communications tester") + QStringLiteral(", ") + tr("s/n")
           + QStringLiteral(": ") + QString::number(serialNumber);
}

QString text(const SlaReportData &data)
{
    QString out;
    out += tr("Service Level Agreement") + QStringLiteral(";\n");
    out += tr("Date") + QStringLiteral(":;\n");
    out += u';' + dateText(data.when) + QStringLiteral(";\n");
    out += tr("Device") + QStringLiteral(":;\n");
    out += u';' + deviceText(data.serialNumber) + QStringLiteral(";\n");
    out += tr("Norm") + QStringLiteral(":;\n");
    out += u';' + data.normText + QStringLiteral(";\n");
    if (data.operational) {
        out += u';' + tr("Check type") + QStringLiteral(":;") + data.checkTypeText
               + QStringLiteral(";\n");
        out += u';' + tr("Measurmets time") + QStringLiteral(":;") + data.measTimeText
               + QStringLiteral(";\n");
    }
    out += u'\n';
    out += tr("Network struct") + QStringLiteral(":\n");
    out += u';';
    for (const QString &label : data.partHeaders)
        out += label + u';';
    out += u'\n';
    for (const StructureFile::Line &line : data.parts)
        out += u';' + StructureFile::partLine(line, data.networkTypes) + u'\n';
    out += u'\n';
    out += tr("Testing results") + QStringLiteral(":\n");
    out += u';';
    for (const QString &label : data.resultHeaders)
        out += label + u';';
    out += u'\n';
    for (const SlaReportData::ResultRow &row : data.resultRows) {
        out += u';' + row.label + u';';
        for (const QString &cell : row.cells)
            out += cell + u';';
        out += u'\n';
    }
    out += u';';
    return out;
}

} // namespace SlaReport
