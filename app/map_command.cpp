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
#include "map_options.h"
#include "options.h"
#include "output.h"
#include "picture.h"
#include "svg_canvas.h"

namespace {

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

using options::UsageError;

// Writes bytes to path (see ReplaceFile). Throws Exception with the system's
// reason.
void WriteFile(const std::string& path, const QByteArray& bytes) {
  const std::string error =
      ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) throw Exception("cannot write '" + path + "': " + error);
}

void RunPresses(const MapRequest& request, Canvas& canvas) {
  for (std::size_t i = 0; i < request.presses.size(); ++i) {
    try {
      Calculate(canvas, request.presses[i], '.');
    } catch (const Exception& e) {
      if (request.presses.size() == 1) throw;
      throw Exception("press " + std::to_string(i + 1) + ": " + e.Message());
    }
  }
}

void DrawAndWrite(const MapRequest& request) {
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
  MapRequest request;
  try {
    request = ParseMapArguments(argc, argv);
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
