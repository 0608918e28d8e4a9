/*
 * Finds where the picture runs begin after the tester's echo, then paints each two-byte run into
 * the pixel buffer until the end marker, a full screen or the buffer's end. A run that would
 * overflow the screen fills only the remaining pixels and makes the frame discarded.
 */
#include "remote/FrameDecoder.h"

#include <cstring>

namespace FrameDecoder {

int pictureStart(const char *buffer, int size)
{
    // The echo is searched as text: only up to the first zero byte.
    if (size <= 0)
        return 6;
    const void *zero = std::memchr(buffer, 0, size_t(size));
    const int textLength = zero ? int(static_cast<const char *>(zero) - buffer) : size;
    // A match needs all three bytes inside the text, so "xat-" starting at index 1 gives a picture
    // start of 8.
    for (int i = 0; i + 2 < textLength; ++i) {
        if (buffer[i] == 'a' && buffer[i + 1] == 't' && buffer[i + 2] == '-')
            return i + 7;
    }
    return 6;
}

Outcome decode(const char *buffer, int size, uchar *pixels)
{
    const auto *data = reinterpret_cast<const uchar *>(buffer);
    int pixel = 0;
    for (int pos = pictureStart(buffer, size); pos + 1 < size; pos += 2) {
        const uchar first = data[pos];
        const uchar second = data[pos + 1];
        if (first == 0 && second == 0)
            break;
        if (pixel >= PixelCount)
            break;
        const uchar colour = first >> 5;
        // Example: bytes 0x41, 0x02 give colour 2 and length 1 << 8 | 2 = 258 pixels.
        const int length = (first & 0x1F) << 8 | second;
        if (length > PixelCount - pixel) {
            std::memset(pixels + pixel, colour, size_t(PixelCount - pixel));
            return Outcome::Discarded;
        }
        std::memset(pixels + pixel, colour, size_t(length));
        pixel += length;
    }
    return Outcome::Shown;
}

} // namespace FrameDecoder
