#pragma once

#include "ui_helpform.h"

#include <QWidget>

// The help window: a small browser over the help pages (index.html first).
class HelpForm : public QWidget, public Ui::HelpForm
{
    Q_OBJECT

public:
    explicit HelpForm(QWidget *parent = nullptr);

    // Points the browser at index.html of the folder (every call starts at the index).
    void showIndex(const QString &docFolder);

    // The help pages of the program in programFolder: "doc" beside it (a build tree, an unpacked
    // Windows folder) or "doc" in the installed data folder, whichever holds index.html first;
    // "doc" beside it when neither does (the window then shows an empty page).
    static QString helpFolder(const QString &programFolder);

public slots:
    void home();

protected:
    void changeEvent(QEvent *event) override;
};
