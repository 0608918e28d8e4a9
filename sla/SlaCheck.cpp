/*
 * Runs the SLA check without any display. run() converts the stored part lines into rows, hands
 * them with the choices and figures to SlaEvaluation, and turns the result text into a table;
 * job() downloads the figures before that. reportData() and overallVerdict() serve the later
 * report step from a finished result table.
 */
#include "sla/SlaCheck.h"

#include "common/Captions.h"
#include "sla/G821Download.h"
#include "sla/SlaTexts.h"

#include <QCoreApplication>

namespace SlaCheck {

Result run(const Input &input)
{
    Result result;
    QList<Sla::PartRow> rows;
    rows.reserve(input.parts.size());
    for (const StructureFile::Line &line : input.parts)
        rows << StructureFile::partRow(line);
    result.evaluation = SlaEvaluation::evaluate(input.selections, rows, input.figures);
    // A part is beyond its share table. The result keeps the evaluation, with failedRow set and no
    // text, but leaves the table empty, and the outcome is an information box rather than a hard
    // error.
    if (result.evaluation.failedRow >= 0) {
        result.outcome = Outcome::failed(
            Caption::program(), QCoreApplication::translate("SLA", "Error: too long part length"),
            Outcome::Severity::Information);
        return result;
    }
    result.table = SlaReport::resultTable(result.evaluation.text);
    result.outcome = Outcome::done();
    return result;
}

Outcome job(JobContext &context, Input &input, Result &result, QByteArray *reply)
{
    const Outcome downloaded = G821Download::job(context, input.figures, reply);
    // A failed download returns before run(), so result keeps whatever it held before the call.
    if (!downloaded.succeeded())
        return downloaded;
    result = run(input);
    return result.outcome;
}

SlaReportData reportData(const Input &input, const QStringList &networkTypes,
                         const SlaReport::ResultTable &table, const QString &units,
                         SlaEvaluation::Verdict verdict, quint16 serialNumber,
                         const QDateTime &when)
{
    SlaReportData data;
    data.when = when;
    data.serialNumber = serialNumber;
    data.operational = input.selections.norm == Sla::Operational;
    // These texts are looked up by selection index; an index the lists lack gives an empty text.
    data.normText = SlaTexts::norms().value(input.selections.norm);
    data.checkTypeText = SlaTexts::checkTypes().value(input.selections.checkType);
    data.measTimeText = SlaTexts::measTimes().value(input.selections.measTime);
    data.networkTypes = networkTypes;
    data.partHeaders = SlaTexts::partHeaders();
    data.parts = input.parts;
    data.resultHeaders = table.headers;
    data.resultRows = table.rows;
    data.resultUnits = units;
    data.verdict = verdict;
    return data;
}

SlaEvaluation::Verdict overallVerdict(const SlaReport::ResultTable &table)
{
    // No rows, or a last row without cells, gives None rather than reading past the end.
    if (table.rows.isEmpty() || table.rows.last().cells.isEmpty())
        return SlaEvaluation::Verdict::None;
    return SlaEvaluation::verdictOf(table.rows.last().cells.last());
}

} // namespace SlaCheck
