/*
 * A fake UserDialogs for tests. The constructor installs it and keeps whatever was installed
 * before, and the destructor hands back to that one. Each call is first recorded in a list the
 * test can read, then answered from the matching queue.
 */
#include "support/ScriptedDialogs.h"

ScriptedDialogs::ScriptedDialogs() : previous(UserDialogs::install(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    UserDialogs::install(previous);
}

int ScriptedDialogs::message(QWidget *, Kind kind, const QString &caption, const QString &text,
                             int buttons, int, int escapeButton)
{
    shown.append({kind, caption, text, buttons});
    if (!answers.isEmpty())
        return answers.dequeue();
    return escapeButton != NoButton ? escapeButton : Ok;
}

QString ScriptedDialogs::fileName(FileRequest &request)
{
    // The filter is set before the request is recorded, so fileRequests shows it as the chosen
    // one.
    if (!fileFilters.isEmpty())
        request.selectedFilter = fileFilters.dequeue();
    fileRequests.append(request);
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

void ScriptedDialogs::popup(const QString &text, int durationMs)
{
    popups.append({text, durationMs});
}

QString ScriptedDialogs::password(QWidget *, const QString &, const QString &text)
{
    passwordQuestions << text;
    return passwords.isEmpty() ? QString() : passwords.dequeue();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList result;
    for (const Shown &s : shown)
        result << s.text;
    return result;
}

QStringList ScriptedDialogs::headlines() const
{
    QStringList result;
    // For "Saved\nto disk" the headline is "Saved" and details() gives "to disk"; a text with no
    // line break gives an empty detail.
    for (const Shown &s : shown)
        result << s.text.section(u'\n', 0, 0);
    return result;
}

QStringList ScriptedDialogs::details() const
{
    QStringList result;
    for (const Shown &s : shown)
        result << s.text.section(u'\n', 1);
    return result;
}

QStringList ScriptedDialogs::popupTexts() const
{
    QStringList result;
    for (const Popup &p : popups)
        result << p.text;
    return result;
}

void ScriptedDialogs::clear()
{
    // Only the records are emptied; the answer queues keep whatever is left in them.
    shown.clear();
    fileRequests.clear();
    popups.clear();
    passwordQuestions.clear();
}
