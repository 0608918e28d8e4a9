#pragma once

#include "sla/StructureFile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Everything a report shows, taken from the SLA page when the report is written.
struct SlaReportData
{
    struct ResultRow
    {
        QString label;
        QStringList cells;
    };

    QDateTime when;
    quint16 serialNumber = 0;
    bool operational = true; // the norm box's choice now, not at the time of the check
    QString normText;
    QString checkTypeText;
    QString measTimeText;
    QStringList networkTypes;
    QStringList partHeaders;
    QList<StructureFile::Line> parts;
    QStringList resultHeaders;
    QList<ResultRow> resultRows;
};

// The semicolon-separated report, line by line; the last line is ";" without a line feed.
namespace SlaReport {

QString dateText(const QDateTime &when); // "dd.MM.yyyy hh:mm:ss"
QString deviceText(quint16 serialNumber); // tester name and serial number
QString text(const SlaReportData &data);

} // namespace SlaReport
