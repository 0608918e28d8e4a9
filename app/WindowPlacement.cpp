/*
 * Decides where the main window opens from the saved frame position, the saved client size and the
 * available screens. When a position is saved, the screen that overlaps the saved frame most holds
 * the window. The client size is shrunk to fit that screen, and the position is clamped only
 * enough to keep the title-bar strip on it. With no saved position, or none that any screen shows,
 * the window is fitted to the primary screen and centred. The helpers work on the frame, which is
 * the client size grown by the decoration margins.
 */
#include "app/WindowPlacement.h"

#include <QtGlobal>

namespace WindowPlacement {

namespace {

QSize frameSize(const QSize &client, const QMargins &frame)
{
    return client.grownBy(frame);
}

// The client size that lets the whole frame fit the area, though never under the minimum.
QSize fitted(const QSize &client, const QRect &area, const QSize &minimum, const QMargins &frame)
{
    // Example: a 1920×1080 area with margins (8,30,8,8) leaves 1904×1042, so a 2000×900 client
    // becomes 1904×900; the minimum is applied last and wins even over the room.
    const QSize room = area.size().shrunkBy(frame);
    return client.boundedTo(room).expandedTo(minimum);
}

QPoint centred(const QSize &client, const QRect &area, const QMargins &frame)
{
    QRect outer(QPoint(0, 0), frameSize(client, frame));
    outer.moveCenter(area.center());
    // A window larger than the screen keeps its title bar at the top-left corner.
    return QPoint(qMax(outer.left(), area.left()), qMax(outer.top(), area.top()));
}

int overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    // Rectangles that do not meet count as zero.
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

Placement place(const Saved &saved, const Environment &environment)
{
    // With no screens, a rectangle of the default size at the origin stands in as the primary
    // screen.
    const QRect primary = environment.availableScreens.isEmpty()
                              ? QRect(QPoint(0, 0), environment.defaultClientSize)
                              : environment.availableScreens.first();
    const QSize wanted = saved.clientSize.value_or(environment.defaultClientSize);

    if (saved.framePosition) {
        const QRect outer(*saved.framePosition, frameSize(wanted, environment.frame));
        // The screen that shows most of the window holds it.
        const QRect *home = nullptr;
        // Starting at zero means a frame that touches no screen leaves home null, and the window
        // falls back to being centred.
        int best = 0;
        for (const QRect &screen : environment.availableScreens) {
            const int shown = overlap(outer, screen);
            if (shown > best) {
                best = shown;
                home = &screen;
            }
        }
        if (home) {
            const QRect area = *home;
            const QSize client
                = fitted(wanted, area, environment.minimumClientSize, environment.frame);
            const int width = frameSize(client, environment.frame).width();
            QPoint at = outer.topLeft();
            // QRect's bottom is top + height − 1, hence the +1; on a 1080-high area at y 0, a
            // saved y of 1100 becomes 1056.
            at.setY(qBound(area.top(), at.y(), area.bottom() + 1 - TitleBarHeight));
            // A frame narrower than 120 pixels has to stay wholly on the screen horizontally.
            const int visible = qMin(TitleBarVisibleWidth, width);
            // At least visible pixels of the frame stay on the screen; for a 1000-wide frame on a
            // 1920 area at x 0, x is held between −880 and 1800.
            at.setX(qBound(area.left() - width + visible, at.x(), area.right() + 1 - visible));
            return {at, client};
        }
    }
    const QSize client = fitted(wanted, primary, environment.minimumClientSize, environment.frame);
    return {centred(client, primary, environment.frame), client};
}

} // namespace WindowPlacement
