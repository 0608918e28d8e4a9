/*
 * Piecewise masks over frequency, plus their text form. Each mask has one value below 20 Hz and
 * past its end, a plateau up to a corner, and a falling stretch between.
 */
#include "limits/JitterLimits.h"

#include <cmath>

namespace JitterLimits {

double g823Limit(double f)
{
    if (f < 20)
        return 0.2;
    if (f <= 2400)
        return 1.5;
    if (f <= 18000)
        return 3600 / f;
    return 0.2;
}

double g736Limit(double f, bool jitterReduction)
{
    const double corner = jitterReduction ? 40 : 1400;
    const double end = jitterReduction ? 400 : 14000;
    const double k = jitterReduction ? 32.542 : 63.423;
    if (f < 20)
        return -19.5;
    if (f <= corner)
        return 0.5;
    // k joins the slope to both neighbours: 63.423 − 20·log10(1400) ≈ 0.5 and 63.423 −
    // 20·log10(14000) ≈ −19.5.
    if (f <= end)
        return k - 20 * std::log10(f);
    return -19.5;
}

QString limitText(double value)
{
    // QString::number always uses the C locale, so the point stays a "." for every user.
    QString text = QString::number(value, 'f', 3);
    // A small negative such as −0.0004 rounds to this.
    if (text == QLatin1String("-0.000"))
        text = QStringLiteral("0.000");
    return text;
}

} // namespace JitterLimits
