#pragma once

#include "ui_aboutform.h"

#include <QDialog>

// The About dialog: product caption, version and the maker's notice; no buttons.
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
