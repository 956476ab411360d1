// The cloud forecast reader on files made from ecCodes' sample: values and
// their interpolation in space and time, the grid's and the steps' limits,
// and every kind of bad file refused with one line.
#include "cloud_forecast.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "grib_writer.h"
#include "julian_day.h"

namespace {
using clouds::CloudError;
using clouds::CloudForecast;

double Jd(int y, int m, int d, int h, int min = 0) {
  double jd = 0.0;
  JulianDay(y, m, d, h, min, &jd);
  return jd;
}

// A cover linear in latitude and longitude (which bilinear interpolation
// gives back exactly), shifted by `add` percent.
TestCloudStep LinearStep(long stepHours, double add) {
  TestCloudStep s;
  s.stepHours = stepHours;
  s.percent = [add](double lat, double lon) {
    return 2.0 * (lat - 48.0) + 3.0 * (lon - 9.0) + add;
  };
  return s;
}

CloudForecast FromText(const std::string& bytes) {
  return CloudForecast::FromBytes(
      std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size()),
      "test.grib2");
}
}  // namespace

TEST(CloudForecast, CoverIsInterpolatedInSpaceAndTime) {
  const TestCloudGrid grid;  // 56..48 N, 9..21 E, 0.5 degrees
  const CloudForecast f =
      FromText(CloudGribBytes(grid, {LinearStep(12, 20.0), LinearStep(0, 0.0)}));
  EXPECT_EQ(f.StepCount(), 2u);
  EXPECT_NEAR(f.FirstJdUt(), Jd(2026, 8, 12, 0), 1e-9);
  EXPECT_NEAR(f.LastJdUt(), Jd(2026, 8, 12, 12), 1e-9);
  struct Case {
    double lat, lon, hour, percent;
  };
  const Case cases[] = {
      {48.0, 9.0, 0.0, 0.0},     // the grid's south-west corner
      {52.3, 13.7, 0.0, 22.7},   // between points
      {52.3, 13.7, 12.0, 42.7},  // the last step
      {52.3, 13.7, 3.0, 27.7},   // a quarter of the way
      {55.9, 20.9, 6.0, 10.0 + 15.8 + 35.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lat);
    const std::optional<double> cover = f.CoverAt(c.lat, c.lon, Jd(2026, 8, 12, 0) + c.hour / 24.0);
    ASSERT_TRUE(cover.has_value());
    // Stored with GRIB's packing: to about 0.01 percent.
    EXPECT_NEAR(*cover, c.percent / 100.0, 2e-4);
  }
}

TEST(CloudForecast, NothingOutsideTheGridOrTheSteps) {
  const CloudForecast f =
      FromText(CloudGribBytes(TestCloudGrid{}, {LinearStep(0, 0.0), LinearStep(6, 0.0)}));
  const double noon = Jd(2026, 8, 12, 3);
  EXPECT_TRUE(f.CoversPlace(52.0, 13.0));
  EXPECT_FALSE(f.CoversPlace(47.9, 13.0));
  EXPECT_FALSE(f.CoversPlace(52.0, 21.1));
  EXPECT_FALSE(f.CoversPlace(52.0, -170.0));
  EXPECT_FALSE(f.CoverAt(47.9, 13.0, noon).has_value());
  EXPECT_FALSE(f.CoverAt(52.0, 13.0, Jd(2026, 8, 11, 23)).has_value());
  EXPECT_FALSE(f.CoverAt(52.0, 13.0, Jd(2026, 8, 12, 7)).has_value());
  EXPECT_FALSE(f.CoverAt(std::nan(""), 13.0, noon).has_value());
  // Covers above 100 % or below 0 are held at the ends.
  TestCloudStep wild;
  wild.percent = [](double, double lon) { return lon < 15.0 ? -40.0 : 180.0; };
  const CloudForecast w = FromText(CloudGribBytes(TestCloudGrid{}, {wild}));
  EXPECT_NEAR(*w.CoverAt(52.0, 10.0, Jd(2026, 8, 12, 0)), 0.0, 1e-6);
  EXPECT_NEAR(*w.CoverAt(52.0, 20.0, Jd(2026, 8, 12, 0)), 1.0, 1e-6);
}

// Every bad file: one line naming the file, CloudError, nothing else.
TEST(CloudForecast, BadFilesAreRefusedWithOneLine) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string base = dir.path().toStdString() + "/";
  const std::string good = CloudGribBytes(TestCloudGrid{}, {LinearStep(0, 0.0)});
  TestCloudGrid other;
  other.ni = 10;
  // The good file with its bitmap section (6) declaring a length of 0: the
  // sections are walked from Section 0's 16 octets by their lengths.
  std::string shortSection = good;
  for (size_t at = 16; at + 5 < shortSection.size();) {
    size_t length = 0;
    for (size_t k = 0; k < 4; ++k)
      length = length << 8 | static_cast<unsigned char>(shortSection[at + k]);
    if (shortSection[at + 4] == 6) {
      shortSection.replace(at, 4, std::string(4, '\0'));
      break;
    }
    at += length;
  }
  ASSERT_NE(shortSection, good);
  struct Case {
    std::string name, bytes, expected;
  };
  const Case files[] = {
      {"empty.grib2", "", "is empty"},
      {"text.grib2", "<html>not found</html>\n", "no GRIB message"},
      {"truncated.grib2", good.substr(0, good.size() / 2), "truncated"},
      {"temperature.grib2", CloudGribBytes(TestCloudGrid{}, {LinearStep(0, 0.0)}, 0, 0),
       "not total cloud cover"},
      {"two-grids.grib2", good + CloudGribBytes(other, {LinearStep(6, 0.0)}), "another grid"},
      {"twice.grib2", good + good, "repeats"},
      {"short-section.grib2", shortSection, "section 6 has a length of 0 octets"},
  };
  for (const Case& c : files) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteBytes(base + c.name, c.bytes));
    try {
      CloudForecast::Read(base + c.name);
      ADD_FAILURE() << "read";
    } catch (const CloudError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.name), std::string::npos) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
  ASSERT_EQ(::mkfifo((base + "fifo").c_str(), 0600), 0);
  for (const std::string& path :
       {base + "fifo", std::string("/dev/zero"), base, base + "missing.grib2"}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(CloudForecast::Read(path), CloudError);
  }
  // The good file reads.
  ASSERT_TRUE(WriteBytes(base + "good.grib2", good));
  EXPECT_EQ(CloudForecast::Read(base + "good.grib2").StepCount(), 1u);
}

// The attribution follows the file's originating centre (Section 1, octets
// 6-7): ECMWF (98), DWD (78), another centre named by its number.
TEST(CloudForecast, AttributionFollowsTheOriginatingCentre) {
  const std::string ecmwf = CloudGribBytes(TestCloudGrid{}, {LinearStep(0, 0.0)});
  ASSERT_GT(ecmwf.size(), 23u);
  const auto withCentre = [&](unsigned char centre) {
    std::string bytes = ecmwf;
    bytes[16 + 5] = '\0';
    bytes[16 + 6] = static_cast<char>(centre);
    return FromText(bytes).Attribution();
  };
  EXPECT_EQ(FromText(ecmwf).Attribution(), clouds::kCloudAttribution);
  EXPECT_EQ(withCentre(98), clouds::kCloudAttribution);
  EXPECT_EQ(withCentre(78), clouds::kDwdCloudAttribution);
  EXPECT_NE(withCentre(7).find("centre 7"), std::string::npos);
}
