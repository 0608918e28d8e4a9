#pragma once

#include "archive/ArchiveEntry.h"
#include "meas/EventStatistics.h"
#include "meas/MeasurementKinds.h"
#include "sla/SlaReport.h"
#include "sla/SlaTypes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What each download puts into the archive, and how an entry shows again: one place for the
// window and tarvikctl, so both archive the same bytes and a reopened table exports exactly what
// the original did.
namespace ArchiveDownloads {

// Who took a download: stamped on every entry.
struct Source
{
    JobDetails job;
    quint16 testerSerial = 0;
    quint32 firmwareVersion = 0; // X*65536 + Y*256 + Z; 0 when not known
    QString port;
};
void stamp(ArchiveEntry &entry, const Source &source);

// "atm0": the reply as received; shown is the page's text.
ArchiveEntry results(const QByteArray &reply);
// "atm2": the reply as received; shown is the table's CSV export.
ArchiveEntry eventStatistics(const QByteArray &reply);
// "atm3", "atm4", "atm5" (kind Jitter, Mtj or Jtf): the accumulated reply text.
ArchiveEntry characteristic(EntryKind kind, const QString &replyText);
// A download of any result table, as one of the two above.
ArchiveEntry measurement(const MeasurementKind &kind, const MeasData &data);
// A configuration: reply holds the "atm9" reply as received for one loaded from the tester, the
// bytes put on the line for one sent to it; shown is the record's 150 hexadecimal characters.
ArchiveEntry configuration(EntryKind kind, const QByteArray &record, const QByteArray &reply);
// The 75-byte record a configuration entry holds; empty when it holds none.
QByteArray configRecord(const ArchiveEntry &entry);
// An SLA check: the G.821 reply, the report file's bytes, and the inputs it was judged with.
ArchiveEntry slaCheck(const QByteArray &reply, const QByteArray &reportBytes,
                      const QByteArray &inputs);

// What an SLA check was judged with, as JSON: the selections (index and shown text), the
// network structure file's bytes and the tester's figures; with the check's overall verdict
// (SlaEvaluation::verdictName).
QByteArray slaInputs(const Sla::Selections &selections, const SlaReportData &data,
                     const Sla::Figures &figures);
// An SLA check from the report data the page or tarvikctl made.
ArchiveEntry slaCheck(const QByteArray &reply, const Sla::Selections &selections,
                      const SlaReportData &data, const Sla::Figures &figures);

// The table of a table kind, made again from the entry's reply as the download made it; an
// imported entry (no reply) gives the table of its CSV. False when the entry holds none.
struct Table
{
    QStringList headers;
    QStringList lines; // ";"-terminated row lines, as the result table takes them
};
bool table(const ArchiveEntry &entry, Table &out);
// The same from a download's pieces, as the window and tarvikctl show it.
Table eventTable(const EventStatistics::Download &download);
Table characteristicTable(EntryKind kind, const QString &replyText);

} // namespace ArchiveDownloads
