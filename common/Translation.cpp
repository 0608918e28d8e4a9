/*
 * Chooses and installs the program's translation. findTranslation() first takes a file in the
 * current directory. Otherwise it walks the UI languages in order and stops at the first
 * source-language one. For each language it tries the suffixes from most to least specific,
 * checking every folder in turn. installTranslation() loads the chosen file, then adds Qt's own
 * texts for that file's language.
 */
#include "common/Translation.h"

#include "common/DataFolders.h"
#include "common/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString CurrentDirectoryFile = QStringLiteral("r4id_ru.qm");

// "sr-Latn-RS" -> sr_Latn_RS, sr_Latn, sr: the most specific file wins.
QStringList fileSuffixes(const QString &uiLanguage)
{
    // Skipping empty parts means stray separators, as in "ru--RU", add no empty suffix.
    QStringList parts = QString(uiLanguage)
                            .replace(QLatin1Char('-'), QLatin1Char('_'))
                            .split(QLatin1Char('_'), Qt::SkipEmptyParts);
    QStringList suffixes;
    while (!parts.isEmpty()) {
        suffixes.append(parts.join(QLatin1Char('_')));
        parts.removeLast();
    }
    return suffixes;
}

bool isSourceLanguage(const QString &uiLanguage)
{
    // value(0) yields an empty string for an empty language, which matches neither test; "C" is
    // the name of the plain POSIX locale.
    const QString primary = fileSuffixes(uiLanguage).value(0).section(QLatin1Char('_'), 0, 0);
    return primary.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0
           || primary == QLatin1String("C");
}

} // namespace

QString findTranslation(const QStringList &uiLanguages, const QStringList &folders)
{
    // Checked before any language, so this file wins even on an English desktop.
    if (QFileInfo(CurrentDirectoryFile).isFile())
        return QDir::current().absoluteFilePath(CurrentDirectoryFile);
    for (const QString &language : uiLanguages) {
        // Ends the whole search, so later languages are ignored: ["en-US", "ru"] finds no file.
        if (isSourceLanguage(language))
            return {};
        for (const QString &suffix : fileSuffixes(language)) {
            for (const QString &folder : folders) {
                const QString path
                    = QDir(folder).filePath(QStringLiteral("r4id_%1.qm").arg(suffix));
                if (QFileInfo(path).isFile())
                    return path;
            }
        }
    }
    return {};
}

QStringList translationFolders(const QString &programFolder)
{
    return {installedDataFolder(programFolder) + QStringLiteral("/translations"), programFolder};
}

bool installTranslation(QCoreApplication &app)
{
    const QString file
        = findTranslation(QLocale::system().uiLanguages(),
                          translationFolders(QCoreApplication::applicationDirPath()));
    // Parented to the application so an installed translator lives as long as it; a translator
    // that is not used is deleted at once.
    auto *translator = new QTranslator(&app);
    if (file.isEmpty() || !translator->load(file)) {
        delete translator;
        qCDebug(lcApp) << "no translation for" << QLocale::system().uiLanguages()
                       << "; English texts";
        return false;
    }
    qCDebug(lcApp) << "texts from" << file;
    QCoreApplication::installTranslator(translator);

    // The file's own language, not the desktop's: r4id_ru.qm in the current directory makes a
    // Russian program on any desktop, and its standard buttons should match.
    auto *qtTranslator = new QTranslator(&app);
    // Without Qt's file for that language, the program's texts stay translated and only the
    // standard buttons stay as Qt ships them.
    if (qtTranslator->load(QStringLiteral("qtbase_") + translator->language(),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
    return true;
}
