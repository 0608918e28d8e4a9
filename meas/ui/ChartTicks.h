#pragma once

class QValueAxis;

// Tick marks of a value axis at round values (1, 2 or 5 times a power of ten) with labels that
// show them exactly: a zoomed hour axis labels half past seven "7.5", never "8".
namespace ChartTicks {

// The step between ticks: the smallest round value giving at most `most` intervals over span;
// whole steps (1 and up) for axes that count.
double niceStep(double span, int most, bool whole);
// Decimal places that write every multiple of step exactly.
int decimalsFor(double step);

// Sets the axis's ticks and labels now and whenever its range changes (zoom, move).
void keepExact(QValueAxis *axis, bool whole, int most = 8);

} // namespace ChartTicks
