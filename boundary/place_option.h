#pragma once
// Places on the command line: --place NAME read from the program's gazetteer
// (GeoNames, CC BY 4.0) into a site, and the nearest place of a site for the
// headings. One reader for every command that takes --lat and --lon.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "gazetteer.h"
#include "options.h"
#include "time_zone.h"

namespace json {
class Writer;
}  // namespace json

// The attribution that goes with every place shown.
inline constexpr char kPlacesAttribution[] = "GeoNames, CC BY 4.0";

// The program's gazetteer, opened on first use and kept for the process:
// share/skyvane/places.bin beside the executable (bin/../share/skyvane), else
// the copy in the build tree. Throws places::GazetteerError when neither can
// be read; the command line reports it with exit status 1.
const places::Gazetteer& ProgramGazetteer();

// A place chosen by name.
struct PlaceSite {
  double latDeg = 0.0;      // -90..90, north positive
  double lonEastDeg = 0.0;  // -180..180, east positive
  std::string zone;         // IANA time zone id of the place
  int heightM = 0;          // metres above sea level
  std::string label;        // "Frankfurt (Oder), Brandenburg, DE"
};

// The place of --place NAME among the parsed options; nothing without it.
// The rule of names (places/place_query.h): the text after a comma names the
// country or region; the most populous match is taken when it has at least
// twice the people of the next. Throws options::UsageError: --place together
// with --lat or --lon, an empty name, an unclear name (listing the candidates
// with region, country and population), a name that matches nothing (naming
// the three nearest names). Throws places::GazetteerError when the gazetteer
// cannot be read.
std::optional<PlaceSite> PlaceOption(const std::vector<options::Option>& given);

// The clock of a place's IANA zone. Throws options::UsageError when the
// system's time-zone database does not know it (the message asks for --tz).
LocalClock PlaceClock(const PlaceSite& site);

// The place nearest a site for a heading, in the language chosen at start-up:
// "3 km NE of Potsdam, Brandenburg, DE" (under 1 km: "at Potsdam, ...").
// Nothing when the gazetteer cannot be read (a note goes to stderr once).
std::optional<QString> NearestPlaceText(double latDeg, double lonEastDeg);

// NearestPlaceText with the attribution, UTF-8, for a heading's line:
// "3 km NE of Potsdam, Brandenburg, DE (GeoNames, CC BY 4.0)".
std::optional<std::string> NearestPlaceLine(double latDeg, double lonEastDeg);

// Writes the nearest place as a one-line JSON object (names in English,
// distance in km to 0.1, bearing in degrees to 0.1, from the place to the
// site), or null when the gazetteer cannot be read.
void WriteNearestPlaceJson(json::Writer& w, double latDeg, double lonEastDeg);

// The --place line of a command's --help (two lines, indented as the others).
extern const char kPlaceOptionHelp[];
