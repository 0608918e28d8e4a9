#pragma once

#include <QStringView>

// How the configuration reads numbers out of parameter texts. A text that does not read gives 0
// (and *ok false). Surrounding blanks are tolerated; a "0x" prefix or a sign is not hexadecimal.
namespace TextNumbers {
quint32 readHex(QStringView text, bool *ok = nullptr);
int readDecimal(QStringView text, bool *ok = nullptr);
// The first space-separated word, read as hexadecimal.
quint32 firstWordHex(QStringView text);
} // namespace TextNumbers
