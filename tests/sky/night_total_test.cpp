#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "julian_day.h"
#include "observing_conditions.h"
#include "rate_layer.h"

namespace {

const ShowerRateInputs kPerseids{48.0 / 15.0, 58.0, 100.0, 2.2};

// The night total at one place the slow way: ObserveAt at the middle of each
// of the N steps from local mean noon on the date to the next noon.
struct Expected {
  double total;
  double bestHour;  // NaN when nothing is seen
  double bestRate;
};
Expected NightAtOnePlace(double latDeg, double lonEastDeg, int32_t y, int32_t m, int32_t d,
                         int32_t steps, const std::function<ShowerRateInputs(double)>& showerAt) {
  double midnight = 0.0;
  JulianDay(y, m, d, 0, 0, &midnight);
  const double noon = midnight + 0.5 - lonEastDeg / 360.0;
  Expected e{0.0, std::nan(""), 0.0};
  double best = 0.0;
  for (int32_t i = 0; i < steps; ++i) {
    const double jd = noon + (i + 0.5) / steps;
    const double rate = ObserveAt(jd, latDeg, lonEastDeg, showerAt(jd), 6.5).hourlyRate;
    e.total += rate * 24.0 / steps;
    if (rate > best) {
      best = rate;
      e.bestRate = rate;
      e.bestHour = std::fmod(12.0 + (i + 0.5) * 24.0 / steps, 24.0);
    }
  }
  return e;
}

TEST(NightTotal, AgreesWithTheRateSummedOverThePlacesNight) {
  GridAxes axes;
  axes.latDeg = {75.0, 52.0, 45.0, 20.0, -10.0, -35.0, -80.0};
  axes.lonEastDeg = {-179.0, -105.0, -3.0, 10.0, 77.7, 139.0, 179.5};
  // ZHR changing smoothly over the days, as a real profile would.
  const auto showerAt = [](double jd) {
    return ShowerRateInputs{48.0 / 15.0, 58.0, 80.0 + 20.0 * std::sin(2.0 * (jd - 2451545.0)), 2.2};
  };
  for (int32_t year : {2014, 2026}) {
    SCOPED_TRACE(year);
    const NightTotalLayer layer = ComputeNightTotalLayer(axes, year, 8, 12, 2.5, 6.5, showerAt);
    ASSERT_EQ(layer.rows, 7);
    ASSERT_EQ(layer.cols, 7);
    for (size_t r = 0; r < axes.latDeg.size(); ++r) {
      for (size_t c = 0; c < axes.lonEastDeg.size(); ++c) {
        SCOPED_TRACE(testing::Message() << axes.latDeg[r] << " " << axes.lonEastDeg[c]);
        const size_t i = r * axes.lonEastDeg.size() + c;
        // The shared instants lie within one step of the place's own: the
        // sums differ by at most a step's count at dusk and one at dawn,
        // where the rate starts and stops sharply.
        const Expected e = NightAtOnePlace(axes.latDeg[r], axes.lonEastDeg[c], year, 8, 12, 576, showerAt);
        EXPECT_NEAR(layer.expectedTotal[i], e.total, 2.0 * e.bestRate * 24.0 / 576.0 + 1e-3 * e.total);
        if (std::isnan(e.bestHour)) {
          EXPECT_TRUE(std::isnan(layer.bestHourLocal[i]));
          EXPECT_EQ(layer.expectedTotal[i], 0.0f);
        } else {
          ASSERT_FALSE(std::isnan(layer.bestHourLocal[i]));
          EXPECT_GE(layer.bestHourLocal[i], 0.0f);
          EXPECT_LT(layer.bestHourLocal[i], 24.0f);
          double diff = std::fabs(static_cast<double>(layer.bestHourLocal[i]) - e.bestHour);
          diff = std::fmin(diff, 24.0 - diff);
          EXPECT_LT(diff, 0.5);
        }
      }
    }
  }
}

TEST(NightTotal, ThePolarDayASouthernRadiantAndAMapMarginSeeNothing) {
  GridAxes axes;
  axes.latDeg = {85.0, -60.0, 100.0};
  axes.lonEastDeg = {0.0, 90.0};
  const auto perseids = [](double) { return kPerseids; };
  const NightTotalLayer layer = ComputeNightTotalLayer(axes, 2026, 6, 21, 5.0, 6.5, perseids);
  ASSERT_EQ(layer.expectedTotal.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(layer.expectedTotal[i], 0.0f) << i;
    EXPECT_TRUE(std::isnan(layer.bestHourLocal[i])) << i;
  }
}

TEST(NightTotal, RefusesBadStepsAndLimits) {
  GridAxes axes;
  axes.latDeg = {45.0};
  axes.lonEastDeg = {10.0};
  const auto perseids = [](double) { return kPerseids; };
  for (double step : {0.0, -5.0, 10.5, std::nan("")}) {
    EXPECT_THROW(ComputeNightTotalLayer(axes, 2026, 8, 12, step, 6.5, perseids), std::invalid_argument)
        << step;
  }
  EXPECT_THROW(ComputeNightTotalLayer(axes, 2026, 8, 12, 10.0, 8.0, perseids), std::invalid_argument);
  EXPECT_THROW(ComputeNightTotalLayer(axes, 2026, 8, 12, 10.0, 6.5, nullptr), std::invalid_argument);
  const auto badShower = [](double) { return ShowerRateInputs{3.2, 58.0, -5.0, 2.2}; };
  EXPECT_THROW(ComputeNightTotalLayer(axes, 2026, 8, 12, 10.0, 6.5, badShower), std::invalid_argument);
}

}  // namespace
