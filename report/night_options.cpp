// The options that "night", "report" and "season" share, read into a
// NightRequest, and the steps those commands take alike.
#include "night_options.h"

#include <cstdio>
#include <memory>

#include "input_limits.h"
#include "output.h"
#include "place_option.h"
#include "shower_source.h"
#include "sky_atlas_file.h"
#include "time_zone.h"

namespace {
using options::UsageError;
}  // namespace

const std::vector<options::OptionSpec> kNightOptions = {
    {"--shower", true},  {"--ra", true},   {"--dec", true},    {"--date", true}, {"--lat", true},
    {"--lon", true},     {"--zone", true}, {"--tz", true},     {"--lm", true},   {"--step", true},
    {"--showers", true}, {"--sqm", true},  {"--bortle", true}, {"--place", true}};

NightRequest NightRequestFromOptions(const std::vector<options::Option>& given) {
  NightRequest q;
  std::optional<double> ra, dec, lat, lon;
  bool dateGiven = false;
  std::optional<LocalClock> clock;
  std::optional<options::Option> lm, sqm, bortle;
  for (const options::Option& o : given) {
    if (TakeClockOption(o, &clock)) continue;
    if (o.name == "--shower") {
      if (o.value.empty()) throw UsageError{"invalid value for --shower: the code is empty"};
      q.showerCode = o.value;
    } else if (o.name == "--ra") {
      ra = limits::Value(o, limits::kRaHours);
    } else if (o.name == "--dec") {
      dec = limits::Value(o, limits::kDecDeg);
    } else if (o.name == "--date") {
      q.date = options::DateValue(o);
      limits::RequireNightDate(o, q.date);
      dateGiven = true;
    } else if (o.name == "--lat") {
      lat = limits::Value(o, limits::kLatitude);
    } else if (o.name == "--lon") {
      lon = limits::FoldLongitude(limits::Value(o, limits::kLongitude));
    } else if (o.name == "--lm") {
      lm = o;
    } else if (o.name == "--sqm") {
      sqm = o;
    } else if (o.name == "--bortle") {
      bortle = o;
    } else if (o.name == "--step") {
      q.stepMinutes = limits::Value(o, limits::kStepMinutes);
    }
  }
  if (q.showerCode && (ra || dec)) {
    throw UsageError{"give either --shower or --ra and --dec, not both"};
  }
  if (!q.showerCode) {
    if (!ra && !dec) throw UsageError{"the option --shower (or --ra and --dec) is missing"};
    if (!ra) throw UsageError{"the option --ra is missing"};
    if (!dec) throw UsageError{"the option --dec is missing"};
    q.raHours = *ra;
    q.decDeg = *dec;
  }
  if (!dateGiven) throw UsageError{"the option --date is missing"};
  if (const std::optional<PlaceSite> site = PlaceOption(given)) {
    lat = site->latDeg;
    lon = site->lonEastDeg;
    if (!clock) q.clock = PlaceClock(*site);
  }
  if (clock) q.clock = *clock;
  if (!lat) throw UsageError{"the option --lat is missing"};
  if (!lon) throw UsageError{"the option --lon is missing"};
  q.latDeg = *lat;
  q.lonEastDeg = *lon;
  if (const std::optional<DarkSky> sky = limits::DarkSkyOptions(lm, sqm, bortle)) {
    q.darkSkyLm = sky->limitingMagnitude;
    q.skySource = sky->source;
    q.skyZenithMagArcsec2 = sky->zenithMagArcsec2;
  }
  return q;
}

void TakeAtlasSky(const char* command, NightRequest* request) {
  if (request->skySource != SkySource::kDefault) return;
  if (const std::optional<DarkSky> sky =
          AtlasDarkSkyAt(command, request->latDeg, request->lonEastDeg)) {
    request->darkSkyLm = sky->limitingMagnitude;
    request->skySource = sky->source;
    request->skyZenithMagArcsec2 = sky->zenithMagArcsec2;
  }
}

std::optional<std::string> CloudsFileOption(const std::vector<options::Option>& given) {
  for (const options::Option& o : given) {
    if (o.name == "--clouds") {
      if (o.value.empty()) {
        throw options::UsageError{"invalid value for --clouds: the file name is empty"};
      }
      return o.value;
    }
  }
  return std::nullopt;
}

bool LoadClouds(const char* command, const std::optional<std::string>& file,
                NightRequest* request) {
  if (!file) return true;
  try {
    request->clouds =
        std::make_shared<const clouds::CloudForecast>(clouds::CloudForecast::Read(*file));
  } catch (const clouds::CloudError& e) {
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(e.what()).c_str());
    return false;
  }
  return true;
}

const char kCloudsOptionHelp[] =
    "  --clouds FILE    a GRIB2 forecast of total cloud cover (ECMWF open data tcc,\n"
    "                   DWD ICON CLCT): the rates count only the clear part of the\n"
    "                   sky, rate x (1 - cover); not used, with a note, where it\n"
    "                   does not cover the night\n";

std::optional<std::string> ShowersFileOption(const std::vector<options::Option>& given) {
  for (const options::Option& o : given) {
    if (o.name == "--showers") {
      if (o.value.empty()) throw UsageError{"invalid value for --showers: the file name is empty"};
      return o.value;
    }
  }
  return std::nullopt;
}

bool LoadCatalogue(const char* command, const std::optional<std::string>& file,
                   ShowerCatalogue* catalogue) {
  std::string message;
  try {
    *catalogue = ProgramShowerCatalogue(file, &message);
  } catch (const ShowerCatalogueError& e) {
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(e.what()).c_str());
    return false;
  }
  if (!message.empty())
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(message).c_str());
  return true;
}

std::optional<NightSetup> Night(const char* command, const NightRequest& request,
                                const ShowerCatalogue& catalogue, int* status) {
  try {
    return ComputeNight(request, catalogue);
  } catch (const NightInputError& e) {
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(e.what()).c_str());
    *status = e.kind() == NightInputError::Kind::kUsage ? 2 : 1;
    return std::nullopt;
  }
}

std::string Extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}
