#pragma once

#include <QProxyStyle>

// The window's own style, with a clear frame in the highlight colour around the push button that
// has the keyboard focus: the flat keys of the keypad draw no frame at all, and the style's own
// hint on the page buttons is too faint to follow the focus from the keyboard alone.
class FocusFrameStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
