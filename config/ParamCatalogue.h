#pragma once

#include "config/Param.h"

#include <span>

// How a parameter travels in the tester's configuration record (config/ConfigRecord). Multi-byte
// fields are little-endian.
enum class RecordField {
    None,          // not in the record
    Index,         // one byte: the position in the value list
    SlotMask,      // four bytes: the selected time slots, a bit each
    PatternWord,   // four bytes: the value read as hexadecimal
    VoiceSlotWord, // sent as one byte, the slot number; read back as four bytes
    VoiceSlotByte, // one byte: the slot number
    HexByte,       // one byte: the value read as hexadecimal
    DecimalByte,   // one byte: the value read as a decimal number
    Minutes,       // two bytes: "hh:mm" as minutes
    Backlight,     // one byte: 130 (dark) to 255 (full) for 0-100 %
    Brightness,    // sent as the value read as hexadecimal; read back as a decimal number
    ReadOnlyByte,  // read back as a decimal number; sent as 0
    Contrast,      // read back as a decimal number; always sent as 40
};

// Where a parameter stands in the configuration record.
struct RecordPlace
{
    int offset = -1;
    RecordField field = RecordField::None;
};

// One row of the configuration catalogue. The rows stand in the order the tree shows them;
// rows without a caption are kept, saved and loaded but never shown.
struct CatalogueEntry
{
    const char *key;
    const char *caption;  // context "ExtListView"; null: not shown
    const char *group;    // top-level group caption (null: not shown)
    const char *subGroup; // second-level group caption or null
    ParamKind kind;       // the tree editor; KindGroup for rows the tree does not show
    bool listed;
    const char *values; // listed: entries separated by '|'; free: editor settings, comma-separated
    const char *defaultValue; // free-valued rows only
    int defaultIndex;         // listed rows only
    RecordPlace record{};     // the record's layout: rows not in the record leave it out
};

namespace ParamCatalogue {
std::span<const CatalogueEntry> entries();
const CatalogueEntry *find(const QString &key);
// The parameter a catalogue row starts with.
Param defaultParam(const CatalogueEntry &entry);
} // namespace ParamCatalogue
