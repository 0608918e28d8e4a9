/*
 * Paints the tester's 320 x 240 screen picture centred in the widget at the largest whole-number
 * scale that the chosen limit and the available space allow, framed by a one-pixel line, with a
 * blue fill until a picture exists. setPicture stores the pixmap and its time and repaints only
 * the picture area. setNotice stores a title and detail; a non-empty title makes paintEvent darken
 * the picture, draw the words on a darker rounded panel and mark the picture's time in its
 * bottom-right corner. setScale and the size hints tell the layout how much room the chosen scale
 * needs.
 */
#include "remote/ui/ScreenView.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int FrameWidth = 1;
const QColor Backdrop(0, 0, 255); // the tester's blue, until the first picture arrives
const QColor Dimming(0, 0, 0, 150);
const QColor Panel(0, 0, 0, 215);

} // namespace

ScreenView::ScreenView(QWidget *parent) : QWidget(parent)
{
    // The margins reserve the frame line drawn just outside the picture, so sizeForScale includes
    // it.
    setContentsMargins(FrameWidth, FrameWidth, FrameWidth, FrameWidth);
    // Takes the room it is given: "fit to the window" grows the picture with the window.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScreenView::setPicture(const QPixmap &picture, const QDateTime &time)
{
    shown = picture;
    takenAt = time;
    // Only the picture's rectangle is repainted; the time mark also lies inside it.
    update(pictureRect());
}

void ScreenView::setNotice(const QString &noticeTitle, const QString &noticeDetail)
{
    // The same notice again causes no repaint and no accessibility update.
    if (noticeTitle == title && noticeDetail == detail)
        return;
    title = noticeTitle;
    detail = noticeDetail;
    // The accessible description carries the notice only while dimmed; a live view clears it.
    setAccessibleDescription(isDimmed() ? title + QLatin1Char('\n') + detail : QString());
    update();
}

QString ScreenView::pictureMark() const
{
    if (shown.isNull() || !takenAt.isValid())
        return QString();
    // Today's pictures show only the time; older ones add the year, month and day in front.
    const QString format = takenAt.date() == QDate::currentDate()
                               ? QStringLiteral("HH:mm:ss")
                               : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return tr("Picture of %1").arg(takenAt.toString(format));
}

void ScreenView::setScale(int scale)
{
    // Anything out of range, negatives included, becomes Fit; for example, 4 is taken as Fit.
    if (scale < 1 || scale > LargestScale)
        scale = Fit;
    // Returning here means scaleChanged is emitted only on a real change.
    if (scale == chosen)
        return;
    chosen = scale;
    // sizeHint depends on chosen, so the layout must ask again.
    updateGeometry();
    update();
    emit scaleChanged(chosen);
}

int ScreenView::fittingScale(const QSize &room, int chosen)
{
    // Fit, or any value out of range, allows every step up to LargestScale.
    const int limit = chosen >= 1 && chosen <= LargestScale ? chosen : LargestScale;
    int scale = 1;
    // Room 700 x 500 with Fit: step 2 needs 640 x 480 and fits, step 3 needs 960 x 720 and does
    // not, so the result is 2. Room smaller than 320 x 240 still gives 1.
    while (scale < limit && room.width() >= ScreenWidth * (scale + 1)
           && room.height() >= ScreenHeight * (scale + 1))
        ++scale;
    return scale;
}

QSize ScreenView::sizeForScale(int scale) const
{
    const QMargins m = contentsMargins();
    return QSize(ScreenWidth * scale + m.left() + m.right(),
                 ScreenHeight * scale + m.top() + m.bottom());
}

QSize ScreenView::sizeHint() const
{
    // For Fit the hint asks only for step 1; the Expanding policy can give more room, which
    // fittingScale then uses.
    return sizeForScale(chosen == Fit ? 1 : chosen);
}

QSize ScreenView::minimumSizeHint() const
{
    return sizeForScale(1);
}

QRect ScreenView::pictureRect() const
{
    const int scale = shownScale();
    // At step 2 this is 640 x 480 centred on the contents; a widget smaller than step 1 lets the
    // rectangle reach past its edges.
    QRect rect(0, 0, ScreenWidth * scale, ScreenHeight * scale);
    rect.moveCenter(contentsRect().center());
    return rect;
}

void ScreenView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    // Whole tester pixels as squares: no smoothing when the picture is enlarged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (shown.isNull())
        painter.fillRect(picture, Backdrop);
    else
        painter.drawPixmap(picture, shown);
    painter.setPen(palette().color(QPalette::WindowText));
    // Grown by the frame width at the top and left so the one-pixel outline lies just outside the
    // picture on all four sides.
    painter.drawRect(picture.adjusted(-FrameWidth, -FrameWidth, 0, 0));

    if (!isDimmed())
        return;
    // The picture stays recognisable under the dimming; the words stand on a darker panel of
    // their own, so a bright picture never makes them hard to read.
    painter.fillRect(picture, Dimming);
    const int scale = shownScale();
    // 8 pixels per step: 16 at step 2, 24 at step 3.
    const int margin = 8 * scale;
    const QRect textArea = picture.adjusted(margin, margin, -margin, -margin);

    QFont titleFont = font();
    titleFont.setBold(true);
    // The title is 1.4 times the widget's font at step 1, 1.8 at step 2 and 2.2 at step 3.
    titleFont.setPointSizeF(titleFont.pointSizeF() * (1.4 + 0.4 * (scale - 1)));
    const QFontMetrics titleMetrics(titleFont);
    const QRect titleBounds = titleMetrics.boundingRect(
        textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    const QRect detailBounds = fontMetrics().boundingRect(
        textArea, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, detail);
    // The half-line gap and the detail's height count only when there is a detail.
    const int gap = detail.isEmpty() ? 0 : fontMetrics().height() / 2;
    const int total = titleBounds.height() + gap + (detail.isEmpty() ? 0 : detailBounds.height());
    const int width = qMax(titleBounds.width(), detail.isEmpty() ? 0 : detailBounds.width());
    // Centres the title, gap and detail block vertically; for example, an area 448 high and a
    // block 100 high put the title 174 pixels below the area's top.
    int top = textArea.top() + (textArea.height() - total) / 2;
    const int pad = fontMetrics().height() / 2;
    // Centred horizontally on the widest line, padded by half a line height on every side.
    const QRect panel(textArea.center().x() - width / 2 - pad, top - pad, width + 2 * pad,
                      total + 2 * pad);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Panel);
    // Clipped to the picture so text that overflows never pushes the panel past the picture; the
    // corner radius is a quarter line height.
    painter.drawRoundedRect(panel.intersected(picture), pad / 2.0, pad / 2.0);

    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QRect(textArea.left(), top, textArea.width(), titleBounds.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    top += titleBounds.height() + gap;
    // The widget's own font again for the detail and for the mark below.
    painter.setFont(font());
    if (!detail.isEmpty()) {
        painter.drawText(QRect(textArea.left(), top, textArea.width(), detailBounds.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, detail);
    }
    const QString mark = pictureMark();
    if (!mark.isEmpty()) {
        const int inset = 3;
        // The text's bounds grown by 3 pixels on each side, moved to sit 3 pixels inside the
        // picture's bottom-right corner.
        QRect markRect = fontMetrics().boundingRect(mark).adjusted(-inset, -inset, inset, inset);
        markRect.moveBottomRight(picture.bottomRight() - QPoint(inset, inset));
        painter.setPen(Qt::NoPen);
        // The brush is still the Panel colour set above, so the mark sits on the same dark backing
        // as the notice.
        painter.drawRoundedRect(markRect, inset, inset);
        painter.setPen(Qt::white);
        painter.drawText(markRect, Qt::AlignCenter, mark);
    }
}

void ScreenView::changeEvent(QEvent *event)
{
    // paintEvent reads font() and palette(), so either change needs a repaint.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}
