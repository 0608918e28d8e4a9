#include "config/ConfigRecord.h"

#include "common/HexDigit.h"

#include "config/ParamStore.h"
#include "config/TextNumbers.h"

#include <cmath>

namespace ConfigRecord {

namespace {

struct IndexField
{
    int offset;
    const char *key;
};

// The parameters that travel as their position in the value list, one byte each.
constexpr IndexField IndexFields[] = {
    {0, "lineInterface_Mode"},          {1, "lineInterface_StructCycle"},
    {2, "lineInterface_CRC4"},          {3, "lineInterface_LineCode"},
    {4, "lineInterface_SendSync"},      {5, "lineInterface_LongHaul"},
    {14, "testPattern_Send"},           {15, "testPattern_Type"},
    {20, "testPattern_Invert_Rx"},      {21, "testPattern_Invert_Tx"},
    {26, "voiceFunction_Source"},       {29, "voiceFunction_Phone"},
    {31, "c_lineInterface_Coding"},     {32, "insertErrors_Type"},
    {33, "insertErrors_Speed"},         {34, "insertErrors_Count"},
    {35, "insertErrors_AlarmType"},     {36, "insertErrors_Time"},
    {39, "c_basicSettings_AutoPowerOff"}, {40, "c_basicSettings_LCDAutoOff"},
    {41, "c_basicSettings_Lang"},       {65, "c_lineInterface_Gen_ARA"},
    {66, "c_lineInterface_Gen_AAIS"},   {67, "c_lineInterface_Gen_AEBE"},
    {68, "c_lineInterface_AutoRec"},    {70, "contextMenu_Beep"},
};

constexpr int ReceiveSlots = 6;
constexpr int TransmitSlots = 10;
constexpr int UserPattern = 16;
constexpr int VoiceSendSlot = 22;
constexpr int VoiceSensitivity = 27;
constexpr int VoiceReceiveSlot = 28;
constexpr int VoiceVolume = 30;
constexpr int MeasTime = 37;
constexpr int ChannelValue = 64;
constexpr int Backlight = 69;
constexpr int LedsBrightness = 71;
constexpr int Contrast = 72;
// The tester ignores the contrast it is sent; it keeps its own.
constexpr quint8 SentContrast = 40;

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

quint8 byteAt(const QByteArray &record, int offset)
{
    return offset < record.size() ? quint8(record.at(offset)) : 0;
}

quint32 readLe(const QByteArray &record, int offset, int size)
{
    quint32 result = 0;
    for (int i = size - 1; i >= 0; --i)
        result = (result << 8) | byteAt(record, offset + i);
    return result;
}

void writeLe(QByteArray &record, int offset, int size, quint32 value)
{
    for (int i = 0; i < size; ++i)
        record[offset + i] = char(quint8(value >> (8 * i)));
}

// The tester's backlight byte runs from 130 (dark) to 255 (full) for 0-100 %. The percentage is
// taken as a byte first, as every one-byte field of the record is.
quint8 backlightByte(quint8 percent)
{
    return quint8(qint64(std::trunc(percent * 1.25 + 130)) & 0xFF);
}

int backlightPercent(quint8 byte)
{
    return int(std::trunc(std::abs((int(byte) - 130) * 0.8)));
}

} // namespace

Reply parseReply(const QByteArray &reply)
{
    Reply result;
    const qsizetype echo = reply.indexOf("atm9");
    if (echo < 0)
        return result;
    result.hexText = reply.mid(echo + 8, HexLength);
    result.status = ReplyStatus::Damaged;
    if (result.hexText.size() < HexLength)
        return result;
    QByteArray record(Size, '\0');
    for (int k = 0; k < Size; ++k) {
        const int byte = hexByteValue(result.hexText.at(2 * k), result.hexText.at(2 * k + 1));
        if (byte < 0)
            return result;
        record[k] = char(byte);
    }
    result.record = record;
    result.status = ReplyStatus::Ok;
    return result;
}

QByteArray encode(const ParamStore &store)
{
    using TextNumbers::readDecimal;
    using TextNumbers::readHex;

    QByteArray record(Size, '\0');
    for (const IndexField &field : IndexFields)
        record[field.offset] = char(quint8(store.index(key(field.key))));
    writeLe(record, ReceiveSlots, 4, store.selectedMask(key("lineInterface_TestSpeed_Receive")));
    writeLe(record, TransmitSlots, 4, store.selectedMask(key("lineInterface_TestSpeed_Transmit")));
    writeLe(record, UserPattern, 4, store.hexValue(key("testPattern_User")));
    record[VoiceSendSlot] = char(quint8(readDecimal(store.value(key("voiceFunction_Ts_Send")))));
    record[VoiceSensitivity] = char(quint8(readHex(store.value(key("voiceFunction_Sensit")))));
    record[VoiceReceiveSlot] = char(quint8(readDecimal(store.value(key("voiceFunction_Ts_Recv")))));
    record[VoiceVolume] = char(quint8(readDecimal(store.value(key("voiceFunction_Volume")))));
    writeLe(record, MeasTime, 2, measTimeMinutes(store.value(key("c_basicSettings_MeasTime"))));
    record[Backlight]
        = char(backlightByte(quint8(readDecimal(store.value(key("contextMenu_Backlight"))))));
    record[LedsBrightness] = char(quint8(readHex(store.value(key("contextMenu_LedsBr")))));
    record[Contrast] = char(SentContrast);
    return record;
}

void decode(const QByteArray &record, ParamStore &store)
{
    const auto byte = [&record](int offset) { return byteAt(record, offset); };
    const auto decimal = [](quint32 n) { return QString::number(n); };

    for (const IndexField &field : IndexFields)
        store.setIndex(key(field.key), byte(field.offset));
    // The voice slots are checked against the lists of the frame structure just received, not
    // the one in force before: otherwise slot 16 sent under PCM31 would not load back. An
    // unstructured line offers no list: the tester's slots are kept as they come, so that
    // sending the configuration back leaves them as they were.
    store.applyFrameStructure();
    const int structCycle = store.index(key("lineInterface_StructCycle"));
    // One word only: the excluded mask follows from the frame structure when the rules run.
    store.setValue(key("lineInterface_TestSpeed_Receive"),
                   QString::number(readLe(record, ReceiveSlots, 4), 16));
    store.setValue(key("lineInterface_TestSpeed_Transmit"),
                   QString::number(readLe(record, TransmitSlots, 4), 16));
    store.setValue(key("testPattern_User"),
                   QStringLiteral("%1").arg(readLe(record, UserPattern, 4), 6, 16, QLatin1Char('0'))
                       .toUpper());
    store.setVoiceSlot(key("voiceFunction_Ts_Send"), decimal(readLe(record, VoiceSendSlot, 4)),
                       structCycle);
    store.setValue(key("voiceFunction_Sensit"), QString::number(byte(VoiceSensitivity), 16));
    store.setVoiceSlot(key("voiceFunction_Ts_Recv"), decimal(byte(VoiceReceiveSlot)), structCycle);
    store.setValue(key("voiceFunction_Volume"), decimal(byte(VoiceVolume)));
    store.setValue(key("c_basicSettings_MeasTime"),
                   measTimeText(quint16(readLe(record, MeasTime, 2))));
    store.setValue(key("c_lineInterface_Ch_Val"), decimal(byte(ChannelValue)));
    store.setValue(key("contextMenu_Backlight"), decimal(backlightPercent(byte(Backlight))));
    store.setValue(key("contextMenu_LedsBr"), decimal(byte(LedsBrightness)));
    store.setValue(key("contextMenu_Contrast"), decimal(byte(Contrast)));
}

QByteArray toHex(const QByteArray &record)
{
    return record.toHex();
}

QString measTimeText(quint16 minutes)
{
    // The editor's mask holds two digits of hours.
    if (minutes > 99 * 60 + 59)
        return QStringLiteral("99:59");
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

quint16 measTimeMinutes(const QString &text)
{
    const int hours = TextNumbers::readDecimal(text.section(u':', 0, 0));
    const int minutes = TextNumbers::readDecimal(text.section(u':', 1, 1));
    return quint16((qint64(hours) * 60 + minutes) & 0xFFFF);
}

} // namespace ConfigRecord
