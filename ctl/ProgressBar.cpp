/*
 * Draws a one-line progress bar on a terminal stream. It redraws in place with a carriage return
 * and the ESC[K erase-to-end-of-line sequence. start() stores the label and starts the clock;
 * update() formats the line through line() and draws it; finish() erases it. line() is static and
 * pure, so the layout can be computed without a terminal.
 */
#include "ctl/ProgressBar.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
// Maps the POSIX names onto the Windows CRT functions, so isTerminal() has one body.
#define isatty _isatty
#define fileno _fileno
#endif

namespace {
QString timeText(qint64 seconds)
{
    // 125 seconds gives "2:05".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

// Disabled when the stream is not a terminal, whatever on says.
ProgressBar::ProgressBar(std::FILE *out, bool on) : stream(out), enabled(on && isTerminal(out)) {}

ProgressBar::~ProgressBar()
{
    finish();
}

bool ProgressBar::isTerminal(std::FILE *out)
{
    return isatty(fileno(out));
}

void ProgressBar::start(const QString &text)
{
    label = text;
    clock.start();
}

QString ProgressBar::line(const QString &label, int percent, qint64 elapsedMs, int width)
{
    if (percent < 0)
        return label + QStringLiteral(" ...");
    percent = qMin(percent, 100);
    // With width 30 and 50%, this gives 15 '#' and 15 '.'.
    const int filled = width * percent / 100;
    QString text = label + QStringLiteral(" [") + QString(filled, QLatin1Char('#'))
                   + QString(width - filled, QLatin1Char('.')) + QStringLiteral("] ")
                   + QStringLiteral("%1%").arg(percent, 3);
    if (percent > 0 && percent < 100) {
        // Time left = elapsed × remaining ÷ done, rounded up to whole seconds. For example, 20000
        // ms at 40% gives (30000 + 999) / 1000 = 30, shown as "0:30 left". Kept to 1–99 so 0%
        // never divides by zero.
        const qint64 leftSeconds = (elapsedMs * (100 - percent) / percent + 999) / 1000;
        text += QLatin1String("  ")
                + QCoreApplication::translate("TarvikCtl", "%1 left").arg(timeText(leftSeconds));
    }
    return text;
}

void ProgressBar::update(int percent)
{
    if (!enabled)
        return;
    const QByteArray text
        = line(label, percent, clock.isValid() ? clock.elapsed() : 0).toLocal8Bit();
    std::fprintf(stream, "\r%s\033[K", text.constData());
    std::fflush(stream);
    drawn = true;
}

void ProgressBar::finish()
{
    // Erases only when a line was drawn, so a disabled or unused bar writes nothing, even from the
    // destructor.
    if (!drawn)
        return;
    std::fprintf(stream, "\r\033[K");
    std::fflush(stream);
    drawn = false;
}
