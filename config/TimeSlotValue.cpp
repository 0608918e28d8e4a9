/*
 * Converts between a time-slot text and its two masks, and lists the selected mask as slot
 * numbers.
 */
#include "config/TimeSlotValue.h"

#include "config/TextNumbers.h"

#include <QStringList>

TimeSlotValue TimeSlotValue::parse(const QString &text)
{
    // A text without a space leaves words.value(1) empty, so excluded reads as 0.
    const QStringList words = text.split(u' ');
    TimeSlotValue result;
    result.selected = TextNumbers::readHex(words.value(0));
    result.excluded = TextNumbers::readHex(words.value(1));
    return result;
}

QString TimeSlotValue::toText() const
{
    return QString::number(selected, 16) + u' ' + QString::number(excluded, 16);
}

QString TimeSlotValue::slotList(const QString &text)
{
    const quint32 mask = parse(text).selected;
    QStringList numbers;
    // Bits are walked from slot 0 upward, so the mask 10006 gives "01, 02, 16".
    for (int n = 0; n < 32; ++n) {
        if (mask & (1u << n))
            numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    }
    return numbers.join(QStringLiteral(", "));
}
