#include "map_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculate.h"
#include "calculate_inputs.h"
#include "exceptions.h"
#include "julian_day.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_shower.h"
#include "options.h"
#include "picture.h"
#include "shower_model.h"
#include "shower_source.h"
#include "svg_canvas.h"

namespace {

constexpr const char* kDefaultOut = "skyvane-map.png";
constexpr int kPngQuality = 80;

void PrintMapUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane map --date YYYY-MM-DD --hour H --ra HOURS --dec DEGREES\n"
      "                   [--then [--date ...] [--hour ...] [--ra ...] [--dec ...]]...\n"
      "                   [--shower CODE] [--moon] [--rates] [--night-total] [--lm X]\n"
      "                   [--out FILE]\n"
      "Draws what one press of \"Calculate\" draws onto the clean world map and writes\n"
      "the map to FILE: the radiant's zenith point and its 30-degree line (red), the\n"
      "sub-solar point and the nautical-twilight line (green), and the radiant's\n"
      "horizon line, EarthGrazers (fuchsia).\n\n"
      "Options:\n"
      "  --date YYYY-MM-DD  the date (Universal Time)\n"
      "  --hour H           the hour of Universal Time, decimal (22.5 is 22:30)\n"
      "  --ra HOURS         the radiant's right ascension in hours, decimal\n"
      "  --dec DEGREES      the radiant's declination in degrees, decimal\n"
      "  --shower CODE      the radiant of that meteor shower (IAU code, e.g. PER)\n"
      "                     on the press's date and hour, from the shower catalogue\n"
      "                     (skyvane showers --help); --ra and --dec win over it.\n"
      "                     Later presses keep the shower unless they name another\n"
      "  --then             press \"Calculate\" again on the same map: the options\n"
      "                     after it change the next press's inputs, which otherwise\n"
      "                     stay those of the press before, as in the window\n"
      "  --moon             also the sub-lunar point with the Moon's illuminated\n"
      "                     fraction and the Moon's horizon line (sky blue)\n"
      "  --rates            shade the hourly rate an observer sees at the instant,\n"
      "                     as a percentage of the ZHR (r 2.5) for the typed radiant;\n"
      "                     hatched where the radiant is under 20 degrees\n"
      "  --night-total      shade the meteors expected over the night of the date at\n"
      "                     each place (instead of --rates) and print the five best\n"
      "                     places at least 20 degrees apart: latitude, longitude\n"
      "                     (east positive), count, best hour (local mean solar time)\n"
      "  --lm X             the observer's dark-sky limiting magnitude, below 7.93\n"
      "                     (default 6.5); moonlight lowers it\n"
      "                     These four apply to every press.\n"
      "  --out FILE         the file to write, by its extension: .png or .bmp (the\n"
      "                     picture), .svg (the picture as an embedded image, every\n"
      "                     line and text as vector elements); default "
      "skyvane-map.png\n"
      "  --help             show this help\n\n"
      "Numbers are written with a decimal point. Options also take the form\n"
      "--name=value.\n\n"
      "Example: skyvane map --date 2002-08-12 --hour 22.5 --ra 3 --dec 57 \\\n"
      "           --then --hour 2.5 --out perseids.png\n\n"
      "Exit status: 0 written, 1 a press or the writing failed (nothing written),\n"
      "2 bad usage.\n",
      out);
}

QtMessageHandler defaultMessageHandler = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    if (defaultMessageHandler != nullptr) defaultMessageHandler(type, context, message);
  }
}

struct Press {
  std::optional<std::string> date;
  std::optional<std::string> hour;
  std::optional<std::string> ra;
  std::optional<std::string> dec;
  std::optional<std::string> shower;
};

enum class OutputKind { kPng, kBmp, kSvg };

struct MapOptions {
  std::vector<CalculateTexts> presses;
  // Per press: the catalogue shower whose ZHR and r the shadings take.
  std::vector<std::optional<MapShower>> showers;
  MapOverlayOptions overlays;
  std::string out = kDefaultOut;
  OutputKind kind = OutputKind::kPng;
};

using options::UsageError;

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The radiant of a shower for the date and hour of texts, written into their
// right ascension and declination where the press does not give them.
void ShowerRadiant(const ShowerCatalogue& catalogue, const std::string& code, const Press& press,
                   CalculateTexts* texts) {
  const Shower* shower = catalogue.Find(code);
  if (shower == nullptr) {
    std::string nearest;
    for (const std::string& c : catalogue.NearestCodes(code, 3)) nearest += (nearest.empty() ? "" : ", ") + c;
    throw UsageError{"--shower: unknown code '" + code + "' (nearest: " + nearest + ")"};
  }
  HourMinute time{};
  try {
    time = HourAndMinute(texts->hours, '.');
  } catch (const Exception&) {
    throw UsageError{"--hour '" + texts->hours + "' is not a number (needed for --shower)"};
  }
  const DateFields date = ScanDateText(texts->date);
  double jd = 0.0;
  JulianDay(date.year, date.month, date.day, time.hour, time.minute, &jd);
  const RadiantPlace radiant = RadiantAt(*shower, jd);
  // Written with a decimal point whatever the locale, as the options are.
  const auto text = [](double value, int decimals) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
  };
  if (!press.ra) texts->rightAscension = text(radiant.raHours, 4);
  if (!press.dec) texts->declination = text(radiant.decDeg, 3);
}

// The dark-sky limiting magnitude of --lm: a decimal number below 7.93 (the
// faintest star a dark sky shows to the eye; the moonlit sky model has no
// meaning beyond it) and above 0.
double ParseLimitingMagnitude(const std::string& text) {
  const QString qtext = QString::fromStdString(text).trimmed();
  bool ok = false;
  const double lm = qtext.toDouble(&ok);
  if (!ok || qtext.isEmpty() || !(lm > 0.0 && lm < 7.93)) {
    throw UsageError{"--lm '" + text + "' is not a limiting magnitude above 0 and below 7.93"};
  }
  return lm;
}

// The instant of a completed press whose hour reads (ShowerRadiant has
// checked it), Julian Day UT.
double PressJd(const CalculateTexts& texts) {
  const HourMinute time = HourAndMinute(texts.hours, '.');
  const DateFields date = ScanDateText(texts.date);
  double jd = 0.0;
  JulianDay(date.year, date.month, date.day, time.hour, time.minute, &jd);
  return jd;
}

// Completes a press from the one before it; the first must be complete.
CalculateTexts Complete(const Press& press, const CalculateTexts* previous,
                        const std::optional<std::string>& shower, const ShowerCatalogue* catalogue) {
  const auto take = [&](const std::optional<std::string>& value, const char* option,
                        std::string CalculateTexts::*field) {
    if (value) return *value;
    if (previous) return previous->*field;
    throw UsageError{std::string("the option ") + option + " is missing"};
  };
  CalculateTexts texts;
  if (!shower || press.dec) texts.declination = take(press.dec, "--dec", &CalculateTexts::declination);
  if (!shower || press.ra) {
    texts.rightAscension = take(press.ra, "--ra", &CalculateTexts::rightAscension);
  }
  texts.hours = take(press.hour, "--hour", &CalculateTexts::hours);
  texts.date = take(press.date, "--date", &CalculateTexts::date);
  if (shower && catalogue != nullptr) ShowerRadiant(*catalogue, *shower, press, &texts);
  return texts;
}

constexpr std::array<options::OptionSpec, 12> kOptions = {{{"--date", true},
                                                          {"--shower", true},
                                                          {"--moon", false},
                                                          {"--rates", false},
                                                          {"--night-total", false},
                                                          {"--lm", true},
                                                          {"--hour", true},
                                                          {"--ra", true},
                                                          {"--dec", true},
                                                          {"--then", false},
                                                          {"--out", true},
                                                          {"--help", false}}};

MapOptions ParseMapOptions(int argc, char** argv) {
  MapOptions request;
  std::vector<Press> presses(1);
  bool outGiven = false;
  for (const options::Option& option : options::Parse("map", kOptions, argc, argv)) {
    const std::string& name = option.name;
    if (name == "--then") {
      presses.emplace_back();
      continue;
    }
    if (name == "--out") {
      if (outGiven) throw UsageError{"the option --out is given twice"};
      outGiven = true;
      request.out = option.value;
      continue;
    }
    if (name == "--moon" || name == "--rates" || name == "--night-total") {
      bool& flag = name == "--moon"    ? request.overlays.moon
                   : name == "--rates" ? request.overlays.rateNow
                                       : request.overlays.nightTotal;
      flag = true;
      continue;
    }
    if (name == "--lm") {
      request.overlays.darkSkyLm = ParseLimitingMagnitude(option.value);
      continue;
    }
    Press& press = presses.back();
    std::optional<std::string>* slot = nullptr;
    if (name == "--date") {
      slot = &press.date;
      // The press reads the text as the date picker shows it: only dates
      // that the calendar has, written YYYY-MM-DD, reach it.
      options::DateValue(option);
    } else if (name == "--hour") {
      slot = &press.hour;
    } else if (name == "--ra") {
      slot = &press.ra;
    } else if (name == "--dec") {
      slot = &press.dec;
    } else {
      slot = &press.shower;
    }
    if (slot->has_value()) {
      throw UsageError{"the option " + name + " is given twice for one press (use --then)"};
    }
    *slot = option.value;
  }

  const std::string extension = Lower(request.out);
  if (EndsWith(extension, ".png")) {
    request.kind = OutputKind::kPng;
  } else if (EndsWith(extension, ".bmp")) {
    request.kind = OutputKind::kBmp;
  } else if (EndsWith(extension, ".svg")) {
    request.kind = OutputKind::kSvg;
  } else {
    throw UsageError{"--out '" + request.out + "' must end in .png, .bmp or .svg"};
  }

  // A shower stays in effect for the presses after the one that names it.
  std::optional<ShowerCatalogue> catalogue;
  std::optional<std::string> shower;
  for (const Press& press : presses) {
    if (press.shower) shower = press.shower;
    if (shower && !catalogue) {
      std::string message;
      catalogue = ProgramShowerCatalogue(std::nullopt, &message);
      if (!message.empty()) std::fprintf(stderr, "skyvane map: %s\n", message.c_str());
    }
    request.presses.push_back(Complete(press, request.presses.empty() ? nullptr : &request.presses.back(),
                                       shower, catalogue ? &*catalogue : nullptr));
    // The shadings take the shower's ZHR and r where its radiant is the one drawn.
    std::optional<MapShower> mapShower;
    if (shower && catalogue && !press.ra && !press.dec) {
      if (const Shower* s = catalogue->Find(*shower)) {
        mapShower = MapShowerAt(*s, PressJd(request.presses.back()));
      }
    }
    request.showers.push_back(std::move(mapShower));
  }
  return request;
}

// Writes bytes to path through a temporary file, so that a failed write
// leaves no file behind. Throws Exception.
void WriteFile(const std::string& path, const QByteArray& bytes) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    throw Exception("cannot write '" + path + "': " + file.errorString().toStdString());
  }
}

// The layers of an SVG file: the lines as vector elements, the world and
// the shading as its embedded picture.
class SvgLayers : public MapLayers {
 public:
  SvgLayers() : picture_(CleanMapPicture()) {}
  Canvas& Lines() override { return lines_; }
  void ReplaceShading(std::optional<Shading> shading) override {
    picture_.ReplaceShading(std::move(shading));
  }
  std::string Document() const { return lines_.Document(picture_.Background()); }

 private:
  SvgCanvas lines_;
  LayeredPicture picture_;
};

// Runs every press; returns the report of the last press that computed the
// night total, if any.
std::optional<PressReport> RunPresses(const MapOptions& request, MapLayers& layers) {
  std::optional<PressReport> night;
  for (std::size_t i = 0; i < request.presses.size(); ++i) {
    try {
      PressReport report =
          Calculate(layers, request.presses[i], '.', request.overlays, request.showers[i]);
      if (report.nightTotal) night = std::move(report);
    } catch (const Exception& e) {
      if (request.presses.size() == 1) throw;
      throw Exception("press " + std::to_string(i + 1) + ": " + e.Message());
    }
  }
  return night;
}

// The best places of the night, one a line: latitude and longitude (east
// positive) in degrees, the expected count, the best hour in local mean
// solar time.
void PrintBestPlaces(const PressReport& report) {
  std::printf("Best places (lat deg, lon deg east, meteors in the night, best hour local mean "
              "solar time):\n");
  for (const BestPlace& place : report.bestPlaces) {
    const double hour = static_cast<double>(place.bestHourLocal);
    int minutes = 0;
    if (hour >= 0.0 && hour < 24.0) minutes = static_cast<int>(hour * 60.0);
    std::printf("%7.2f %8.2f %8.1f  %02d:%02d\n", place.latDeg, place.lonEastDeg,
                static_cast<double>(place.expectedTotal), minutes / 60, minutes % 60);
  }
}

std::optional<PressReport> DrawAndWrite(const MapOptions& request) {
  if (request.kind == OutputKind::kSvg) {
    SvgLayers layers;
    std::optional<PressReport> night = RunPresses(request, layers);
    const std::string document = layers.Document();
    WriteFile(request.out, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    return night;
  }
  LayeredPicture layers(CleanMapPicture());
  std::optional<PressReport> night = RunPresses(request, layers);
  const QImage& picture = layers.Composed();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG at zlib level 1 (quality 80): as small as the default level for
    // this picture, and faster to write.
    const int quality = request.kind == OutputKind::kPng ? kPngQuality : -1;
    if (!picture.save(&buffer, request.kind == OutputKind::kPng ? "PNG" : "BMP", quality)) {
      throw Exception("cannot encode the map as " +
                      std::string(request.kind == OutputKind::kPng ? "PNG" : "BMP"));
    }
  }
  WriteFile(request.out, bytes);
  return night;
}

}  // namespace

int RunMapCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    PrintMapUsage(stdout);
    return 0;
  }
  MapOptions request;
  try {
    request = ParseMapOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.message.c_str());
    return 2;
  }

  // The map needs fonts but no display: the offscreen platform, whatever the
  // environment asks for. Qt's own notes (such as a missing runtime folder)
  // are not the command's messages: only its critical ones reach stderr.
  defaultMessageHandler = qInstallMessageHandler(QuietQtMessages);
  static char programName[] = "skyvane";
  static char platformOption[] = "-platform";
  static char platformName[] = "offscreen";
  static char* qtArgv[] = {programName, platformOption, platformName, nullptr};
  int qtArgc = 3;
  std::optional<QGuiApplication> application;
  if (QGuiApplication::instance() == nullptr) {
    application.emplace(qtArgc, qtArgv);
    // PNG and BMP are built into Qt: looking for image plugins would only
    // cost start-up time.
    QCoreApplication::setLibraryPaths(QStringList());
  }

  std::optional<PressReport> night;
  try {
    night = DrawAndWrite(request);
  } catch (const Exception& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.Message().c_str());
    return 1;
  }
  if (night) PrintBestPlaces(*night);
  return 0;
}
