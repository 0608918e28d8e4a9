// The results page reply to "atm0": any bytes must give three figures or none, never a crash.
#include "sla/G821Reply.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto figures = G821Reply::parse(reply);
    // Figures can only come from a page that names the near-end section.
    if (figures && !reply.contains("G.821"))
        std::abort();
    G821Reply::leadingNumber(reply);
    return 0;
}
