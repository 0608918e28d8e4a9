/*
 * Extracts the text of an "atm0" reply and prepares it for the measurement page: payload() cuts
 * the fixed framing, and pageText() turns every kind of line end into one line feed.
 */
#include "meas/ResultsText.h"

namespace ResultsText {

QString payload(const QByteArray &reply)
{
    // A 20-byte reply keeps bytes 10 to 14, and a reply of 15 bytes or fewer gives nothing.
    const qsizetype kept = reply.size() - LeadingFraming - TrailingFraming;
    if (kept <= 0)
        return {};
    return QString::fromLatin1(reply.mid(LeadingFraming, kept));
}

QString pageText(const QString &payload)
{
    QString text;
    text.reserve(payload.size());
    for (qsizetype i = 0; i < payload.size(); ++i) {
        const char16_t c = payload[i].unicode();
        switch (c) {
        case u'\r':
            // A CR directly followed by LF yields one line feed, not two.
            if (i + 1 < payload.size() && payload[i + 1] == u'\n')
                ++i;
            text += u'\n';
            break;
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xfdd0: // a text document's frame marks
        case 0xfdd1:
            text += u'\n';
            break;
        case QChar::Nbsp:
            text += u' ';
            break;
        default:
            text += QChar(c);
        }
    }
    return text;
}

} // namespace ResultsText
