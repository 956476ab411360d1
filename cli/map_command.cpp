#include "map_command.h"

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "exceptions.h"
#include "map_animation.h"
#include "map_clouds.h"
#include "map_file.h"
#include "map_options.h"
#include "offscreen.h"
#include "options.h"
#include "output.h"
#include "overlay_options.h"
#include "shower_choice.h"
#include "shower_source.h"
#include "sky_atlas_file.h"

namespace {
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

}  // namespace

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
  ResolvedMapRequest request;
  MapRequest parsed;
  try {
    parsed = ParseMapArguments(argc, argv);
    if (const std::string* file = parsed.overlays.ValueOf("clouds"))
      parsed.overlays.clouds = ReadMapClouds(*file);
    const MapOverlayOptions& chosen = parsed.overlays;
    if (chosen.skyBrightness && !chosen.rateNow && !chosen.nightTotal) {
      // A damaged grid: said in one line, and the natural sky shown.
      try {
        parsed.atlasCandelas = MapAtlasCandelas(SkyAtlasPath());
      } catch (const Exception& e) {
        std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.Message()).c_str());
      }
    }
    if (!parsed.animation) request = ResolveMapRequest(parsed);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "skyvane map: %s\n", e.message.c_str());
    return 2;
  } catch (const std::runtime_error& e) {
    // The catalogue, a shower out of season, the cloud forecast: one line.
    std::fprintf(stderr, "skyvane map: %s\n", OneLineMessage(e.what()).c_str());
    return 1;
  }

  // The map needs fonts but no display.
  const OffscreenApplication application;

  if (parsed.animation) return RunMapAnimation(parsed);
  std::optional<PressReport> night;
  try {
    night = WriteMapFile(request);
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
