#pragma once

// The value of one hexadecimal digit in either case, or -1 for any other character. The tester's
// replies are read with this rather than QByteArray::fromHex, which silently skips bad characters.
inline int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The byte written as two hexadecimal digits, or -1 when either is not one.
inline int hexByteValue(char high, char low)
{
    const int h = hexDigitValue(high);
    const int l = hexDigitValue(low);
    return (h < 0 || l < 0) ? -1 : h * 16 + l;
}
