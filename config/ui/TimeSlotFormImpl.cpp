#include "config/ui/TimeSlotFormImpl.h"

#include "config/TimeSlotValue.h"

#include <QEvent>

TimeSlotFormImpl::TimeSlotFormImpl(QWidget *parent, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    setModal(modal);
    // The designer numbers the group's buttons on its own; the id is the slot number.
    for (int n = 0; n < 32; ++n) {
        auto *button = findChild<QAbstractButton *>(
            QStringLiteral("pushButton_%1").arg(n, 2, 10, QLatin1Char('0')));
        buttonGroup->setId(button, n);
    }
    connect(OkpushButton, &QPushButton::clicked, this, &TimeSlotFormImpl::okButtonClicked);
    connect(allPushButton, &QPushButton::clicked, this, [this] { switchAllSlots(true); });
    connect(nonePushButton, &QPushButton::clicked, this, [this] { switchAllSlots(false); });
    // A chosen slot reads at a glance: filled and bold against the plain unchosen ones; an
    // excluded slot that is on keeps a paler fill.
    slotsGroupBox->setStyleSheet(QStringLiteral(
        "QPushButton:checked { background-color: #1f5fbf; color: white; font-weight: bold;"
        " border: 1px solid #0d3470; border-radius: 3px; padding: 2px; }"
        "QPushButton:checked:disabled { background-color: #9db6dc; color: #f4f4f4;"
        " border: 1px solid #7f95b8; }"));
}

void TimeSlotFormImpl::switchAllSlots(bool on)
{
    // Slots the frame structure excludes keep their state, as they do under a click.
    for (QAbstractButton *button : buttonGroup->buttons()) {
        if (button->isEnabled())
            button->setChecked(on);
    }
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
