#pragma once
// The sky-quality meter's data file: the text format of the International
// Dark-Sky Association's "community standard for skyglow observations" 1.0
// (the "SQM data file" that Unihedron's SQM-LE/LU data loggers and their
// software write). Read, for attaching an observer's own readings of the sky
// to the log's sessions.
//
// The layout: header lines beginning with '#', among them
//   # Position (lat, lon, elev(m)): 52.5200, 13.4000, 34
// (latitude north positive, longitude east positive, the elevation
// optional), then one reading a line, ';' between fields:
//   UTC time;local time;temperature;counts;frequency;MSAS[;...]
//   2026-08-12T21:30:00.000;2026-08-12T23:30:00.000;14.5;0.000;21.50;21.05
// times as YYYY-MM-DDTHH:mm:ss with an optional fraction of the second, the
// temperature in Celsius, MSAS the reading in mag/arcsec^2; fields after the
// sixth (some loggers add their battery's voltage) are left. UTF-8 (an
// initial byte-order mark is skipped); lines end in LF or CRLF; blank lines
// are skipped; numbers with a decimal point whatever the locale. No Qt, no
// locale.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct SqmReading {
  int64_t utSeconds = 0;      // UT, seconds since 1970 (ut_time.h), the second's fraction dropped
  double temperatureC = 0.0;  // the meter's temperature, Celsius
  double magArcsec2 = 0.0;    // MSAS, above 0 and at most kMaxSqmReading
  int64_t line = 0;           // the file's line, from 1
};

// The darkest reading taken as a reading, mag/arcsec^2: beyond any sky on
// Earth (the natural sky is about 22.0; a meter under a covered sky reads up
// to about 24), so that only a broken field is refused.
inline constexpr double kMaxSqmReading = 30.0;
// The most readings a file may hold: a year of one every 15 seconds.
inline constexpr size_t kMaxSqmReadings = 2'200'000;

struct SqmDataFile {
  double latitudeDeg = 0.0;          // -90 to 90
  double longitudeDeg = 0.0;         // east positive, -180 to 180
  std::optional<double> elevationM;  // metres, when the header gives it
  std::string deviceType;            // "# Device type:", as written (may be empty)
  std::vector<SqmReading> readings;  // in the file's order, at least one
};

// A file that is no such data file: one line naming the line of the file and
// what is wrong ("line 12: the reading \"abc\" is not a number").
// A refusal: what is wrong, and the file's line it is on (1-based; 0 for a
// fault of the whole file, such as no position or no readings).
class SqmDataError : public std::runtime_error {
 public:
  explicit SqmDataError(const std::string& reason, int64_t line = 0)
      : std::runtime_error(reason), line_(line) {}
  int64_t line() const { return line_; }

 private:
  int64_t line_;
};

// Reads the whole file. Throws SqmDataError for a file without a position
// (or with one out of range), a row with fewer than six fields, a time that
// is no time, a temperature or reading that is not a finite number, a
// reading not above 0 or beyond kMaxSqmReading, no readings at all, more than
// kMaxSqmReadings, or text that is not UTF-8.
SqmDataFile ReadSqmDataFile(std::string_view text);

// The median of the readings taken from fromUt to toUt (seconds since 1970,
// both included): the middle one, or the mean of the middle two; nullopt
// when there is none.
std::optional<double> MedianSqmReading(const std::vector<SqmReading>& readings, int64_t fromUt,
                                       int64_t toUt);
