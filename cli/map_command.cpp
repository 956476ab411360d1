#include "map_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculate.h"
#include "calculate_inputs.h"
#include "exceptions.h"
#include "julian_day.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_animation.h"
#include "map_options.h"
#include "map_shower.h"
#include "number_text.h"
#include "offscreen.h"
#include "options.h"
#include "output.h"
#include "overlay_options.h"
#include "picture.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "shower_source.h"
#include "sky_atlas_path.h"
#include "svg_canvas.h"
#include "svg_map_layers.h"

namespace {
using text::Fixed;

constexpr int kPngQuality = 80;

constexpr std::string_view kMapUsage =
    "Usage: skyvane map --date YYYY-MM-DD --hour H --ra HOURS --dec DEGREES\n"
    "                   [--then [--date ...] [--hour ...] [--ra ...] [--dec ...]]...\n"
    "                   [--shower CODE] {OVERLAY_FLAGS} [--rates] [--night-total]\n"
    "                   [--sky-brightness]\n"
    "                   [--lm X | --sqm MAG | --bortle N]\n"
    "                   [--from HH:MM --to HH:MM --every MINUTES]\n"
    "                   [--size WxH | --scale N] [--out FILE]\n"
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
    "{OVERLAY_HELP}"
    "  --rates            shade the hourly rate an observer sees at the instant,\n"
    "                     as a percentage of the ZHR (r 2.5) for the typed radiant;\n"
    "                     hatched where the radiant is under 20 degrees\n"
    "  --night-total      shade the meteors expected over the night of the date at\n"
    "                     each place (instead of --rates) and print the five best\n"
    "                     places at least 20 degrees apart: latitude, longitude\n"
    "                     (east positive), count, best hour (local mean solar time)\n"
    "  --sky-brightness   shade the sky's brightness at the zenith at the instant,\n"
    "                     mag/arcsec^2 as a sky-quality meter reads it, with the\n"
    "                     Bortle classes on its colour bar: the natural sky\n"
    "                     (22.0), the imported atlas's artificial light (skyvane\n"
    "                     sky import), the Moon and twilight; nothing in daylight.\n"
    "                     --rates and --night-total win over it\n"
    "  --lm X             the observer's dark-sky limiting magnitude, 1 up to,\n"
    "                     not including, 7.93 (default 6.5); moonlight and twilight\n"
    "                     lower it (the rate tapers through twilight)\n"
    "  --sqm MAG          instead, the zenith's dark sky as a sky-quality meter\n"
    "                     reads it, mag/arcsec^2 (16 to 22.5)\n"
    "  --bortle N         instead, the sky's Bortle class (1 to 9)\n"
    "                     These apply to every press.\n"
    "  --out FILE         the file to write, by its extension: .png or .bmp (the\n"
    "                     picture), .svg (the picture as an embedded image, every\n"
    "                     line and text as vector elements); default "
    "skyvane-map.png\n"
    "  --size WxH         draw the map anew at W by H pixels (each 100 to 8000):\n"
    "                     the world from vector coastlines, every line and label\n"
    "                     at that size; 550x500 (the default) is the first\n"
    "                     program's picture. For a .png or .bmp picture\n"
    "  --scale N          the same at N times 550 x 500 (decimal, 0.2 to 14.5)\n"
    "  --showers FILE     a shower file that replaces or extends the built-in\n"
    "                     catalogue\n"
    "  --from HH:MM       with --to and --every: an animation of the last press,\n"
    "  --to HH:MM         drawn at every instant from --from on its date to --to\n"
    "  --every MINUTES    (the next day when earlier), whole minutes apart, each\n"
    "                     frame captioned with its instant; --out is then a .webp\n"
    "                     or .png animation, or numbered .png or .bmp frames named\n"
    "                     by one %d or %0Nd (frames/night-%03d.png, from 1)\n"
    "  --help             show this help\n\n"
    "Numbers are written with a decimal point. Options also take the form\n"
    "--name=value.\n\n"
    "Example: skyvane map --date 2002-08-12 --hour 22.5 --ra 3 --dec 57 \\\n"
    "           --then --hour 2.5 --out perseids.png\n\n"
    "Exit status: 0 written, 1 a press or the writing failed (nothing written),\n"
    "2 bad usage.\n";

using options::UsageError;

// The presses with their radiant and the shower for the shadings settled.
struct ResolvedPress {
  CalculateTexts texts;
  std::optional<MapShower> mapShower;
};

struct ResolvedRequest {
  std::vector<ResolvedPress> presses;
  MapOverlayOptions overlays;
  std::shared_ptr<const std::vector<float>> atlasCandelas;
  std::string out;
  OutputKind kind = OutputKind::kPng;
  std::optional<PictureSize> size;
};


// Settles each press's radiant: a shower in effect gives the right ascension
// and declination that the press does not type, for the press's date and hour,
// and, when it gives both, its ZHR and r to the shadings. Throws UsageError for
// an unknown code (naming the nearest) or an hour that does not read. The
// catalogue is `given`, else the program's, read when a press needs it.
ResolvedRequest Resolve(const MapRequest& request, const ShowerCatalogue* given = nullptr) {
  ResolvedRequest resolved;
  resolved.overlays = request.overlays;
  resolved.atlasCandelas = request.atlasCandelas;
  resolved.out = request.out;
  resolved.kind = request.kind;
  resolved.size = request.size;
  std::optional<ShowerCatalogue> loaded;
  const ShowerCatalogue* catalogue = given;
  for (const MapPressArguments& press : request.presses) {
    ResolvedPress out{press.texts, std::nullopt};
    if (press.shower) {
      if (catalogue == nullptr) {
        std::string message;
        loaded = ProgramShowerCatalogue(request.showersFile, &message);
        if (!message.empty()) std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(message).c_str());
        catalogue = &*loaded;
      }
      const Shower* shower = &ChosenShower(*catalogue, *press.shower);
      HourMinute time{};
      try {
        time = HourAndMinute(press.texts.hours, '.');
      } catch (const Exception&) {
        throw UsageError{"--hour " + options::Quoted(press.texts.hours) +
                         " is not a number (needed for --shower)"};
      }
      const DateFields date = ScanDateText(press.texts.date);
      double jd = 0.0;
      JulianDay(date.year, date.month, date.day, time.hour, time.minute, &jd);
      RequireActive(*shower, jd, press.texts.date);
      const RadiantPlace radiant = RadiantAt(*shower, jd);
      if (!press.raGiven) out.texts.rightAscension = Fixed(radiant.raHours, 4);
      if (!press.decGiven) out.texts.declination = Fixed(radiant.decDeg, 3);
      if (!press.raGiven && !press.decGiven) out.mapShower = MapShowerAt(*shower, jd);
    }
    resolved.presses.push_back(std::move(out));
  }
  return resolved;
}

// Writes bytes to path (see ReplaceFile). Throws Exception with the system's
// reason.
void WriteFile(const std::string& path, const QByteArray& bytes) {
  const std::string error =
      ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) throw Exception("cannot write " + options::Quoted(path) + ": " + error);
}



// Runs every press; returns the report of the last press that computed the
// night total, if any.
std::optional<PressReport> RunPresses(const ResolvedRequest& request, MapLayers& layers) {
  std::optional<PressReport> night;
  for (std::size_t i = 0; i < request.presses.size(); ++i) {
    try {
      PressReport report = Calculate(layers, request.presses[i].texts, '.', request.overlays,
                                     request.presses[i].mapShower, request.atlasCandelas);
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
std::string BestPlacesText(const PressReport& report) {
  std::string text =
      "Best places (lat deg, lon deg east, meteors in the night, best hour local mean "
      "solar time):\n";
  for (const BestPlace& place : report.bestPlaces) {
    const double hour = static_cast<double>(place.bestHourLocal);
    int minutes = 0;
    if (hour >= 0.0 && hour < 24.0) minutes = static_cast<int>(hour * 60.0);
    char line[96];
    std::snprintf(line, sizeof line, "%7.2f %8.2f %8.1f  %02d:%02d\n", place.latDeg, place.lonEastDeg,
                  static_cast<double>(place.expectedTotal), minutes / 60, minutes % 60);
    text += line;
  }
  return text;
}

// The layers at size: the first program's picture at 550 x 500, else drawn
// anew, 550 x 500 scaled uniformly to fit and anchored at the top left.
QImage ScaledPicture(const LayeredPicture& layers, PictureSize size) {
  if (size.width == 550 && size.height == 500) return layers.Composed();
  const double scale = std::min(size.width / 550.0, size.height / 500.0);
  return layers
      .RenderView(QRectF(0.0, 0.0, size.width / scale, size.height / scale),
                  QSize(size.width, size.height), 1.0)
      .convertToFormat(QImage::Format_RGB888);
}

std::optional<PressReport> DrawAndWrite(const ResolvedRequest& request) {
  if (request.kind == OutputKind::kSvg) {
    SvgMapLayers layers;
    std::optional<PressReport> night = RunPresses(request, layers);
    const std::string document = layers.Document();
    WriteFile(request.out, QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    return night;
  }
  LayeredPicture layers(CleanMapPicture());
  std::optional<PressReport> night = RunPresses(request, layers);
  const QImage picture = request.size ? ScaledPicture(layers, *request.size) : layers.Composed();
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

QImage DrawMapPicture(const MapRequest& request, const ShowerCatalogue& catalogue) {
  LayeredPicture layers(CleanMapPicture());
  RunPresses(Resolve(request, &catalogue), layers);
  return layers.Composed();
}

int RunMapCommand(int argc, char** argv) {
  if (options::WantsHelp(argc, argv)) {
    std::string usage(kMapUsage);
    usage.replace(usage.find("{OVERLAY_FLAGS}"), 15, OverlayFlagsSynopsis());
    usage.replace(usage.find("{OVERLAY_HELP}"), 14, OverlayOptionsHelp(21));
    const std::string error = WriteAndFlush(stdout, usage);
    if (!error.empty()) {
      std::fprintf(stderr, "skyvane map: cannot write the help: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  ResolvedRequest request;
  MapRequest parsed;
  try {
    parsed = ParseMapArguments(argc, argv);
    const MapOverlayOptions& chosen = parsed.overlays;
    if (chosen.skyBrightness && !chosen.rateNow && !chosen.nightTotal) {
      // A damaged grid: said in one line, and the natural sky shown.
      try {
        parsed.atlasCandelas = MapAtlasCandelas(SkyAtlasPath());
      } catch (const Exception& e) {
        std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.Message()).c_str());
      }
    }
    if (!parsed.animation) request = Resolve(parsed);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.message.c_str());
    return 2;
  } catch (const ShowerCatalogueError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  } catch (const ShowerNotActiveError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  }

  // The map needs fonts but no display.
  const OffscreenApplication application;

  if (parsed.animation) return RunMapAnimation(parsed);
  std::optional<PressReport> night;
  try {
    night = DrawAndWrite(request);
  } catch (const Exception& e) {
    std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.Message()).c_str());
    return 1;
  }
  if (night) {
    const std::string error = WriteAndFlush(stdout, BestPlacesText(*night));
    if (!error.empty()) {
      std::fprintf(stderr, "skyvane map: cannot write the best places: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
