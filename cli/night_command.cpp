// "skyvane night": the night at one place.
#include "night_command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "night_report.h"
#include "shower_source.h"

namespace {
using options::UsageError;

void PrintNightUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane night (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                     --lat DEGREES --lon DEGREES [--zone HOURS | --tz NAME]\n"
      "                     [--lm MAG] [--step MINUTES] [--out FILE] [--table | --json]\n"
      "The night that begins on the date at one place, from local noon to the next:\n"
      "sunset and sunrise, the twilights, moonrise and moonset, the radiant's transit,\n"
      "and step by step the radiant's altitude and azimuth, the Sun's and the Moon's\n"
      "altitude, the limiting magnitude and the hourly rate; the best hour and the\n"
      "expected number of meteors.\n\n"
      "Options:\n"
      "  --shower CODE    a shower of the catalogue (see skyvane showers): its radiant\n"
      "                   and ZHR through the night\n"
      "  --ra HOURS       a radiant typed by hand (J2000), with --dec DEGREES; rates are\n"
      "                   then % of ZHR (ZHR 100, r 2.5)\n"
      "  --date DATE      the civil date on which the night begins\n"
      "  --lat DEGREES    latitude, north positive (-90 to 90)\n"
      "  --lon DEGREES    longitude, east positive (-180 to 180)\n"
      "  --zone HOURS     local time as hours ahead of UT (-14 to 14), e.g. 2 or -5.5\n"
      "  --tz NAME        local time of an IANA time zone, e.g. Europe/Berlin\n"
      "                   (daylight saving time included); without --zone or --tz,\n"
      "                   the place's local mean solar time\n"
      "  --lm MAG         the observer's dark-sky limiting magnitude (1 to 7.9; 6.5)\n"
      "  --step MINUTES   minutes between rows (1 to 60; 10)\n"
      "  --out FILE       write the chart: .png, .svg or .pdf by extension\n"
      "  --table          print one row per step (the default without --out or --json)\n"
      "  --json           print the events, best hour, total and steps as JSON, times\n"
      "                   as ISO-8601 UTC (null: the event does not happen that night)\n"
      "  --help           show this help\n\n"
      "Numbers are written with a decimal point. Options also take the form\n"
      "--name=value.\n\n"
      "Example: skyvane night --shower PER --date 2026-08-12 --lat 52.5 --lon 13.4 \\\n"
      "           --tz Europe/Berlin --out night.svg\n\n"
      "Exit status: 0 done, 1 the night could not be computed or written, 2 bad usage.\n",
      out);
}

QtMessageHandler defaultMessageHandler = nullptr;
void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    if (defaultMessageHandler != nullptr) defaultMessageHandler(type, context, message);
  }
}

struct NightOutputs {
  std::optional<std::string> out;
  bool table = false;
  bool json = false;
};

std::string Json(const QString& text) {
  std::string s = "\"";
  for (const char c : text.toStdString()) {
    switch (c) {
      case '"': s += "\\\""; break;
      case '\\': s += "\\\\"; break;
      case '\n': s += "\\n"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          s += buf;
        } else {
          s += c;
        }
    }
  }
  return s + "\"";
}

std::string JsonTime(const std::optional<double>& jd) {
  return jd ? Json(IsoUtc(*jd)) : std::string("null");
}

std::string Number(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) {
    s = decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
  }
  return s;
}

void PrintJson(const NightSetup& night) {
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
  s += "  \"expectedTotal\": " + Number(plan.expectedTotal, 2) + ",\n";
  s += "  \"shower\": " + Json(night.showerLabel) + ",\n";
  s += "  \"timeZone\": " + Json(night.zoneLabel) + ",\n";
  s += "  \"rateUnit\": " + Json(night.chart.rateUnit) + ",\n";
  s += "  \"steps\": [";
  for (size_t i = 0; i < plan.steps.size(); ++i) {
    const NightStep& t = plan.steps[i];
    s += i == 0 ? "\n" : ",\n";
    s += "    {\"ut\": " + Json(IsoUtc(t.jdUt)) + ", \"local\": " + Json(IsoLocal(night.chart, t.jdUt)) +
         ", \"radiantAltitudeDeg\": " + Number(t.radiantAltitudeDeg, 3) +
         ", \"radiantAzimuthDeg\": " + Number(t.radiantAzimuthDeg, 3) +
         ", \"sunAltitudeDeg\": " + Number(t.sunAltitudeDeg, 3) +
         ", \"moonAltitudeDeg\": " + Number(t.moonAltitudeDeg, 3) +
         ", \"moonIlluminatedFraction\": " + Number(t.moonIlluminatedFraction, 4) +
         ", \"limitingMagnitude\": " + Number(t.limitingMagnitude, 2) +
         ", \"hourlyRate\": " + Number(t.hourlyRate, 3) + "}";
  }
  s += "\n  ]\n}\n";
  std::fputs(s.c_str(), stdout);
}

std::string Clock(const NightSetup& night, const std::optional<double>& jd) {
  if (!jd) return "--:--";
  return (LocalClockText(night.chart, *jd) + QStringLiteral(" (") +
          LocalClockText(NightChartInput{}, *jd) + QStringLiteral(" UT)"))
      .toStdString();
}

void PrintTable(const NightSetup& night) {
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::string s;
  s += night.chart.title.toStdString() + "\n";
  s += night.chart.subtitle.toStdString() + "\n\n";
  const auto line = [&](const char* a, const std::optional<double>& ja, const char* b,
                        const std::optional<double>& jb) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-18s %-17s %-18s %s\n", a, Clock(night, ja).c_str(), b,
                  Clock(night, jb).c_str());
    s += buf;
  };
  line("sunset", e.sunset, "sunrise", e.sunrise);
  line("civil dusk", e.civilDusk, "civil dawn", e.civilDawn);
  line("nautical dusk", e.nauticalDusk, "nautical dawn", e.nauticalDawn);
  line("astronomical dusk", e.astronomicalDusk, "astronomical dawn", e.astronomicalDawn);
  line("moonrise", e.moonrise, "moonset", e.moonset);
  line("radiant transit", e.radiantTransit, "best hour", plan.bestHourJdUt);
  s += "\n";
  s += "local  UT     rad alt  rad az  Sun alt  Moon alt   lit    lm    rate\n";
  for (const NightStep& t : plan.steps) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s  %s  %7.1f  %6.1f  %7.1f  %8.1f  %4.2f  %4.2f  %6.1f\n",
                  LocalClockText(night.chart, t.jdUt).toStdString().c_str(),
                  LocalClockText(NightChartInput{}, t.jdUt).toStdString().c_str(),
                  t.radiantAltitudeDeg, t.radiantAzimuthDeg, t.sunAltitudeDeg, t.moonAltitudeDeg,
                  t.moonIlluminatedFraction, t.limitingMagnitude, t.hourlyRate);
    s += buf;
  }
  char buf[200];
  if (night.percentOfZhr) {
    std::snprintf(buf, sizeof buf, "\nexpected total: %.0f (rates in %% of ZHR, summed over hours)\n",
                  plan.expectedTotal);
  } else {
    std::snprintf(buf, sizeof buf, "\nexpected total: %.0f meteors\n", plan.expectedTotal);
  }
  s += buf;
  std::fputs(s.c_str(), stdout);
}

}  // namespace

const std::vector<options::OptionSpec> kNightOptionSpecs = {
    {"--shower", true}, {"--ra", true},  {"--dec", true},  {"--date", true}, {"--lat", true},
    {"--lon", true},    {"--zone", true}, {"--tz", true},  {"--lm", true},   {"--step", true}};

NightRequest NightRequestFromOptions(const std::vector<options::Option>& given) {
  NightRequest q;
  std::optional<double> ra, dec, lat, lon;
  bool dateGiven = false, zoneGiven = false;
  std::vector<std::string> seen;
  for (const options::Option& o : given) {
    bool shared = false;
    for (const options::OptionSpec& spec : kNightOptionSpecs) {
      shared = shared || o.name == spec.name;
    }
    if (!shared) continue;
    for (const std::string& n : seen) {
      if (n == o.name) throw UsageError{"the option " + o.name + " is given twice"};
    }
    seen.push_back(o.name);
    if (o.name == "--shower") {
      std::string code = o.value;
      for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      }
      q.showerCode = code;
    } else if (o.name == "--ra") {
      ra = options::DecimalInRange(o, 0.0, 24.0, "0 to 24");
    } else if (o.name == "--dec") {
      dec = options::DecimalInRange(o, -90.0, 90.0, "-90 to 90");
    } else if (o.name == "--date") {
      const options::IsoDate d = options::DateValue(o);
      q.date = d;
      dateGiven = true;
    } else if (o.name == "--lat") {
      lat = options::DecimalInRange(o, -90.0, 90.0, "-90 to 90");
    } else if (o.name == "--lon") {
      lon = options::DecimalInRange(o, -180.0, 180.0, "-180 to 180");
    } else if (o.name == "--zone" || o.name == "--tz") {
      if (zoneGiven) throw UsageError{"give either --zone or --tz, not both"};
      zoneGiven = true;
      if (o.name == "--zone") {
        q.zoneKind = NightZoneKind::kHours;
        q.zoneHours = options::DecimalInRange(o, -14.0, 14.0, "-14 to 14");
      } else {
        if (o.value.empty()) throw UsageError{"invalid value for --tz: empty"};
        q.zoneKind = NightZoneKind::kNamed;
        q.zoneName = o.value;
      }
    } else if (o.name == "--lm") {
      q.darkSkyLm = options::DecimalInRange(o, 1.0, 7.9, "1 to 7.9");
    } else if (o.name == "--step") {
      q.stepMinutes = options::DecimalInRange(o, 1.0, 60.0, "1 to 60");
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
  if (!lat) throw UsageError{"the option --lat is missing"};
  if (!lon) throw UsageError{"the option --lon is missing"};
  q.latDeg = *lat;
  q.lonEastDeg = *lon;
  return q;
}

namespace {
void PrintReportUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane report (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                      --lat DEGREES --lon DEGREES [--zone HOURS | --tz NAME]\n"
      "                      [--lm MAG] [--step MINUTES] [--moon] [--rates] [--night-total]\n"
      "                      [--paper a4|letter] --out FILE.pdf\n"
      "A one-page PDF report of the night at one place: the map at the best hour with\n"
      "its lines, shading and legend, the night chart, the inputs and the shower's data\n"
      "source, rise, set and twilight times, the best hour, the expected total and the\n"
      "ephemeris of the Sun, the Moon and the planets at the best hour.\n\n"
      "Options: those of skyvane night (see skyvane night --help), and\n"
      "  --moon           the map shows the Moon's sub-lunar point and horizon line\n"
      "  --rates          the map is shaded with the hourly rate at the best hour\n"
      "  --night-total    the map is shaded with the meteors of the whole night\n"
      "  --paper NAME     a4 or letter (default: by the locale's measurement system)\n"
      "  --out FILE.pdf   the report to write\n"
      "  --help           show this help\n\n"
      "Exit status: 0 written, 1 the night could not be computed or written, 2 bad usage.\n",
      out);
}

}  // namespace

int RunReportCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    PrintReportUsage(stdout);
    return 0;
  }
  NightRequest request;
  MapOverlayOptions overlays;
  std::optional<ReportPaper> paper;
  std::string out;
  try {
    std::vector<options::OptionSpec> specs = kNightOptionSpecs;
    for (const options::OptionSpec& extra :
         {options::OptionSpec{"--moon", false}, options::OptionSpec{"--rates", false},
          options::OptionSpec{"--night-total", false}, options::OptionSpec{"--paper", true},
          options::OptionSpec{"--out", true}, options::OptionSpec{"--help", false}}) {
      specs.push_back(extra);
    }
    const std::vector<options::Option> given = options::Parse("report", specs, argc, argv);
    request = NightRequestFromOptions(given);
    for (const options::Option& o : given) {
      if (o.name == "--moon") overlays.moon = true;
      if (o.name == "--rates") overlays.rateNow = true;
      if (o.name == "--night-total") overlays.nightTotal = true;
      if (o.name == "--paper") {
        if (o.value == "a4" || o.value == "A4") {
          paper = ReportPaper::kA4;
        } else if (o.value == "letter" || o.value == "Letter") {
          paper = ReportPaper::kLetter;
        } else {
          throw UsageError{"invalid value for --paper: '" + o.value + "' (a4 or letter)"};
        }
      }
      if (o.name == "--out") {
        if (!out.empty()) throw UsageError{"the option --out is given twice"};
        out = o.value;
        const QString suffix = QString::fromStdString(out).section(QLatin1Char('.'), -1).toLower();
        if (out.find('.') == std::string::npos || suffix != QLatin1String("pdf")) {
          throw UsageError{"--out '" + out + "' must end in .pdf"};
        }
      }
    }
    if (out.empty()) throw UsageError{"the option --out is missing"};
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane report: %s\n", e.message.c_str());
    return 2;
  }
  overlays.darkSkyLm = request.darkSkyLm;
  // Fonts for the page, no display: the offscreen platform.
  defaultMessageHandler = qInstallMessageHandler(QuietQtMessages);
  static char programName[] = "skyvane";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  int qtArgc = 3;
  std::optional<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) application.emplace(qtArgc, qtArgv);
  std::string message;
  const ShowerCatalogue catalogue = ProgramShowerCatalogue(std::nullopt, &message);
  if (!message.empty()) std::fprintf(stderr, "skyvane report: %s\n", message.c_str());
  NightSetup night;
  try {
    night = ComputeNight(request, catalogue);
  } catch (const NightInputError& e) {
    const std::string what = e.what();
    std::fprintf(stderr, "skyvane report: %s\n", what.c_str());
    return what.rfind("unknown", 0) == 0 ? 2 : 1;
  }
  const QString error = WriteNightReport(night, request, catalogue, overlays,
                                         paper.value_or(PaperOfLocale()), QString::fromStdString(out));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "skyvane report: %s\n", error.toStdString().c_str());
    return 1;
  }
  return 0;
}

int RunNightCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    PrintNightUsage(stdout);
    return 0;
  }
  NightRequest request;
  NightOutputs outputs;
  try {
    std::vector<options::OptionSpec> specs = kNightOptionSpecs;
    specs.push_back({"--out", true});
    specs.push_back({"--table", false});
    specs.push_back({"--json", false});
    specs.push_back({"--help", false});
    const std::vector<options::Option> given = options::Parse("night", specs, argc, argv);
    request = NightRequestFromOptions(given);
    for (const options::Option& o : given) {
      if (o.name == "--out") {
        if (outputs.out) throw UsageError{"the option --out is given twice"};
        outputs.out = o.value;
        QString suffix = QString::fromStdString(o.value).section(QLatin1Char('.'), -1).toLower();
        if (!o.value.empty() && o.value.find('.') != std::string::npos &&
            (suffix == QLatin1String("png") || suffix == QLatin1String("svg") ||
             suffix == QLatin1String("pdf"))) {
          continue;
        }
        throw UsageError{"--out '" + o.value + "' must end in .png, .svg or .pdf"};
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

  // Fonts for the chart, no display: the offscreen platform.
  defaultMessageHandler = qInstallMessageHandler(QuietQtMessages);
  static char programName[] = "skyvane";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  int qtArgc = 3;
  std::optional<QGuiApplication> application;
  if (QCoreApplication::instance() == nullptr) {
    application.emplace(qtArgc, qtArgv);
  }

  std::string message;
  const ShowerCatalogue catalogue = ProgramShowerCatalogue(std::nullopt, &message);
  if (!message.empty()) std::fprintf(stderr, "skyvane night: %s\n", message.c_str());

  NightSetup night;
  try {
    night = ComputeNight(request, catalogue);
  } catch (const NightInputError& e) {
    // An unknown code or zone is a bad argument; the rest cannot be computed.
    const std::string what = e.what();
    const bool usage = what.rfind("unknown", 0) == 0;
    std::fprintf(stderr, "skyvane night: %s\n", what.c_str());
    return usage ? 2 : 1;
  }
  if (outputs.out) {
    const QString error = SaveNightChart(QString::fromStdString(*outputs.out), night.chart);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "skyvane night: %s\n", error.toStdString().c_str());
      return 1;
    }
  }
  if (outputs.json) PrintJson(night);
  if (outputs.table) PrintTable(night);
  return 0;
}
