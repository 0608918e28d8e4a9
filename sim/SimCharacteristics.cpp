#include "sim/SimCharacteristics.h"

#include "limits/JitterLimits.h"

#include <QRandomGenerator>

#include <cmath>

namespace SimCharacteristics {

namespace {

// Log-spaced test frequencies from 20 Hz to 100 kHz, rounded as the tester's generator sets them.
QList<double> frequencies()
{
    QList<double> f;
    const double ratio = std::pow(100000.0 / 20.0, 1.0 / (PointCount - 1));
    for (int i = 0; i < PointCount; ++i) {
        const double raw = 20.0 * std::pow(ratio, i);
        f.append(raw < 100 ? std::round(raw * 10) / 10 : std::round(raw));
    }
    return f;
}

} // namespace

QList<double> defaultJitter()
{
    QRandomGenerator rng(823);
    QList<double> v;
    for (int i = 0; i < JitterCount; ++i) {
        double ui = 0.03 + rng.bounded(400) / 10000.0;
        if (i == 37 || i == 38)
            ui += 0.21; // the error burst shows up as a jitter peak
        v.append(ui);
    }
    return v;
}

QList<Point> defaultMtj()
{
    // A receiver that tolerates well above the mask: about 1.8 to 2.6 times the limit, capped at
    // the 40 UI the generator can produce at low frequencies.
    QRandomGenerator rng(2048);
    QList<Point> p;
    for (double f : frequencies()) {
        const double margin = 1.8 + rng.bounded(80) / 100.0;
        const double lowBoost = f < 300 ? 300 / f : 1.0;
        p.append({f, std::min(40.0, JitterLimits::g823Limit(f) * margin * lowBoost)});
    }
    return p;
}

QList<Point> defaultJtf()
{
    // A first-order jitter attenuator with its corner at 20 Hz: at least 3 dB under the stricter
    // mask at every point.
    QRandomGenerator rng(736);
    QList<Point> p;
    for (double f : frequencies()) {
        double gain = -10 * std::log10(1 + (f / 20) * (f / 20)) - 0.1 - rng.bounded(20) / 100.0;
        gain = std::max(gain, -48.0 - rng.bounded(100) / 100.0); // the measurement's noise floor
        p.append({f, gain});
    }
    return p;
}

QByteArray valuesText(const QList<double> &values)
{
    QByteArrayList parts;
    for (double v : values)
        parts.append(QByteArray::number(v, 'f', 3));
    return parts.join(' ');
}

QByteArray formatFrequency(double f)
{
    return f < 100 ? QByteArray::number(f, 'f', 1) : QByteArray::number(f, 'f', 0);
}

QByteArray pointsText(const QList<Point> &points)
{
    QByteArrayList parts;
    for (const Point &pt : points) {
        parts.append(formatFrequency(pt.first));
        parts.append(QByteArray::number(pt.second, 'f', 3));
    }
    return parts.join(' ');
}

QByteArray defaultText(const TesterMeasurements::Wire &wire)
{
    if (&wire == &TesterMeasurements::Jitter)
        return valuesText(defaultJitter());
    if (&wire == &TesterMeasurements::MaxTolerableJitter)
        return pointsText(defaultMtj());
    if (&wire == &TesterMeasurements::JitterTransfer)
        return pointsText(defaultJtf());
    return {};
}

} // namespace SimCharacteristics
