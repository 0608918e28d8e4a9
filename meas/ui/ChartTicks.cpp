/*
 * Chooses round tick steps for a value axis and label formats precise enough for them, and applies
 * both again whenever the axis range changes.
 */
#include "meas/ui/ChartTicks.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace ChartTicks {

double niceStep(double span, int most, bool whole)
{
    if (!(span > 0) || !std::isfinite(span) || most < 1)
        return 1;
    const double rough = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0}) {
        // Span 7.5 over at most 8: rough is 0.9375 and power 0.1, and 0.1, 0.2 and 0.5 all fall
        // below it, so the step falls back to power * 10 = 1. The tolerance lets a rough value
        // that is already round pick itself.
        if (power * factor >= rough * (1 - 1e-9)) {
            step = power * factor;
            break;
        }
    }
    return whole ? std::max(1.0, std::round(step)) : step;
}

int decimalsFor(double step)
{
    if (!(step > 0) || !std::isfinite(step))
        return 0;
    // Round steps are 1, 2 or 5 times a power of ten: that power's places are enough.
    const int places = int(std::ceil(-std::log10(step) - 1e-9));
    return std::clamp(places, 0, 12);
}

namespace {

void apply(QValueAxis *axis, bool whole, int most)
{
    const double step = niceStep(axis->max() - axis->min(), most, whole);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimalsFor(step)));
}

} // namespace

void keepExact(QValueAxis *axis, bool whole, int most)
{
    apply(axis, whole, most);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis,
                     [axis, whole, most] { apply(axis, whole, most); });
}

} // namespace ChartTicks
