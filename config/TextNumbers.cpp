/*
 * Reads hexadecimal and decimal numbers out of parameter texts. Surrounding blanks are trimmed,
 * and any text that does not read gives 0 with *ok false.
 */
#include "config/TextNumbers.h"

#include "common/HexDigit.h"

#include <QString>

namespace TextNumbers {

quint32 readHex(QStringView text, bool *ok)
{
    const QStringView digits = text.trimmed();
    quint64 result = 0;
    bool good = !digits.isEmpty();
    for (const QChar c : digits) {
        // Outside Latin-1 toLatin1() gives 0, which is no digit either.
        const int d = hexDigitValue(c.toLatin1());
        if (d < 0) {
            good = false;
            break;
        }
        result = result * 16 + quint64(d);
        // The 64-bit sum lets overflow show: "100000000" (nine digits) passes 0xFFFFFFFF and
        // fails, while any number of leading zeros stays in range.
        if (result > 0xFFFFFFFFull) {
            good = false;
            break;
        }
    }
    if (ok)
        *ok = good;
    return good ? quint32(result) : 0;
}

int readDecimal(QStringView text, bool *ok)
{
    bool good = false;
    const int result = text.trimmed().toInt(&good, 10);
    if (ok)
        *ok = good;
    return good ? result : 0;
}

quint32 firstWordHex(QStringView text)
{
    const qsizetype space = text.indexOf(u' ');
    return readHex(space < 0 ? text : text.left(space));
}

} // namespace TextNumbers
