/*
 * Builds the job dialog in code: five line edits and a plain-text notes field, each beside a label
 * in a form layout, above OK and Cancel. setJob() fills the fields and job() reads them back.
 * Every edit re-runs updateOk, which enables OK when JobDetails::isEmpty() is false for the
 * entered values or when every field is blank. retranslate() sets all visible texts and runs again
 * on each language change.
 */
#include "app/JobForm.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

JobForm::JobForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("jobForm"));
    // Each edit is created as a child of the dialog, so the dialog deletes it; the object name
    // lets code find it by name.
    const auto line = [this](const char *name) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    circuitIdLineEdit = line("circuitIdLineEdit");
    customerLineEdit = line("customerLineEdit");
    siteALineEdit = line("siteALineEdit");
    siteBLineEdit = line("siteBLineEdit");
    operatorLineEdit = line("operatorLineEdit");
    notesTextEdit = new QPlainTextEdit(this);
    notesTextEdit->setObjectName(QStringLiteral("notesTextEdit"));
    // Tab moves the focus on instead of typing a tab into the notes.
    notesTextEdit->setTabChangesFocus(true);

    auto *form = new QFormLayout;
    QWidget *fields[] = {circuitIdLineEdit, customerLineEdit, siteALineEdit,
                         siteBLineEdit,     operatorLineEdit, notesTextEdit};
    // The fixed 6 must match both fields[] and labels[6]. The order here must match texts[] in
    // retranslate(). setBuddy makes each label's & mnemonic focus its own field.
    for (int i = 0; i < 6; ++i) {
        labels[i] = new QLabel(this);
        labels[i]->setBuddy(fields[i]);
        form->addRow(labels[i], fields[i]);
    }
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("jobButtonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit *edit :
         {circuitIdLineEdit, customerLineEdit, siteALineEdit, siteBLineEdit, operatorLineEdit})
        connect(edit, &QLineEdit::textChanged, this, &JobForm::updateOk);
    connect(notesTextEdit, &QPlainTextEdit::textChanged, this, &JobForm::updateOk);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Both calls come after buttons exists, because updateOk reaches its OK button. The labels are
    // created without text and get it here.
    retranslate();
    updateOk();
}

void JobForm::setJob(const JobDetails &job)
{
    circuitIdLineEdit->setText(job.circuitId);
    customerLineEdit->setText(job.customer);
    siteALineEdit->setText(job.siteA);
    siteBLineEdit->setText(job.siteB);
    operatorLineEdit->setText(job.operatorName);
    notesTextEdit->setPlainText(job.notes);
    updateOk();
}

JobDetails JobForm::job() const
{
    // Notes are returned as typed. The other fields are trimmed, so a field holding only spaces
    // counts as empty.
    return {circuitIdLineEdit->text().trimmed(), customerLineEdit->text().trimmed(),
            siteALineEdit->text().trimmed(),     siteBLineEdit->text().trimmed(),
            operatorLineEdit->text().trimmed(),  notesTextEdit->toPlainText()};
}

void JobForm::updateOk()
{
    // No circuit ID is no job; clearing every field ends the job, which OK also allows.
    const JobDetails entered = job();
    // Notes are trimmed only for this test. With every field blank except notes holding " ",
    // allEmpty is true and OK stays enabled.
    const bool allEmpty = entered.summary().isEmpty() && entered.customer.isEmpty()
                          && entered.siteA.isEmpty() && entered.siteB.isEmpty()
                          && entered.operatorName.isEmpty() && entered.notes.trimmed().isEmpty();
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!entered.isEmpty() || allEmpty);
}

void JobForm::retranslate()
{
    setWindowTitle(tr("Job"));
    const QString texts[] = {tr("&Circuit ID:"), tr("C&ustomer:"), tr("Site &A:"),
                             tr("Site &B:"),     tr("&Operator:"), tr("&Notes:")};
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(texts[i]);
    // The placeholder shows only while the circuit ID is empty.
    circuitIdLineEdit->setPlaceholderText(tr("names the job; required"));
}

void JobForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
