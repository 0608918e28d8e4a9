#include "common/UserDialogs.h"

#include "common/Outcome.h"

namespace {

// Until the program installs its own, nothing is shown and every question is declined, so a
// library used without a window never blocks.
class SilentDialogs : public UserDialogs
{
public:
    int message(QWidget *, Kind, const QString &, const QString &, int, int, int escape) override
    {
        return escape;
    }
    QString fileName(FileRequest &) override { return {}; }
    void popup(const QString &, int) override {}
};

SilentDialogs silent;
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

static QString askFileName(QWidget *parent, const QString &caption, const QString &directory,
                           const QString &filter, bool save)
{
    UserDialogs::FileRequest request;
    request.parent = parent;
    request.caption = caption;
    request.directory = directory;
    request.filter = filter;
    request.save = save;
    return UserDialogs::instance().fileName(request);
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
