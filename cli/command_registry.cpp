/*
 * Sends the command line to one of the commands of a single table, kCommands, and builds the
 * program's help from that same table. RunCommandLine first answers the program options (no
 * argument or --help, --version, --commands), then matches argv[1] against each entry's name and
 * calls its run function. Usage lays out each translated summary beside its name, wrapped by
 * Wrapped. Every answer to a program option goes through Write, which turns a failed write to
 * standard output into status 1.
 */
#include "command_registry.h"

#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <string>

#include "clouds_command.h"
#include "ephemeris_command.h"
#include "gazetteer.h"
#include "language.h"
#include "log_command.h"
#include "map_command.h"
#include "night_command.h"
#include "output.h"
#include "rates_command.h"
#include "report_command.h"
#include "season_command.h"
#include "showers_command.h"
#include "sky_command.h"
#include "skyvane_version.h"
#include "where_command.h"

namespace {

using Run = int (*)(int, char**);

// The one table of commands, in the order that help and --commands list them. QT_TRANSLATE_NOOP
// marks each summary for the translation tools but leaves the English text here; Usage translates
// it at print time in the same "CommandRegistry" context. The cast to Run picks the (argc, argv)
// overload where a command's function is overloaded, as RunEphemerisCommand is.
const CommandEntry kCommands[] = {
    {"ephemeris",
     QT_TRANSLATE_NOOP("CommandRegistry",
                       "places of the Sun, the Moon and the planets for one instant and observer"),
     static_cast<Run>(RunEphemerisCommand)},
    {"map",
     QT_TRANSLATE_NOOP("CommandRegistry",
                       "the visibility map of a Calculate press, drawn to a PNG, BMP or SVG file"),
     static_cast<Run>(RunMapCommand)},
    {"night",
     QT_TRANSLATE_NOOP(
         "CommandRegistry",
         "the night at one place: rise, set and twilight times, the radiant, the Moon and the "
         "rate step by step, as a chart, a table or JSON"),
     static_cast<Run>(RunNightCommand)},
    {"report",
     QT_TRANSLATE_NOOP("CommandRegistry", "the night at one place on one PDF page, with the map"),
     static_cast<Run>(RunReportCommand)},
    {"season",
     QT_TRANSLATE_NOOP(
         "CommandRegistry",
         "every night of a shower's activity at one place: the expected total, the best hour, the "
         "Moon and the dark hours, and the best night"),
     static_cast<Run>(RunSeasonCommand)},
    {"showers",
     QT_TRANSLATE_NOOP("CommandRegistry",
                       "the meteor showers active at an instant, the maxima of a year, an "
                       "iCalendar file of them"),
     static_cast<Run>(RunShowersCommand)},
    {"rates",
     QT_TRANSLATE_NOOP(
         "CommandRegistry",
         "the hourly rate of a meteor shower at one place and instant, with the Sun, the Moon and "
         "the limiting magnitude"),
     static_cast<Run>(RunRatesCommand)},
    {"sky",
     QT_TRANSLATE_NOOP(
         "CommandRegistry",
         "import a light-pollution atlas (GeoTIFF) as the sky's brightness at every place"),
     static_cast<Run>(RunSkyCommand)},
    {"log",
     QT_TRANSLATE_NOOP(
         "CommandRegistry",
         "the observation log: import and export IMO VMDB CSV files, the ZHR and the population "
         "index r of the observations"),
     static_cast<Run>(RunLogCommand)},
    {"where",
     QT_TRANSLATE_NOOP("CommandRegistry",
                       "where to go for a shower's night: the sites within a radius of home "
                       "ranked by the meteors expected, each named by its nearest place"),
     static_cast<Run>(RunWhereCommand)},
    {"clouds",
     QT_TRANSLATE_NOOP("CommandRegistry",
                       "fetch the latest cloud cover forecast (ECMWF open data) as a GRIB2 file"),
     static_cast<Run>(RunCloudsCommand)},
};

// Text wrapped at 78 columns, each line after the first indented by indent.
std::string Wrapped(std::string_view text, std::size_t first, std::size_t indent) {
  // Words are cut at single spaces. Starting at column `first`, each word goes on the current line
  // after one space, or starts a new line at `indent` when the space and the word would pass
  // column 78. With both first and indent at 14, as Usage passes them, a line holds 64 columns of
  // summary. A word is never moved to a new line when nothing stands past the indent, so an
  // overlong word runs past 78 instead of leaving an empty line.
  std::string out;
  std::size_t column = first;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (column > indent && column + 1 + word.size() > 78) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > first || (column == first && !out.empty())) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    start = end + 1;
  }
  return out;
}

std::string Usage() {
  std::string out = TranslatedUtf8("CommandRegistry",
                                   "Usage: skyvane [COMMAND] [OPTIONS]\n"
                                   "Meteor shower visibility maps. Without a command, opens the windows.\n\n"
                                   "Commands:\n");
  constexpr std::size_t kIndent = 14;
  for (const CommandEntry& c : kCommands) {
    // Each name is padded to column 14, where its summary starts: "  clouds" is 8 columns and gets
    // 6 spaces. The padding needs names of at most 12 characters.
    std::string line = "  " + std::string(c.name);
    line.append(kIndent - line.size(), ' ');
    // The pointer to "(skyvane NAME --help)" is appended after translation, so it is never
    // translated, and it wraps together with the summary.
    out += line + Wrapped(TranslatedUtf8("CommandRegistry", std::string(c.summary).c_str()) + " (skyvane " + std::string(c.name) + " --help)",
                          kIndent, kIndent) +
           "\n";
  }
  //: Each option's text starts in the 15th column, as the commands' summaries do.
  out += TranslatedUtf8("CommandRegistry",
      "\nOptions:\n"
      "  --showers FILE  (before any command) open the windows with the showers of\n"
      "              FILE replacing or extending the built-in catalogue\n"
      "  --lang CODE (with any command, or alone for the windows) the language of\n"
      "              the windows and messages: cs, de, en, es, fr or pl; without it,\n"
      "              the environment's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
      "  --commands  list the commands' names, one a line (for scripts)\n"
      "  --help      show this help\n"
      "  --version   show the version\n");
  out += "\n" +
         TranslatedUtf8("CommandRegistry",
                        "Places by name (--place) and the nearest place: GeoNames (geonames.org),\n"
                        "CC BY 4.0.\n");
  return out;
}

// Writes a program option's answer to standard output. On failure it reports which output (`what`)
// could not be written and returns 1; otherwise it returns 0.
int Write(const std::string& text, const char* what) {
  if (const std::string error = WriteAndFlush(stdout, text); !error.empty()) {
    std::fprintf(stderr, "skyvane: cannot write the %s: %s\n", what, error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

// A view of the static table, valid for the life of the program.
std::span<const CommandEntry> Commands() { return kCommands; }

int RunCommandLine(int argc, char** argv) {
  // With no arguments at all, the help is shown with status 0.
  if (argc < 2) return Write(Usage(), "help");
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return Write(Usage(), "help");
  // SKYVANE_VERSION is joined to the literals around it at compile time.
  if (first == "--version") return Write("skyvane " SKYVANE_VERSION "\n", "version");
  if (first == "--commands") {
    std::string names;
    for (const CommandEntry& c : kCommands) names += std::string(c.name) + "\n";
    return Write(names, "commands");
  }
  for (const CommandEntry& c : kCommands) {
    if (first == c.name) {
      // A gazetteer that cannot be read when a command asks for a place.
      try {
        // The command sees only the arguments after its name: argv + 2 skips the program's name
        // and the command's name, and argc loses both.
        return c.run(argc - 2, argv + 2);
      } catch (const places::GazetteerError& e) {
        std::fprintf(stderr, "skyvane %s: %s\n", std::string(c.name).c_str(),
                     OneLineMessage(e.what()).c_str());
        return 1;
      }
    }
  }
  // Anything else in argv[1], including an unknown option, is bad usage (2).
  std::fprintf(stderr, "skyvane: unknown command %s (see skyvane --help)\n",
               QuotedValue(first).c_str());
  return 2;
}
