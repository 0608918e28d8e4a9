#include "common/Translation.h"

#include "common/Logging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("r4id_ru.qm"), QStringLiteral("."))) {
        delete translator;
        qCDebug(lcApp) << "no r4id_ru.qm in the current directory; English texts";
        return false;
    }
    QCoreApplication::installTranslator(translator);

    auto *qtTranslator = new QTranslator(&app);
    if (qtTranslator->load(QStringLiteral("qtbase_ru"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslator);
    else
        delete qtTranslator;
    return true;
}
