#pragma once

#include "sla/SlaEvaluation.h"
#include "sla/StructureFile.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// Everything a report shows: the choices and structure, with the results of a check.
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
    QString resultUnits; // the sentence naming the units of the results; none when empty
    // The overall verdict of the results, whatever language their words are in.
    SlaEvaluation::Verdict verdict = SlaEvaluation::Verdict::None;
};

// The semicolon-separated report, line by line; the last line is ";" without a line feed.
namespace SlaReport {

QString dateText(const QDateTime &when);  // "dd.MM.yyyy hh:mm:ss"
QString deviceText(quint16 serialNumber); // tester name and serial number
QString text(const SlaReportData &data);
// The bytes of the report file.
QByteArray fileBytes(const SlaReportData &data);

// A result text of the evaluation as the page's results table holds it: the column headings
// from its first line, one row per further line (its first field the row's label). Lines are
// split at line feeds, empty ones dropped; the table is as wide as its widest line.
struct ResultTable
{
    QStringList headers;
    QList<SlaReportData::ResultRow> rows;
};
ResultTable resultTable(const QString &resultText);

} // namespace SlaReport
