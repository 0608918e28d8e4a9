#pragma once

#include <QString>

class QWidget;
struct Outcome;

// The one seam for everything modal: message boxes, file-name questions and the transient popup.
// The program installs the Qt implementation; tests install a scripted one that records what was
// shown and answers. Nothing else in the program calls QMessageBox or QFileDialog.
class UserDialogs
{
public:
    enum class Kind { Information, Warning, Critical, Question };
    enum Button { NoButton = 0x0, Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };

    struct FileRequest
    {
        QWidget *parent = nullptr;
        QString caption;
        QString directory;
        QString filter;         // entries separated by ";;"
        QString selectedFilter; // on return: the filter the user chose
        bool save = false;
    };

    virtual ~UserDialogs() = default;

    // Shows a modal box; returns the pressed button (escapeButton when the box is closed).
    virtual int message(QWidget *parent, Kind kind, const QString &caption, const QString &text,
                        int buttons = Ok, int defaultButton = NoButton, int escapeButton = NoButton)
        = 0;
    // Asks for a file name; the empty string when cancelled. Updates request.selectedFilter.
    virtual QString fileName(FileRequest &request) = 0;
    // Transient centred text for durationMs milliseconds (replaces any shown one).
    virtual void popup(const QString &text, int durationMs) = 0;
    // Asks for a password (typed unseen); a null string when cancelled. Declines by default.
    virtual QString password(QWidget *parent, const QString &caption, const QString &text)
    {
        Q_UNUSED(parent)
        Q_UNUSED(caption)
        Q_UNUSED(text)
        return {};
    }

    // The suffix a save with this name filter gives a bare name: "csv" for "csv format (*.csv)",
    // none for "All (*)".
    static QString filterSuffix(const QString &nameFilter);
    // name with the suffix of the chosen filter (the first when none was chosen) when it has
    // none of its own; a name typed with a suffix is kept as typed.
    static QString withFilterSuffix(const QString &name, const FileRequest &request);

    static UserDialogs &instance();
    // Not owned; the previous implementation is returned so tests can restore it.
    static UserDialogs *install(UserDialogs *dialogs);
};

// Shorthands for the common boxes.
namespace dialogs {
void critical(QWidget *parent, const QString &caption, const QString &text);
void warning(QWidget *parent, const QString &caption, const QString &text);
void information(QWidget *parent, const QString &caption, const QString &text);
void popup(const QString &text, int durationMs);
// The message of a failed outcome in the box its severity asks for; nothing for the others.
void showOutcome(QWidget *parent, const Outcome &outcome);
QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                     const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                     const QString &filter);
// Asks as the request says; a save's bare name gets the chosen filter's suffix.
QString fileName(UserDialogs::FileRequest &request);
} // namespace dialogs
