#pragma once
// The season of one shower at one place: every night of the shower's activity
// period, each computed by ComputeNight exactly as "skyvane night" computes
// it, summed up as its expected total, best hour, the Moon and the dark hours;
// the best night and the night of the maximum marked. Shared by
// "skyvane season" and its chart.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "night_setup.h"
#include "season_chart.h"

struct SeasonRequest {
  std::string showerCode;   // catalogue code, upper case
  int32_t year = 2026;      // the year of the shower's maximum (1 to 9999)
  double latDeg = 0.0;      // -90..90, north positive
  double lonEastDeg = 0.0;  // -180..180, east positive
  LocalClock clock;           // the clock of the times and of the nights' dates
  double darkSkyLm = 6.5;     // the observer's dark-sky limiting magnitude
  double stepMinutes = 10.0;  // 1..60, as for the night
  // Where the dark sky came from, and its zenith brightness (NightRequest).
  SkySource skySource = SkySource::kDefault;
  double skyZenithMagArcsec2 = std::numeric_limits<double>::quiet_NaN();
};

// One night of the season: the night that begins on `date` at the place.
struct SeasonNight {
  options::IsoDate date{2026, 1, 1};
  NightWindow window;                    // the night's window, Julian Days (UT)
  double expectedTotal = 0.0;            // the night's total, as skyvane night gives it
  std::optional<double> bestHourJdUt;    // the night's best hour; none when no meteors
  double bestHourRate = 0.0;             // the rate there, per hour (or % of ZHR)
  double moonIlluminatedFraction = 0.0;  // 0..1, at the night's middle row
  bool moonWaxing = false;               // the fraction grows through the night
  double moonUpDarkHours = 0.0;          // hours with the Moon up while the sky is dark
  // Hours with the Sun at or below -12 degrees (kDarkSunAltitudeDeg): the
  // "dark hours" stay defined by the Sun's altitude; the rates, totals and
  // best hours follow the sky model and taper through twilight.
  double darkHours = 0.0;
};

struct Season {
  QString showerLabel;  // "Geminids (GEM)"
  QString placeLabel;   // "45.00° N, 10.00° E"
  QString zoneLabel;    // as the night's
  QString rateUnit;     // "meteors per hour" or "% of ZHR"
  bool percentOfZhr = false;
  double darkSkyLm = 6.5;
  options::IsoDate first{2026, 1, 1};  // the activity period's first and last date
  options::IsoDate last{2026, 1, 1};
  std::vector<SeasonNight> nights;     // one per date from first to last
  std::optional<size_t> bestNight;     // highest expected total (the first of equal
                                       // ones); none when no night expects a meteor
  std::optional<double> maximumJdUt;   // the maximum (JD UT) within the period
  std::optional<size_t> maximumNight;  // the night whose window holds the maximum
  NightChartInput seasonZone;          // the local clock (no plan), for clock texts
};

// The years of the activity period's first and last date about a reference
// date (UT): a period inside one calendar year lies in the reference's year;
// one across the new year is the one that holds the reference's date or
// starts after it in the reference's year.
struct PeriodYears {
  int32_t first = 0;
  int32_t last = 0;
};
PeriodYears ActivityPeriodYears(const Shower& shower, const options::IsoDate& reference);

// The dates of the shower's activity period in a year: a period inside one
// calendar year lies in `year`; one across the new year (Quadrantids 12-28 to
// 01-12) is the one that holds the maximum of `year` (for a shower without a
// maximum, the one that ends in `year`). Throws NightInputError for a period
// whose dates do not exist in that year (29 February).
void SeasonPeriod(const Shower& shower, int32_t year, options::IsoDate* first,
                  options::IsoDate* last);

// Dark hours and the hours of them with the Moon up, from a night's rows:
// the Sun at or below kDarkSunAltitudeDeg (when meteors count) and the Moon's
// topocentric altitude above 0, both taken as linear between neighbouring
// rows, so that the hours are exact to well under a minute wherever the rows
// cover the darkness: they run from sunset to sunrise, and where the Sun does
// not rise, over the night's window up to its last row (one step short of the
// full 24 hours). Hours.
struct DarkHours {
  double dark = 0.0;
  double moonUpDark = 0.0;
};
DarkHours DarkHoursOf(const std::vector<NightStep>& steps);

// One night of a run of dates: its setup, or the reason it could not be
// computed (when the run keeps going past such nights).
struct SeasonNightSetup {
  options::IsoDate date{2026, 1, 1};
  std::optional<NightSetup> setup;
  std::string error;
};

// ComputeNight for every date from first to last (inclusive) at the
// request's place, clock, sky and step, each night computed alone and the
// nights shared among the cores (parallel_work.h), in date order. With
// `keepGoing`, a night that throws NightInputError keeps its message and no
// setup; without, the error is thrown.
std::vector<SeasonNightSetup> ComputeSeasonNights(const SeasonRequest& request,
                                                  const options::IsoDate& first,
                                                  const options::IsoDate& last,
                                                  const ShowerCatalogue& catalogue, bool keepGoing);

// Computes the season: ComputeNight for every date of the period, on both
// cores. Throws NightInputError as ComputeNight does (unknown code or zone).
Season ComputeSeason(const SeasonRequest& request, const ShowerCatalogue& catalogue);

// The chart's input: title, subtitle and one bar per night.
SeasonChartInput SeasonChartOf(const Season& season);
