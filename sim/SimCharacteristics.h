#pragma once

#include "common/TesterMeasurements.h"

#include <QByteArray>
#include <QList>

#include <utility>

// The jitter results the tester keeps: a list of jitter measurements ("atm3"), the maximum
// tolerable jitter characteristic ("atm4") and the jitter transfer function ("atm5"), each sent
// as numbers separated by single spaces.
namespace SimCharacteristics {

using Point = std::pair<double, double>; // frequency in Hz, value

// The program shows at most 60 jitter values and 65 characteristic points; the defaults fill
// exactly that, so the closing "OK" never lands in a shown cell.
constexpr int JitterCount = 60;
constexpr int PointCount = 65;

QList<double> defaultJitter(); // UI, peak to peak
QList<Point> defaultMtj();     // UI; above the G.823 mask everywhere
QList<Point> defaultJtf();     // dB; under both G.736 masks everywhere

// The default numbers of a characteristic, as the scenario keeps them.
QByteArray defaultText(const TesterMeasurements::Wire &wire);

QByteArray valuesText(const QList<double> &values);
QByteArray pointsText(const QList<Point> &points);
QByteArray formatFrequency(double f);

} // namespace SimCharacteristics
