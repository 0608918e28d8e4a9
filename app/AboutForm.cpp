/*
 * Builds the About dialog from its form and remembers the version text across language changes.
 */
#include "app/AboutForm.h"

#include <QEvent>

AboutForm::AboutForm(QWidget *parent, const QString &name, bool modal) : QDialog(parent)
{
    setupUi(this);
    if (!name.isEmpty())
        setObjectName(name);
    setModal(modal);
}

void AboutForm::setVersionText(const QString &text)
{
    versionText = text;
    version->setText(text);
}

void AboutForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // Retranslating resets the version label, so the kept text is put back.
        if (!versionText.isNull())
            version->setText(versionText);
    }
    QDialog::changeEvent(event);
}
