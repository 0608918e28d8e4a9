/*
 * Draws each control through the base style and then, for a push button focused from the keyboard,
 * adds a two-pixel rounded frame in the palette's highlight colour.
 */
#include "app/FocusFrameStyle.h"

#include <QPainter>
#include <QStyleOption>

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Only when the focus came from the keyboard, as the style's own focus hints.
    const State wanted = State_HasFocus | State_KeyboardFocusChange;
    // Both bits must be set; any other control, or focus without the keyboard flag, gets only the
    // base drawing.
    if (element != CE_PushButton || (option->state & wanted) != wanted)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // Inset by 1.5 so the 2-pixel pen, centred on the path, stays inside the button's rect.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
    painter->restore();
}
