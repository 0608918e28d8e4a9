/*
 * Converts between the parameter store and the tester's 75-byte configuration record, with the
 * catalogue giving each parameter its offset and field kind. parseReply pulls the record out of
 * the tester's hexadecimal reply, decode spreads its fields into the store, and encode builds a
 * fresh record from the store's values. Multi-byte fields pass through readLe and writeLe, and the
 * measurement time and backlight are converted between the store's text and the record's numbers.
 */
#include "config/ConfigRecord.h"

#include "common/HexDigit.h"

#include "config/ParamCatalogue.h"
#include "config/ParamKeys.h"
#include "config/ParamStore.h"
#include "config/TextNumbers.h"

#include <cmath>

namespace ConfigRecord {

namespace {

// The tester ignores the contrast it is sent; it keeps its own.
constexpr quint8 SentContrast = 40;

quint8 byteAt(const QByteArray &record, int offset)
{
    // Offsets past the end read as 0, which lets a short record decode with its missing bytes as
    // 0.
    return offset < record.size() ? quint8(record.at(offset)) : 0;
}

quint32 readLe(const QByteArray &record, int offset, int size)
{
    quint32 result = 0;
    // Starts from the highest byte and shifts left, so bytes 34 12 at the offset give 0x1234 for
    // size 2.
    for (int i = size - 1; i >= 0; --i)
        result = (result << 8) | byteAt(record, offset + i);
    return result;
}

void writeLe(QByteArray &record, int offset, int size, quint32 value)
{
    // Lowest byte first: a 2-byte write of 0x1234 stores 34 12. The record must already hold
    // offset + size bytes.
    for (int i = 0; i < size; ++i)
        record[offset + i] = char(quint8(value >> (8 * i)));
}

// The tester's backlight byte runs from 130 (dark) to 255 (full) for 0-100 %. The percentage is
// taken as a byte first, as every one-byte field of the record is.
quint8 backlightByte(quint8 percent)
{
    // For example 100 % gives 255, 0 % gives 130 and 50 % gives 192.5, cut to 192; the mask keeps
    // the result to one byte.
    return quint8(qint64(std::trunc(percent * 1.25 + 130)) & 0xFF);
}

int backlightPercent(quint8 byte)
{
    // The reverse of backlightByte: 192 gives 62 * 0.8 = 49.6, cut to 49, so a round trip can lose
    // one percent; abs keeps a byte below 130 from giving a negative percentage.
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
    // From here a failure is Damaged rather than NoEcho, since the tester did answer the command.
    result.status = ReplyStatus::Damaged;
    if (result.hexText.size() < HexLength)
        return result;
    QByteArray record(Size, '\0');
    for (int k = 0; k < Size; ++k) {
        // Byte k comes from hexadecimal characters 2k and 2k + 1; a negative value marks a pair
        // that is not hex, and the record is then not given out.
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
    // Each catalogue row writes its own field; None and ReadOnlyByte fields, and bytes no row
    // names, stay 0.
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        const int offset = entry.record.offset;
        const int size = fieldSize(entry.record.field);
        const QString key = QLatin1StringView(entry.key);
        switch (entry.record.field) {
        case RecordField::None:
        case RecordField::ReadOnlyByte:
            break;
        case RecordField::Index:
            record[offset] = char(quint8(store.index(key)));
            break;
        case RecordField::SlotMask:
            writeLe(record, offset, size, store.selectedMask(key));
            break;
        case RecordField::PatternWord:
            writeLe(record, offset, size, store.hexValue(key));
            break;
        case RecordField::VoiceSlotWord:
        case RecordField::VoiceSlotByte:
        case RecordField::DecimalByte:
            record[offset] = char(quint8(readDecimal(store.value(key))));
            break;
        case RecordField::HexByte:
        case RecordField::Brightness:
            record[offset] = char(quint8(readHex(store.value(key))));
            break;
        case RecordField::Minutes:
            writeLe(record, offset, size, measTimeMinutes(store.value(key)));
            break;
        case RecordField::Backlight:
            // The stored decimal percentage is cut to a byte before conversion, so a text of 300
            // is handled as 44.
            record[offset] = char(backlightByte(quint8(readDecimal(store.value(key)))));
            break;
        case RecordField::Contrast:
            record[offset] = char(SentContrast);
            break;
        }
    }
    return record;
}

void decode(const QByteArray &record, ParamStore &store)
{
    const auto byte = [&record](int offset) { return byteAt(record, offset); };
    const auto decimal = [](quint32 n) { return QString::number(n); };

    // The index fields are set first, so that the frame structure applied next is the one this
    // record carries.
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        if (entry.record.field == RecordField::Index)
            store.setIndex(QLatin1StringView(entry.key), byte(entry.record.offset));
    }
    // The voice slots are checked against the lists of the frame structure just received, not
    // the one in force before: otherwise slot 16 sent under PCM31 would not load back. An
    // unstructured line offers no list: the tester's slots are kept as they come, so that
    // sending the configuration back leaves them as they were.
    store.applyFrameStructure();
    // Read after the frame structure is applied, so setVoiceSlot checks each slot against the
    // structure just received.
    const int structCycle = store.index(StructCycleKey);
    for (const CatalogueEntry &entry : ParamCatalogue::entries()) {
        const int offset = entry.record.offset;
        const int size = fieldSize(entry.record.field);
        const QString key = QLatin1StringView(entry.key);
        switch (entry.record.field) {
        case RecordField::None:
        case RecordField::Index:
            break;
        case RecordField::SlotMask:
            // One word only: the excluded mask follows from the frame structure when the rules
            // run.
            store.setValue(key, QString::number(readLe(record, offset, size), 16));
            break;
        case RecordField::PatternWord:
            // Pattern words print as at least six upper-case hex digits, so 0x1F becomes "00001F".
            store.setValue(key, QStringLiteral("%1")
                                    .arg(readLe(record, offset, size), 6, 16, QLatin1Char('0'))
                                    .toUpper());
            break;
        case RecordField::VoiceSlotWord:
            store.setVoiceSlot(key, decimal(readLe(record, offset, size)), structCycle);
            break;
        case RecordField::VoiceSlotByte:
            store.setVoiceSlot(key, decimal(byte(offset)), structCycle);
            break;
        case RecordField::HexByte:
            store.setValue(key, QString::number(byte(offset), 16));
            break;
        case RecordField::DecimalByte:
        case RecordField::Brightness:
        case RecordField::ReadOnlyByte:
        case RecordField::Contrast:
            store.setValue(key, decimal(byte(offset)));
            break;
        case RecordField::Minutes:
            // Two bytes hold up to 65535 minutes; measTimeText caps the text at "99:59".
            store.setValue(key, measTimeText(quint16(readLe(record, offset, size))));
            break;
        case RecordField::Backlight:
            store.setValue(key, decimal(backlightPercent(byte(offset))));
            break;
        }
    }
}

int fieldSize(RecordField field)
{
    switch (field) {
    case RecordField::None:
        return 0;
    case RecordField::SlotMask:
    case RecordField::PatternWord:
    case RecordField::VoiceSlotWord:
        return 4;
    case RecordField::Minutes:
        return 2;
    case RecordField::Index:
    case RecordField::VoiceSlotByte:
    case RecordField::HexByte:
    case RecordField::DecimalByte:
    case RecordField::Backlight:
    case RecordField::Brightness:
    case RecordField::ReadOnlyByte:
    case RecordField::Contrast:
        return 1;
    }
    return 0;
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
    // For example 90 minutes gives "01:30".
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

quint16 measTimeMinutes(const QString &text)
{
    const int hours = TextNumbers::readDecimal(text.section(u':', 0, 0));
    const int minutes = TextNumbers::readDecimal(text.section(u':', 1, 1));
    // "01:30" gives 90; the total keeps only its low 16 bits, so anything over 65535 minutes wraps
    // around.
    return quint16((qint64(hours) * 60 + minutes) & 0xFFFF);
}

} // namespace ConfigRecord
