#pragma once

#include <QString>

// Where an installed program keeps its shared data (help pages, translations): the folder
// TARVIK_DATA_FROM_BIN leads to from the program's own folder, <prefix>/share/tarvikrc for
// <prefix>/bin/tarvikrc. Relative, so a moved or unpacked installation still finds its files.
QString installedDataFolder(const QString &programFolder);
