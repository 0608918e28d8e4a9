/*
 * Builds tarvikctl's global job options, tells whether any of them was given, applies them to a
 * JobDetails and formats a job for printing. The fields table pairs each option name with a
 * pointer to its JobDetails member. This lets given() and apply() walk one list, and lets apply()
 * write the member by name. options() spells the same names out again with their help texts, so
 * the two lists must agree.
 */
#include "ctl/JobOptions.h"
#include "ctl/TarvikCtl.h"

namespace JobOptions {

namespace {

struct Field
{
    const char *name;
    // Used as job.*member, so apply() can set whichever field the option names.
    QString JobDetails::*member;
};

// --job is kept out of the table because it sets circuitId and may reset every other field.
const Field fields[] = {
    {"customer", &JobDetails::customer}, {"site-a", &JobDetails::siteA},
    {"site-b", &JobDetails::siteB},      {"operator", &JobDetails::operatorName},
    {"notes", &JobDetails::notes},
};

} // namespace

QList<QCommandLineOption> options()
{
    return {
        {QStringLiteral("job"),
         TarvikCtl::tr("Set the current job to circuit <id>; the downloads are archived under it."),
         QStringLiteral("id")},
        {QStringLiteral("customer"), TarvikCtl::tr("The job's customer."), QStringLiteral("text")},
        {QStringLiteral("site-a"), TarvikCtl::tr("The job's A end."), QStringLiteral("text")},
        {QStringLiteral("site-b"), TarvikCtl::tr("The job's B end."), QStringLiteral("text")},
        {QStringLiteral("operator"), TarvikCtl::tr("Who does the job."), QStringLiteral("text")},
        {QStringLiteral("notes"), TarvikCtl::tr("Notes on the job."), QStringLiteral("text")},
    };
}

bool given(const QCommandLineParser &parser)
{
    if (parser.isSet(QStringLiteral("job")))
        return true;
    for (const Field &field : fields) {
        if (parser.isSet(QLatin1String(field.name)))
            return true;
    }
    return false;
}

std::optional<QString> apply(const QCommandLineParser &parser, JobDetails &job)
{
    // Without --job, any field option is a usage error, reported for the first one in table order:
    // "--customer X" alone gives "--customer needs --job.".
    if (!parser.isSet(QStringLiteral("job"))) {
        for (const Field &field : fields) {
            if (parser.isSet(QLatin1String(field.name)))
                return TarvikCtl::tr("--%1 needs --job.").arg(QLatin1String(field.name));
        }
        return std::nullopt;
    }
    // Trimmed, so " 42 " counts as circuit "42", and a value of only spaces is rejected below.
    const QString circuit = parser.value(QStringLiteral("job")).trimmed();
    if (circuit.isEmpty())
        return TarvikCtl::tr("--job needs a circuit ID.");
    // A new circuit clears every other field. The same circuit keeps them, so "--job 42 --notes x"
    // changes only the notes.
    if (circuit != job.circuitId)
        job = JobDetails{circuit, {}, {}, {}, {}, {}};
    for (const Field &field : fields) {
        if (parser.isSet(QLatin1String(field.name)))
            job.*field.member = parser.value(QLatin1String(field.name)).trimmed();
    }
    return std::nullopt;
}

QString describe(const JobDetails &job)
{
    if (job.isEmpty())
        return TarvikCtl::tr("No current job.\n");
    // The multi-argument arg() fills %1 to %6 in one pass. Newlines in the notes become spaces, so
    // each field stays on its own line.
    return TarvikCtl::tr("Circuit: %1\nCustomer: %2\nSite A: %3\nSite B: %4\nOperator: %5\n"
                         "Notes: %6\n")
        .arg(job.circuitId, job.customer, job.siteA, job.siteB, job.operatorName,
             QString(job.notes).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

} // namespace JobOptions
