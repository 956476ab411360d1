#pragma once
// What the charts share in their look: the font (Liberation Sans at pixel
// sizes, so that a chart is the same on every screen) and the round steps of
// their axes.

#include <QFont>

// The charts' font at pixelSize (rounded, at least 1), bold or not.
QFont ChartFont(double pixelSize, bool bold = false);

// A round step (1, 2, 2.5 or 5 times a power of ten) for an axis reaching
// `top` (> 0) with about five divisions.
double NiceStep(double top);
