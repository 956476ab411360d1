#pragma once
// The options of "skyvane rates" read into a RatesRequest through the one
// option reader (options.h).

#include <optional>
#include <string>

#include "hourly_rate.h"
#include "options.h"
#include "sky_quality.h"
#include "time_zone.h"

// What "skyvane rates" was asked: a shower by its code or a typed radiant,
// the instant and its clock, the observer and the dark sky there.
struct RatesRequest {
  std::optional<std::string> shower;
  std::optional<double> raHours, decDeg, zhr, r;  // hours, degrees, per hour, population index
  std::optional<options::IsoDate> date;
  std::optional<options::ClockTime> time;
  std::optional<LocalClock> clock;
  std::optional<std::string> showersFile;
  double latDeg = 0.0;
  double lonEastDeg = 0.0;
  double lm = kDefaultDarkSkyLm;
  std::optional<options::Option> lmOption, sqmOption, bortleOption;
  DarkSky sky = DarkSkyFromLimit(kDefaultDarkSkyLm, SkySource::kDefault);
  bool json = false;
};

// Reads argv[0] .. argv[argc - 1], the arguments after "rates", checks each
// value against its range and the options against each other; a --place
// gives the observer and, without --zone or --tz, the clock; without --lm,
// --sqm or --bortle the sky is the imported atlas's at the observer, if any.
// Throws options::UsageError naming the option.
RatesRequest ReadRatesRequest(int argc, const char* const* argv);
