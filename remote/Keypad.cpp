/*
 * Builds one flat push button per key table entry at its fixed position inside box. Each button
 * shows the key's picture, or the fallback text when the picture cannot be loaded. When a group is
 * given, each button is registered in it under its table id.
 */
#include "remote/Keypad.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>

void createKeypad(QWidget *box, QButtonGroup *group)
{
    // The toggling connect button joins this group; an exclusive group would keep it down.
    if (group)
        group->setExclusive(false);
    for (const Keypad::Key &key : Keypad::keys) {
        auto *button = new QPushButton(box);
        button->setObjectName(QLatin1String(key.objectName));
        button->setGeometry(key.x, key.y, Keypad::ButtonSize, Keypad::ButtonSize);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::TabFocus);
        const QPixmap picture(QLatin1String(key.picture));
        // A null pixmap means the resource did not load; the fallback text keeps the button
        // recognisable.
        if (picture.isNull()) {
            button->setText(QLatin1String(key.fallbackText));
        } else {
            button->setIcon(QIcon(picture));
            button->setIconSize(QSize(Keypad::PictureSize, Keypad::PictureSize));
        }
        // Translated in the "MainForm" context, the same one the table's QT_TRANSLATE_NOOP marks
        // use, so the lookups match.
        button->setShortcut(
            QKeySequence(QCoreApplication::translate("MainForm", key.accelerator)));
        button->setAutoRepeat(key.id == Keypad::EscapeId);
        button->setEnabled(false);
        if (group)
            group->addButton(button, key.id);
    }
}
