/*
 * Turns the tester's LED reply into a 16-bit word and lists the LEDs whose alarm state differs
 * between two words. It also gives LED names and formats alarm log lines. Replies are read only up
 * to their first zero byte.
 */
#include "remote/LedWord.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>

namespace LedWord {

namespace {
const char *const names[LedCount] = {"LOS", "AIS", "LOF", "LOM", "RDI", "SER", "RMA", "LSS"};

// Cutting at the first zero byte keeps bytes after the reply's text from supplying "OK" or digits.
QByteArray asText(const char *reply, int size)
{
    const void *zero = std::memchr(reply, 0, size_t(size));
    return QByteArray(reply, zero ? int(static_cast<const char *>(zero) - reply) : size);
}
} // namespace

std::optional<quint16> fromReply(const QByteArray &reply)
{
    const QByteArray text = asText(reply.constData(), int(reply.size()));
    if (!text.contains("OK"))
        return std::nullopt;
    bool ok = false;
    // Digits "C000" give 0xC000, so LED 0 gets code 3. A failed parse gives 0, which makes every
    // LED grey.
    const quint16 word = text.mid(8, 4).toUShort(&ok, 16);
    return ok ? word : quint16(0);
}

QList<int> alarmChanges(quint16 before, quint16 now)
{
    QList<int> changed;
    // Counting down from 7 puts LSS first and LOS last.
    for (int index = LedCount - 1; index >= 0; --index) {
        if (alarmChanged(before, now, index))
            changed << index;
    }
    return changed;
}

QString name(int index)
{
    return index >= 0 && index < LedCount ? QString::fromLatin1(names[index]) : QString();
}

QByteArray logLine(const QDateTime &when, int index, uchar state)
{
    if (index < 0 || index >= LedCount)
        return {};
    // The C locale keeps the month name English whatever the system locale is.
    return QLocale::c().toString(when, QStringLiteral("dd MMM yy hh:mm:ss")).toLatin1() + ' '
           + names[index] + ' ' + (state == Alarm ? '1' : '0') + '\n';
}

} // namespace LedWord
