// Scenario files are written by hand: whatever they hold must give a scenario or an error text.
#include "sim/SimScenarioFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SimScenario scenario;
    QString error;
    const bool ok = parseScenario(
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)), &scenario,
        &error);
    if (!ok && error.isEmpty())
        __builtin_trap();
    if (ok && !scenario.eventBlock.isEmpty() && scenario.eventBlock.size() != 41760)
        __builtin_trap();
    return 0;
}
