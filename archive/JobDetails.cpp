/*
 * Formats a job as one line and keeps it in the settings store, one key per field under "/Job".
 */
#include "archive/JobDetails.h"

namespace {

// The keys of group "/Job".
constexpr const char *CircuitKey = "/Job/CircuitId";
constexpr const char *CustomerKey = "/Job/Customer";
constexpr const char *SiteAKey = "/Job/SiteA";
constexpr const char *SiteBKey = "/Job/SiteB";
constexpr const char *OperatorKey = "/Job/Operator";
constexpr const char *NotesKey = "/Job/Notes";

} // namespace

QString JobDetails::summary() const
{
    // A blank circuit gives an empty line even when a customer is set.
    if (isEmpty())
        return {};
    const QString circuit = circuitId.trimmed();
    const QString who = customer.trimmed();
    // With a customer: "E1-0042 — Northern Grid"; without one, the trimmed circuit alone.
    return who.isEmpty() ? circuit : circuit + QStringLiteral(" \u2014 ") + who;
}

namespace JobSettings {

JobDetails read(QSettings &settings)
{
    // A missing key reads as an empty string.
    const auto text
        = [&settings](const char *key) { return settings.value(QLatin1String(key)).toString(); };
    // The brace order follows the struct's field order, so each key lands in its own field.
    return {text(CircuitKey), text(CustomerKey), text(SiteAKey),
            text(SiteBKey),   text(OperatorKey), text(NotesKey)};
}

void write(QSettings &settings, const JobDetails &job)
{
    settings.setValue(QLatin1String(CircuitKey), job.circuitId);
    settings.setValue(QLatin1String(CustomerKey), job.customer);
    settings.setValue(QLatin1String(SiteAKey), job.siteA);
    settings.setValue(QLatin1String(SiteBKey), job.siteB);
    settings.setValue(QLatin1String(OperatorKey), job.operatorName);
    settings.setValue(QLatin1String(NotesKey), job.notes);
    // Written out at once, so another process reading the same store sees the new job.
    settings.sync();
}

} // namespace JobSettings
