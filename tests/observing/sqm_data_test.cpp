// The sky-quality meter's data file (observing/sqm_data.h): what it reads,
// what it refuses with one line, and the median of a period's readings.
#include "sqm_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ut_time.h"

namespace {

// A file as an SQM-LU-DL logger writes it (header shortened, the standard's
// field lines kept).
const std::string kHeader =
    "# Definition of the community standard for skyglow observations 1.0\n"
    "# Number of header lines: 9\n"
    "# Device type: SQM-LU-DL\n"
    "# Location name: Berlin, Treptow\n"
    "# Position (lat, lon, elev(m)): 52.4870, 13.4720, 34\n"
    "# Local timezone: Europe/Berlin\n"
    "# UTC Date & Time, Local Date & Time, Temperature, Counts, Frequency, MSAS\n"
    "# YYYY-MM-DDTHH:mm:ss.fff;YYYY-MM-DDTHH:mm:ss.fff;Celsius;number;Hz;mag/arcsec^2\n"
    "# END OF HEADER\n";

int64_t Ut(const char* text) { return *ParseUtSeconds(text); }

TEST(SqmDataFile, ReadsThePositionAndEveryReading) {
  const std::string text =
      "\xEF\xBB\xBF" + kHeader +
      "2026-08-12T21:30:00.000;2026-08-12T23:30:00.000;14.5;0.000;21.50;18.52\r\n"
      "\n"
      "2026-08-12T21:35:00;2026-08-12T23:35:00;14.2;0;21.9;18.61;4.98\n";
  const SqmDataFile file = ReadSqmDataFile(text);
  EXPECT_DOUBLE_EQ(file.latitudeDeg, 52.487);
  EXPECT_DOUBLE_EQ(file.longitudeDeg, 13.472);
  ASSERT_TRUE(file.elevationM.has_value());
  EXPECT_DOUBLE_EQ(*file.elevationM, 34.0);
  EXPECT_EQ(file.deviceType, "SQM-LU-DL");
  ASSERT_EQ(file.readings.size(), 2u);
  EXPECT_EQ(file.readings[0].utSeconds, Ut("2026-08-12 21:30:00"));
  EXPECT_DOUBLE_EQ(file.readings[0].magArcsec2, 18.52);
  EXPECT_DOUBLE_EQ(file.readings[0].temperatureC, 14.5);
  EXPECT_EQ(file.readings[1].utSeconds, Ut("2026-08-12 21:35:00"));
  EXPECT_DOUBLE_EQ(file.readings[1].magArcsec2, 18.61);
}

TEST(SqmDataFile, RefusesABadFileWithOneLineNamingWhere) {
  const std::string row = "2026-08-12T21:30:00.000;2026-08-12T23:30:00.000;14.5;0;21.5;18.52\n";
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {row, "the file gives no position (# Position (lat, lon, elev(m)): ...)"},
      {kHeader, "the file holds no readings"},
      {"# Position (lat, lon, elev(m)): 95, 13\n" + row,
       "line 1: the latitude \"95\" is not a number from -90 to 90"},
      {"# Position (lat, lon, elev(m)): 52, east\n" + row,
       "line 1: the longitude \"east\" is not a number from -180 to 180"},
      {"# Position (lat, lon, elev(m)): 52\n" + row,
       "line 1: the position must be latitude, longitude and elevation"},
      {"# Position (lat, lon, elev(m)): 52, 13, 99999\n" + row,
       "line 1: the elevation \"99999\" is not a number of metres"},
      {kHeader + "2026-08-12T21:30:00.000;x;14.5;0;21.5\n",
       "line 10: a reading needs six fields separated by ';'"},
      {kHeader + "2026-08-12 21:30:00;x;14.5;0;21.5;18.5\n",
       "line 10: the UTC time \"2026-08-12 21:30:00\" is not YYYY-MM-DDTHH:mm:ss"},
      {kHeader + "2026-02-30T21:30:00;x;14.5;0;21.5;18.5\n",
       "line 10: the UTC time \"2026-02-30T21:30:00\" is not YYYY-MM-DDTHH:mm:ss"},
      {kHeader + "2026-08-12T21:30:00.x;x;14.5;0;21.5;18.5\n",
       "line 10: the UTC time \"2026-08-12T21:30:00.x\" is not YYYY-MM-DDTHH:mm:ss"},
      {kHeader + "2026-08-12T21:30:00;x;warm;0;21.5;18.5\n",
       "line 10: the temperature \"warm\" is not a number"},
      {kHeader + "2026-08-12T21:30:00;x;14.5;0;21.5;18,5\n",
       "line 10: the reading \"18,5\" is not a number above 0 and up to 30"},
      {kHeader + "2026-08-12T21:30:00;x;14.5;0;21.5;0.00\n",
       "line 10: the reading \"0.00\" is not a number above 0 and up to 30"},
      {kHeader + "2026-08-12T21:30:00;x;14.5;0;21.5;nan\n",
       "line 10: the reading \"nan\" is not a number above 0 and up to 30"},
      {kHeader + "2026-08-12T21:30:00;x;14.5;0;21.5;31\n",
       "line 10: the reading \"31\" is not a number above 0 and up to 30"},
      {kHeader + row + "\xC3(\n", "line 11: the text is not UTF-8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadSqmDataFile(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const SqmDataError& e) {
      // The line travels beside the reason, as a VMDB file's does, so that
      // the import writes FILE:LINE: reason for both kinds of file.
      const std::string where = e.line() > 0 ? "line " + std::to_string(e.line()) + ": " : "";
      EXPECT_EQ(where + e.what(), c.message);
    }
  }
}

TEST(SqmDataFile, MedianOfAPeriodsReadings) {
  std::vector<SqmReading> readings;
  const int64_t start = Ut("2026-08-12 21:00:00");
  const double values[] = {18.0, 21.0, 19.0, 20.0, 22.0};
  for (int i = 0; i < 5; ++i) {
    readings.push_back({start + 600 * i, 15.0, values[i]});
  }
  const struct {
    int64_t from, to;
    std::optional<double> median;
  } cases[] = {
      {start, start + 2400, 20.0},        // all five, both ends included
      {start, start + 600, 19.5},         // two: the mean of the middle two
      {start + 600, start + 1800, 20.0},  // three
      {start + 1, start + 599, std::nullopt},
      {start + 3000, start + 9000, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MedianSqmReading(readings, c.from, c.to), c.median)
        << c.from - start << " " << c.to - start;
  }
}

}  // namespace
