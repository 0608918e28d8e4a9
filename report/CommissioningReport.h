#pragma once

#include "archive/Archive.h"
#include "archive/ArchiveEntry.h"
#include "common/Outcome.h"
#include "meas/Characteristic.h"
#include "meas/EventRecord.h"
#include "sla/SlaReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// What the commissioning report shows, taken from archived entries: the job, the tester, the
// configuration in brief, the measurement period and each result the entries hold. A part whose
// entry is absent (or holds nothing readable) stays empty and its has... flag false.
struct CommissioningReport
{
    struct Row
    {
        QString label;
        QString value;
    };

    JobDetails job;
    quint16 testerSerial = 0;
    QString firmware;
    QDateTime made; // when the report was made, UTC

    QList<Row> configuration; // empty: no configuration entry

    QDateTime periodStart;  // invalid: not known
    int periodMinutes = -1; // -1: not known

    bool hasResults = false;
    QString resultsPage;

    bool hasEvents = false;
    quint32 eventStart = 0;
    QList<EventRecord> minutes;

    bool hasMtj = false;
    QList<Characteristic::Pair> mtj;
    bool hasJtf = false;
    QList<Characteristic::Pair> jtf;

    bool hasSla = false;
    QString slaNorm;
    QString slaCheckType;
    QString slaMeasTime;
    QStringList slaHeaders; // the first column is the rows' labels
    QList<QStringList> slaRows;
    QString slaUnits;   // the sentence under the table that names the units of its figures
    QString slaVerdict; // the check's verdict as its table words it; empty when none is known
    SlaEvaluation::Verdict slaVerdictCode = SlaEvaluation::Verdict::None; // for its colour

    QList<qint64> entryIds; // the entries the report was made from
};

// Gathers a report from the archive, below the windows: for a job, the newest entry of each
// kind whose circuit ID is the job's; for chosen entries, the newest of each kind among them.
class ReportAssembly
{
    Q_DECLARE_TR_FUNCTIONS(ReportAssembly)

public:
    static CommissioningReport fromEntries(const QList<ArchiveEntry> &entries);
    static Outcome forJob(Archive &archive, const QString &circuitId, CommissioningReport &out);
    static Outcome forEntries(Archive &archive, const QList<qint64> &ids, CommissioningReport &out);

    // The SLA table of a stored report text: the rows under its last heading; a line of one
    // field after them is the sentence that names the units (into *units when given).
    static void readSlaTable(const QString &reportText, QStringList &headers,
                             QList<QStringList> &rows, QString *units = nullptr);
    // Error totals (CODE to REBE) and alarm minutes (LOS to LSS) in the table's order.
    static std::array<quint64, EventRecord::CounterCount> totals(const QList<EventRecord> &minutes);
};
