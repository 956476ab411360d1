#include "map_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculate.h"
#include "exceptions.h"
#include "image_canvas.h"
#include "options.h"
#include "output.h"
#include "picture.h"
#include "svg_canvas.h"

namespace {

constexpr const char* kDefaultOut = "skyvane-map.png";
constexpr int kPngQuality = 80;

constexpr std::string_view kMapUsage =
    "Usage: skyvane map --date YYYY-MM-DD --hour H --ra HOURS --dec DEGREES\n"
    "                   [--then [--date ...] [--hour ...] [--ra ...] [--dec ...]]...\n"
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
    "  --then             press \"Calculate\" again on the same map: the options\n"
    "                     after it change the next press's inputs, which otherwise\n"
    "                     stay those of the press before, as in the window\n"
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
    "2 bad usage.\n";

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

constexpr std::array<options::OptionSpec, 7> kOptions = {{{"--date", true},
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
    } else {
      slot = &press.dec;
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

  for (const Press& press : presses) {
    request.presses.push_back(
        Complete(press, request.presses.empty() ? nullptr : &request.presses.back()));
  }
  return request;
}

// Writes bytes to path (see ReplaceFile). Throws Exception with the system's
// reason.
void WriteFile(const std::string& path, const QByteArray& bytes) {
  const std::string error =
      ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) throw Exception("cannot write '" + path + "': " + error);
}

void RunPresses(const MapOptions& request, Canvas& canvas) {
  for (std::size_t i = 0; i < request.presses.size(); ++i) {
    try {
      Calculate(canvas, request.presses[i], '.');
    } catch (const Exception& e) {
      if (request.presses.size() == 1) throw;
      throw Exception("press " + std::to_string(i + 1) + ": " + e.Message());
    }
  }
}

void DrawAndWrite(const MapOptions& request) {
  QImage picture = CleanMapPicture();
  if (request.kind == OutputKind::kSvg) {
    SvgCanvas canvas;
    RunPresses(request, canvas);
    const std::string document = canvas.Document(picture);
    WriteFile(request.out, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    return;
  }
  ImageCanvas canvas(&picture);
  RunPresses(request, canvas);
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
}

}  // namespace

int RunMapCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    const std::string error = WriteAndFlush(stdout, kMapUsage);
    if (!error.empty()) {
      std::fprintf(stderr, "skyvane map: cannot write the help: %s\n", error.c_str());
      return 1;
    }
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

  try {
    DrawAndWrite(request);
  } catch (const Exception& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.Message().c_str());
    return 1;
  }
  return 0;
}
