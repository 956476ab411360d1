#pragma once
// The observer's stored counts over the night of a report or of the Night
// window: one routine reads them from the observation database and attaches
// them to the night (observed rates on the chart, the periods with their ZHR
// for the report's table), so that "skyvane report" and the Night window
// (and its "Save report…") show the same observations.

#include <QPainter>
#include <QString>
#include <string>

#include "catalogue.h"
#include "night_setup.h"

// How far (degrees of latitude and of longitude) a stored session may lie
// from the night's place and still count as observed there: a pixel of the
// main window's map is about 0.6 degrees wide.
inline constexpr double kSamePlaceDeg = 0.5;

// Fills night->chart.observed (rates N / Teff with Poisson errors
// sqrt(N) / Teff) and night->observedPeriods (each period with its ZHR by
// the catalogue's r) from the periods of the night's shower stored in the
// database at databasePath whose middle lies within the night's rows and
// whose session lies within kSamePlaceDeg of the night's place; by start.
// A night of a typed radiant has no observations. A missing database file
// means no observations unless mustExist. Returns an empty string, or the
// one-line reason the database could not be read (nothing attached).
QString AttachStoredObservations(NightSetup* night, const NightRequest& request,
                                 const ShowerCatalogue& catalogue, const std::string& databasePath,
                                 bool mustExist);

// The height in points that DrawObservedPeriods takes: 0 without observed
// periods.
double ObservedPeriodsHeight(const NightSetup& night);

// Draws the table of observed periods (UT start and end, Teff, lm, n,
// ZHR ± sigma, why a period would not be used) with its title from y down,
// `width` points wide; painter in points. Returns the y below it. Draws
// nothing without observed periods.
double DrawObservedPeriods(QPainter& painter, double left, double y, double width,
                           const NightSetup& night);
