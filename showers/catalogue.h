#pragma once
// The meteor shower catalogue: the showers of a working list with their
// activity period, maximum, radiant, drift, speed, population index, rate and,
// where known, the radiant's positions through the period and the shape of the
// activity profile. Parsed from the text of the project's data file
// (resources/showers.csv, whose header comments describe the format) or of a
// user's file of the same form.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A calendar day of no particular year.
struct MonthDay {
  int32_t month = 1;  // 1 to 12
  int32_t day = 1;    // 1 to the month's length (29 for February)
};

// A radiant position of the calendar's table: the place of the radiant when
// the Sun stands at solarLongitudeDeg.
struct RadiantPosition {
  double solarLongitudeDeg = 0.0;  // J2000, [0, 360)
  double raDeg = 0.0;              // J2000, [0, 360)
  double decDeg = 0.0;             // J2000, [-90, 90]
};

// One component of an activity profile: share * 10^(-B * |lambda - peak|),
// B = bRise before the peak and bFall after it.
struct ProfileComponent {
  double peakSolarLongitudeDeg = 0.0;  // J2000, [0, 360)
  double zhrShare = 0.0;               // > 0; only the ratios of components count
  double bRise = 0.0;                  // per degree of solar longitude, > 0
  double bFall = 0.0;                  // per degree of solar longitude, > 0 (0 in the file: bRise)
};

struct Shower {
  std::string code;                   // IAU three-letter code, upper case ("PER")
  std::optional<int32_t> iauNumber;   // IAU Meteor Data Center number; none for ANT
  std::string name;                   // "Perseids"
  MonthDay start;                     // first day of activity (UT date)
  MonthDay end;                       // last day of activity; before start: across the new year
  // The maximum, and the radiant there; none for the Antihelion Source.
  std::optional<double> maxSolarLongitudeDeg;  // J2000, [0, 360)
  std::optional<double> raDeg;                 // J2000, [0, 360)
  std::optional<double> decDeg;                // J2000, [-90, 90]
  // Radiant drift in degrees per DAY (as the IMO calendar gives it); the model
  // divides by 0.9856 degrees of solar longitude per day. None: not known.
  std::optional<double> dRaDegPerDay;
  std::optional<double> dDecDegPerDay;
  double vInfKmS = 0.0;               // speed before entering the atmosphere, km/s
  double r = 0.0;                     // population index
  std::optional<double> zhrMax;       // ZHR at maximum; none: variable ("var")
  std::vector<RadiantPosition> positions;   // ascending solar longitude; may be empty
  std::vector<ProfileComponent> profile;    // may be empty: profile not known
  // The Antihelion Source (code ANT): no maximum, radiant near the antisolar
  // point, steady activity over its long period.
  bool isAntihelion = false;
};

// A malformed catalogue: the message names the file, the line and the field.
class ShowerCatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ShowerCatalogue {
 public:
  // Parses a catalogue text. sourceName names the text in messages (a file
  // name). Throws ShowerCatalogueError with "NAME:LINE: FIELD ..." for the
  // first fault: an unknown record, a wrong number of fields, a number,
  // date or code that does not read, a value out of its range, a code given
  // twice, a position or profile row before its shower's row.
  static ShowerCatalogue Parse(std::string_view text, std::string_view sourceName);

  // Takes the showers of overrides: one whose code is already here replaces
  // the entry in its place (positions and profile included); a new code is
  // added at the end. Their sources are added to these.
  void MergeFrom(const ShowerCatalogue& overrides);

  // The shower with that code, letters compared without case ("per" finds PER).
  const Shower* Find(std::string_view code) const;

  // Every shower, in the order of the file (the working list runs by date).
  const std::vector<Shower>& All() const { return showers_; }

  // The catalogue's "source" lines: where its figures come from, with edition.
  const std::vector<std::string>& Sources() const { return sources_; }

  // Up to count codes nearest to code (edit distance, then catalogue order),
  // for a message about an unknown code.
  std::vector<std::string> NearestCodes(std::string_view code, std::size_t count) const;

 private:
  std::vector<Shower> showers_;
  std::vector<std::string> sources_;
};
