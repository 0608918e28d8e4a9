/*
 * Keeps the whole text in full and shows it shortened on the right with an ellipsis to fit the
 * current width. The size hint asks for the whole width, while the minimum allows about four
 * letters. A resize or a new text shows the elided text again.
 */
#include "app/StatusField.h"

StatusField::StatusField(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void StatusField::setFullText(const QString &text)
{
    // An unchanged text skips both the layout request and the eliding.
    if (text == full)
        return;
    full = text;
    updateGeometry();
    elide();
}

QSize StatusField::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(full) + 2 * margin() + m.left() + m.right(),
            QLabel::sizeHint().height()};
}

QSize StatusField::minimumSizeHint() const
{
    // Room for a few letters and the ellipsis; the rest is in the tool tip.
    const QMargins m = contentsMargins();
    const int few = fontMetrics().horizontalAdvance(QStringLiteral("MMMM…"));
    // qMin stops a short text from asking for a larger minimum than its own whole width.
    return {qMin(sizeHint().width(), few + 2 * margin() + m.left() + m.right()),
            QLabel::minimumSizeHint().height()};
}

void StatusField::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void StatusField::elide()
{
    const QString shown
        = fontMetrics().elidedText(full, Qt::ElideRight, contentsRect().width() - 2 * margin());
    setText(shown);
}
