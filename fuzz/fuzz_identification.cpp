// The tester's answer to "ati\n" is untrusted: any bytes must parse without a fault, and the
// results must stay within what the text can say.
#include "link/DeviceProtocol.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    const Identification id = parseIdentification(reply);
    if (!id.hasSerialMarker && id.serialNumber != 0)
        std::abort();
    if (!id.hasMcuMarker && id.version != 0)
        std::abort();
    const QString text = versionText(id.version);
    if (!text.startsWith(QLatin1String("v.")) || text.count(QLatin1Char('.')) != 3)
        std::abort();
    return 0;
}
