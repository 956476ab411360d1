#pragma once
// "skyvane ephemeris" below the command line: the bodies a user names, the
// instant as given (a date and clock time, a Julian Day, or now) turned into
// the ephemeris at a place, and the result as a table or as JSON.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ephemeris.h"
#include "options.h"

// A body of the ephemeris: its name on the command line and in JSON, its
// label in the table, its index in EphemerisResults.
struct EphemerisBody {
  std::string_view name;
  std::string_view label;
  BodyIndex index;
};

// In the order of the table: Sun, Moon, then the planets outward.
extern const std::array<EphemerisBody, 9> kEphemerisBodies;

// The bodies of a comma-separated list of names (any case), each once, in
// the table's order. Throws options::UsageError naming an unknown body.
std::vector<EphemerisBody> EphemerisBodiesNamed(std::string_view text);

// The instant as the user gave it: a Julian Day (UT), or a date with a clock
// time (00:00 without one) and the zone's offset in hours (none: UT), or
// neither (now).
struct EphemerisInstant {
  std::optional<options::IsoDate> date;
  std::optional<options::ClockTime> time;
  std::optional<double> jd;
  std::optional<double> zoneHours;  // the hours the zone's clock is ahead of UT
};

// The observer and the bodies asked for.
struct EphemerisPlace {
  double latitudeDeg = 0.0;   // -90 to 90, north positive
  double longitudeDeg = 0.0;  // -180 to 180, east positive
  std::vector<EphemerisBody> bodies{kEphemerisBodies.begin(), kEphemerisBodies.end()};
};

// The ephemeris at the instant, with the instant's Julian Day (UT) and its
// text for the table's heading.
struct EphemerisAtInstant : EphemerisResults {
  double jd;
  std::string instant;        // how the instant was given, for the table's heading
  float latitude, longitude;  // radians
};

EphemerisAtInstant EphemerisAt(const EphemerisInstant& when, const EphemerisPlace& place);

// The table: a heading with the instant and place, a row per body.
std::string EphemerisTable(const EphemerisPlace& place, const EphemerisAtInstant& r);

// The JSON object (numbers in radians, nine significant digits).
std::string EphemerisJson(const EphemerisPlace& place, const EphemerisAtInstant& r);
