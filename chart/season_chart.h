#pragma once
// The chart of a shower's season at one place, drawn once with QPainter for
// every surface (PNG, SVG, PDF, a window), in the night chart's style: one bar
// per night (the expected total), the dark hours and the hours of them under
// the Moon as a second row of bars, the Moon's phase drawn beside each night,
// the night of the maximum and the best night marked.

#include <QRectF>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

class QPainter;

struct SeasonChartNight {
  int year = 2026, month = 1, day = 1;   // the date on which the night begins
  double expectedTotal = 0.0;            // meteors (or % of ZHR x hours), >= 0
  double bestHourRate = 0.0;             // per hour, >= 0
  QString bestHourLocal;                 // "02:10", empty when no meteors
  double darkHours = 0.0;                // 0..24
  double moonUpDarkHours = 0.0;          // 0..darkHours
  double moonIlluminatedFraction = 0.0;  // 0..1
  bool moonWaxing = false;               // lit on the right (as seen from the north)
};

struct SeasonChartInput {
  std::vector<SeasonChartNight> nights;  // in date order
  QString title;                         // shower, place and year
  QString subtitle;                      // time zone, limiting magnitude, source
  QString rateUnit;                      // "meteors per hour" or "% of ZHR"
  std::optional<size_t> bestNight;       // index into nights
  std::optional<size_t> maximumNight;    // index into nights
};

// Draws the chart into `area` (the painter's logical coordinates). Text sizes
// follow the area's height; the painter's state is restored.
void DrawSeasonChart(QPainter& painter, const QRectF& area, const SeasonChartInput& input);

// Writes the chart to `path` by extension (.png, .svg, .pdf) through
// SaveChartFile. Returns an empty string on success, else a one-line message.
QString SaveSeasonChart(const QString& path, const SeasonChartInput& input, int width = 1200,
                        int height = 720);

// Draws the Moon's phase as a disc of `radius` centred on `centre`: the lit
// part light, the rest dark, the terminator an ellipse; lit on the right when
// waxing.
void DrawMoonPhase(QPainter& painter, const QPointF& centre, double radius,
                   double illuminatedFraction, bool waxing);
