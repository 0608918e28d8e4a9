/*
 * Shows one alarm lamp as a pixmap label above a name label, stacked with no margins. The four
 * lamp pictures are loaded once from resources on first use and shared by every Led. Any image
 * that fails to load is replaced by a shaded ball painted in the matching colour. setState
 * switches the picture and records the code that state() returns.
 */
#include "remote/ui/Led.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <array>

namespace {
constexpr int BallSize = 16;

QPixmap paintedBall(const QColor &colour)
{
    QPixmap ball(BallSize, BallSize);
    ball.fill(Qt::transparent);
    QPainter painter(&ball);
    painter.setRenderHint(QPainter::Antialiasing);
    // With BallSize 16 the centre sits up and left at (5.6, 5.6) with radius 9.6, so the lighter
    // colour reads as a highlight fading to the darker rim.
    QRadialGradient shade(BallSize * 0.35, BallSize * 0.35, BallSize * 0.6);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(1, colour.darker(130));
    painter.setBrush(shade);
    painter.setPen(colour.darker(200));
    // The half-pixel offset and one-pixel shrink keep the antialiased outline inside the 16 x 16
    // pixmap.
    painter.drawEllipse(QRectF(0.5, 0.5, BallSize - 1, BallSize - 1));
    return ball;
}
} // namespace

Led::Led(QWidget *parent)
    : QWidget(parent), lampLabel(new QLabel(this)), nameLabel(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    lampLabel->setAlignment(Qt::AlignHCenter);
    nameLabel->setAlignment(Qt::AlignHCenter);
    lampLabel->setObjectName(QStringLiteral("lampLabel"));
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    layout->addWidget(lampLabel);
    layout->addWidget(nameLabel);
    // Starts grey, matching current's initial 0.
    lampLabel->setPixmap(lamp(0));
}

QPixmap Led::lamp(uchar code)
{
    // Built by the lambda on the first call only; later calls reuse the same four pixmaps.
    static const std::array<QPixmap, 4> lamps = [] {
        const char *const files[] = {":/images/grayball.png", ":/images/greenball.png",
                                     ":/images/redball.png", ":/images/yellowball.png"};
        const QColor colours[]
            = {Qt::gray, QColor(0, 200, 0), QColor(230, 0, 0), QColor(240, 220, 0)};
        std::array<QPixmap, 4> result;
        for (size_t i = 0; i < result.size(); ++i) {
            result[i] = QPixmap(QLatin1String(files[i]));
            if (result[i].isNull())
                result[i] = paintedBall(colours[i]);
        }
        return result;
    }();
    // Codes 0 to 3 pick grey, green, red or yellow; any larger code gives a null pixmap.
    return code < lamps.size() ? lamps[code] : QPixmap();
}

void Led::setState(uchar code)
{
    // Codes above 3 change nothing: both the picture and current keep their old values.
    if (code > 3)
        return;
    current = code;
    lampLabel->setPixmap(lamp(code));
}

void Led::setLabelText(const QString &text)
{
    nameLabel->setText(text);
}

QString Led::labelText() const
{
    return nameLabel->text();
}
