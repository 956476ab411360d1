// "skyvane night": the night at one place.
#include "night_command.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "input_limits.h"
#include "language.h"
#include "night_report.h"
#include "number_text.h"
#include "offscreen.h"
#include "output.h"
#include "place_option.h"
#include "shower_source.h"
#include "sky_command.h"

namespace {
using text::Fixed;

// A QString as a JSON string.
std::string Json(const QString& value) { return text::JsonString(value.toStdString()); }
using options::UsageError;

std::string NightUsage() {
  return std::string(
      "Usage: skyvane night (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                     (--lat DEGREES --lon DEGREES | --place NAME)\n"
      "                     [--zone HOURS | --tz NAME]\n"
      "                     [--lm MAG | --sqm MAG | --bortle N] [--step MINUTES]\n"
      "                     [--clouds FILE] [--out FILE] [--table | --json]\n"
      "The night that begins on the date at one place, from local noon to the next:\n"
      "sunset and sunrise, the twilights, moonrise and moonset, the radiant's transit,\n"
      "and step by step the radiant's altitude and azimuth, the Sun's and the Moon's\n"
      "altitude, the limiting magnitude and the hourly rate; the best hour and the\n"
      "expected number of meteors. The sky at the observer's field is the dark sky\n"
      "(natural and artificial light) with the Moon's light and twilight's added;\n"
      "the rate tapers through twilight to 0 where no meteor is left to see.\n\n"
      "Options:\n"
      "  --shower CODE    a shower of the catalogue (see skyvane showers): its radiant\n"
      "                   and ZHR through the night\n"
      "  --ra HOURS       a radiant typed by hand (J2000), with --dec DEGREES; rates are\n"
      "                   then % of ZHR (ZHR 100, r 2.5)\n"
      "  --date DATE      the civil date on which the night begins\n"
      "  --lat DEGREES    latitude, north positive (-90 to 90)\n"
      "  --lon DEGREES    longitude, east positive (-360 to 360, taken as -180 to 180)\n" +
      std::string(kPlaceOptionHelp) +
      "  --zone HOURS     local time as hours ahead of UT (-14 to 14), e.g. 2 or -5.5\n"
      "  --tz ZONE        local time of an IANA time zone, e.g. Europe/Berlin\n"
      "                   (daylight saving time included), or an offset such as\n"
      "                   UTC+02:00; the night is the one whose evening falls on the\n"
      "                   date in that zone. Without --zone or --tz, the place's\n"
      "                   local mean solar time\n"
      "  --lm MAG         the observer's dark-sky limiting magnitude (1 up to 7.93;\n"
      "                   6.5)\n"
      "  --sqm MAG        instead, the zenith's dark sky as a sky-quality meter reads\n"
      "                   it, mag/arcsec^2 (16 to 22.5)\n"
      "  --bortle N       instead, the sky's Bortle class (1 to 9), taken as the\n"
      "                   middle of its readings. Without any of the three, the sky at\n"
      "                   the place from an imported atlas (skyvane sky import), else 6.5\n"
      "  --step MINUTES   minutes between rows (1 to 60; 10)\n"
      "  --showers FILE   a shower file that replaces or extends the built-in catalogue\n" +
      std::string(kCloudsOptionHelp) +
      "  --out FILE       write the chart: .png, .svg or .pdf by extension\n"
      "  --table          print one row per step (the default without --out or --json)\n"
      "  --json           print the events, best hour, total and steps as JSON, times\n"
      "                   as ISO-8601 UTC (null: the event does not happen that night)\n"
      "  --help           show this help\n\n"
      "Numbers are written with a decimal point. Options also take the form\n"
      "--name=value.\n\n"
      "The heading names the place nearest the site (GeoNames, CC BY 4.0).\n\n"
      "Example: skyvane night --shower PER --date 2026-08-12 --lat 52.5 --lon 13.4 \\\n"
      "           --tz Europe/Berlin --out night.svg\n"
      "         skyvane night --shower PER --date 2026-08-12 --place Berlin\n\n"
      "Exit status: 0 done, 1 the night could not be computed or written, 2 bad usage.\n");
}

struct NightOutputs {
  std::optional<std::string> out;
  bool table = false;
  bool json = false;
};

std::string JsonTime(const std::optional<double>& jd) {
  return jd ? Json(IsoUtc(*jd)) : std::string("null");
}

std::string JsonText(const NightSetup& night, const NightRequest& request) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::string s = "{\n";
  const std::pair<const char*, std::optional<double>> events[] = {
      {"sunset", e.sunset},
      {"sunrise", e.sunrise},
      {"civilDusk", e.civilDusk},
      {"civilDawn", e.civilDawn},
      {"nauticalDusk", e.nauticalDusk},
      {"nauticalDawn", e.nauticalDawn},
      {"astronomicalDusk", e.astronomicalDusk},
      {"astronomicalDawn", e.astronomicalDawn},
      {"moonrise", e.moonrise},
      {"moonset", e.moonset},
      {"radiantTransit", e.radiantTransit},
      {"bestHour", plan.bestHourJdUt},
  };
  for (const auto& [name, jd] : events) {
    s += std::string("  \"") + name + "\": " + JsonTime(jd) + ",\n";
  }
  s += "  \"expectedTotal\": " + Fixed(plan.expectedTotal, 2) + ",\n";
  s += "  \"bestHourRate\": " + Fixed(plan.bestHourlyRate, 3) + ",\n";
  s += "  \"shower\": " + Json(night.showerLabel) + ",\n";
  s += "  \"timeZone\": " + Json(night.zoneLabel) + ",\n";
  s += "  \"skyBrightness\": " + Fixed(night.sky.zenithMagArcsec2, 2) + ",\n";
  s += "  \"skySource\": " + text::JsonString(std::string(SkySourceName(night.sky.source))) + ",\n";
  s += "  \"nearestPlace\": " + NearestPlaceJson(request.latDeg, request.lonEastDeg) + ",\n";
  if (request.clouds) {
    s += "  \"clouds\": " +
         text::JsonString(night.cloudCover.empty() ? night.cloudNote : clouds::kCloudAttribution) +
         ",\n";
  }
  s += "  \"rateUnit\": " + Json(night.chart.rateUnit) + ",\n";
  s += "  \"steps\": [";
  for (size_t i = 0; i < plan.steps.size(); ++i) {
    const NightStep& t = plan.steps[i];
    s += i == 0 ? "\n" : ",\n";
    s += "    {\"ut\": " + Json(IsoUtc(t.jdUt)) +
         ", \"local\": " + Json(IsoLocal(night.chart, t.jdUt)) +
         ", \"radiantAltitudeDeg\": " + Fixed(t.radiantAltitudeDeg, 3) +
         ", \"radiantAzimuthDeg\": " + Fixed(t.radiantAzimuthDeg, 3) +
         ", \"sunAltitudeDeg\": " + Fixed(t.sunAltitudeDeg, 3) +
         ", \"moonAltitudeDeg\": " + Fixed(t.moonAltitudeDeg, 3) +
         ", \"moonIlluminatedFraction\": " + Fixed(t.moonIlluminatedFraction, 4) +
         ", \"limitingMagnitude\": " + Fixed(t.limitingMagnitude, 2) +
         ", \"hourlyRate\": " + Fixed(t.hourlyRate, 3);
    if (!night.cloudCover.empty()) s += ", \"cloudCover\": " + Fixed(night.cloudCover[i], 3);
    s += "}";
  }
  s += "\n  ]\n}\n";
  return s;
}

std::string Clock(const NightSetup& night, const std::optional<double>& jd) {
  if (!jd) return "--:--";
  return (LocalClockText(night.chart, *jd) + QStringLiteral(" (") +
          LocalClockText(NightChartInput{}, *jd) + QStringLiteral(" UT)"))
      .toStdString();
}

std::string TableText(const NightSetup& night, const NightRequest& request) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::string s;
  s += night.chart.title.toStdString() + "\n";
  if (const std::optional<std::string> near = NearestPlaceLine(request.latDeg, request.lonEastDeg))
    s += *near + "\n";
  s += night.chart.subtitle.toStdString() + "\n\n";
  const auto line = [&](const std::string& a, const std::optional<double>& ja, const std::string& b,
                        const std::optional<double>& jb) {
    s += LeftAligned(a, 18) + " " + LeftAligned(Clock(night, ja), 17) + " " + LeftAligned(b, 18) + " " +
         Clock(night, jb) + "\n";
  };
  line(TranslatedUtf8("NightCommand", "sunset"), e.sunset, TranslatedUtf8("NightCommand", "sunrise"), e.sunrise);
  line(TranslatedUtf8("NightCommand", "civil dusk"), e.civilDusk, TranslatedUtf8("NightCommand", "civil dawn"),
       e.civilDawn);
  line(TranslatedUtf8("NightCommand", "nautical dusk"), e.nauticalDusk,
       TranslatedUtf8("NightCommand", "nautical dawn"), e.nauticalDawn);
  line(TranslatedUtf8("NightCommand", "astronomical dusk"), e.astronomicalDusk,
       TranslatedUtf8("NightCommand", "astronomical dawn"), e.astronomicalDawn);
  line(TranslatedUtf8("NightCommand", "moonrise"), e.moonrise, TranslatedUtf8("NightCommand", "moonset"), e.moonset);
  line(TranslatedUtf8("NightCommand", "radiant transit"), e.radiantTransit,
       TranslatedUtf8("NightCommand", "best hour"), plan.bestHourJdUt);
  s += "\n";
  //: The columns' heads: each ends where its column of numbers ends.
  s += TranslatedUtf8("NightCommand", "local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate") + "\n";
  for (const NightStep& t : plan.steps) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  %s  %7.1f  %6.1f  %7.1f  %8.1f  %4.2f  %4.2f  %6.1f\n",
                  LocalClockText(night.chart, t.jdUt).toStdString().c_str(),
                  LocalClockText(NightChartInput{}, t.jdUt).toStdString().c_str(),
                  t.radiantAltitudeDeg, t.radiantAzimuthDeg, t.sunAltitudeDeg, t.moonAltitudeDeg,
                  t.moonIlluminatedFraction, t.limitingMagnitude, t.hourlyRate);
    s += buf;
  }
  char total[40];
  std::snprintf(total, sizeof total, "%.0f", plan.expectedTotal);
  const QString text = night.percentOfZhr
                           ? Translated("NightCommand", "expected total: %1 (rates in % of ZHR, summed over hours)")
                           : Translated("NightCommand", "expected total: %1 meteors");
  s += "\n" + text.arg(QString::fromLatin1(total)).toStdString() + "\n";
  return s;
}

}  // namespace

const std::vector<options::OptionSpec> kNightOptionSpecs = {
    {"--shower", true},  {"--ra", true},   {"--dec", true},    {"--date", true}, {"--lat", true},
    {"--lon", true},     {"--zone", true}, {"--tz", true},     {"--lm", true},   {"--step", true},
    {"--showers", true}, {"--sqm", true},  {"--bortle", true}, {"--place", true}};

NightRequest NightRequestFromOptions(const std::vector<options::Option>& given) {
  NightRequest q;
  std::optional<double> ra, dec, lat, lon;
  bool dateGiven = false, zoneGiven = false;
  std::optional<options::Option> lm, sqm, bortle;
  for (const options::Option& o : given) {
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
    } else if (o.name == "--zone" || o.name == "--tz") {
      if (zoneGiven) throw UsageError{"give either --zone or --tz, not both"};
      zoneGiven = true;
      q.clock = o.name == "--zone" ? ZoneHoursValue(o) : TimeZoneValue(o);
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
    if (!zoneGiven) q.clock = PlaceClock(*site);
  }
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

std::optional<std::string> ShowersFileOption(const std::vector<options::Option>& given) {
  for (const options::Option& o : given) {
    if (o.name == "--showers") {
      if (o.value.empty()) throw UsageError{"invalid value for --showers: the file name is empty"};
      return o.value;
    }
  }
  return std::nullopt;
}

std::optional<std::string> CloudsFileOption(const std::vector<options::Option>& given) {
  for (const options::Option& o : given) {
    if (o.name == "--clouds") {
      if (o.value.empty()) throw UsageError{"invalid value for --clouds: the file name is empty"};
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

// Reads the catalogue for a command; false (with the message written) when a
// named --showers file cannot be used.
bool LoadCatalogue(const char* command, const std::optional<std::string>& file,
                   ShowerCatalogue* catalogue) {
  std::string message;
  try {
    *catalogue = ProgramShowerCatalogue(file, &message);
  } catch (const ShowerCatalogueError& e) {
    std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(e.what()).c_str());
    return false;
  }
  if (!message.empty()) std::fprintf(stderr, "skyvane %s: %s\n", command, OneLineMessage(message).c_str());
  return true;
}

// The night, or the exit status of its failure (its message written).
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

// The extension of a file name, lower case, "" without one.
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


int RunNightCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, NightUsage());
    return error.empty() ? 0 : 1;
  }
  NightRequest request;
  NightOutputs outputs;
  std::optional<std::string> showersFile, cloudsFile;
  try {
    std::vector<options::OptionSpec> specs = kNightOptionSpecs;
    specs.push_back({"--out", true});
    specs.push_back({"--clouds", true});
    specs.push_back({"--table", false});
    specs.push_back({"--json", false});
    specs.push_back({"--help", false});
    const std::vector<options::Option> given = options::Parse("night", specs, argc, argv);
    request = NightRequestFromOptions(given);
    TakeAtlasSky("night", &request);
    showersFile = ShowersFileOption(given);
    cloudsFile = CloudsFileOption(given);
    for (const options::Option& o : given) {
      if (o.name == "--out") {
        const std::string extension = Extension(o.value);
        if (extension != "png" && extension != "svg" && extension != "pdf") {
          throw UsageError{"invalid value for --out: " + options::Quoted(o.value) +
                           " (the file name must end in .png, .svg or .pdf)"};
        }
        outputs.out = o.value;
      }
      if (o.name == "--table") outputs.table = true;
      if (o.name == "--json") outputs.json = true;
    }
    if (outputs.table && outputs.json) {
      throw UsageError{"--table and --json both print to stdout: give one of them"};
    }
    if (!outputs.out && !outputs.json) outputs.table = true;
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane night: %s\n", e.message.c_str());
    return 2;
  }

  // Fonts for the chart, no display.
  const OffscreenApplication application;
  ShowerCatalogue catalogue;
  if (!LoadCatalogue("night", showersFile, &catalogue)) return 1;
  if (!LoadClouds("night", cloudsFile, &request)) return 1;
  int status = 0;
  const std::optional<NightSetup> night = Night("night", request, catalogue, &status);
  if (!night) return status;
  if (!night->cloudNote.empty())
    std::fprintf(stderr, "skyvane night: %s\n", night->cloudNote.c_str());
  if (outputs.out) {
    const QString error = SaveNightChart(QString::fromStdString(*outputs.out), night->chart);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "skyvane night: %s\n", OneLineMessage(error.toStdString()).c_str());
      return 1;
    }
  }
  const std::string text = outputs.json    ? JsonText(*night, request)
                           : outputs.table ? TableText(*night, request)
                                           : std::string();
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    std::fprintf(stderr, "skyvane night: cannot write to standard output: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
