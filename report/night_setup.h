#pragma once
// One night at one place, from the inputs a user gives (shower or radiant,
// date, place, time zone, limiting magnitude, step) to everything the chart,
// the table, the JSON and the report show. Shared by "skyvane night",
// "skyvane report" and the "Night" window.

#include <QString>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue.h"
#include "cloud_forecast.h"
#include "night_chart.h"
#include "observed_period.h"
#include "options.h"
#include "sky_quality.h"
#include "time_zone.h"

struct NightRequest {
  std::optional<std::string> showerCode;  // catalogue code; else raHours and decDeg
  double raHours = 0.0;                   // J2000, with no showerCode
  double decDeg = 0.0;
  options::IsoDate date{2026, 1, 1};      // the civil date on which the night begins
  double latDeg = 0.0;                    // -90..90, north positive
  double lonEastDeg = 0.0;                // -180..180, east positive
  LocalClock clock;                       // the clock of the times shown and of the date
  double darkSkyLm = 6.5;                 // the observer's dark-sky limiting magnitude
  double stepMinutes = 10.0;              // 1..60
  // Where the dark sky came from (sky_quality.h) and, for a meter's reading,
  // a Bortle class or the atlas, its zenith brightness in mag/arcsec^2 (NaN:
  // the brightness that darkSkyLm stands for).
  SkySource skySource = SkySource::kDefault;
  double skyZenithMagArcsec2 = std::numeric_limits<double>::quiet_NaN();
  // A cloud forecast (--clouds): the rows and the total count only the clear
  // part of the sky, rate x (1 - cover); not used where it does not cover
  // the night (NightSetup::cloudNote says so).
  std::shared_ptr<const clouds::CloudForecast> clouds;
};

// A request that cannot be computed: the message says which input and why;
// the kind says whether the input was bad usage (an unknown shower code: exit
// status 2) or the night cannot be computed (a shower out of season, a value
// the models refuse: exit status 1).
class NightInputError : public std::runtime_error {
 public:
  enum class Kind { kUsage, kFailure };
  NightInputError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

struct NightSetup {
  NightChartInput chart;       // plan, texts and the local clock
  QString showerLabel;         // "Perseids (PER)" or "radiant 3.21 h, +58.1°"
  QString showerSource;        // the catalogue's source lines, or "typed by hand"
  QString placeLabel;          // "52.50° N, 13.40° E"
  QString zoneLabel;           // "Europe/Berlin" or "UT+2" or "local mean solar time (UT+0:53.6)"
  QString dateLabel;           // "2026-08-12"
  bool percentOfZhr = false;   // rates as % of the ZHR (typed radiant or variable ZHR)
  double zhrAtMiddle = 0.0;    // the ZHR used at the middle of the night
  double r = 0.0;              // the population index used
  DarkSky sky;                 // the dark sky of the request: limit, zenith brightness, source
  // The observer's stored periods of this night (night_observations.h); none
  // unless attached.
  std::vector<ObservedPeriodRow> observedPeriods;
  // The forecast's cloud cover (0..1) at each row's instant, when a forecast
  // was given and covers the night; else empty.
  std::vector<double> cloudCover;
  // Why a given forecast was not used (it does not reach the place or does
  // not span the night, sunset to sunrise), in English; empty when it was.
  std::string cloudNote;
};

// Computes the night that begins on the request's civil date on its clock:
// the one whose evening falls on that date, from the clock's 12:00 to 12:00
// the next day (local mean solar noon without a zone). The catalogue serves
// showerCode, whose period must hold the night's civil date. Throws
// NightInputError for an unknown code (naming the nearest ones), a shower out
// of season, or a value the models refuse.
NightSetup ComputeNight(const NightRequest& request, const ShowerCatalogue& catalogue);

// A label kept in English for JSON (the shower's, the clock's) as people
// read it in the language chosen at start-up: "local mean solar time" and a
// typed radiant's "radiant" translated, the rest (names, numbers) as it is.
QString ShownLabel(const QString& label);

// The chart's subtitle ("Times: ZONE · limiting magnitude LM · ZHR ..."; with
// a meter's reading, a Bortle class or the atlas, the sky's zenith brightness
// and its source before the limit): in the language chosen at start-up, or in
// English for files (the calendar's descriptions). darkSkyLm: the request's
// limiting magnitude.
QString NightSubtitle(const NightSetup& night, double darkSkyLm, bool english);

// "2026-08-12T18:37:12Z": jdUt rounded to the second, UTC.
QString IsoUtc(double jdUt);
// The local clock at jdUt, "2026-08-12T20:37:12", followed by the offset
// ("+02:00") when it is a whole number of minutes.
QString IsoLocal(const NightChartInput& chart, double jdUt);
