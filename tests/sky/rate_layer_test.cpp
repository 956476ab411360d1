#include "rate_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "hourly_rate.h"
#include "julian_day.h"
#include "moon.h"
#include "observing_conditions.h"
#include "sky_brightness.h"

namespace {

// A coarse whole-world grid: 10-degree cells' centres.
GridAxes WorldGrid(int32_t rows, int32_t cols) {
  GridAxes axes;
  for (int32_t r = 0; r < rows; ++r) axes.latDeg.push_back(90.0 - (r + 0.5) * 180.0 / rows);
  for (int32_t c = 0; c < cols; ++c) axes.lonEastDeg.push_back(-180.0 + (c + 0.5) * 360.0 / cols);
  return axes;
}

double Jd(int32_t y, int32_t m, int32_t d, int32_t h, int32_t min) {
  double jd = 0.0;
  JulianDay(y, m, d, h, min, &jd);
  return jd;
}

const ShowerRateInputs kPerseids{48.0 / 15.0, 58.0, 100.0, 2.2};

TEST(RateLayer, EveryPlaceAgreesWithTheModelAtOnePlace) {
  const GridAxes axes = WorldGrid(36, 72);
  struct Case {
    double jd;
    ShowerRateInputs shower;
    double lm;
  };
  const Case cases[] = {
      {Jd(2014, 8, 12, 23, 0), kPerseids, 6.5},                         // nearly full Moon
      {Jd(2026, 8, 12, 23, 0), kPerseids, 6.5},                         // new Moon
      {Jd(2026, 12, 14, 2, 0), {113.0 / 15.0, 33.0, 150.0, 2.6}, 6.0},  // first quarter
      {Jd(2027, 1, 4, 4, 30), {230.0 / 15.0, 49.0, 80.0, 2.1}, 7.2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.jd);
    const RateLayer layer = ComputeRateLayer(axes, k.jd, k.shower, k.lm);
    ASSERT_EQ(layer.rows, 36);
    ASSERT_EQ(layer.cols, 72);
    ASSERT_EQ(layer.hourlyRate.size(), 36u * 72u);
    ASSERT_EQ(layer.lowRadiant.size(), 36u * 72u);
    int32_t seen = 0, moonlit = 0, low = 0;
    for (int32_t r = 0; r < layer.rows; ++r) {
      for (int32_t c = 0; c < layer.cols; ++c) {
        const size_t i = static_cast<size_t>(r * layer.cols + c);
        const ObservingConditions o =
            ObserveAt(k.jd, axes.latDeg[static_cast<size_t>(r)],
                      axes.lonEastDeg[static_cast<size_t>(c)], k.shower, k.lm);
        SCOPED_TRACE(testing::Message() << "row " << r << " col " << c);
        // Single-precision sines and the tabulated moonlight: 1e-4 relative.
        EXPECT_NEAR(layer.hourlyRate[i], o.hourlyRate, 1e-4 * o.hourlyRate + 2e-3);
        // Near the thresholds the float sines may decide the other way.
        if (std::fabs(o.radiantAltitudeDeg) > 0.01 &&
            std::fabs(o.radiantAltitudeDeg - 20.0) > 0.01) {
          EXPECT_EQ(layer.lowRadiant[i], o.lowRadiant ? 1 : 0);
        }
        seen += o.hourlyRate > 0.0;
        moonlit += o.hourlyRate > 0.0 && o.moonUp;
        low += o.lowRadiant;
      }
    }
    // The cases exercise the dark, moonlit and low-radiant branches.
    EXPECT_GT(seen, 50);
    EXPECT_GT(low, 20);
    if (k.jd < Jd(2015, 1, 1, 0, 0)) {
      EXPECT_GT(moonlit, 20);
    }
  }
}

TEST(RateLayer, DarkSkyWithoutMoonGivesHalfTheZhrAtThirtyDegrees) {
  // New Moon 2026-08-12: the Moon is down or near the Sun everywhere dark.
  const double jd = Jd(2026, 8, 12, 23, 0);
  const ObservingConditions probe = ObserveAt(jd, 45.0, 10.0, kPerseids, 6.5);
  ASSERT_FALSE(probe.moonUp);
  ASSERT_LE(probe.sunAltitudeDeg, -12.0);
  EXPECT_NEAR(probe.limitingMagnitude, 6.5, 0.0);
  EXPECT_NEAR(probe.hourlyRate, 100.0 * std::sin(probe.radiantAltitudeDeg * M_PI / 180.0), 1e-9);
  // Along the meridian of 10 E, the place where the radiant stands 30 deg high.
  GridAxes axes;
  for (double lat = 20.0; lat <= 60.0; lat += 0.01) axes.latDeg.push_back(lat);
  axes.lonEastDeg = {10.0};
  const RateLayer layer = ComputeRateLayer(axes, jd, kPerseids, 6.5);
  bool found = false;
  for (size_t r = 0; r < axes.latDeg.size(); ++r) {
    const ObservingConditions o = ObserveAt(jd, axes.latDeg[r], 10.0, kPerseids, 6.5);
    if (std::fabs(o.radiantAltitudeDeg - 30.0) < 0.005 && !o.moonUp && o.sunAltitudeDeg <= -12.0) {
      EXPECT_NEAR(layer.hourlyRate[r], 50.0, 0.01);
      EXPECT_EQ(layer.lowRadiant[r], 0);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST(RateLayer, PerseidsOf2014UnderABrightMoonGiveAFifthToAThird) {
  // 2014-08-13 01:00 UT, 45 N 10 E: the Perseid maximum with a Moon 92 %
  // lit (full on August 10), 35 degrees high. The same place and radiant
  // without the Moon: the dark-sky rate at the same radiant altitude.
  const double jd = Jd(2014, 8, 13, 1, 0);
  const ObservingConditions o = ObserveAt(jd, 45.0, 10.0, kPerseids, 6.5);
  ASSERT_TRUE(o.moonUp);
  ASSERT_GT(o.moonIlluminatedFraction, 0.9);
  const double moonless = ObservedHourlyRate(100.0, 2.2, o.radiantAltitudeDeg, 6.5);
  EXPECT_GT(o.hourlyRate, moonless / 5.0);
  EXPECT_LT(o.hourlyRate, moonless / 3.0);
  // A 99 % Moon (phase angle 11.5 deg) at 20 to 50 degrees, radiant high.
  for (double moonAltitude : {20.0, 35.0, 50.0}) {
    const double lm = MoonlitLimitingMagnitude(6.5, moonAltitude, std::acos(0.98) * 180.0 / M_PI);
    const double ratio = std::pow(2.2, lm - 6.5);
    EXPECT_GT(ratio, 0.2) << moonAltitude;
    EXPECT_LT(ratio, 1.0 / 3.0) << moonAltitude;
  }
}

TEST(RateLayer, NothingIsSeenInDaylightOrWithTheRadiantDown) {
  const GridAxes axes = WorldGrid(18, 36);
  const double jd = Jd(2026, 8, 12, 23, 0);
  const RateLayer layer = ComputeRateLayer(axes, jd, kPerseids, 6.5);
  for (size_t r = 0; r < axes.latDeg.size(); ++r) {
    for (size_t c = 0; c < axes.lonEastDeg.size(); ++c) {
      const ObservingConditions o =
          ObserveAt(jd, axes.latDeg[r], axes.lonEastDeg[c], kPerseids, 6.5);
      // Twilight leaves no meteor from about -6.5 degrees up (the limit at
      // 0); the radiant below the horizon none at all.
      if (o.sunAltitudeDeg > -6.0 || o.radiantAltitudeDeg < -0.1) {
        EXPECT_EQ(layer.hourlyRate[r * axes.lonEastDeg.size() + c], 0.0f) << r << " " << c;
      }
    }
  }
}

TEST(RateLayer, RowsBeyondThePolesAreNoPlace) {
  // A map's margins: latitudes past the poles give empty rows, the others are
  // those of the same grid without the margins.
  const double jd = Jd(2014, 8, 12, 23, 0);
  GridAxes inner = WorldGrid(18, 36);
  GridAxes withMargins = inner;
  withMargins.latDeg.insert(withMargins.latDeg.begin(), {120.0, 90.5});
  withMargins.latDeg.push_back(-95.0);
  withMargins.latDeg.push_back(std::numeric_limits<double>::quiet_NaN());
  const RateLayer a = ComputeRateLayer(inner, jd, kPerseids, 6.5);
  const RateLayer b = ComputeRateLayer(withMargins, jd, kPerseids, 6.5);
  ASSERT_EQ(b.rows, 22);
  for (size_t c = 0; c < 36; ++c) {
    for (size_t r : {0u, 1u, 20u, 21u}) {
      EXPECT_EQ(b.hourlyRate[r * 36 + c], 0.0f);
      EXPECT_EQ(b.lowRadiant[r * 36 + c], 0);
    }
    for (size_t r = 0; r < 18; ++r) {
      EXPECT_EQ(b.hourlyRate[(r + 2) * 36 + c], a.hourlyRate[r * 36 + c]);
      EXPECT_EQ(b.lowRadiant[(r + 2) * 36 + c], a.lowRadiant[r * 36 + c]);
    }
  }
  // Longitudes are taken modulo 360.
  GridAxes shifted = inner;
  for (double& lon : shifted.lonEastDeg) lon += 360.0;
  const RateLayer s = ComputeRateLayer(shifted, jd, kPerseids, 6.5);
  for (size_t i = 0; i < s.hourlyRate.size(); ++i) {
    EXPECT_NEAR(s.hourlyRate[i], a.hourlyRate[i], 1e-3f + 1e-4f * a.hourlyRate[i]) << i;
  }
}

TEST(RateLayer, GridsAskedInTurnEachGetTheirOwnPlaces) {
  // A grid's factors are kept for the next layer of the same grid: a grid
  // that differs in one latitude and one longitude gets its own, and the
  // first grid's layer is the same after several others.
  const double jd = Jd(2014, 8, 12, 23, 0);
  const GridAxes a = WorldGrid(36, 72);
  GridAxes b = a;
  b.lonEastDeg[40] += 90.0;
  b.latDeg[10] = -b.latDeg[10];
  const RateLayer first = ComputeRateLayer(a, jd, kPerseids, 6.5);
  const RateLayer other = ComputeRateLayer(b, jd, kPerseids, 6.5);
  int32_t changed = 0;
  for (size_t r = 0; r < 36; ++r) {
    for (size_t c = 0; c < 72; ++c) {
      const size_t i = r * 72 + c;
      if (r != 10 && c != 40) {
        EXPECT_EQ(other.hourlyRate[i], first.hourlyRate[i]) << r << " " << c;
        continue;
      }
      const ObservingConditions o = ObserveAt(jd, b.latDeg[r], b.lonEastDeg[c], kPerseids, 6.5);
      EXPECT_NEAR(other.hourlyRate[i], o.hourlyRate, 1e-4 * o.hourlyRate + 2e-3) << r << " " << c;
      changed += std::fabs(other.hourlyRate[i] - first.hourlyRate[i]) > 1.0f;
    }
  }
  EXPECT_GT(changed, 10);
  for (int32_t k = 1; k <= 6; ++k) {
    GridAxes shifted = a;
    for (double& lon : shifted.lonEastDeg) lon += k;
    static_cast<void>(ComputeRateLayer(shifted, jd, kPerseids, 6.5));
  }
  const RateLayer again = ComputeRateLayer(a, jd, kPerseids, 6.5);
  EXPECT_EQ(again.hourlyRate, first.hourlyRate);
  EXPECT_EQ(again.lowRadiant, first.lowRadiant);
}

TEST(RateLayer, RefusesBadInputAndAcceptsAnEmptyGrid) {
  const GridAxes axes = WorldGrid(4, 4);
  const double jd = Jd(2026, 8, 12, 23, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(ComputeRateLayer(axes, jd, kPerseids, 7.93), std::invalid_argument);
  EXPECT_THROW(ComputeRateLayer(axes, jd, kPerseids, nan), std::invalid_argument);
  EXPECT_THROW(ComputeRateLayer(axes, nan, kPerseids, 6.5), std::invalid_argument);
  EXPECT_THROW(ComputeRateLayer(axes, jd, {3.2, 58.0, 100.0, 0.5}, 6.5), std::invalid_argument);
  GridAxes badLon = axes;
  badLon.lonEastDeg[2] = nan;
  EXPECT_THROW(ComputeRateLayer(badLon, jd, kPerseids, 6.5), std::invalid_argument);
  const RateLayer empty = ComputeRateLayer(GridAxes{}, jd, kPerseids, 6.5);
  EXPECT_EQ(empty.rows, 0);
  EXPECT_TRUE(empty.hourlyRate.empty());
}

}  // namespace
