/*
 * Runs the time-slot picker dialog: 32 toggle buttons, one per slot, whose states are loaded from
 * and written back to a "<selected> <excluded>" value through TimeSlotValue. setSlots checks the
 * buttons of selected bits and disables those of excluded bits. slotsValue rebuilds both masks
 * from the buttons. OK only hides the dialog, leaving the buttons as they are for slotsValue to
 * read.
 */
#include "config/TimeSlotFormImpl.h"

#include "config/TimeSlotValue.h"

#include <QEvent>

TimeSlotFormImpl::TimeSlotFormImpl(QWidget *parent, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    setModal(modal);
    // The designer numbers the group's buttons on its own; the id is the slot number.
    for (int n = 0; n < 32; ++n) {
        auto *button = findChild<QAbstractButton *>(QStringLiteral("pushButton_%1")
                                                        .arg(n, 2, 10, QLatin1Char('0')));
        buttonGroup->setId(button, n);
    }
    connect(OkpushButton, &QPushButton::clicked, this, &TimeSlotFormImpl::okButtonClicked);
}

QAbstractButton *TimeSlotFormImpl::slotButton(int slot) const
{
    return buttonGroup->button(slot);
}

void TimeSlotFormImpl::okButtonClicked()
{
    hide();
}

void TimeSlotFormImpl::clearSlots()
{
    for (QAbstractButton *button : buttonGroup->buttons()) {
        button->setChecked(false);
        button->setEnabled(true);
    }
}

void TimeSlotFormImpl::setSlots(const QString &text)
{
    // The group must be non-exclusive, or checking one slot would uncheck the others and a
    // multi-slot value could not be shown.
    buttonGroup->setExclusive(false);
    const TimeSlotValue value = TimeSlotValue::parse(text);
    clearSlots();
    for (int n = 0; n < 32; ++n) {
        QAbstractButton *button = slotButton(n);
        button->setChecked(value.selected & (1u << n));
        button->setEnabled(!(value.excluded & (1u << n)));
    }
}

QString TimeSlotFormImpl::slotsValue() const
{
    TimeSlotValue value;
    for (int n = 0; n < 32; ++n) {
        const QAbstractButton *button = slotButton(n);
        if (button->isChecked())
            value.selected |= 1u << n;
        if (!button->isEnabled())
            value.excluded |= 1u << n;
    }
    return value.toText();
}

QString TimeSlotFormImpl::slotListText(const QString &text)
{
    return TimeSlotValue::slotList(text);
}

void TimeSlotFormImpl::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
    QDialog::changeEvent(event);
}
