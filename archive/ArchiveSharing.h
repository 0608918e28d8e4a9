#pragma once

#include "common/Outcome.h"

#include <QCoreApplication>

class Archive;

// The way entries reach the team archive: every download is stored in the local archive first,
// marked as waiting, so it never fails or waits because of the server; the waiting entries are
// then delivered whenever the server answers. Each goes in under its own key, so an entry
// whose mark was lost (the connection dropped after the server stored it) is not stored twice.
class ArchiveSharing
{
    Q_DECLARE_TR_FUNCTIONS(ArchiveSharing)

public:
    struct Result
    {
        Outcome outcome;   // the first failure; done when every waiting entry was delivered
        int delivered = 0; // entries the team archive took this time
        int waiting = 0;   // entries still waiting afterwards
    };

    // Delivers every waiting entry of local to team, oldest first; stops at the first failure.
    // Opens the team archive even when nothing waits, so its outcome says whether it answers.
    static Result deliver(Archive &local, Archive &team);
};
