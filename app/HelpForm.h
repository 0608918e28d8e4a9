#pragma once

#include "ui_helpform.h"

#include <QWidget>

// The help window: a small browser over the pages in the "doc" folder beside the program.
class HelpForm : public QWidget, public Ui::HelpForm
{
    Q_OBJECT

public:
    explicit HelpForm(QWidget *parent = nullptr);

    // Points the browser at index.html of the folder (every call starts at the index).
    void showIndex(const QString &docFolder);

public slots:
    void home();

protected:
    void changeEvent(QEvent *event) override;
};
