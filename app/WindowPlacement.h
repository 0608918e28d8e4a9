#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the main window opens. The store keeps the frame's top-left corner and the client
// (inner) size; the window manager's decorations are the difference between the two, so the
// placement works on the frame and hands back exactly what move() and resize() take.
namespace WindowPlacement {

struct Saved
{
    std::optional<QPoint> framePosition; // absent on first start or when unreadable
    std::optional<QSize> clientSize;     // absent, or not a positive size
};

struct Placement
{
    QPoint framePosition;
    QSize clientSize;
};

struct Environment
{
    QList<QRect> availableScreens; // the primary screen first
    QMargins frame;                // decorations around the client area, zero when unknown
    QSize defaultClientSize;       // first start
    QSize minimumClientSize;       // the window cannot be made smaller than this
};

// Height of the strip at the frame's top that has to stay on a screen to move the window.
constexpr int TitleBarHeight = 24;
// How much of the title bar, at least, stays on a screen horizontally.
constexpr int TitleBarVisibleWidth = 120;

// Saved geometry that no screen shows is ignored (centred on the primary screen instead);
// a saved position whose title bar is off the top or side of its screen is moved just enough
// to bring the title bar back; anything else comes back unchanged.
Placement place(const Saved &saved, const Environment &environment);

} // namespace WindowPlacement
