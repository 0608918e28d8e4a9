/*
 * Builds the semicolon-separated report text from a SlaReportData, encodes it for the report file,
 * and splits an evaluation's result text into the headings and rows of the results table. text()
 * writes its sections in a fixed order: title, date, device, norm, the network structure, the
 * results and the units sentence. A section's label sits in the first field and its values start
 * at the second field, so each value line opens with an empty field.
 */
#include "sla/SlaReport.h"

#include "common/WholeFile.h"

#include <QCoreApplication>

namespace SlaReport {
namespace {

// Uses the "SLAWidget" context, the same one the QT_TRANSLATE_NOOP marks below register, so the
// page's translation applies to the report too.
QString localized(const char *source)
{
    return QCoreApplication::translate("SLAWidget", source);
}

} // namespace

QString dateText(const QDateTime &when)
{
    // Zero-padded fields with the day first and a 24-hour clock.
    return when.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

QString deviceText(quint16 serialNumber)
{
    return localized(QT_TRANSLATE_NOOP("SLAWidget", "Tarvik-E1 2 Mbit/s communications tester"))
           + QStringLiteral(", ") + localized(QT_TRANSLATE_NOOP("SLAWidget", "s/n"))
           + QStringLiteral(": ") + QString::number(serialNumber);
}

QString text(const SlaReportData &data)
{
    QString out;
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Service Level Agreement"))
           + QStringLiteral(";\n");
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Date")) + QStringLiteral(":;\n");
    out += u';' + dateText(data.when) + QStringLiteral(";\n");
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Device")) + QStringLiteral(":;\n");
    out += u';' + deviceText(data.serialNumber) + QStringLiteral(";\n");
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Norm")) + QStringLiteral(":;\n");
    out += u';' + data.normText + QStringLiteral(";\n");
    // The permanent norm has no check type or measurement time, so these two lines are written
    // only for the operational norm.
    if (data.operational) {
        out += u';' + localized(QT_TRANSLATE_NOOP("SLAWidget", "Check type")) + QStringLiteral(":;")
               + data.checkTypeText + QStringLiteral(";\n");
        out += u';' + localized(QT_TRANSLATE_NOOP("SLAWidget", "Measurmets time"))
               + QStringLiteral(":;") + data.measTimeText + QStringLiteral(";\n");
    }
    out += u'\n';
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Network struct")) + QStringLiteral(":\n");
    // The leading empty field puts the column labels under the values, in line with the part lines
    // below.
    out += u';';
    for (const QString &label : data.partHeaders)
        out += label + u';';
    out += u'\n';
    for (const StructureFile::Line &line : data.parts)
        out += u';' + StructureFile::partLine(line, data.networkTypes) + u'\n';
    out += u'\n';
    out += localized(QT_TRANSLATE_NOOP("SLAWidget", "Testing results")) + QStringLiteral(":\n");
    out += u';';
    for (const QString &label : data.resultHeaders)
        out += label + u';';
    out += u'\n';
    for (const SlaReportData::ResultRow &row : data.resultRows) {
        // The row label takes the second field and the cells follow it, each ended by ";".
        out += u';' + row.label + u';';
        for (const QString &cell : row.cells)
            out += cell + u';';
        out += u'\n';
    }
    if (!data.resultUnits.isEmpty())
        out += u';' + data.resultUnits + QStringLiteral(";\n");
    out += u';';
    return out;
}

QByteArray fileBytes(const SlaReportData &data)
{
    return WholeFile::localEncoded(text(data)); // the system's 8-bit encoding, like the CSV
}

// The width counts the fields after a line's first one. For example, "L;x;" splits into "L", "x"
// and "", so it is 2 columns wide and its last cell is empty. An empty text gives no headers and
// no rows.
ResultTable resultTable(const QString &resultText)
{
    const QStringList lines = resultText.split(u'\n', Qt::SkipEmptyParts);
    QList<QStringList> fields;
    qsizetype columns = 0;
    for (const QString &line : lines) {
        fields << line.split(u';');
        columns = qMax(columns, fields.last().size() - 1);
    }
    ResultTable table;
    for (int r = 0; r < fields.size(); ++r) {
        const QStringList &f = fields.at(r);
        // The first line supplies only the headings, from its second field on; its own first field
        // is dropped.
        if (r == 0) {
            for (qsizetype j = 1; j <= columns; ++j)
                table.headers << f.value(j);
            continue;
        }
        SlaReportData::ResultRow row;
        row.label = f.value(0);
        // value() returns an empty string past the end, so a short line is padded with empty cells
        // to the full width.
        for (qsizetype j = 1; j <= columns; ++j)
            row.cells << f.value(j);
        table.rows << row;
    }
    return table;
}

} // namespace SlaReport
