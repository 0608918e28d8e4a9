// Hostile screen frames and LED replies: the decoder and the scanner must stay inside the
// buffer, agree on where a frame ends, and the LED word parser must accept anything.
#include "remote/FrameDecoder.h"
#include "remote/FrameScanner.h"
#include "remote/LedWord.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int count = int(std::min<size_t>(size, 2 * FrameDecoder::BufferSize));
    // An exactly-sized copy, so any read past the end is caught by the sanitizers.
    const std::vector<char> frame(reinterpret_cast<const char *>(data),
                                  reinterpret_cast<const char *>(data) + count);
    static std::vector<uchar> pixels(FrameDecoder::PixelCount);
    FrameDecoder::decode(frame.data(), count, pixels.data());

    // Fed in uneven pieces, the scanner finds the same end as in one piece.
    FrameScanner whole;
    whole.feed(frame.data(), count);
    FrameScanner pieces;
    int fed = 0;
    int step = 1;
    while (fed < count && !pieces.feed(frame.data(), fed)) {
        fed = std::min(count, fed + step);
        step = step * 3 % 17 + 1;
    }
    pieces.feed(frame.data(), fed);
    if (whole.complete() != pieces.complete() || whole.endOffset() != pieces.endOffset())
        std::abort();
    if (whole.complete() && whole.endOffset() > count)
        std::abort();

    LedWord::fromReply(QByteArray(frame.data(), std::min(count, 64)));
    return 0;
}
