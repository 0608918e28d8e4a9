#pragma once

#include <QString>

// Masks the tester's jitter characteristics are judged against (2048 kbit/s interfaces).
namespace JitterLimits {

// Lower limit of the maximum tolerable input jitter (G.823), in UI.
double g823Limit(double frequencyHz);
// Upper limit of the jitter transfer gain (G.736), in dB, for equipment with or without
// jitter reduction.
double g736Limit(double frequencyHz, bool jitterReduction);

// Fixed point, three decimals, "." whatever the locale: 1.5 -> "1.500".
QString limitText(double value);

} // namespace JitterLimits
