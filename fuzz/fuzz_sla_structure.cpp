// Network structure files: any bytes load as at most 499 valid parts, never a crash.
#include "sla/StructureFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList types{QStringLiteral("PIN"), QStringLiteral("PBN")};
    for (bool truncated : {false, true}) {
        const StructureFile::Parsed parsed = StructureFile::parse(bytes, types, 499, truncated);
        if (parsed.parts.size() > 499)
            std::abort();
        for (const StructureFile::Line &line : parsed.parts) {
            if (line.networkType < 0 || line.networkType > 1 || line.lengthText.toUInt() == 0)
                std::abort();
        }
        // What was read writes back to lines that read again the same.
        const QByteArray again = StructureFile::write({QStringLiteral("h")}, parsed.parts, types);
        if (StructureFile::parse(again, types, 499).parts.size() != parsed.parts.size())
            std::abort();
    }
    return 0;
}
