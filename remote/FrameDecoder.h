#pragma once

#include <QtGlobal>

// The tester's compressed screen frame, as found in the buffer after "at-\n": the echo "at-"
// and four more bytes, then two-byte runs (colour in bits 7-5 of the first byte, length in the
// other 13 bits), ended by a run of two zero bytes. Pure functions, no I/O.
namespace FrameDecoder {

inline constexpr int Width = 320;
inline constexpr int Height = 240;
inline constexpr int PixelCount = Width * Height;
inline constexpr int BufferSize = 150000;
inline constexpr int MaxRunLength = 8191;

enum class Outcome {
    Shown,     // ended by the end marker, a full screen, or the end of the buffer
    Discarded, // a run went past the last pixel: the frame must not be shown
};

// Offset of the first run: 7 bytes after the first "at-" found before the first zero byte;
// byte 6 when there is none.
int pictureStart(const char *buffer, int size);

// Paints the runs of buffer[0, size) into pixels (PixelCount colour indices 0..7, row by row).
// Pixels the frame does not reach keep their value. A discarded frame may have painted part of
// the picture already, exactly like the tester's own display would. Never reads past size.
Outcome decode(const char *buffer, int size, uchar *pixels);

} // namespace FrameDecoder
