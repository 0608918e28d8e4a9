#pragma once

class QCoreApplication;

// Loads the Russian texts from "r4id_ru.qm" in the current directory, when it is there (with
// Qt's own texts for the standard buttons); without the file the program stays in English.
// Returns whether the program's translation was installed.
bool installTranslation(QCoreApplication &app);
