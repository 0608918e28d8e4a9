/*
 * Builds the tester's keypad as flat, initially disabled push buttons placed at fixed coordinates
 * from Keypad::keys, and composes each button's tooltip from the key's translated tester name and
 * its PC shortcut. createKeypad shows each entry's picture, or the entry's text when the picture
 * cannot be loaded. It registers each button in the optional group under its key id, so the
 * group's signals report that id.
 */
#include "remote/ui/Keypad.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>

namespace {

// What the tester calls each key, in keypad id order.
const char *const TesterKeyNames[Keypad::KeyCount] = {
    QT_TRANSLATE_NOOP("Keypad", "F1"),    QT_TRANSLATE_NOOP("Keypad", "F2"),
    QT_TRANSLATE_NOOP("Keypad", "F3"),    QT_TRANSLATE_NOOP("Keypad", "F4"),
    QT_TRANSLATE_NOOP("Keypad", "M1"),    QT_TRANSLATE_NOOP("Keypad", "MM"),
    QT_TRANSLATE_NOOP("Keypad", "Up"),    QT_TRANSLATE_NOOP("Keypad", "Esc"),
    QT_TRANSLATE_NOOP("Keypad", "M2"),    QT_TRANSLATE_NOOP("Keypad", "Left"),
    QT_TRANSLATE_NOOP("Keypad", "Right"), QT_TRANSLATE_NOOP("Keypad", "CM"),
    QT_TRANSLATE_NOOP("Keypad", "Down"),  QT_TRANSLATE_NOOP("Keypad", "Enter"),
};

} // namespace

QString keyToolTip(int id, const QKeySequence &pcKey)
{
    // Ids outside 0 to KeyCount - 1 get an empty tooltip instead of reading past TesterKeyNames.
    if (id < 0 || id >= Keypad::KeyCount)
        return QString();
    // The template and the key name are translated at call time, so a later call gives the current
    // language; the PC key is written in the platform's native notation.
    return QCoreApplication::translate("Keypad", "Tester key %1\nPC key: %2")
        .arg(QCoreApplication::translate("Keypad", TesterKeyNames[id]),
             pcKey.toString(QKeySequence::NativeText));
}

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
        // A resource that fails to load gives a null pixmap, and the key then shows its fallback
        // text instead of an empty flat button.
        const QPixmap picture(QLatin1String(key.picture));
        if (picture.isNull()) {
            button->setText(QLatin1String(key.fallbackText));
        } else {
            button->setIcon(QIcon(picture));
            button->setIconSize(QSize(Keypad::PictureSize, Keypad::PictureSize));
        }
        // The accelerator is translated in the MainForm context, so a translation can move a key
        // to another PC key; the same sequence feeds both the shortcut and the tooltip.
        const QKeySequence pcKey(QCoreApplication::translate("MainForm", key.accelerator));
        button->setShortcut(pcKey);
        button->setToolTip(keyToolTip(key.id, pcKey));
        button->setAutoRepeat(key.id == Keypad::EscapeId);
        button->setEnabled(false);
        // A null group is allowed; the buttons are then created but not grouped.
        if (group)
            group->addButton(button, key.id);
    }
}
