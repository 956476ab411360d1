// The sky model raises no floating-point fault flag on the calling thread,
// for good input and for the grids a map hands over (margins beyond the poles
// as latitudes past 90 or NaN): callers run it inside a guard that reports
// any invalid operation, division by zero or overflow.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "julian_day.h"
#include "moon.h"
#include "observing_conditions.h"
#include "rate_layer.h"

namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

TEST(FloatingPointFlags, NoneRaisedByTheModelOrItsLayers) {
  GridAxes axes;
  axes.latDeg = {
      std::numeric_limits<double>::quiet_NaN(), 120.0, 90.0, 60.0, 45.0, 0.0, -45.0, -90.0};
  for (int32_t c = 0; c < 40; ++c) axes.lonEastDeg.push_back(-180.0 + 9.5 * c);
  const ShowerRateInputs perseids{3.2, 58.0, 100.0, 2.2};
  for (int32_t day : {10, 12, 25}) {
    SCOPED_TRACE(day);
    double jd = 0.0;
    JulianDay(2014, 8, day, 0, 0, &jd);
    std::feclearexcept(FE_ALL_EXCEPT);
    const RateLayer rate = ComputeRateLayer(axes, jd, perseids, 6.5);
    const NightTotalLayer night =
        ComputeNightTotalLayer(axes, 2014, 8, day, 10.0, 7.9, [&](double) { return perseids; });
    const std::vector<BestPlace> best = FindBestPlaces(axes, night);
    const ApparentSunMoon sky = ApparentSunMoonAt(jd);
    const MoonState moon = MoonAt(sky);
    const double topo = MoonTopocentricAltitudeDeg(sky, 45.0, 10.0, true);
    const ObservingConditions o = ObserveAt(jd, -90.0, 0.0, perseids, -3.0);
    EXPECT_EQ(std::fetestexcept(kFaults), 0);
    EXPECT_FALSE(rate.hourlyRate.empty());
    EXPECT_FALSE(best.empty());
    EXPECT_TRUE(std::isfinite(topo));
    EXPECT_TRUE(std::isfinite(MoonRiseSetAltitudeDeg(moon)));
    EXPECT_TRUE(std::isfinite(o.limitingMagnitude));
  }
}

}  // namespace
