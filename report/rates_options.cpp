// The options of "skyvane rates" read into a RatesRequest: each value checked
// against its range, the shower or typed radiant, the observer and the sky.
#include "rates_options.h"

#include <optional>
#include <string>
#include <vector>

#include "input_limits.h"
#include "place_option.h"
#include "sky_atlas_file.h"

namespace {
using options::UsageError;

constexpr options::OptionSpec kOptions[] = {
    {"--shower", true},  {"--sqm", true},   {"--bortle", true}, {"--place", true}, {"--tz", true},
    {"--showers", true}, {"--ra", true},    {"--dec", true},    {"--zhr", true},   {"--r", true},
    {"--date", true},    {"--time", true},  {"--zone", true},   {"--lat", true},   {"--lon", true},
    {"--lm", true},      {"--json", false}, {"--help", false}};
}  // namespace

RatesRequest ReadRatesRequest(int argc, const char* const* argv) {
  RatesRequest q;
  const std::vector<options::Option> given = options::Parse("rates", kOptions, argc, argv);
  for (const options::Option& option : given) {
    if (TakeClockOption(option, &q.clock)) continue;
    const std::string& name = option.name;
    if (name == "--json") {
      q.json = true;
    } else if (name == "--shower") {
      if (option.value.empty()) {
        throw UsageError{"invalid value for --shower: '' (expected a code)"};
      }
      q.shower = option.value;
    } else if (name == "--ra") {
      q.raHours = limits::Value(option, limits::kRaHours);
    } else if (name == "--dec") {
      q.decDeg = limits::Value(option, limits::kDecDeg);
    } else if (name == "--zhr") {
      q.zhr = limits::Value(option, limits::kZhr);
    } else if (name == "--r") {
      q.r = limits::Value(option, limits::kPopulationIndex);
    } else if (name == "--date") {
      q.date = options::DateValue(option);
    } else if (name == "--time") {
      q.time = options::TimeValue(option);
    } else if (name == "--lat") {
      q.latDeg = limits::Value(option, limits::kLatitude);
    } else if (name == "--lon") {
      q.lonEastDeg = limits::FoldLongitude(limits::Value(option, limits::kLongitude));
    } else if (name == "--lm") {
      q.lmOption = option;
    } else if (name == "--sqm") {
      q.sqmOption = option;
    } else if (name == "--bortle") {
      q.bortleOption = option;
    } else if (name == "--showers") {
      if (option.value.empty())
        throw UsageError{"invalid value for --showers: the file name is empty"};
      q.showersFile = option.value;
    }
  }
  if (q.shower && (q.raHours || q.decDeg)) {
    throw UsageError{"--shower cannot be combined with --ra or --dec"};
  }
  if (q.shower && (q.zhr || q.r)) {
    throw UsageError{"--zhr and --r apply to a radiant typed with --ra and --dec"};
  }
  if (!q.shower && !(q.raHours && q.decDeg)) {
    throw UsageError{"give a shower: --shower CODE, or --ra and --dec"};
  }
  if (!q.date) throw UsageError{"--date is required"};
  if (const std::optional<PlaceSite> site = PlaceOption(given)) {
    q.latDeg = site->latDeg;
    q.lonEastDeg = site->lonEastDeg;
    if (!q.clock) q.clock = PlaceClock(*site);
  }
  std::optional<DarkSky> sky = limits::DarkSkyOptions(q.lmOption, q.sqmOption, q.bortleOption);
  if (!sky) sky = AtlasDarkSkyAt("rates", q.latDeg, q.lonEastDeg);
  if (sky) {
    q.sky = *sky;
    q.lm = sky->limitingMagnitude;
  }
  return q;
}
