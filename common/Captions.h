#pragma once

#include <QString>

// The captions of the program's message boxes. Users have always seen the program's name there
// in three spellings, each tied to a family of messages, and they stay as they were; the same in
// every language.
namespace Caption {

// Most messages: the link, the configuration, the settings, the remote view, the SLA check.
inline QString program()
{
    return QStringLiteral("r4id");
}

// Saving and opening files from the result table, the chart, the SLA page and the archive.
inline QString programUpper()
{
    return QStringLiteral("R4ID");
}

// The SLA page's "Parts number = 0".
inline QString programMixed()
{
    return QStringLiteral("R4id");
}

} // namespace Caption
