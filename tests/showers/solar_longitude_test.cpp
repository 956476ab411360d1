// Solar longitude (J2000, geometric) against the IMO calendar's stated peak
// instants and against an independent ephemeris (PyEphem, via
// tools/solar_longitude_table.py).

#include "solar_longitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "julian_day.h"
#include "test_files.h"

namespace {

double Jd(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute) {
  double jd = 0.0;
  JulianDay(year, month, day, hour, minute, &jd);
  return jd;
}

// Difference of two longitudes in degrees, within -180 to 180.
double AngleDiff(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d < -180.0) d += 360.0;
  return d;
}

struct PeakCase {
  const char* shower;
  int32_t year, month, day, hour, minute;
  double solarLongitudeDeg;
};

// The 2026 IMO Meteor Shower Calendar's peak instants (UT) with their solar
// longitudes. The times are given to the minute or the hour, the longitudes to
// 0.01 or 0.1 degree: agreement within 0.015 degrees.
const PeakCase kCalendarPeaks[] = {
    {"Lyrids", 2026, 4, 22, 19, 40, 32.32},   {"Perseids", 2026, 8, 13, 2, 0, 140.0},
    {"September e-Perseids", 2026, 9, 9, 18, 0, 166.7},
    {"Draconids", 2026, 10, 9, 1, 0, 195.4},  {"Leonids", 2026, 11, 17, 23, 45, 235.27},
    {"Geminids", 2026, 12, 14, 14, 0, 262.2}, {"Quadrantids", 2026, 1, 3, 21, 0, 283.15},
};

TEST(SolarLongitude, ReproducesTheCalendarsPeakInstants) {
  for (const PeakCase& c : kCalendarPeaks) {
    const double jd = Jd(c.year, c.month, c.day, c.hour, c.minute);
    EXPECT_NEAR(AngleDiff(SolarLongitudeDeg(jd), c.solarLongitudeDeg), 0.0, 0.015) << c.shower;
    // And back: the instant of that longitude in that year, within the same
    // 0.015 degrees' worth of time (about 22 minutes).
    EXPECT_NEAR(InstantOfSolarLongitude(c.solarLongitudeDeg, c.year), jd, 0.015 / 0.95) << c.shower;
  }
}

TEST(SolarLongitude, AgreesWithAnIndependentEphemerisFrom1900To2100) {
  std::istringstream table(ReadTextFile(SKYVANE_SOLAR_LONGITUDE_TABLE));
  std::string line;
  int rows = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#' || line[0] == 'j') continue;
    const std::size_t first = line.find(',');
    const std::size_t second = line.find(',', first + 1);
    const double jd = std::stod(line.substr(0, first));
    const double expected = std::stod(line.substr(second + 1));
    EXPECT_NEAR(AngleDiff(SolarLongitudeDeg(jd), expected), 0.0, 0.005) << line;
    ++rows;
  }
  EXPECT_GT(rows, 100);  // the table was read, not skipped
}

TEST(SolarLongitude, StaysWithinOneTurn) {
  // Around the March equinox the longitude passes 360 and starts again at 0.
  for (double jd = Jd(2026, 3, 20, 0, 0); jd < Jd(2026, 3, 21, 0, 0); jd += 1.0 / 1440.0) {
    const double lambda = SolarLongitudeDeg(jd);
    ASSERT_GE(lambda, 0.0);
    ASSERT_LT(lambda, 360.0);
  }
}

TEST(SolarLongitude, InstantOfSolarLongitudeInvertsIt) {
  // Every 7.5 degrees through two years, the leap year 2028 among them.
  for (int32_t year : {2026, 2028}) {
    for (double lambda = 0.0; lambda < 360.0; lambda += 7.5) {
      const double jd = InstantOfSolarLongitude(lambda, year);
      EXPECT_NEAR(AngleDiff(SolarLongitudeDeg(jd), lambda), 0.0, 1e-7) << year << " " << lambda;
      EXPECT_GE(jd, Jd(year, 1, 1, 0, 0)) << year << " " << lambda;
      EXPECT_LT(jd, Jd(year + 1, 1, 2, 0, 0)) << year << " " << lambda;
    }
  }
  // A longitude reached on 1 January: the instant after 0h, not a year later.
  const double newYear = Jd(2027, 1, 1, 0, 0);
  const double lambda = SolarLongitudeDeg(newYear + 0.25);
  EXPECT_NEAR(InstantOfSolarLongitude(lambda, 2027), newYear + 0.25, 1e-6);
}

TEST(SolarLongitude, InstantNearFindsTheClosestPassage) {
  const double maximum = InstantOfSolarLongitude(140.0, 2026);
  // Guesses up to 100 days off still reach this year's passage.
  for (double offset : {-100.0, -3.0, 0.0, 2.5, 100.0}) {
    EXPECT_NEAR(InstantNearSolarLongitude(140.0, maximum + offset), maximum, 1e-6) << offset;
  }
}

}  // namespace
