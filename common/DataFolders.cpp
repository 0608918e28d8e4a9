/*
 * Finds the shared-data folder by joining the relative path to the program folder and folding the
 * ".." with cleanPath: /opt/t/bin gives /opt/t/share/tarvikrc.
 */
#include "common/DataFolders.h"

#include <QDir>

#ifndef TARVIK_DATA_FROM_BIN
#define TARVIK_DATA_FROM_BIN "../share/tarvikrc"
#endif

QString installedDataFolder(const QString &programFolder)
{
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(TARVIK_DATA_FROM_BIN));
}
