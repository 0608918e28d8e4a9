/*
 * Opens external links outside the browser, and decodes every HTML help page it loads as KOI8-R,
 * falling back to Latin-1 with a warning when that codec is missing.
 */
#include "app/HelpBrowser.h"

#include "common/Logging.h"

#include <QFileInfo>
#include <QStringDecoder>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
}

QString HelpBrowser::decodeKoi8r(const QByteArray &bytes)
{
    QStringDecoder decoder("KOI8-R");
    // A decoder for this name may be unavailable, depending on how Qt was built.
    if (!decoder.isValid()) {
        qCWarning(lcApp) << "KOI8-R decoder not available; help pages read as Latin-1";
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // The browser finds the file (search paths, relative links); only the decoding is ours.
    const QVariant data = QTextBrowser::loadResource(type, name);
    const QString suffix = QFileInfo(name.path()).suffix().toLower();
    // Only byte data of .html or .htm files is decoded; images, other suffixes and data already
    // held as text pass through unchanged.
    if (type == QTextDocument::HtmlResource && data.userType() == QMetaType::QByteArray
        && (suffix == QLatin1String("html") || suffix == QLatin1String("htm")))
        return decodeKoi8r(data.toByteArray());
    return data;
}
