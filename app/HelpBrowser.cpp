#include "app/HelpBrowser.h"

#include "common/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

HelpBrowser::HelpBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
}

QString HelpBrowser::decodeKoi8r(const QByteArray &bytes)
{
    QStringDecoder decoder("KOI8-R");
    if (!decoder.isValid()) {
        qCWarning(lcApp) << "KOI8-R decoder not available; help pages read as Latin-1";
        return QString::fromLatin1(bytes);
    }
    return decoder.decode(bytes);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (type == QTextDocument::HtmlResource && name.isLocalFile()) {
        const QString path = name.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
            QFile file(path);
            // Help pages are small; a bound keeps a stray huge file from freezing the window.
            constexpr qint64 MaxPageBytes = 4 * 1024 * 1024;
            if (!file.open(QIODevice::ReadOnly))
                return {};
            return decodeKoi8r(file.read(MaxPageBytes));
        }
    }
    return QTextBrowser::loadResource(type, name);
}
