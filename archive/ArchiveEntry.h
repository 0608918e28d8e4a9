#pragma once

#include "archive/JobDetails.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What a download was, as the archive keeps it.
enum class EntryKind {
    Results,         // the results page ("atm0")
    EventStatistics, // the 24-hour event statistics ("atm2")
    Jitter,          // "atm3"
    Mtj,             // "atm4"
    Jtf,             // "atm5"
    SlaCheck,        // the G.821 figures with the SLA evaluation and its inputs
    ConfigLoaded,    // a configuration read from the tester
    ConfigSent,      // a configuration sent to the tester
};

namespace EntryKinds {
// The stored name of a kind ("results", "events", "jitter", "mtj", "jtf", "sla",
// "config-loaded", "config-sent"); also what tarvikctl prints and accepts.
QString key(EntryKind kind);
std::optional<EntryKind> fromKey(const QString &key);
QList<EntryKind> all();
// The kinds whose "shown" bytes are a result table's CSV export.
bool isTable(EntryKind kind);
} // namespace EntryKinds

// One archived download. reply holds the tester's bytes as received; shown what the program
// showed of them, enough to show it again exactly: the CSV export for the table kinds, the page
// text for the results, the report text for an SLA check, the 150 hexadecimal characters of the
// record for a configuration. inputs holds what an SLA check was judged with.
struct ArchiveEntry
{
    qint64 id = 0; // given by the archive
    // The entry's own key, the same in the local and the team archive; made when first stored.
    QString uid;
    EntryKind kind = EntryKind::Results;
    JobDetails job;
    quint16 testerSerial = 0;
    QString firmware; // "0.3.82"; empty when not known (an import)
    QString port;
    QDateTime time; // when the download ended, UTC
    QByteArray reply;
    QByteArray shown;
    QByteArray inputs;
    QString origin; // empty: the tester; otherwise the file an import came from
};

// One row of a listing: the entry without its bytes.
struct ArchiveSummary
{
    qint64 id = 0;
    EntryKind kind = EntryKind::Results;
    JobDetails job;
    quint16 testerSerial = 0;
    QString firmware;
    QString port;
    QDateTime time;
    QString origin;
    qint64 shownSize = 0;
    QString uid;
    bool waiting = false; // stored for the team archive and not yet delivered to it
};

// What a listing shows: every field that is set must match. Texts match as parts, ignoring case.
struct ArchiveFilter
{
    QString circuit;
    QString customer;
    std::optional<quint16> testerSerial;
    std::optional<EntryKind> kind;
    QDate from; // inclusive; null: open
    QDate to;
    Qt::TimeSpec days = Qt::UTC; // the days of from and to: UTC, or the user's local days
    QString search;              // any of the job's fields, the port or the origin
    int limit = -1;              // at most this many rows, newest first; -1: all
};
