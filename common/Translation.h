#pragma once

#include <QStringList>

class QCoreApplication;

// The program's translation file: "r4id_ru.qm" in the current directory when it is there
// (Russian whatever the desktop's language); otherwise "r4id_<language>.qm" for the first of the
// user's UI languages ("ru-RU", "ru", ...) that one of the folders holds. English, the language
// of the sources, ends the search with no file. Empty when nothing fits.
QString findTranslation(const QStringList &uiLanguages, const QStringList &folders);

// The folders searched after the current directory: the installed translations folder, then the
// program's own folder (a build tree, an unpacked Windows folder).
QStringList translationFolders(const QString &programFolder);

// Loads the translation findTranslation() picks for the system's UI languages, with Qt's own
// texts for the standard buttons in the same language; without one the program stays in English.
// Returns whether the program's translation was installed.
bool installTranslation(QCoreApplication &app);
