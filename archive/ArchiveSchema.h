#pragma once

#include <QList>
#include <QStringList>

// The archive's tables, as a list of steps from an empty database: step n brings the schema
// from version n - 1 to n. A new column or table is a new step at the end; a step once released
// is never changed, so every archive ever written can be brought up to date.
namespace ArchiveSchema {

struct Step
{
    int version;
    QStringList statements;
};

// The steps for a driver ("QSQLITE"); empty when the archive cannot live on that driver.
QList<Step> steps(const QString &driver);
int currentVersion();

} // namespace ArchiveSchema
