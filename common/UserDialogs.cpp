/*
 * Routes every modal box, file-name question and popup through one replaceable UserDialogs object,
 * held in a file-local pointer that starts at a do-nothing implementation. install() swaps that
 * pointer and hands back the old one, and instance() is what each dialogs shorthand calls for
 * every request. For save requests the shorthands add the chosen filter's suffix to a bare name
 * after the installed implementation has answered, so every implementation gets the same suffix
 * rule.
 */
#include "common/UserDialogs.h"

#include "common/Outcome.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Until the program installs its own, nothing is shown and every question is declined, so a
// library used without a window never blocks.
class SilentDialogs : public UserDialogs
{
public:
    // Answering with the escape button reads as the box being closed, so a question asked with No
    // as its escape comes back declined.
    int message(QWidget *, Kind, const QString &, const QString &, int, int, int escape) override
    {
        return escape;
    }
    QString fileName(FileRequest &) override { return {}; }
    void popup(const QString &, int) override {}
};

SilentDialogs silent;
// current is never null: a null install falls back to silent, so instance() always has an object
// to return.
UserDialogs *current = &silent;

} // namespace

UserDialogs &UserDialogs::instance()
{
    return *current;
}

UserDialogs *UserDialogs::install(UserDialogs *dialogs)
{
    UserDialogs *previous = current;
    current = dialogs ? dialogs : &silent;
    return previous;
}

QString UserDialogs::filterSuffix(const QString &nameFilter)
{
    // The first pattern of the filter: "Text (*.txt *.log)" gives "txt".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = pattern.match(nameFilter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString UserDialogs::withFilterSuffix(const QString &name, const FileRequest &request)
{
    // A name ending in a dot has an empty QFileInfo suffix yet was typed deliberately, so it is
    // kept as it is, like a name that already has a suffix.
    if (name.isEmpty() || !QFileInfo(name).suffix().isEmpty() || name.endsWith(u'.'))
        return name;
    // With no filter chosen, the first entry of the list counts: for "CSV (*.csv);;All (*)" and
    // the name "report" the result is "report.csv".
    const QString filter = request.selectedFilter.isEmpty()
                               ? request.filter.section(QStringLiteral(";;"), 0, 0)
                               : request.selectedFilter;
    const QString suffix = filterSuffix(filter);
    return suffix.isEmpty() ? name : name + u'.' + suffix;
}

namespace dialogs {

void showOutcome(QWidget *parent, const Outcome &outcome)
{
    if (outcome.status != Outcome::Status::Failed)
        return;
    switch (outcome.severity) {
    case Outcome::Severity::Critical:
        critical(parent, outcome.caption, outcome.text);
        break;
    case Outcome::Severity::Warning:
        warning(parent, outcome.caption, outcome.text);
        break;
    case Outcome::Severity::Information:
        information(parent, outcome.caption, outcome.text);
        break;
    }
}

void critical(QWidget *parent, const QString &caption, const QString &text)
{
    UserDialogs::instance().message(parent, UserDialogs::Kind::Critical, caption, text);
}

void warning(QWidget *parent, const QString &caption, const QString &text)
{
    UserDialogs::instance().message(parent, UserDialogs::Kind::Warning, caption, text);
}

void information(QWidget *parent, const QString &caption, const QString &text)
{
    UserDialogs::instance().message(parent, UserDialogs::Kind::Information, caption, text);
}

void popup(const QString &text, int durationMs)
{
    UserDialogs::instance().popup(text, durationMs);
}

QString fileName(UserDialogs::FileRequest &request)
{
    const QString name = UserDialogs::instance().fileName(request);
    // Open requests come back exactly as the implementation gave them; only saves get the filter
    // suffix.
    return request.save ? UserDialogs::withFilterSuffix(name, request) : name;
}

static QString askFileName(QWidget *parent, const QString &caption, const QString &directory,
                           const QString &filter, bool save)
{
    UserDialogs::FileRequest request;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    request.save = save;
    return fileName(request);
}

QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                     const QString &filter)
{
    return askFileName(parent, caption, directory, filter, false);
}

QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                     const QString &filter)
{
    return askFileName(parent, caption, directory, filter, true);
}

} // namespace dialogs
