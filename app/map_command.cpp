#include "map_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calculate.h"
#include "exceptions.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "picture.h"
#include "svg_canvas.h"

namespace {

constexpr const char* kDefaultOut = "skyvane-map.png";
constexpr int kPngQuality = 80;

void PrintMapUsage(std::FILE* out) {
  std::fputs(
      "Usage: skyvane map --date YYYY-MM-DD --hour H --ra HOURS --dec DEGREES\n"
      "                   [--then [--date ...] [--hour ...] [--ra ...] [--dec ...]]...\n"
      "                   [--moon] [--rates] [--night-total] [--lm X] [--out FILE]\n"
      "Draws what one press of \"Calculate\" draws onto the clean world map and writes\n"
      "the map to FILE: the radiant's zenith point and its 30-degree line (red), the\n"
      "sub-solar point and the nautical-twilight line (green), and the radiant's\n"
      "horizon line, EarthGrazers (fuchsia).\n\n"
      "Options:\n"
      "  --date YYYY-MM-DD  the date (Universal Time)\n"
      "  --hour H           the hour of Universal Time, decimal (22.5 is 22:30)\n"
      "  --ra HOURS         the radiant's right ascension in hours, decimal\n"
      "  --dec DEGREES      the radiant's declination in degrees, decimal\n"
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
};

enum class OutputKind { kPng, kBmp, kSvg };

struct MapOptions {
  std::vector<CalculateTexts> presses;
  MapOverlayOptions overlays;
  std::string out = kDefaultOut;
  OutputKind kind = OutputKind::kPng;
};

// A usage error: one line naming the argument.
struct UsageError {
  std::string message;
};

bool IsDigits(const std::string& text, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// A date of the Gregorian calendar written YYYY-MM-DD.
bool IsIsoDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text, 0, 4) ||
      !IsDigits(text, 5, 2) || !IsDigits(text, 8, 2)) {
    return false;
  }
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int length = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= length;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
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

// Completes a press from the one before it; the first must be complete.
CalculateTexts Complete(const Press& press, const CalculateTexts* previous) {
  const auto take = [&](const std::optional<std::string>& value, const char* option,
                        std::string CalculateTexts::*field) {
    if (value) return *value;
    if (previous) return previous->*field;
    throw UsageError{std::string("the option ") + option + " is missing"};
  };
  CalculateTexts texts;
  texts.declination = take(press.dec, "--dec", &CalculateTexts::declination);
  texts.rightAscension = take(press.ra, "--ra", &CalculateTexts::rightAscension);
  texts.hours = take(press.hour, "--hour", &CalculateTexts::hours);
  texts.date = take(press.date, "--date", &CalculateTexts::date);
  return texts;
}

MapOptions ParseMapOptions(int argc, char** argv) {
  MapOptions options;
  std::vector<Press> presses(1);
  bool outGiven = false;
  for (int i = 0; i < argc; ++i) {
    std::string name = argv[i];
    std::optional<std::string> value;
    const std::size_t equals = name.find('=');
    if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (name == "--then") {
      if (value) throw UsageError{"the option --then takes no value"};
      presses.emplace_back();
      continue;
    }
    if (name == "--moon" || name == "--rates" || name == "--night-total") {
      if (value) throw UsageError{"the option " + name + " takes no value"};
      bool& flag = name == "--moon"    ? options.overlays.moon
                   : name == "--rates" ? options.overlays.rateNow
                                       : options.overlays.nightTotal;
      flag = true;
      continue;
    }
    if (name == "--lm") {
      if (!value) {
        if (i + 1 >= argc) throw UsageError{"the option --lm needs a value"};
        value = argv[++i];
      }
      options.overlays.darkSkyLm = ParseLimitingMagnitude(*value);
      continue;
    }
    Press& press = presses.back();
    std::optional<std::string>* slot = nullptr;
    if (name == "--date") {
      slot = &press.date;
    } else if (name == "--hour") {
      slot = &press.hour;
    } else if (name == "--ra") {
      slot = &press.ra;
    } else if (name == "--dec") {
      slot = &press.dec;
    } else if (name != "--out") {
      throw UsageError{"unknown argument '" + name + "' (see skyvane map --help)"};
    }
    if (!value) {
      if (i + 1 >= argc) throw UsageError{"the option " + name + " needs a value"};
      value = argv[++i];
    }
    if (slot == nullptr) {
      if (outGiven) throw UsageError{"the option --out is given twice"};
      outGiven = true;
      options.out = *value;
      continue;
    }
    if (slot->has_value()) {
      throw UsageError{"the option " + name + " is given twice for one press (use --then)"};
    }
    if (name == "--date" && !IsIsoDate(*value)) {
      throw UsageError{"--date '" + *value + "' is not a calendar date written YYYY-MM-DD"};
    }
    *slot = *value;
  }

  const std::string extension = Lower(options.out);
  if (EndsWith(extension, ".png")) {
    options.kind = OutputKind::kPng;
  } else if (EndsWith(extension, ".bmp")) {
    options.kind = OutputKind::kBmp;
  } else if (EndsWith(extension, ".svg")) {
    options.kind = OutputKind::kSvg;
  } else {
    throw UsageError{"--out '" + options.out + "' must end in .png, .bmp or .svg"};
  }

  for (const Press& press : presses) {
    options.presses.push_back(
        Complete(press, options.presses.empty() ? nullptr : &options.presses.back()));
  }
  return options;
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
std::optional<PressReport> RunPresses(const MapOptions& options, MapLayers& layers) {
  std::optional<PressReport> night;
  for (std::size_t i = 0; i < options.presses.size(); ++i) {
    try {
      PressReport report = Calculate(layers, options.presses[i], '.', options.overlays);
      if (report.nightTotal) night = std::move(report);
    } catch (const Exception& e) {
      if (options.presses.size() == 1) throw;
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

std::optional<PressReport> DrawAndWrite(const MapOptions& options) {
  if (options.kind == OutputKind::kSvg) {
    SvgLayers layers;
    std::optional<PressReport> night = RunPresses(options, layers);
    const std::string document = layers.Document();
    WriteFile(options.out, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    return night;
  }
  LayeredPicture layers(CleanMapPicture());
  std::optional<PressReport> night = RunPresses(options, layers);
  const QImage& picture = layers.Composed();
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // PNG at zlib level 1 (quality 80): as small as the default level for
    // this picture, and faster to write.
    const int quality = options.kind == OutputKind::kPng ? kPngQuality : -1;
    if (!picture.save(&buffer, options.kind == OutputKind::kPng ? "PNG" : "BMP", quality)) {
      throw Exception("cannot encode the map as " +
                      std::string(options.kind == OutputKind::kPng ? "PNG" : "BMP"));
    }
  }
  WriteFile(options.out, bytes);
  return night;
}

}  // namespace

int RunMapCommand(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintMapUsage(stdout);
      return 0;
    }
  }
  MapOptions options;
  try {
    options = ParseMapOptions(argc, argv);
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
    night = DrawAndWrite(options);
  } catch (const Exception& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.Message().c_str());
    return 1;
  }
  if (night) PrintBestPlaces(*night);
  return 0;
}
