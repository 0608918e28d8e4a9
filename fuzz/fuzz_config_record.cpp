// The tester's reply to "atm9\n" is untrusted: any bytes must parse without a fault, a reply is
// only taken when it holds a whole record, and whatever a record says must encode again into
// 75 bytes.
#include "config/ConfigRecord.h"
#include "config/ParamStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static ParamStore store;
    const QByteArray reply(reinterpret_cast<const char *>(data), qsizetype(size));
    const ConfigRecord::Reply parsed = ConfigRecord::parseReply(reply);
    if (parsed.status == ConfigRecord::ReplyStatus::Ok
        && parsed.record.size() != ConfigRecord::Size)
        std::abort();
    if (parsed.status != ConfigRecord::ReplyStatus::Ok && !parsed.record.isEmpty())
        std::abort();
    if (parsed.hexText.size() > ConfigRecord::HexLength)
        std::abort();

    // Every record, and the raw input taken as a (possibly short) record.
    store.reset();
    ConfigRecord::decode(parsed.status == ConfigRecord::ReplyStatus::Ok ? parsed.record : reply,
                         store);
    store.applyFrameStructure();
    for (const QString &key : store.keys()) {
        const Param *param = store.param(key);
        if (param->isListed() && param->value.isEmpty())
            std::abort();
    }
    const QByteArray record = ConfigRecord::encode(store);
    if (record.size() != ConfigRecord::Size || ConfigRecord::toHex(record).size() != 150)
        std::abort();
    if (quint8(record.at(72)) != 40)
        std::abort();
    return 0;
}
