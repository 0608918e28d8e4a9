#pragma once

#include "archive/ArchiveEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// An archive entry with every field set, its reply holding the bytes a text column would lose
// (framing, NUL, high bytes), for the archive's tests on SQLite and on the team's server.
inline ArchiveEntry sampleEntry(EntryKind kind, const QString &circuit = QStringLiteral("E1-0042"),
                                const QString &customer = QStringLiteral("Northern Grid"))
{
    ArchiveEntry entry;
    entry.kind = kind;
    entry.job = {circuit,
                 customer,
                 QStringLiteral("Exchange 5"),
                 QStringLiteral("Tower 12"),
                 QStringLiteral("Anna"),
                 QStringLiteral("notes")};
    entry.testerSerial = 777;
    entry.firmware = QStringLiteral("0.4.1");
    entry.port = QStringLiteral("/dev/ttyUSB0");
    entry.time = QDateTime(QDate(2026, 12, 1), QTime(10, 30, 5, 123), Qt::UTC);
    entry.reply = QByteArray("\x03"
                             "atm2\r\n\0\xff\xfe OK\r\n",
                             16);
    entry.shown = "N;Time;\n1;01.12.26 10:30;\n";
    entry.inputs = kind == EntryKind::SlaCheck ? QByteArray("norm=M.2100") : QByteArray();
    return entry;
}
