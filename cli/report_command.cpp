// "skyvane report": the night at one place as a PDF: its page with the map, its chart.
#include "report_command.h"

#include <QString>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "night_observations.h"
#include "night_options.h"
#include "night_report.h"
#include "observation_database.h"
#include "offscreen.h"
#include "output.h"
#include "overlay_options.h"

namespace {
using options::UsageError;
std::string ReportUsage() {
  return std::string(
      "Usage: skyvane report (--shower CODE | --ra HOURS --dec DEGREES) --date YYYY-MM-DD\n"
      "                      (--lat DEGREES --lon DEGREES | --place NAME)\n"
      "                      [--zone HOURS | --tz NAME]\n"
      "                      [--lm MAG | --sqm MAG | --bortle N] [--step MINUTES]\n"
      "                      {OVERLAY_FLAGS}\n"
      "                      [--rates] [--night-total]\n"
      "                      [--clouds FILE] [--db FILE] [--paper a4|letter] --out FILE.pdf\n"
      "A PDF report of the night at one place: a page with the map at the best hour\n"
      "with its lines, shading and legend, the inputs and the shower's data source,\n"
      "rise, set and twilight times, the best hour, the expected total and the\n"
      "ephemeris of the Sun, the Moon and the planets at the best hour; then the\n"
      "night chart on a landscape page of its own. When the observation log holds\n"
      "counts of the shower from that night and place, the chart shows the observed\n"
      "hourly rates and a table lists the periods. For a shower, two last pages show\n"
      "its season at the place as skyvane season gives it: the chart, then the nights.\n\n"
      "Options: those of skyvane night (see skyvane night --help), and\n"
      "{OVERLAY_HELP}"
      "  --rates          the map is shaded with the hourly rate at the best hour\n"
      "  --night-total    the map is shaded with the meteors of the whole night\n" +
      std::string(kCloudsOptionHelp) +
      "  --db FILE        the observation log (default: observations.sqlite in the\n"
      "                   data folder, ~/.local/share/skyvane/; skipped when missing)\n"
      "  --paper NAME     a4 or letter (default: by the locale's measurement system)\n"
      "  --out FILE.pdf   the report to write\n"
      "  --help           show this help\n\n"
      "Exit status: 0 written, 1 the night could not be computed or written, 2 bad usage.\n");
}

// The report's own --clouds (the night's forecast) stands for the overlay
// flag of that name.
const std::vector<std::string_view> kOwnFlags{"--clouds"};

struct ReportArguments {
  NightRequest request;
  MapOverlayOptions overlays;
  std::optional<ReportPaper> paper;
  std::string out;
  std::optional<std::string> showersFile, cloudsFile;
  std::optional<std::string> database;
};

ReportPaper PaperValue(const options::Option& o) {
  if (o.value == "a4" || o.value == "A4") return ReportPaper::kA4;
  if (o.value == "letter" || o.value == "Letter") return ReportPaper::kLetter;
  throw UsageError{"invalid value for --paper: " + options::Quoted(o.value) + " (a4 or letter)"};
}

ReportArguments ReadReportArguments(int argc, char** argv) {
  ReportArguments a;
  std::vector<options::OptionSpec> specs = kNightOptions;
  for (const options::OptionSpec& spec : OverlayOptionSpecs(kOwnFlags)) specs.push_back(spec);
  for (const options::OptionSpec& extra :
       {options::OptionSpec{"--rates", false}, options::OptionSpec{"--night-total", false},
        options::OptionSpec{"--clouds", true}, options::OptionSpec{"--db", true},
        options::OptionSpec{"--paper", true}, options::OptionSpec{"--out", true},
        options::OptionSpec{"--help", false}}) {
    specs.push_back(extra);
  }
  const std::vector<options::Option> given = options::Parse("report", specs, argc, argv);
  a.request = NightRequestFromOptions(given);
  TakeAtlasSky("report", &a.request);
  a.showersFile = ShowersFileOption(given);
  a.cloudsFile = CloudsFileOption(given);
  for (const options::Option& o : given) {
    if (ReadOverlayOption(o, &a.overlays, kOwnFlags)) continue;
    if (o.name == "--rates") a.overlays.rateNow = true;
    if (o.name == "--night-total") a.overlays.nightTotal = true;
    if (o.name == "--db") {
      if (o.value.empty()) throw UsageError{"invalid value for --db: \"\" (expected a file name)"};
      a.database = o.value;
    }
    if (o.name == "--paper") a.paper = PaperValue(o);
    if (o.name == "--out") {
      a.out = o.value;
      if (Extension(a.out) != "pdf") {
        throw UsageError{"invalid value for --out: " + options::Quoted(a.out) +
                         " (the file name must end in .pdf)"};
      }
    }
  }
  if (a.out.empty()) throw UsageError{"the option --out is missing"};
  a.overlays.darkSkyLm = a.request.darkSkyLm;
  return a;
}

}  // namespace

int RunReportCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    std::string usage = ReportUsage();
    usage.replace(usage.find("{OVERLAY_FLAGS}"), 15, OverlayFlagsSynopsis(kOwnFlags));
    usage.replace(usage.find("{OVERLAY_HELP}"), 14, OverlayOptionsHelp(19, kOwnFlags));
    const std::string error = WriteAndFlush(stdout, usage);
    return error.empty() ? 0 : 1;
  }
  ReportArguments a;
  try {
    a = ReadReportArguments(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane report: %s\n", e.message.c_str());
    return 2;
  }
  NightRequest& request = a.request;
  const std::optional<std::string>& database = a.database;
  // Fonts for the page, no display.
  const OffscreenApplication application;
  ShowerCatalogue catalogue;
  if (!LoadCatalogue("report", a.showersFile, &catalogue)) return 1;
  if (!LoadClouds("report", a.cloudsFile, &request)) return 1;
  int status = 0;
  std::optional<NightSetup> night = Night("report", request, catalogue, &status);
  if (!night) return status;
  if (!night->cloudNote.empty())
    std::fprintf(stderr, "skyvane report: %s\n", night->cloudNote.c_str());
  // The observer's counts of that night: a database named with --db must be
  // readable; a faulty default one is reported and the report goes on.
  const QString storeFault = AttachStoredObservations(
      &*night, request, catalogue, database.value_or(DefaultObservationDatabasePath()), database.has_value());
  if (!storeFault.isEmpty()) {
    std::fprintf(stderr, "skyvane report: %s%s\n", database ? "" : "observations not shown: ",
                 OneLineMessage(storeFault.toStdString()).c_str());
    if (database) return 1;
  }
  const QString error =
      WriteNightReport(*night, request, catalogue, a.overlays, a.paper.value_or(PaperOfLocale()),
                       QString::fromStdString(a.out));
  if (!error.isEmpty()) {
    std::fprintf(stderr, "skyvane report: %s\n", OneLineMessage(error.toStdString()).c_str());
    return 1;
  }
  return 0;
}
