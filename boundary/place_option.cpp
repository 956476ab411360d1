/*
 * Reads --place through a gazetteer opened once per process, turns each kind of match into a usage
 * message, and describes the gazetteer place nearest a site for headings, as translated text and
 * as JSON. Program() holds the shared state: a once_flag guards a single attempt to open, which
 * stores either the gazetteer or the first error, and later callers get that same outcome with no
 * retry. ProgramGazetteer, and with it PlaceOption, throws that error, while NearestPlaceText,
 * NearestPlaceLine and WriteNearestPlaceJson give nothing or null instead.
 */
#include "place_option.h"

#include <QTimeZone>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "json_writer.h"
#include "language.h"
#include "place_query.h"

namespace {

using options::UsageError;

// "Springfield, Missouri, US (166 810 people)": a candidate of an unclear name.
std::string Candidate(const places::Place& p) {
  return places::PlaceLabel(p) + " (" + std::to_string(p.population) + " people)";
}

std::string CandidateList(const places::Gazetteer& g, const std::vector<uint32_t>& indices) {
  std::string list;
  // Candidates are joined with "; ", in the order the match gives them.
  for (const uint32_t i : indices) list += (list.empty() ? "" : "; ") + Candidate(g.At(i));
  return list;
}

// Callers test gazetteer, not error: error can hold the first path's message even when a later
// path opened.
struct Opened {
  std::once_flag once;
  std::optional<places::Gazetteer> gazetteer;
  std::string error;
};

Opened& Program() {
  static Opened opened;
  // Threads that call at the same time wait for the one opening; an exception other than
  // GazetteerError escaping the lambda leaves the flag unset, so the next call tries again.
  std::call_once(opened.once, [] {
    std::vector<std::string> paths;
    std::error_code ec;
    // Resolves the executable's path on Linux; when that fails, ec is set and only the build-tree
    // copy is tried.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
      paths.push_back((exe.parent_path() / ".." / "share" / "skyvane" / "places.bin").string());
    paths.push_back(SKYVANE_BUILD_TREE_PLACES);
    for (const std::string& path : paths) {
      try {
        opened.gazetteer = places::Gazetteer::Open(path);
        // The first path that opens ends the search.
        return;
      } catch (const places::GazetteerError& e) {
        // The first candidate's message names the installed file.
        if (opened.error.empty()) opened.error = e.what();
      }
    }
  });
  return opened;
}

// The compass points in the order of places::CompassPoint.
const char* const kCompass[16] = {
    QT_TRANSLATE_NOOP("Places", "N"),  QT_TRANSLATE_NOOP("Places", "NNE"),
    QT_TRANSLATE_NOOP("Places", "NE"), QT_TRANSLATE_NOOP("Places", "ENE"),
    QT_TRANSLATE_NOOP("Places", "E"),  QT_TRANSLATE_NOOP("Places", "ESE"),
    QT_TRANSLATE_NOOP("Places", "SE"), QT_TRANSLATE_NOOP("Places", "SSE"),
    QT_TRANSLATE_NOOP("Places", "S"),  QT_TRANSLATE_NOOP("Places", "SSW"),
    QT_TRANSLATE_NOOP("Places", "SW"), QT_TRANSLATE_NOOP("Places", "WSW"),
    QT_TRANSLATE_NOOP("Places", "W"),  QT_TRANSLATE_NOOP("Places", "WNW"),
    QT_TRANSLATE_NOOP("Places", "NW"), QT_TRANSLATE_NOOP("Places", "NNW")};

}  // namespace

const char kPlaceOptionHelp[] =
    "  --place NAME     a place of the gazetteer (GeoNames, CC BY 4.0) instead of\n"
    "                   --lat and --lon, with its time zone unless --zone or --tz\n"
    "                   is given: \"Berlin\", \"Paris, FR\", \"Paris, Texas\",\n"
    "                   \"Frankfurt, Brandenburg\"; case and accents do not matter.\n"
    "                   The most populous place of the name is taken when it has\n"
    "                   at least twice the people of the next; otherwise the\n"
    "                   candidates are listed: add the region or the country\n";

const places::Gazetteer& ProgramGazetteer() {
  Opened& opened = Program();
  if (!opened.gazetteer) throw places::GazetteerError(opened.error);
  return *opened.gazetteer;
}

std::optional<PlaceSite> PlaceOption(const std::vector<options::Option>& given) {
  const options::Option* place = nullptr;
  bool coordinates = false;
  for (const options::Option& o : given) {
    // A repeated --place leaves the last one in place.
    if (o.name == "--place") place = &o;
    if (o.name == "--lat" || o.name == "--lon") coordinates = true;
  }
  if (place == nullptr) return std::nullopt;
  // Checked before the gazetteer is opened, so the conflict is reported even when the gazetteer
  // cannot be read.
  if (coordinates) throw UsageError{"give either --place or --lat and --lon, not both"};
  const places::Gazetteer& g = ProgramGazetteer();
  const places::PlaceMatch match = places::FindPlace(g, place->value);
  const std::string quoted = options::Quoted(place->value);
  switch (match.kind) {
    case places::PlaceMatch::Kind::kEmpty:
      throw UsageError{"invalid value for --place: the name is empty"};
    case places::PlaceMatch::Kind::kUnknown: {
      std::string names;
      // For an unknown name the candidates are near names; without any, the parenthesis is left
      // out.
      for (const uint32_t i : match.candidates)
        names += (names.empty() ? "" : "; ") + places::PlaceLabel(g.At(i));
      throw UsageError{"invalid value for --place: no place is called " + quoted +
                       (names.empty() ? std::string() : " (nearest names: " + names + ")")};
    }
    case places::PlaceMatch::Kind::kNotInQualifier:
      throw UsageError{"invalid value for --place: no place " + quoted +
                       " lies in that region or country; places of that name: " +
                       CandidateList(g, match.candidates)};
    case places::PlaceMatch::Kind::kUnclear:
      throw UsageError{
          "invalid value for --place: " + quoted +
          " is unclear; add the region or the country: " + CandidateList(g, match.candidates)};
    // Only a found place leaves the switch; every other kind throws.
    case places::PlaceMatch::Kind::kFound:
      break;
  }
  const places::Place p = g.At(match.place);
  return PlaceSite{p.latDeg, p.lonEastDeg, std::string(p.zone), p.heightM, places::PlaceLabel(p)};
}

LocalClock PlaceClock(const PlaceSite& site) {
  // Asks Qt whether the system's time-zone database knows the place's zone id.
  if (!QTimeZone::isTimeZoneIdAvailable(QByteArray::fromStdString(site.zone))) {
    throw UsageError{"the time zone " + site.zone + " of " + site.label +
                     " is unknown to this system; give --tz or --zone"};
  }
  return LocalClock{ClockKind::kNamed, 0.0, site.zone};
}

std::optional<QString> NearestPlaceText(double latDeg, double lonEastDeg) {
  Opened& opened = Program();
  if (!opened.gazetteer) {
    // Static, so the note goes to stderr at most once per process however many headings ask.
    static std::once_flag noted;
    std::call_once(noted, [&] {
      std::fprintf(stderr, "skyvane: no nearest place: %s\n", opened.error.c_str());
    });
    return std::nullopt;
  }
  const places::NearestPlace n = opened.gazetteer->Nearest(latDeg, lonEastDeg);
  const QString label = QString::fromStdString(places::PlaceLabel(opened.gazetteer->At(n.index)));
  // Rounded to whole km, so 0.4 km gives 0 and "at Potsdam", while 0.6 km gives "1 km NE of
  // Potsdam".
  const long km = std::lround(n.distanceKm);
  if (km < 1) return Translated("Places", "at %1").arg(label);
  return Translated("Places", "%1 km %2 of %3")
      .arg(QString::number(km), Translated("Places", kCompass[places::CompassPoint(n.bearingDeg)]),
           label);
}

std::optional<std::string> NearestPlaceLine(double latDeg, double lonEastDeg) {
  const std::optional<QString> text = NearestPlaceText(latDeg, lonEastDeg);
  if (!text) return std::nullopt;
  // toStdString yields UTF-8, and the attribution follows in parentheses.
  return text->toStdString() + " (" + kPlacesAttribution + ")";
}

void WriteNearestPlaceJson(json::Writer& w, double latDeg, double lonEastDeg) {
  Opened& opened = Program();
  if (!opened.gazetteer) {
    // A null keeps the field present in the JSON when there is no gazetteer.
    w.Null();
    return;
  }
  const places::NearestPlace n = opened.gazetteer->Nearest(latDeg, lonEastDeg);
  const places::Place p = opened.gazetteer->At(n.index);
  w.BeginObject(json::Layout::kLine)
      .Field("name", p.name)
      .Field("region", p.regionName)
      .Field("country", p.countryCode)
      .Field("latitudeDeg", json::Fixed(p.latDeg, 5))
      .Field("longitudeDeg", json::Fixed(p.lonEastDeg, 5))
      .Field("population", json::Integer(p.population))
      .Field("distanceKm", json::Fixed(n.distanceKm, 1))
      .Field("bearingDeg", json::Fixed(n.bearingDeg, 1))
      .Field("compass", places::CompassName(places::CompassPoint(n.bearingDeg)))
      .Field("source", kPlacesAttribution)
      .End();
}
