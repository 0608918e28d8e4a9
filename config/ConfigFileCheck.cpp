#include "config/ConfigFileCheck.h"

#include "config/ParamCatalogue.h"
#include "config/TextNumbers.h"

#include <QRegularExpression>

namespace {

// A value that goes to the tester as a number must be one, within the editor's range.
bool inRange(const QString &settings, const QString &text)
{
    const QStringList range = settings.split(QLatin1Char(','));
    if (range.size() != 2)
        return true;
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok && v >= range[0].toLongLong() && v <= range[1].toLongLong();
}

// The two masked texts: the user pattern (hexadecimal) and the measurement time.
bool fitsMask(const QString &mask, const QString &text)
{
    if (mask == QLatin1String("xxxxxx")) {
        bool ok = false;
        TextNumbers::readHex(text, &ok);
        return ok;
    }
    if (mask == QLatin1String("99x99")) // the measurement time, hh:mm
        return QRegularExpression(QStringLiteral("^\\d{1,2}:\\d{1,2}$")).match(text).hasMatch();
    return true;
}

// One or two hexadecimal 32-bit words: the selected and the excluded time slots.
bool isTimeSlots(const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '));
    if (words.isEmpty() || words.size() > 2)
        return false;
    for (const QString &word : words) {
        bool ok = false;
        if (word.isEmpty() || word.size() > 8 || (word.toUInt(&ok, 16), !ok))
            return false;
    }
    return true;
}

} // namespace

bool ConfigFileCheck::accepts(const CatalogueEntry &entry, const QString &text)
{
    const QString settings = QString::fromUtf8(entry.values);
    if (entry.listed)
        return settings.split(QLatin1Char('|')).contains(text);
    switch (entry.kind) {
    case KindTimeSlots:
        return isTimeSlots(text);
    case KindText:
        return fitsMask(settings, text);
    case KindNumber:
        return inRange(settings, text);
    case KindGroup: // kept, saved and loaded, but neither shown nor sent: any text will do
    case KindList:
        break;
    }
    return true;
}

ConfigFileCheck::Result
ConfigFileCheck::check(const std::function<QString(const QString &key)> &entry)
{
    Result result;
    for (const CatalogueEntry &row : ParamCatalogue::entries()) {
        const QString key = QString::fromLatin1(row.key);
        const QString text = entry(key);
        if (text.isNull())
            result.missing.append(key);
        else if (!accepts(row, text))
            result.refused.append({key, text});
    }
    return result;
}

QString ConfigFileCheck::refusedText(const QList<Refused> &refused)
{
    QString text = tr("The configuration file gives values the tester cannot take:");
    for (const Refused &r : refused)
        text += QStringLiteral("\n  %1 = \"%2\"").arg(r.key, r.value);
    return text;
}

QString ConfigFileCheck::missingText(const QStringList &missing)
{
    return tr("The configuration file lacks these parameters: %1")
        .arg(missing.join(QStringLiteral(", ")));
}
