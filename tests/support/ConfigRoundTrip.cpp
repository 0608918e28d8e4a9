/*
 * Builds the table of round-trip cases for a 75-byte tester configuration record: each Case holds
 * a name, the record sent, the record that must come back, and a note saying why the two differ,
 * empty when they match. baseRecord gives a non-default starting point, edited patches
 * little-endian fields into a copy of it and applies the expected changes, and the add helpers
 * cover list ends, voice slots per frame structure, masks and numbers, measurement times, every
 * backlight byte, bytes no parameter carries, and seeded random records. generated returns them
 * all; sample picks some by name.
 */
#include "support/ConfigRoundTrip.h"

#include "config/ParamCatalogue.h"

#include <QRandomGenerator>

#include <cmath>

namespace ConfigRoundTrip {

namespace {

// Every record is 75 bytes; the offsets below index into it, and multi-byte fields are
// little-endian.
constexpr int Size = 75;
constexpr int StructCycle = 1;
constexpr int VoiceSend = 22;
constexpr int VoiceReceive = 28;
constexpr int MeasTime = 37;
constexpr int Backlight = 69;
constexpr int LedsBrightness = 71;
constexpr int Contrast = 72;
constexpr int LongestMinutes = 99 * 60 + 59; // "99:59", the most the editor's mask holds

// The parameters that travel as their position in the value list.
struct IndexField
{
    // The byte at offset holds a position in the value list of the catalogue parameter named by
    // key.
    int offset;
    const char *key;
};
constexpr IndexField IndexFields[] = {
    {0, "lineInterface_Mode"},
    {1, "lineInterface_StructCycle"},
    {2, "lineInterface_CRC4"},
    {3, "lineInterface_LineCode"},
    {4, "lineInterface_SendSync"},
    {5, "lineInterface_LongHaul"},
    {14, "testPattern_Send"},
    {15, "testPattern_Type"},
    {20, "testPattern_Invert_Rx"},
    {21, "testPattern_Invert_Tx"},
    {26, "voiceFunction_Source"},
    {29, "voiceFunction_Phone"},
    {31, "c_lineInterface_Coding"},
    {32, "insertErrors_Type"},
    {33, "insertErrors_Speed"},
    {34, "insertErrors_Count"},
    {35, "insertErrors_AlarmType"},
    {36, "insertErrors_Time"},
    {39, "c_basicSettings_AutoPowerOff"},
    {40, "c_basicSettings_LCDAutoOff"},
    {41, "c_basicSettings_Lang"},
    {65, "c_lineInterface_Gen_ARA"},
    {66, "c_lineInterface_Gen_AAIS"},
    {67, "c_lineInterface_Gen_AEBE"},
    {68, "c_lineInterface_AutoRec"},
    {70, "contextMenu_Beep"},
};

const QString BeyondList = QStringLiteral(
    "a position beyond the list is no value: the parameter keeps what it held (its default)");
const QString SlotNotOffered = QStringLiteral(
    "a voice slot the received frame structure does not offer is refused: the parameter keeps "
    "what it held (its default, 0)");

// Number of values in the parameter's default list; a position equal to it is the first beyond the
// list. The key must name a catalogue entry, as the result of find is dereferenced.
int listSize(const char *key)
{
    return int(
        ParamCatalogue::defaultParam(*ParamCatalogue::find(QLatin1StringView(key))).values.size());
}

// The position the parameter holds by default, which a position beyond the list comes back as.
int defaultIndex(const char *key)
{
    return ParamCatalogue::defaultParam(*ParamCatalogue::find(QLatin1StringView(key))).index;
}

// Writes the low size bytes of value, low byte first: put(r, 37, 2, 90) sets r[37] to 90 and r[38]
// to 0; higher bytes are dropped.
void put(QByteArray &r, int offset, int size, quint32 value)
{
    for (int i = 0; i < size; ++i)
        r[offset + i] = char(quint8(value >> (8 * i)));
}

// The tester's backlight byte runs from 130 to 255 for 0-100 %; the program holds the
// percentage, truncated, and bytes below 130 read as the distance from 130.
int backlightPercent(quint8 byte)
{
    // Byte 180 gives (180 - 130) * 0.8 = 40; byte 131 gives 0.8, truncated to 0; byte 100 gives 24
    // from its distance of 30.
    return int(std::trunc(std::abs((int(byte) - 130) * 0.8)));
}

quint8 backlightByte(int percent)
{
    // The reverse step: 40 % gives 40 * 1.25 + 130 = 180, 0 % gives 130 and 100 % gives 255; the
    // percentage is first cut to a byte and the sum kept to 8 bits.
    return quint8(qint64(std::trunc(quint8(percent) * 1.25 + 130)) & 0xFF);
}

// A tester set up with something other than the defaults wherever that is possible, every value
// one it holds and one that comes back unchanged.
QByteArray baseRecord()
{
    // Bytes not named here stay 0.
    QByteArray r(Size, '\0');
    const std::initializer_list<std::pair<int, quint8>> bytes = {
        {0, 1},           {2, 2},
        {3, 1},           {4, 2},
        {5, 1},           {14, 1},
        {15, 3},          {20, 1},
        {21, 1},          {26, 2},
        {27, 4},          {29, 1},
        {30, 3},          {31, 1},
        {32, 5},          {33, 3},
        {34, 4},          {35, 6},
        {36, 2},          {39, 3},
        {40, 2},          {41, 1},
        {65, 1},          {67, 1},
        {68, 1},          {70, 1},
        {VoiceSend, 7},   {VoiceReceive, 5},
        {Backlight, 180}, {LedsBrightness, 4},
        {Contrast, 40},
    };
    for (const auto &[offset, value] : bytes)
        r[offset] = char(value);
    // Four-byte fields: receive slots at 6, transmit slots at 10 and the user pattern at 16; the
    // measurement time is two bytes at 37, here 90 minutes.
    put(r, 6, 4, 0xFFFEFFFEu);
    put(r, 10, 4, 0x00000006u);
    put(r, 16, 4, 0xA5u);
    put(r, MeasTime, 2, 90);
    return r;
}

// A case whose record must come back unchanged, so it carries no note.
Case same(const QByteArray &name, const QByteArray &record)
{
    return {name, record, record, {}};
}

// The record with some bytes changed, and what must come back.
struct Edit
{
    int offset;
    int size;
    quint32 value;
};
// Starts each time from the base record, so only the bytes in sent differ; the note is kept only
// when back changes something, so a position inside its list gets none even though BeyondList is
// passed.
Case edited(const QByteArray &name, std::initializer_list<Edit> sent,
            std::initializer_list<Edit> back = {}, const QString &decided = {})
{
    QByteArray record = baseRecord();
    for (const Edit &e : sent)
        put(record, e.offset, e.size, e.value);
    QByteArray expected = record;
    for (const Edit &e : back)
        put(expected, e.offset, e.size, e.value);
    return {name, record, expected, expected == record ? QString() : decided};
}

// Indexed by the frame structure value at StructCycle: 0, 1 and 2.
const char *const StructureNames[] = {"PCM30", "PCM31", "unstr"};

// PCM30 offers slots 0 to 31 except 16, PCM31 all of 0 to 31, and the unstructured line any slot.
bool slotOffered(int structure, quint32 slot)
{
    if (structure == 2)
        return true; // an unstructured line has no list to refuse a slot
    return slot < 32 && !(structure == 0 && slot == 16);
}

void addVoiceSlots(QList<Case> &cases)
{
    // Slot 16 is refused only by PCM30, 31 and 32 straddle the last slot, and 255 lies far beyond;
    // each pair runs under all three structures, 21 cases.
    const std::pair<quint32, quint32> pairs[]
        = {{0, 0}, {1, 31}, {7, 5}, {15, 17}, {16, 16}, {31, 30}, {32, 255}};
    for (int s = 0; s < 3; ++s) {
        for (const auto &[send, receive] : pairs) {
            const QByteArray name = QByteArray(StructureNames[s]) + ", T/S send "
                                    + QByteArray::number(send) + ", recv "
                                    + QByteArray::number(receive);
            // A refused slot comes back as 0 while the other slot of the pair keeps its value.
            cases << edited(
                name,
                {{StructCycle, 1, quint32(s)}, {VoiceSend, 1, send}, {VoiceReceive, 1, receive}},
                {{VoiceSend, 1, slotOffered(s, send) ? send : 0},
                 {VoiceReceive, 1, slotOffered(s, receive) ? receive : 0}},
                SlotNotOffered);
        }
    }
    // The field is four bytes wide; a send fills only the first.
    cases << edited("unstr, T/S send with high bytes", {{StructCycle, 1, 2}, {VoiceSend, 4, 0x107}},
                    {{VoiceSend, 4, 7}},
                    QStringLiteral("T/S send goes back in its first byte; the other three are 0"));
    // A frame structure beyond its list leaves PCM30 in force; the voice slots follow it.
    cases << edited("structure 3, T/S send 16", {{StructCycle, 1, 3}, {VoiceSend, 1, 16}},
                    {{StructCycle, 1, 0}, {VoiceSend, 1, 0}},
                    BeyondList + QStringLiteral("; ") + SlotNotOffered);
}

void addListEnds(QList<Case> &cases)
{
    for (const IndexField &field : IndexFields) {
        const int count = listSize(field.key);
        const quint32 fallback = quint32(defaultIndex(field.key));
        // Both list ends, the first position beyond them and 255; positions beyond come back as
        // the parameter's default.
        for (const int position : {0, count - 1, count, 255}) {
            const bool inList = position < count;
            const QByteArray name = QByteArray(field.key) + " at " + QByteArray::number(position)
                                    + (inList ? "" : " (beyond its list)");
            cases << edited(name, {{field.offset, 1, quint32(position)}},
                            {{field.offset, 1, inList ? quint32(position) : fallback}}, BeyondList);
        }
    }
}

void addMasksAndNumbers(QList<Case> &cases)
{
    // Masks and the pattern come back unchanged, every bit included, so these cases carry no note.
    for (const quint32 mask : {0x0u, 0x1u, 0xFFFFFFFFu, 0x80000001u, 0x00010000u}) {
        const QByteArray hex = QByteArray::number(mask, 16);
        cases << edited("receive slots " + hex, {{6, 4, mask}});
        cases << edited("transmit slots " + hex, {{10, 4, mask}});
        cases << edited("user pattern " + hex, {{16, 4, mask}});
    }
    for (const quint32 n : {0u, 5u, 6u, 15u, 255u}) {
        cases << edited("sensitivity " + QByteArray::number(n), {{27, 1, n}});
        cases << edited("volume " + QByteArray::number(n), {{30, 1, n}});
    }
    // The LED brightness is read as a decimal number and sent read as hexadecimal: the same
    // within 0-9, which holds the tester's 0-7.
    for (const quint32 n : {0u, 7u, 9u, 10u, 255u}) {
        // 10 is read back as 0x10, which is 16; 255 as 0x255, cut to its low byte 0x55, which is
        // 85.
        const quint32 back = QByteArray::number(n).toUInt(nullptr, 16) & 0xFF;
        cases << edited("LED brightness " + QByteArray::number(n), {{LedsBrightness, 1, n}},
                        {{LedsBrightness, 1, back}},
                        QStringLiteral("the LED brightness goes back read as hexadecimal"));
    }
}

void addMeasTimes(QList<Case> &cases)
{
    for (const quint32 minutes : {0u, 1u, 59u, 60u, 90u, 1439u, 1440u, 6000u - 1u, 6000u, 65535u}) {
        // 6000 and 65535 come back as 5999; 1440, a full day, comes back unchanged.
        const quint32 back = qMin<quint32>(minutes, LongestMinutes);
        cases << edited("measurement time " + QByteArray::number(minutes) + " min",
                        {{MeasTime, 2, minutes}}, {{MeasTime, 2, back}},
                        QStringLiteral("a measurement time beyond 99:59 goes back as 99:59"));
    }
}

void addBacklight(QList<Case> &cases)
{
    // Every byte value: 131 comes back as 130, while 180 survives because 40 % maps back to it.
    for (int byte = 0; byte < 256; ++byte) {
        const quint8 back = backlightByte(backlightPercent(quint8(byte)));
        cases << edited("backlight byte " + QByteArray::number(byte),
                        {{Backlight, 1, quint32(byte)}}, {{Backlight, 1, back}},
                        QStringLiteral("the backlight travels as a whole percentage: a byte "
                                       "between two goes back as its percentage's byte"));
    }
}

void addNotCarried(QList<Case> &cases)
{
    // The record is changed after same copied it, so the expected bytes 42 to 63 stay the base
    // record's zeros.
    Case unused = same("unused bytes 42-63 set", baseRecord());
    unused.record.replace(42, 22, QByteArray(22, 'Z'));
    unused.decided = QStringLiteral("bytes no parameter carries are sent as 0");
    cases << unused;
    cases << edited("unused bytes 73-74 set", {{73, 2, 0xEEEE}}, {{73, 2, 0}},
                    QStringLiteral("bytes no parameter carries are sent as 0"));
    cases << edited("channel value 15", {{64, 1, 15}}, {{64, 1, 0}},
                    QStringLiteral("the channel value is loaded, never sent: 0"));
    cases << edited("contrast 55", {{Contrast, 1, 55}}, {{Contrast, 1, 40}},
                    QStringLiteral("the contrast is always sent as 40; the tester keeps its own"));
}

// Records of values the tester holds, each coming back whole.
void addRandom(QList<Case> &cases, int count)
{
    // Bytes that survive the percentage round trip, such as 130, 180 and 255, so a random record
    // needs no note.
    QList<quint8> exactBacklight;
    for (int byte = 0; byte < 256; ++byte) {
        if (backlightByte(backlightPercent(quint8(byte))) == byte)
            exactBacklight << quint8(byte);
    }
    // A fixed seed makes the same records on every run, which sample relies on when it names
    // "random record 0".
    QRandomGenerator random(20261213);
    for (int n = 0; n < count; ++n) {
        QByteArray r(Size, '\0');
        for (const IndexField &field : IndexFields)
            r[field.offset] = char(random.bounded(listSize(field.key)));
        // Read after the structure byte was drawn, so both slots come from what that structure
        // offers; a refused draw is simply repeated.
        const int structure = r[StructCycle];
        const auto slot = [&] {
            quint32 s = 0;
            do
                s = random.bounded(32);
            while (!slotOffered(structure, s));
            return s;
        };
        put(r, VoiceSend, 1, slot());
        put(r, VoiceReceive, 1, slot());
        put(r, 6, 4, random.generate());
        put(r, 10, 4, random.generate());
        put(r, 16, 4, random.generate());
        // Sensitivity and volume 0 to 5, LED brightness 0 to 7, and contrast 40, the only value it
        // comes back as.
        put(r, 27, 1, random.bounded(6));
        put(r, 30, 1, random.bounded(6));
        put(r, MeasTime, 2, random.bounded(LongestMinutes + 1));
        put(r, Backlight, 1, exactBacklight.at(random.bounded(int(exactBacklight.size()))));
        put(r, LedsBrightness, 1, random.bounded(8));
        put(r, Contrast, 1, 40);
        cases << same("random record " + QByteArray::number(n), r);
    }
}

} // namespace

// The names given here are the keys sample looks cases up by.
QList<Case> generated()
{
    QList<Case> cases;
    cases << same("base record", baseRecord());
    addVoiceSlots(cases);
    addListEnds(cases);
    addMasksAndNumbers(cases);
    addMeasTimes(cases);
    addBacklight(cases);
    addNotCarried(cases);
    addRandom(cases, 300);
    return cases;
}

// Cases come back in the order generated makes them, not the order listed; the count check stops
// the run if a name matches no case or more than one.
QList<Case> sample()
{
    const QByteArrayList names = {
        "unstr, T/S send 7, recv 5",
        "PCM31, T/S send 16, recv 16",
        "PCM30, T/S send 16, recv 16",
        "unstr, T/S send 32, recv 255",
        "lineInterface_Mode at 4 (beyond its list)",
        "c_lineInterface_Coding at 1",
        "measurement time 6000 min",
        "backlight byte 131",
        "contrast 55",
        "random record 0",
    };
    QList<Case> picked;
    const QList<Case> all = generated();
    for (const Case &c : all) {
        if (names.contains(c.name))
            picked << c;
    }
    if (picked.size() != names.size())
        qFatal("ConfigRoundTrip::sample() names a case the table does not hold");
    return picked;
}

} // namespace ConfigRoundTrip
