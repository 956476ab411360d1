// The places of the Sun, the Moon and the planets at an instant written as
// "skyvane ephemeris" writes them.
#include "ephemeris_text.h"

#include <algorithm>
#include <cmath>

#include "angles.h"
#include "json_writer.h"
#include "julian_day.h"
#include "number_text.h"
#include "numeric.h"
#include "options.h"
#include "place_option.h"

namespace {
using options::Quoted;
using options::UsageError;
using text::Fixed;
using text::Significant;

constexpr double kDegPerRad = 180.0 / angles::kPi;
constexpr double kRadPerDeg = angles::kPi / 180.0;

std::string Lower(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string PadLeft(std::string s, size_t width) {
  // Width in characters; the degree, minute and second signs are two bytes
  // each in UTF-8 and count as one.
  size_t shown = 0;
  for (unsigned char c : s) shown += ((c & 0xC0) != 0x80) ? 1 : 0;
  if (shown < width) s.insert(0, width - shown, ' ');
  return s;
}

std::string TwoDigits(int64_t v) {
  // Built by appending: GCC 12 at -O2 and above reports a false -Wrestrict
  // for the inlined copy of "0" + std::to_string(v).
  std::string digits = v < 10 ? "0" : "";
  digits += std::to_string(v);
  return digits;
}

// Right ascension in hours, minutes and seconds (hundredths), reduced into
// 0 to 24 h for display: a planet's value may lie slightly outside one turn.
std::string FormatRightAscension(float radians) {
  const double hours = static_cast<double>(radians) * kDegPerRad / 15.0;
  constexpr int64_t kPerDay = 24LL * 3600 * 100;
  int64_t hundredths = std::llround(hours * 3600.0 * 100.0) % kPerDay;
  if (hundredths < 0) hundredths += kPerDay;
  const int64_t h = hundredths / 360000;
  const int64_t m = hundredths / 6000 % 60;
  const int64_t s = hundredths % 6000;
  return TwoDigits(h) + "h" + TwoDigits(m) + "m" + TwoDigits(s / 100) + "." + TwoDigits(s % 100) +
         "s";
}

// Declination in degrees, arcminutes and arcseconds (tenths).
std::string FormatDeclination(float radians) {
  const double degrees = static_cast<double>(radians) * kDegPerRad;
  const int64_t tenths = std::llround(std::fabs(degrees) * 36000.0);
  const int64_t d = tenths / 36000;
  const int64_t m = tenths / 600 % 60;
  const int64_t s = tenths % 600;
  return std::string(degrees < 0.0 && tenths != 0 ? "-" : "+") + TwoDigits(d) + "\u00B0" +
         TwoDigits(m) + "\u2032" + TwoDigits(s / 10) + "." + std::to_string(s % 10) + "\u2033";
}

std::string FormatDegrees(float radians, int decimals) {
  return Fixed(static_cast<double>(radians) * kDegPerRad, decimals);
}

}  // namespace

// In the order of the table: Sun, Moon, then the planets outward.
const std::array<EphemerisBody, 9> kEphemerisBodies = {{{"sun", "Sun", Sun},
                                                        {"moon", "Moon", Moon},
                                                        {"mercury", "Mercury", Mercury},
                                                        {"venus", "Venus", Venus},
                                                        {"mars", "Mars", Mars},
                                                        {"jupiter", "Jupiter", Jupiter},
                                                        {"saturn", "Saturn", Saturn},
                                                        {"uranus", "Uranus", Uranus},
                                                        {"neptune", "Neptune", Neptune}}};

std::vector<EphemerisBody> EphemerisBodiesNamed(std::string_view text) {
  std::vector<EphemerisBody> chosen;
  bool wanted[BodyCount] = {};
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string name = Lower(text.substr(start, comma - start));
    const EphemerisBody* found = nullptr;
    for (const EphemerisBody& b : kEphemerisBodies) {
      if (b.name == name) found = &b;
    }
    if (found == nullptr) {
      throw UsageError{"invalid value for --bodies: " + Quoted(name.empty() ? text : name) +
                       " (known bodies: sun, moon, mercury, venus, mars, jupiter, saturn, "
                       "uranus, neptune)"};
    }
    wanted[found->index] = true;
    start = comma + 1;
  }
  // Keep the table's order, each body once.
  for (const EphemerisBody& b : kEphemerisBodies) {
    if (wanted[b.index]) chosen.push_back(b);
  }
  return chosen;
}

EphemerisAtInstant EphemerisAt(const EphemerisInstant& request, const EphemerisPlace& place) {
  EphemerisAtInstant r{};
  if (request.jd) {
    r.jd = *request.jd;
    r.instant = "JD " + Fixed(r.jd, 6) + " UT";
  } else if (request.date) {
    const options::ClockTime t = request.time.value_or(options::ClockTime{0, 0});
    double local = 0.0;
    JulianDay(request.date->year, request.date->month, request.date->day, t.hour, t.minute, &local);
    const std::string when = std::to_string(request.date->year) + "-" +
                             TwoDigits(request.date->month) + "-" + TwoDigits(request.date->day) +
                             " " + TwoDigits(t.hour) + ":" + TwoDigits(t.minute);
    if (request.zoneHours) {
      // The ephemeris's places follow the instant itself: turn the local clock
      // reading into Universal Time first.
      r.jd = static_cast<double>(local - *request.zoneHours * numeric::kInv24);
      r.instant = when + " (UT" + (*request.zoneHours < 0.0 ? "" : "+") +
                  Significant(*request.zoneHours, 6) + ")";
    } else {
      r.jd = local;
      r.instant = when + " UT";
    }
  } else {
    r.jd = JulianDayNow();
    r.instant = "now";
  }
  r.latitude = static_cast<float>(place.latitudeDeg * kRadPerDeg);
  r.longitude = static_cast<float>(place.longitudeDeg * kRadPerDeg);

  int32_t selected[BodyCount] = {};
  for (const EphemerisBody& b : place.bodies) selected[b.index] = 1;
  ComputeEphemeris(r.jd, r.latitude, r.longitude, 0.0f, selected, r);
  return r;
}

std::string EphemerisTable(const EphemerisPlace& request, const EphemerisAtInstant& r) {
  std::string out = r.instant + "  JD " + Fixed(r.jd, 6) + "  latitude " +
                    Fixed(request.latitudeDeg, 4) + "\u00B0  longitude " +
                    Fixed(request.longitudeDeg, 4) + "\u00B0 (east positive)\n";
  if (const std::optional<std::string> near =
          NearestPlaceLine(request.latitudeDeg, request.longitudeDeg))
    out += *near + "\n";
  out += "\n";
  out += "Body    " + PadLeft("Right ascension", 15) + PadLeft("Declination", 16) +
         PadLeft("Altitude\u00B0", 11) + PadLeft("Azimuth\u00B0", 10) + PadLeft("Mag", 8) +
         PadLeft("Diam\u2033", 8) + PadLeft("Elong\u00B0", 10) + "\n";
  for (const EphemerisBody& b : request.bodies) {
    const int32_t i = b.index;
    std::string line = std::string(b.label);
    line.append(8 - b.label.size(), ' ');
    line += PadLeft(FormatRightAscension(r.rightAscension[i]), 15);
    line += PadLeft(FormatDeclination(r.declination[i]), 16);
    line += PadLeft(FormatDegrees(r.altitude[i], 3), 11);
    line += PadLeft(FormatDegrees(r.azimuth[i], 3), 10);
    line += PadLeft(Fixed(static_cast<double>(r.magnitude[i]), 2), 8);
    line += PadLeft(Fixed(static_cast<double>(r.apparentDiameter[i]), 2), 8);
    line += PadLeft(Fixed(static_cast<double>(r.elongation[i]), 3), 10);
    out += line + "\n";
  }
  return out;
}

std::string EphemerisJson(const EphemerisPlace& request, const EphemerisAtInstant& r) {
  const auto number = [](float v) { return json::Significant(static_cast<double>(v), 9); };
  json::Writer w;
  w.BeginObject()
      .Field("jd", json::Significant(r.jd, 17))
      .Field("latitude", number(r.latitude))
      .Field("longitude", number(r.longitude));
  WriteNearestPlaceJson(w.Key("nearestPlace"), request.latitudeDeg, request.longitudeDeg);
  w.Key("bodies").BeginArray();
  for (const EphemerisBody& b : request.bodies) {
    const int32_t i = b.index;
    w.BeginObject(json::Layout::kLine)
        .Field("name", b.name)
        .Field("rightAscension", number(r.rightAscension[i]))
        .Field("declination", number(r.declination[i]))
        .Field("altitude", number(r.altitude[i]))
        .Field("azimuth", number(r.azimuth[i]))
        .Field("magnitude", number(r.magnitude[i]))
        .Field("apparentDiameter", number(r.apparentDiameter[i]))
        .Field("elongation", number(r.elongation[i]))
        .End();
  }
  w.End().End();
  return std::move(w).Text();
}
