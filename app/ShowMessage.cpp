/*
 * Shows a short bold text in a box in the middle of the parent's screen, then hides it when a
 * single-shot timer runs out. popup() stops the timer, places the dialog, sets the text, shows it
 * and starts the timer again, so a new text gets its own full duration.
 */
#include "app/ShowMessage.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

ShowMessage::ShowMessage(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name);
    setModal(true);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);

    // Zero margins let the sunken frame fill the whole dialog.
    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->addWidget(frame);

    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("showMessageLabel"));
    label->setAlignment(Qt::AlignCenter);
    QFont font = QApplication::font();
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    label->setFont(font);

    auto *innerLayout = new QVBoxLayout(frame);
    innerLayout->setContentsMargins(10, 10, 10, 10);
    innerLayout->addWidget(label);

    // One shot: a zero duration must not turn into a timer that spins for ever.
    timer.setSingleShot(true);
    // A timeout only hides the dialog, so the same object is reused by the next popup().
    connect(&timer, &QTimer::timeout, this, &QWidget::hide);
}

QRect ShowMessage::popupGeometry(const QRect &screen)
{
    const int width = screen.width();
    const int height = screen.height();
    // Example: a 1920×1080 screen at (0,0) gives 576×108 placed at (672,486).
    const int popupWidth = width * 3 / 10;
    const int popupHeight = height / 10;
    return QRect(screen.left() + width / 2 - popupWidth / 2,
                 screen.top() + height / 2 - popupHeight / 2, popupWidth, popupHeight);
}

void ShowMessage::popup(QString text, quint16 duration)
{
    timer.stop();

    // Centred on the screen the main window is on, so it is seen where the user works.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : nullptr;
    // With no screen known, the dialog keeps whatever geometry it had before.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(popupGeometry(screen->geometry()));

    label->setText(text);
    show();
    raise();
    // The duration is at most 65535 ms; zero fires on the next pass of the event loop, so the text
    // barely shows.
    timer.start(duration);
}

QString ShowMessage::text() const
{
    return label->text();
}
