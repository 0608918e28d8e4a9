#pragma once

#include "config/Param.h"

#include <span>

// One row of the configuration catalogue. The rows stand in the order the tree shows them;
// rows without a caption are kept, saved and loaded but never shown.
struct CatalogueEntry
{
    const char *key;
    const char *caption; // context "ExtListView"; null: not shown
    const char *group;   // top-level group caption (null: not shown)
    const char *subGroup; // second-level group caption or null
    ParamKind kind;       // the tree editor; KindGroup for rows the tree does not show
    bool listed;
    const char *values; // listed: entries separated by '|'; free: editor settings, comma-separated
    const char *defaultValue; // free-valued rows only
    int defaultIndex;         // listed rows only
};

namespace ParamCatalogue {
std::span<const CatalogueEntry> entries();
const CatalogueEntry *find(const QString &key);
// The parameter a catalogue row starts with.
Param defaultParam(const CatalogueEntry &entry);
} // namespace ParamCatalogue
