#include "sla/G821Reply.h"

namespace G821Reply {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The figure after the first occurrence of tag in section.
std::optional<double> figure(QByteArrayView section, QByteArrayView tag)
{
    const qsizetype at = section.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    const qsizetype colon = section.indexOf(':', at);
    if (colon < 0)
        return std::nullopt;
    const qsizetype lineEnd = section.indexOf('\n', colon + 1);
    if (lineEnd < 0)
        return std::nullopt;
    return leadingNumber(section.sliced(colon + 1, lineEnd - colon - 1));
}

} // namespace

double leadingNumber(QByteArrayView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it ("1e" is the number 1).
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    const QByteArray number = text.sliced(start, i - start).toByteArray();
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok)
        return value;
    // Out of range: a figure too large for a double stays too large, so it can never pass a
    // limit; one too small is 0.
    if (number.contains("e-") || number.contains("E-"))
        return 0;
    return number.startsWith('-') ? -qInf() : qInf();
}

std::optional<Sla::Figures> parse(const QByteArray &reply)
{
    const qsizetype begin = reply.indexOf("G.821");
    if (begin < 0)
        return std::nullopt;
    const qsizetype end = reply.indexOf("Far end", begin);
    if (end < 0)
        return std::nullopt;
    const QByteArrayView section = QByteArrayView(reply).sliced(begin, end - begin);

    const auto es = figure(section, "%ES");
    if (!es)
        return std::nullopt;
    const auto ses = figure(section, "%SES");
    if (!ses)
        return std::nullopt;
    const auto bbe = figure(section, "%BBE");
    if (!bbe)
        return std::nullopt;
    return Sla::Figures{*es, *ses, *bbe};
}

} // namespace G821Reply
