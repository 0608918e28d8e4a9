#pragma once

#include "common/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class JobContext;
struct CatalogueEntry;

// The read-back after a send: the tester's record is loaded again and compared with the one
// sent, parameter by parameter, so a value the tester did not take is named rather than lost.
namespace ConfigVerify {

// On the session's thread: sends record, then reads the tester's record into readBack. The bytes
// the send put on the line into *sent when given.
Outcome sendAndReadBack(JobContext &context, const QByteArray &record, QByteArray &readBack,
                        QByteArray *sent = nullptr);

// The names of the parameters whose value in readBack differs from the one in sent, in the
// order the tree shows them.
QStringList notTaken(const QByteArray &sent, const QByteArray &readBack);

// What the user reads: every parameter taken, or which ones were not.
QString resultText(const QStringList &notTakenNames);

// A parameter as the tree places it: "group / sub-group / parameter".
QString parameterName(const CatalogueEntry &entry);

} // namespace ConfigVerify
