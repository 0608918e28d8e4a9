#pragma once

#include "ui_timeslotform.h"

#include <QDialog>

// The time-slot picker: one toggle button per E1 time slot. Slots the frame structure excludes
// are shown disabled; a slot can be both on and excluded (as the tester may report it).
class TimeSlotFormImpl : public QDialog, public Ui::TimeSlotForm
{
    Q_OBJECT

public:
    explicit TimeSlotFormImpl(QWidget *parent = nullptr, bool modal = false,
                              Qt::WindowFlags flags = {});

    void clearSlots();                  // every slot off and enabled
    void setSlots(const QString &text); // from a time-slot value "<selected> <excluded>"
    QString slotsValue() const;         // the value the buttons show, lower-case hexadecimal
    static QString slotListText(const QString &text); // "01, 02, 16"

    QAbstractButton *slotButton(int slot) const;
    void switchAllSlots(bool on); // the "All" and "None" buttons: enabled slots only

public slots:
    void okButtonClicked();

protected:
    void changeEvent(QEvent *event) override;
};
