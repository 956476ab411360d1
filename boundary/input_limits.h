#pragma once
// The one table of limits that every command and window checks its inputs
// against, so that what one accepts the others accept. Each limit names its
// unit and says why it is what it is.

#include <optional>
#include <string>
#include <string_view>

#include "options.h"
#include "sky_quality.h"

namespace limits {

// A closed or half-open interval of a decimal input.
struct Range {
  std::string_view quantity;  // "latitude", for the message
  double low;
  double high;
  bool highOpen;              // true: high itself is refused
  std::string_view text;      // the range as a person reads it
};

// Degrees, north positive.
inline constexpr Range kLatitude{"latitude", -90.0, 90.0, false, "-90 to 90"};
// Degrees, east positive. Taken from -360 to 360 and folded into -180 to 180
// (FoldLongitude), so that one place has one night whichever way it is written.
inline constexpr Range kLongitude{"longitude", -360.0, 360.0, false, "-360 to 360"};
// Hours, J2000 right ascension of a typed radiant.
inline constexpr Range kRaHours{"right ascension", 0.0, 24.0, false, "0 to 24"};
// Degrees, J2000 declination of a typed radiant.
inline constexpr Range kDecDeg{"declination", -90.0, 90.0, false, "-90 to 90"};
// The observer's dark-sky limiting magnitude. Below 1 no meteor watch is
// possible; 7.93 is the faintest star a sky of no brightness shows to the eye
// (Schaefer 1990), where the sky model ends: the range is open at the top.
inline constexpr Range kDarkSkyLm{"limiting magnitude", 1.0, 7.93, true,
                                  "1 up to, not including, 7.93"};
// The zenith's dark sky as a sky-quality meter reads it, mag/arcsec^2: 22.5
// lies beyond the darkest natural sky (about 22.0, Falchi et al. 2016), 16 is
// the sky of a city centre (Bortle 9).
inline constexpr Range kSkyQuality{"sky brightness", 16.0, 22.5, false, "16 to 22.5"};
// The Bortle class, a whole number.
inline constexpr Range kBortleClass{"Bortle class", 1.0, 9.0, false, "1 to 9, a whole number"};
// Hours by which a fixed clock is ahead of Universal Time: the offsets in use
// on Earth run from -12 (Baker Island) to +14 (Kiritimati).
inline constexpr Range kZoneHours{"time zone offset", -14.0, 14.0, false, "-14 to 14"};
// Minutes between the rows of a night.
inline constexpr Range kStepMinutes{"step", 1.0, 60.0, false, "1 to 60"};
// Kilometres from home within which "where" looks for sites: 500 km is a
// night's drive there and back; the sites' grid then holds about 200 000.
inline constexpr Range kWhereRadiusKm{"radius", 1.0, 500.0, false, "1 to 500"};
// Seconds without a byte after which "clouds fetch" gives a transfer up: a
// server that answers at all sends something within a minute; ten minutes
// bound a mirror on a slow line.
inline constexpr Range kFetchStallSeconds{"timeout", 0.1, 600.0, false, "0.1 to 600"};
// ZHR of a typed radiant, meteors per hour (the 1966 Leonid storm reached
// about 150 000).
inline constexpr Range kZhr{"ZHR", 0.0, 1e6, false, "0 to 1000000"};
// Population index of a typed radiant: above 1 (the same as the catalogue's
// and the rate model's rule), at most 10.
inline constexpr Range kPopulationIndex{"population index", 1.0, 10.0, false,
                                        "above 1, at most 10"};

// Dates of a night: its window runs from noon of the date to noon of the
// next day on a clock up to 14 hours from UT, so that every instant it shows
// stays within the years 0001 to 9999 of the calendar the dates accept.
inline constexpr options::IsoDate kFirstNightDate{1, 1, 2};
inline constexpr options::IsoDate kLastNightDate{9999, 12, 30};

// Throws options::UsageError naming option unless date lies within
// kFirstNightDate..kLastNightDate.
void RequireNightDate(const options::Option& option, const options::IsoDate& date);

// Throws options::UsageError unless the instant jdUt (Julian Day, UT) falls
// within the years 0001 to 9999, where every date the commands print stays.
void RequireInstantWithinYears(double jdUt);

// True when value lies within range (r above 1 for kPopulationIndex).
bool Contains(const Range& range, double value);

// The value of option as a decimal number within range. Throws
// options::UsageError naming the option, its value (shortened) and the range.
double Value(const options::Option& option, const Range& range);

// The observer's dark sky from the options --lm, --sqm and --bortle (each
// given or not, each checked against its range), or nullopt with none of
// them. Two of them together are a usage error that says which would win:
// --lm over --sqm over --bortle.
std::optional<DarkSky> DarkSkyOptions(const std::optional<options::Option>& lm,
                                      const std::optional<options::Option>& sqm,
                                      const std::optional<options::Option>& bortle);

// Longitude folded into [-180, 180): degrees, finite.
double FoldLongitude(double lonEastDeg);
}  // namespace limits
