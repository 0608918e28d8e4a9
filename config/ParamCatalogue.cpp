/*
 * Holds the tester's configuration parameters as one constant table and answers three questions
 * about it: every row in tree order, the row for a key, and the Param a row starts with. Each row
 * gives the key used in files, the translatable caption and group path of the tree, the editor,
 * whether the value comes from a list, the list or the editor settings, the default, and the place
 * in the record. ParamStore::reset builds its defaults from these rows, and ConfigVerify names
 * differing parameters by their captions.
 */
#include "config/ParamCatalogue.h"

#include "config/ParamKeys.h"

#include <QCoreApplication>

namespace {

// The tester's 44 configuration parameters, in the order the tree shows them. The last column is
// where a parameter stands in the tester's configuration record.
// clang-format off
constexpr const char *AllSlots = "0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23"
                                 "|24|25|26|27|28|29|30|31";

// Each row gives key, caption, group, sub-group, editor kind, listed, values, default value,
// default index and record place. A row with no record place keeps offset -1 and
// RecordField::None; of the hidden rows only Ch_Val has one, at 64. Multi-byte fields cover the
// offsets after their start: the receive mask at 6 spans 6 to 9, so the transmit mask starts at
// 10, and the measuring time at 37 takes 37 and 38, the next row using 39. Keys the code names
// come from ParamKeys through latin1(), so both spell them alike.
const CatalogueEntry catalogue[] = {
    {"lineInterface_Mode", QT_TRANSLATE_NOOP("ExtListView", "Mode"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "Term|Tranz|Monit|Mon-tr", nullptr, 0, {0, RecordField::Index}},
    {StructCycleKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "Struct cycle"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "PCM30|PCM31|unstr", nullptr, 0, {1, RecordField::Index}},
    {"lineInterface_CRC4", QT_TRANSLATE_NOOP("ExtListView", "CRC-4"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "On|Off|Inv", nullptr, 0, {2, RecordField::Index}},
    {"lineInterface_LineCode", QT_TRANSLATE_NOOP("ExtListView", "Line code"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "HDB3|AMI", nullptr, 0, {3, RecordField::Index}},
    {"lineInterface_SendSync", QT_TRANSLATE_NOOP("ExtListView", "Send sync"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "Rx|Intr|Sync", nullptr, 0, {4, RecordField::Index}},
    {"lineInterface_LongHaul", QT_TRANSLATE_NOOP("ExtListView", "Long haul"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {5, RecordField::Index}},
    {ReceiveSlotsKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "Receive"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     QT_TRANSLATE_NOOP("ExtListView", "Test speed"),
     KindTimeSlots, false, "", "0 0", 0, {6, RecordField::SlotMask}},
    {TransmitSlotsKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "Transmit"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     QT_TRANSLATE_NOOP("ExtListView", "Test speed"),
     KindTimeSlots, false, "", "0 0", 0, {10, RecordField::SlotMask}},
    {"testPattern_Send", QT_TRANSLATE_NOOP("ExtListView", "Send"),
     QT_TRANSLATE_NOOP("ExtListView", "Test Pattern"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {14, RecordField::Index}},
    {"testPattern_Type", QT_TRANSLATE_NOOP("ExtListView", "Type"),
     QT_TRANSLATE_NOOP("ExtListView", "Test Pattern"), nullptr,
     KindList, true, "2e6|2e9|2e11|2e15|2e23|All 0|All 1|55|user", nullptr, 8,
     {15, RecordField::Index}},
    {UserPatternKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "User bytes"),
     QT_TRANSLATE_NOOP("ExtListView", "Test Pattern"), nullptr,
     KindText, false, "xxxxxx", "000000", 0, {16, RecordField::PatternWord}},
    {"testPattern_Invert_Rx", QT_TRANSLATE_NOOP("ExtListView", "Invert Rx"),
     QT_TRANSLATE_NOOP("ExtListView", "Test Pattern"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {20, RecordField::Index}},
    {"testPattern_Invert_Tx", QT_TRANSLATE_NOOP("ExtListView", "Invert Tx"),
     QT_TRANSLATE_NOOP("ExtListView", "Test Pattern"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {21, RecordField::Index}},
    {VoiceSendSlotKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "T/S send"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindList, true, AllSlots, nullptr, 0, {22, RecordField::VoiceSlotWord}},
    {"voiceFunction_Source", QT_TRANSLATE_NOOP("ExtListView", "Source"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindList, true, "Off|Mic|1KHz", nullptr, 0, {26, RecordField::Index}},
    {"voiceFunction_Sensit", QT_TRANSLATE_NOOP("ExtListView", "Sensit"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindNumber, false, "0,5", "0", 0, {27, RecordField::HexByte}},
    {VoiceReceiveSlotKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "T/S recv"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindList, true, AllSlots, nullptr, 0, {28, RecordField::VoiceSlotByte}},
    {"voiceFunction_Phone", QT_TRANSLATE_NOOP("ExtListView", "Phone"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {29, RecordField::Index}},
    {"voiceFunction_Volume", QT_TRANSLATE_NOOP("ExtListView", "Volume"),
     QT_TRANSLATE_NOOP("ExtListView", "Voice function"), nullptr,
     KindNumber, false, "0,5", "0", 0, {30, RecordField::DecimalByte}},
    {"insertErrors_Type", QT_TRANSLATE_NOOP("ExtListView", "Error type"),
     QT_TRANSLATE_NOOP("ExtListView", "Insert Errors"), nullptr,
     KindList, true, "bit|E-bit|FAS|MFAS|CRC|REBE", nullptr, 0, {32, RecordField::Index}},
    {"insertErrors_Speed", QT_TRANSLATE_NOOP("ExtListView", "Speed"),
     QT_TRANSLATE_NOOP("ExtListView", "Insert Errors"), nullptr,
     KindList, true, "1e-1|1e-2|1e-3|1e-5|1e-6|1e-7", nullptr, 0, {33, RecordField::Index}},
    {"insertErrors_Count", QT_TRANSLATE_NOOP("ExtListView", "Count"),
     QT_TRANSLATE_NOOP("ExtListView", "Insert Errors"), nullptr,
     KindList, true, "Cont|1|10|100|500|1000|5000", nullptr, 0, {34, RecordField::Index}},
    {"insertErrors_AlarmType", QT_TRANSLATE_NOOP("ExtListView", "Alarm type"),
     QT_TRANSLATE_NOOP("ExtListView", "Insert Errors"), nullptr,
     KindList, true, "LOS|AIS|LOF|LOM|RDI|RMA|LSS|ARTF", nullptr, 0, {35, RecordField::Index}},
    {"insertErrors_Time", QT_TRANSLATE_NOOP("ExtListView", "Time"),
     QT_TRANSLATE_NOOP("ExtListView", "Insert Errors"), nullptr,
     KindList, true, "Cont|0.1|0.5|1|2|5", nullptr, 0, {36, RecordField::Index}},
    {MeasTimeKey.latin1(), QT_TRANSLATE_NOOP("ExtListView", "Meas. time"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Basic settings"),
     KindText, false, "99x99", "01:30", 0, {37, RecordField::Minutes}},
    {"c_basicSettings_AutoPowerOff", QT_TRANSLATE_NOOP("ExtListView", "Auto power off"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Basic settings"),
     KindList, true, "Off|Type1|Type2|Type3", nullptr, 0, {39, RecordField::Index}},
    {"c_basicSettings_LCDAutoOff", QT_TRANSLATE_NOOP("ExtListView", "LCD auto off"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Basic settings"),
     KindList, true, "Off|2 min|5 min|10 min", nullptr, 0, {40, RecordField::Index}},
    {"c_basicSettings_Lang", QT_TRANSLATE_NOOP("ExtListView", "Language"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Basic settings"),
     KindList, true, "Eng|Rus", nullptr, 0, {41, RecordField::Index}},
    {"c_lineInterface_Coding", QT_TRANSLATE_NOOP("ExtListView", "Coding"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     KindList, true, "A-law|\xc2\xb5-law", nullptr, 0, {31, RecordField::Index}},
    {"c_lineInterface_Gen_ARA", QT_TRANSLATE_NOOP("ExtListView", "Gener. ARA"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     KindList, true, "Off|On", nullptr, 0, {65, RecordField::Index}},
    {"c_lineInterface_Gen_AAIS", QT_TRANSLATE_NOOP("ExtListView", "Gener. AAIS"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     KindList, true, "Off|On", nullptr, 0, {66, RecordField::Index}},
    {"c_lineInterface_Gen_AEBE", QT_TRANSLATE_NOOP("ExtListView", "Gener. AEBE"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     KindList, true, "Off|On", nullptr, 0, {67, RecordField::Index}},
    {"c_lineInterface_AutoRec", QT_TRANSLATE_NOOP("ExtListView", "Auto recirding"),
     QT_TRANSLATE_NOOP("ExtListView", "Configuration"),
     QT_TRANSLATE_NOOP("ExtListView", "Line interface"),
     KindList, true, "Off|On", nullptr, 0, {68, RecordField::Index}},
    {"contextMenu_LedsBr", QT_TRANSLATE_NOOP("ExtListView", "Leds bridhtness"),
     QT_TRANSLATE_NOOP("ExtListView", "Context menu"), nullptr,
     KindNumber, false, "0,7", "0", 0, {71, RecordField::Brightness}},
    {"contextMenu_Backlight", QT_TRANSLATE_NOOP("ExtListView", "Backlight"),
     QT_TRANSLATE_NOOP("ExtListView", "Context menu"), nullptr,
     KindNumber, false, "0,100", "100", 0, {69, RecordField::Backlight}},
    {"contextMenu_Contrast", QT_TRANSLATE_NOOP("ExtListView", "Contrast"),
     QT_TRANSLATE_NOOP("ExtListView", "Context menu"), nullptr,
     KindNumber, false, "0,100", "40", 0, {72, RecordField::Contrast}},
    {"contextMenu_Beep", QT_TRANSLATE_NOOP("ExtListView", "Keyboard beep"),
     QT_TRANSLATE_NOOP("ExtListView", "Context menu"), nullptr,
     KindList, true, "Off|On", nullptr, 0, {70, RecordField::Index}},
    {"lineInterface_ProtectRes", nullptr,
     nullptr, nullptr,
     KindGroup, true, "Off|On", nullptr, 0},
    {"lineInterface_Deviation", nullptr,
     nullptr, nullptr,
     KindGroup, false, "-6000,6000", "0", 0},
    {"voiceFunction_CAS", nullptr,
     nullptr, nullptr,
     KindGroup, false, "9999", "0000", 0},
    {"c_lineInterface_S_Bits", nullptr,
     nullptr, nullptr,
     KindGroup, false, "99999999", "00000000", 0},
    {"c_lineInterface_CAS", nullptr,
     nullptr, nullptr,
     KindGroup, false, "9999", "0000", 0},
    {"c_lineInterface_Ch_Val", nullptr,
     nullptr, nullptr,
     KindGroup, false, "9999", "0000", 0, {64, RecordField::ReadOnlyByte}},
    {EmptyKey.latin1(), nullptr,
     nullptr, nullptr,
     KindGroup, false, "", "", 0},
};
// clang-format on

} // namespace

namespace ParamCatalogue {

// The span covers the whole array, hidden rows included, in table order; ParamStore::reset and
// ConfigVerify::notTaken walk the rows through it.
std::span<const CatalogueEntry> entries()
{
    // The array converts to the span together with its size, so adding a row needs no count kept
    // anywhere else.
    return catalogue;
}

// A linear scan, case-sensitive on the Latin-1 key; an unknown key gives null. The pointer points
// into the static table, so it stays valid for the program's life.
const CatalogueEntry *find(const QString &key)
{
    for (const CatalogueEntry &entry : catalogue) {
        // Comparing a QString with a QLatin1StringView does not build a QString for each row's
        // key.
        if (key == QLatin1StringView(entry.key))
            return &entry;
    }
    return nullptr;
}

// Listed rows give a list of allowed texts and a position in it; free rows give the editor's
// settings and no position.
Param defaultParam(const CatalogueEntry &entry)
{
    // Both branches below set every field of the Param.
    Param param;
    // Values are read as UTF-8, so a byte escape in a list entry, as in the Coding row, has to
    // form valid UTF-8.
    const QString values = QString::fromUtf8(entry.values);
    // The listed flag decides, not the kind: lineInterface_ProtectRes is KindGroup yet gets the
    // list Off|On.
    if (entry.listed) {
        // No parts are skipped here, so each '|' separates one entry: "Term|Tranz|Monit|Mon-tr"
        // gives four.
        param.values = values.split(u'|');
        param.index = entry.defaultIndex;
        // QList::value gives an empty string for a position outside the list. testPattern_Type has
        // nine entries and index 8, so it starts as "user"; the voice slot rows list 0 to 31 with
        // index 0, so they start as "0".
        param.value = param.values.value(entry.defaultIndex);
    } else {
        // Empty parts are dropped, so "" gives an empty list rather than one empty entry; "0,100"
        // gives minimum 0 and maximum 100, and a mask such as "99x99" has no comma and stays a
        // single entry.
        param.values = values.split(u',', Qt::SkipEmptyParts);
        // Index -1 makes Param::isListed false: ParamStore::setValue then stores any text, and
        // setIndex refuses every position.
        param.index = -1;
        // A free row's default is taken as written, e.g. "0 0" for the slot masks and "01:30" for
        // the measuring time; defaultIndex plays no part here.
        param.value = QString::fromUtf8(entry.defaultValue);
    }
    return param;
}

} // namespace ParamCatalogue
