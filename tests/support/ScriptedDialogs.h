#pragma once

#include "common/UserDialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every box, file question and popup, and answers from queues the test fills.
// An empty answer queue gives the box's escape button (or Ok when it has none) and a cancelled
// file dialog. Installs itself for its lifetime.
class ScriptedDialogs : public UserDialogs
{
public:
    struct Shown
    {
        Kind kind;
        QString caption;
        QString text;
        int buttons;
    };
    struct Popup
    {
        QString text;
        int durationMs;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    int message(QWidget *parent, Kind kind, const QString &caption, const QString &text,
                int buttons, int defaultButton, int escapeButton) override;
    QString fileName(FileRequest &request) override;
    void popup(const QString &text, int durationMs) override;
    QString password(QWidget *parent, const QString &caption, const QString &text) override;

    QQueue<int> answers;           // buttons to press, in order
    QQueue<QString> fileNames;     // names to give; "" cancels
    QQueue<QString> fileFilters;   // filters to report as chosen (optional)
    QQueue<QString> passwords;     // passwords to type; none left cancels
    QStringList passwordQuestions; // the text of each password question

    QList<Shown> shown;
    QList<FileRequest> fileRequests;
    QList<Popup> popups;

    QStringList texts() const;     // texts of every box shown, in order
    QStringList headlines() const; // the first line of each of them
    QStringList details() const;   // what follows that first line, for each of them
    QStringList popupTexts() const;
    void clear();

private:
    UserDialogs *previous;
};
