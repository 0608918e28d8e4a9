#pragma once

#include "ui_aboutform.h"

#include <QDialog>

// The About dialog: product caption, version, the maker's notice and a Close button.
class AboutForm : public QDialog, public Ui::AboutForm
{
    Q_OBJECT

public:
    explicit AboutForm(QWidget *parent = nullptr, const QString &name = QString(),
                       bool modal = true);

    void setVersionText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    QString versionText;
};
