// The zenith sky's brightness (sky/zenith_sky.h) and the atlas's light over a
// grid of places (sky/light_atlas.h: AtlasCandelasOnGrid).

#include "zenith_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "julian_day.h"
#include "light_atlas.h"
#include "sky_brightness.h"

namespace {

struct Reference {
  int32_t year, month, day, hour, minute;
  double latDeg, lonEastDeg, radiantRaDeg, radiantDecDeg;
  double radiantAltDeg, sunAltDeg, moonTopoAltDeg, moonDistanceEarthRadii, moonFraction, gmstDeg,
      gastDeg;
};
constexpr Reference kReference[] = {
#include "sky_reference.inc"
};

// The SQM conversion (Falchi et al. 2016), written out here: mag/arcsec^2 of
// a luminance in cd/m^2 and back.
double Mag(double candelas) { return 12.58 - 2.5 * std::log10(candelas); }
double Candelas(double mag) { return 10.8e4 * std::pow(10.0, -0.4 * mag); }
// The natural sky of the atlas's model: 174 ucd/m^2 (Falchi et al. 2016),
// 21.98 mag/arcsec^2 by that conversion.
constexpr double kNatural = 174e-6;

double JdOf(const Reference& r) {
  double jd = 0.0;
  JulianDay(r.year, r.month, r.day, r.hour, r.minute, &jd);
  return jd;
}

TEST(ZenithSky, DarkNightIsTheNaturalSkyAndLightsAddAsLight) {
  ZenithSkyInputs dark;
  dark.sunAltitudeDeg = -30.0;
  EXPECT_NEAR(ZenithSkyMagArcsec2(dark), Mag(kNatural), 0.005);
  // Down to -18 degrees the Sun adds nothing.
  dark.sunAltitudeDeg = -18.0;
  EXPECT_NEAR(ZenithSkyMagArcsec2(dark), Mag(kNatural), 0.005);
  // Artificial light adds to the natural sky as light: as bright as it,
  // 0.753 magnitudes brighter; a city of 18.0 stays near 18. (The two
  // conversions, KS91's nanolamberts and the meters' cd/m^2, agree to 0.005
  // magnitudes here.)
  const struct {
    double artificialMag;
    double expected;
  } cases[] = {
      {Mag(kNatural), Mag(2.0 * kNatural)},
      {18.0, Mag(Candelas(18.0) + kNatural)},
      {20.5, Mag(Candelas(20.5) + kNatural)},
  };
  for (const auto& c : cases) {
    ZenithSkyInputs lit = dark;
    lit.artificialNanolamberts = NanolambertsFromMagArcsec2(c.artificialMag);
    EXPECT_NEAR(ZenithSkyMagArcsec2(lit), c.expected, 0.005) << c.artificialMag;
  }
  ZenithSkyInputs day;
  day.sunAltitudeDeg = 0.5;
  EXPECT_TRUE(std::isnan(ZenithSkyMagArcsec2(day)));
}

TEST(ZenithSky, TwilightBrightensTheZenithSmoothlyFromAstronomicalDusk) {
  EXPECT_EQ(ZenithTwilightNanolamberts(-18.0), 0.0);
  EXPECT_EQ(ZenithTwilightNanolamberts(-40.0), 0.0);
  double previous = 0.0;
  double previousMag = 22.0;
  for (double h = -17.9; h <= 0.0; h += 0.1) {
    const double light = ZenithTwilightNanolamberts(h);
    EXPECT_GT(light, previous) << h;
    ZenithSkyInputs in;
    in.sunAltitudeDeg = h;
    const double mag = ZenithSkyMagArcsec2(in);
    // Never more than about a magnitude per degree (Schaefer's slope; the
    // measured one at Paranal is 0.95 at most, sky_brightness_test.cpp).
    EXPECT_LT(previousMag - mag, 0.11) << h;
    previous = light;
    previousMag = mag;
  }
}

TEST(ZenithSky, MoonlightFollowsTheMoonsAltitudeAndPhase) {
  ZenithSkyInputs full;
  full.sunAltitudeDeg = -30.0;
  full.moonUp = true;
  full.moonPhaseAngleDeg = 0.0;
  double previous = 99.0;
  for (double altitude = 0.0; altitude <= 90.0; altitude += 10.0) {
    full.moonAltitudeDeg = altitude;
    const double mag = ZenithSkyMagArcsec2(full);
    EXPECT_LT(mag, previous) << altitude;
    previous = mag;
  }
  // The full Moon high up: a zenith sky between 17.5 and 19.5 mag/arcsec^2,
  // the range sky-quality meters commonly read under a full Moon at a dark
  // site (a plausibility bound, not a measured table).
  full.moonAltitudeDeg = 60.0;
  EXPECT_GT(ZenithSkyMagArcsec2(full), 17.5);
  EXPECT_LT(ZenithSkyMagArcsec2(full), 19.5);
  // A thin crescent adds little; the Moon down adds nothing.
  ZenithSkyInputs crescent = full;
  crescent.moonPhaseAngleDeg = 150.0;
  EXPECT_GT(ZenithSkyMagArcsec2(crescent), 21.5);
  ZenithSkyInputs down = full;
  down.moonUp = false;
  EXPECT_NEAR(ZenithSkyMagArcsec2(down), Mag(kNatural), 0.005);
}

// The layer at one place is the point model with the Sun's and the Moon's
// altitudes of ERFA (sky_reference.inc) and the phase of its illuminated
// fraction (Meeus eq. 48.1: k = (1 + cos i) / 2).
TEST(ZenithSkyLayer, EachPlaceIsThePointModelWithErfasSunAndMoon) {
  for (const Reference& r : kReference) {
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month << "-" << r.day << " " << r.hour
                                    << ":" << r.minute << " " << r.latDeg << " " << r.lonEastDeg);
    // Near moonrise the reference cannot say which side it is.
    if (std::fabs(r.moonTopoAltDeg + 0.83) < 0.05) continue;
    GridAxes axes;
    axes.latDeg = {r.latDeg};
    axes.lonEastDeg = {r.lonEastDeg};
    const ZenithSkyLayer layer = ComputeZenithSkyLayer(axes, JdOf(r), {});
    ASSERT_EQ(layer.magArcsec2.size(), 1u);
    ZenithSkyInputs in;
    in.sunAltitudeDeg = r.sunAltDeg;
    // The limb (semidiameter about 0.26 degrees) at or above -34'.
    in.moonUp = r.moonTopoAltDeg > -0.83;
    in.moonAltitudeDeg = r.moonTopoAltDeg;
    in.moonPhaseAngleDeg = std::acos(2.0 * r.moonFraction - 1.0) * 180.0 / M_PI;
    const double expected = ZenithSkyMagArcsec2(in);
    const double got = static_cast<double>(layer.magArcsec2[0]);
    if (std::isnan(expected)) {
      EXPECT_TRUE(std::isnan(got));
    } else {
      EXPECT_NEAR(got, expected, 0.01);
    }
  }
}

TEST(ZenithSkyLayer, RefusesWhatIsNoGridAndLeavesNoPlaceEmpty) {
  GridAxes axes;
  axes.latDeg = {45.0, 95.0};
  axes.lonEastDeg = {10.0};
  const double jd = 2461265.4583333;  // 2026-08-12 23:00 UT: night at 45 N 10 E
  const ZenithSkyLayer layer = ComputeZenithSkyLayer(axes, jd, {});
  EXPECT_FALSE(std::isnan(layer.magArcsec2[0]));
  EXPECT_TRUE(std::isnan(layer.magArcsec2[1]));
  EXPECT_THROW(ComputeZenithSkyLayer(axes, jd, std::vector<float>(3, 0.0f)), std::invalid_argument);
  EXPECT_THROW(ComputeZenithSkyLayer(axes, std::numeric_limits<double>::infinity(), {}),
               std::invalid_argument);
  axes.lonEastDeg = {std::numeric_limits<double>::quiet_NaN()};
  EXPECT_THROW(ComputeZenithSkyLayer(axes, jd, {}), std::invalid_argument);
}

// A made-up atlas: 1-degree pixels over 10..14 E, 50..46 N, the pixel in row
// i, column j of luminance values[i][j] (cd/m^2; NaN no data).
class AtlasOnGrid : public testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::path(testing::TempDir()) /
             ("zenith_sky_atlas_" + std::to_string(::getpid()) + ".grid"))
                .string();
  }
  void TearDown() override { std::filesystem::remove(path_); }
  void Write(const std::vector<std::vector<double>>& values) {
    AtlasGridBuilder builder(static_cast<uint32_t>(values[0].size()),
                             static_cast<uint32_t>(values.size()), 10.0, 50.0, 1.0, 1.0);
    for (const auto& row : values) builder.AddRow(row);
    std::ofstream(path_, std::ios::binary) << builder.Finish();
  }
  std::string path_;
};

TEST_F(AtlasOnGrid, TakesTheMeanOfTheCellsInEachPlacesCell) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Write(
      {{1e-3, 3e-3, 0.0, nan}, {2e-3, 2e-3, 0.0, nan}, {nan, nan, nan, nan}, {0.0, 0.0, 0.0, 0.0}});
  const double f = 1e-3;
  const struct {
    std::vector<double> lat, lon;
    std::vector<double> expected;  // row-major; NaN: none
  } cases[] = {
      // Places of 2 degrees: the mean of four pixels, dark pixels counting 0,
      // missing ones not. Each pixel is stored to 0.001 mag/arcsec^2 (0.1 %)
      // through the two meter conversions of light_atlas.h, whose constants
      // (10.8e4 and 12.58) differ by 0.33 % in luminance.
      {{49.0, 47.0}, {11.0, 13.0}, {2.0 * f, 0.0, 0.0, 0.0}},
      // Places of 1 degree: one pixel each.
      {{49.5, 48.5}, {10.5, 11.5}, {1.0 * f, 3.0 * f, 2.0 * f, 2.0 * f}},
      // Single places: the pixel holding each; no data, outside the atlas,
      // beyond a pole, a dark pixel.
      {{47.5}, {13.5}, {nan}},
      {{48.5}, {13.5}, {nan}},
      {{40.0}, {12.0}, {nan}},
      {{95.0}, {12.0}, {nan}},
      {{46.5}, {13.5}, {0.0}},
      {{46.5}, {100.0}, {nan}},
      {{49.5}, {11.5}, {3.0 * f}},
  };
  for (const auto& c : cases) {
    const std::optional<std::vector<float>> got = AtlasCandelasOnGrid(path_, c.lat, c.lon);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), c.expected.size());
    for (size_t k = 0; k < got->size(); ++k) {
      SCOPED_TRACE(k);
      const double v = static_cast<double>((*got)[k]);
      if (std::isnan(c.expected[k])) {
        EXPECT_TRUE(std::isnan(v)) << v;
      } else {
        EXPECT_NEAR(v, c.expected[k], 5e-3 * c.expected[k] + 1e-12);
      }
    }
  }
}

TEST_F(AtlasOnGrid, NoFileIsNoAtlasAndADamagedOneIsSaid) {
  EXPECT_FALSE(AtlasCandelasOnGrid(path_, {45.0}, {10.0}).has_value());
  Write({{1e-3}});
  // Cut short: the header's size no longer matches.
  std::filesystem::resize_file(path_, std::filesystem::file_size(path_) - 1);
  EXPECT_THROW(AtlasCandelasOnGrid(path_, {45.0}, {10.0}), AtlasError);
  std::ofstream(path_, std::ios::binary) << "not a grid";
  EXPECT_THROW(AtlasCandelasOnGrid(path_, {45.0}, {10.0}), AtlasError);
}

}  // namespace
