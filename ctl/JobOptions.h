#pragma once

#include "archive/JobDetails.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

#include <optional>

// tarvikctl's global job options: "--job ID" sets the current job (as the window's File > Job...
// does, remembered in the settings store) and --customer, --site-a, --site-b, --operator and
// --notes fill its other fields. A job of another circuit starts with empty fields.
namespace JobOptions {

QList<QCommandLineOption> options();
// Applies the options to the stored job. Returns the usage mistake when there is one.
std::optional<QString> apply(const QCommandLineParser &parser, JobDetails &job);
// True when any job option was given.
bool given(const QCommandLineParser &parser);
// The job as "field: value" lines, for "tarvikctl job".
QString describe(const JobDetails &job);

} // namespace JobOptions
