#pragma once

#include <QString>

// A test-speed value: "<selected> <excluded>", two hexadecimal 32-bit masks where bit n stands
// for E1 time slot n. Readers accept either case; a missing or unreadable word reads as 0.
struct TimeSlotValue
{
    quint32 selected = 0;
    quint32 excluded = 0;

    static TimeSlotValue parse(const QString &text);
    QString toText() const; // lower case, no leading zeros: "6 10001"

    // The selected slots as two-digit numbers joined by ", " ("01, 02, 16"); empty for none.
    static QString slotList(const QString &text);
};
