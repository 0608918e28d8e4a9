#pragma once

#include "archive/JobDetails.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// File > Job...: the circuit, customer, sites, operator and notes of the current job. Every
// download from now on is archived under it.
class JobForm : public QDialog
{
    Q_OBJECT
public:
    explicit JobForm(QWidget *parent = nullptr);

    void setJob(const JobDetails &job);
    JobDetails job() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateOk();

    QLineEdit *circuitIdLineEdit;
    QLineEdit *customerLineEdit;
    QLineEdit *siteALineEdit;
    QLineEdit *siteBLineEdit;
    QLineEdit *operatorLineEdit;
    QPlainTextEdit *notesTextEdit;
    QDialogButtonBox *buttons;
    QLabel *labels[6];
};
