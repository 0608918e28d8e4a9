#include "meas/ResultsText.h"

namespace ResultsText {

QString payload(const QByteArray &reply)
{
    const qsizetype kept = reply.size() - LeadingFraming - TrailingFraming;
    if (kept <= 0)
        return {};
    return QString::fromLatin1(reply.mid(LeadingFraming, kept));
}

} // namespace ResultsText
