#pragma once
// The chart of one night at one place, drawn once with QPainter for every
// surface: the window, PNG, SVG and PDF.
//
// Over local time from sunset to sunrise (UT on a second axis): the twilight
// stages shaded from light to dark, the altitudes of the radiant, the Moon
// (with its illuminated fraction) and the Sun, the radiant's 20 and 30 degree
// marks, the hourly rate as a second curve on its own axis, the best hour
// marked and the expected total written. Lines differ in dash and width as
// well as in colour, and the shades are greys, so a black-and-white print
// reads as well as the screen.

#include <QRectF>
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "night_plan.h"

class QPainter;

// A period an observer counted, drawn over the forecast: a point at the
// period's middle, a horizontal bar over its span and a vertical bar of the
// Poisson error.
struct ObservedRatePoint {
  double startJdUt = 0.0;
  double endJdUt = 0.0;
  double rate = 0.0;   // meteors per hour seen, N / Teff
  double sigma = 0.0;  // sqrt(N) / Teff
};

struct NightChartInput {
  NightPlan plan;
  QString title;     // first line: shower, place and date
  QString subtitle;  // second line: time zone, limiting magnitude, data source
  QString rateUnit;  // the rate axis's title: "meteors per hour" or "% of ZHR"
  // Rates in % of the ZHR (a typed radiant): the total is then % of ZHR
  // times hours, not a number of meteors.
  bool percentOfZhr = false;
  QString zoneName;  // the local axis's name: "Local mean solar time", "Europe/Berlin", "UT+2"
  // Seconds by which the local clock is ahead of UT at an instant (Julian
  // Day UT); may change within the night (daylight saving time).
  std::function<double(double jdUt)> utcOffsetSecondsAt;
  // The observer's counted periods of this night; none drawn (and the chart
  // exactly as without them) when empty. The rate axis then reaches the
  // highest rate + sigma.
  std::vector<ObservedRatePoint> observed;
  // A cloud forecast's cover (0..1) at each plan step, drawn as a band along
  // the plot's top with cloudAttribution under the legend; none drawn (and
  // the chart exactly as without it) when empty.
  std::vector<double> cloudCover;
  QString cloudAttribution;
};

// Draws the chart into `area` (the painter's logical coordinates). Text
// sizes follow the area's height; the painter's state is restored.
void DrawNightChart(QPainter& painter, const QRectF& area, const NightChartInput& input);

// Draws the chart into *bytes as kind "png", "svg" or "pdf" (RenderChart).
QString RenderNightChart(const QString& kind, const NightChartInput& input, QByteArray* bytes,
                         int width = 1200, int height = 720);

// Writes the chart to `path`, by extension (RenderNightChart), through
// ReplaceFile: all of it or nothing, an earlier file kept on failure. Returns
// an empty string on success, else a one-line message naming the reason.
QString SaveNightChart(const QString& path, const NightChartInput& input, int width = 1200,
                       int height = 720);

// Local clock time "HH:MM" of jdUt under the input's offset, rounded to the
// minute.
QString LocalClockText(const NightChartInput& input, double jdUt);
