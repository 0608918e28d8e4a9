/*
 * Maps each entry kind to the key it is stored under and back, by a linear search of one table.
 * The table's order is also the order all() returns. isTable names the four kinds that hold a
 * result table.
 */
#include "archive/ArchiveEntry.h"

namespace EntryKinds {

namespace {

struct Name
{
    EntryKind kind;
    const char *key;
};

constexpr Name names[] = {
    {EntryKind::Results, "results"},
    {EntryKind::EventStatistics, "events"},
    {EntryKind::Jitter, "jitter"},
    {EntryKind::Mtj, "mtj"},
    {EntryKind::Jtf, "jtf"},
    {EntryKind::SlaCheck, "sla"},
    {EntryKind::ConfigLoaded, "config-loaded"},
    {EntryKind::ConfigSent, "config-sent"},
};

} // namespace

QString key(EntryKind kind)
{
    for (const Name &name : names) {
        if (name.kind == kind)
            return QLatin1String(name.key);
    }
    // A kind absent from names gives an empty key.
    return {};
}

std::optional<EntryKind> fromKey(const QString &text)
{
    for (const Name &name : names) {
        if (text == QLatin1String(name.key))
            return name.kind;
    }
    // Matching is exact, case included.
    return std::nullopt;
}

QList<EntryKind> all()
{
    QList<EntryKind> kinds;
    for (const Name &name : names)
        kinds << name.kind;
    return kinds;
}

bool isTable(EntryKind kind)
{
    return kind == EntryKind::EventStatistics || kind == EntryKind::Jitter || kind == EntryKind::Mtj
           || kind == EntryKind::Jtf;
}

} // namespace EntryKinds
