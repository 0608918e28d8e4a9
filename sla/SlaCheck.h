#pragma once

#include "common/Outcome.h"
#include "sla/SlaEvaluation.h"
#include "sla/SlaReport.h"
#include "sla/SlaTypes.h"
#include "sla/StructureFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>

class JobContext;

// The SLA check, one for the SLA page and for tarvikctl: the network structure, the choices and
// the tester's G.821 figures in; the verdicts, the result table and the report's data out. It
// shows nothing: a part beyond its share table is the result's Outcome, for the caller to tell.
namespace SlaCheck {

struct Input
{
    Sla::Selections selections;       // partCount: how many of the parts are judged
    QList<StructureFile::Line> parts; // as the parts table or the structure file holds them
    Sla::Figures figures;             // the tester's percentages
};

struct Result
{
    // Done, or Failed with "Error: too long part length" (caption "r4id", an information box).
    Outcome outcome = Outcome::failed({}, {});
    SlaEvaluation::Outcome evaluation; // the result text, limits, judged figures and verdict
    SlaReport::ResultTable table;      // the result text as a table
};

Result run(const Input &input);

// The job of a check: the tester's figures into input.figures (the reply as received into
// *reply when given), then run() into result. Its Outcome is the download's when that failed,
// otherwise the check's.
Outcome job(JobContext &context, Input &input, Result &result, QByteArray *reply = nullptr);

// What a report shows: the choices and structure of input (the network types named by
// networkTypes) with the results of a check.
SlaReportData reportData(const Input &input, const QStringList &networkTypes,
                         const SlaReport::ResultTable &table, const QString &units,
                         SlaEvaluation::Verdict verdict, quint16 serialNumber,
                         const QDateTime &when);

// The overall verdict of a result table: the word of its last row ("Total:").
SlaEvaluation::Verdict overallVerdict(const SlaReport::ResultTable &table);

} // namespace SlaCheck
