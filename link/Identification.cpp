// Reading the tester's answer to "ati\n": pure text handling, no I/O.
#include "link/DeviceProtocol.h"

#include <limits>

namespace {

constexpr char SerialMarker[] = "s/n:";
constexpr char McuMarker[] = "MCU";
constexpr int SerialOffset = 5; // the marker, then one separator character
constexpr int SerialLength = 6;
constexpr int McuWindow = 13; // the version sits within 13 characters of the "M"

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal number with optional white space around it; 0 when it is anything else or does not
// fit. A field ends at a line end, so the start of the next line inside the window cannot turn
// a good number into 0.
quint64 readNumber(QByteArrayView field, quint64 max)
{
    const qsizetype lineEnd = [&] {
        for (qsizetype i = 0; i < field.size(); ++i) {
            if (field[i] == '\r' || field[i] == '\n')
                return i;
        }
        return field.size();
    }();
    field = field.first(lineEnd);
    while (!field.isEmpty() && isSpace(field.front()))
        field = field.sliced(1);
    while (!field.isEmpty() && isSpace(field.back()))
        field.chop(1);
    if (field.isEmpty())
        return 0;
    quint64 value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + quint64(c - '0');
        if (value > max)
            return 0;
    }
    return value;
}

} // namespace

Identification parseIdentification(const QByteArray &reply)
{
    // The tester's text ends at the first zero byte.
    const qsizetype zero = reply.indexOf('\0');
    const QByteArrayView text = QByteArrayView(reply).first(zero < 0 ? reply.size() : zero);

    Identification id;
    const qsizetype serialAt = text.indexOf(SerialMarker);
    if (serialAt >= 0) {
        id.hasSerialMarker = true;
        const qsizetype from = qMin(serialAt + SerialOffset, text.size());
        const QByteArrayView field
            = text.sliced(from, qMin<qsizetype>(SerialLength, text.size() - from));
        id.serialNumber = quint16(readNumber(field, std::numeric_limits<quint16>::max()));
    }

    const qsizetype mcuAt = text.indexOf(McuMarker);
    if (mcuAt >= 0) {
        id.hasMcuMarker = true;
        const QByteArrayView window
            = text.sliced(mcuAt, qMin<qsizetype>(McuWindow, text.size() - mcuAt));
        // Fields split at ".": field 0 is the text before the first dot, 1 to 3 are X, Y and Z.
        quint64 parts[3] = {0, 0, 0};
        qsizetype start = window.indexOf('.');
        for (int field = 0; field < 3 && start >= 0; ++field) {
            const qsizetype next = window.indexOf('.', start + 1);
            const qsizetype end = next < 0 ? window.size() : next;
            parts[field] = readNumber(window.sliced(start + 1, end - start - 1),
                                      std::numeric_limits<quint32>::max());
            start = next;
        }
        // Absurd fields cannot wrap round into an old, refused version.
        const quint64 version = parts[0] * 65536 + parts[1] * 256 + parts[2];
        id.version = quint32(qMin<quint64>(version, std::numeric_limits<quint32>::max()));
    }
    return id;
}

QString versionText(quint32 version)
{
    return QStringLiteral("v.%1.%2.%3")
        .arg(version >> 16)
        .arg((version >> 8) & 0xFF)
        .arg(version & 0xFF);
}
