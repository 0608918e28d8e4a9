// The characteristic replies of "atm3", "atm4" and "atm5" and the results text of "atm0":
// tokens, the three table layouts with their limits, the mask verdicts and the framing.
#include "meas/Characteristic.h"
#include "meas/ResultsText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    using namespace Characteristic;
    const QStringList t = tokens(QString::fromLatin1(bytes));
    const QList<JitterValue> values = jitterValues(t);
    const QList<Pair> p = pairs(t);
    if (values.size() > JitterRows || p.size() > MaxPairRows)
        __builtin_trap();
    if (jitterRowLines(values).size() != values.size() || mtjRowLines(p).size() != p.size()
        || jtfRowLines(p).size() != p.size())
        __builtin_trap();
    const Verdict v = mtjVerdict(p);
    if (v.violations > v.judged || v.judged > p.size())
        __builtin_trap();
    (void)mtjSummary(p);
    (void)jtfSummary(p);
    if (ResultsText::payload(bytes).size() > qMax<qsizetype>(0, bytes.size() - 15))
        __builtin_trap();
    return 0;
}
