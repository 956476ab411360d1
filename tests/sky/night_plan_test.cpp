// Rows, best hour and total of the night, on made-up conditions.
#include "night_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "apparent_sun_moon.h"
#include "moon.h"
#include "night_events.h"

namespace {
constexpr double kStart = 2461264.9628;  // window of a night near 13.4 deg east

NightEvents EventsWith(std::optional<double> sunset, std::optional<double> sunrise) {
  NightEvents e;
  e.window = {kStart, kStart + 1.0};
  e.sunset = sunset;
  e.sunrise = sunrise;
  return e;
}

// A rate that rises and falls linearly around the middle of the window, 0 outside
// the six hours around it.
NightStep Triangle(double jdUt) {
  NightStep s;
  const double hoursFromMiddle = std::fabs(jdUt - (kStart + 0.5)) * 24.0;
  s.hourlyRate = hoursFromMiddle < 3.0 ? 30.0 * (3.0 - hoursFromMiddle) : 0.0;
  s.sunAltitudeDeg = -20.0;
  return s;
}

double GridPhase(double jdUt, double offsetMinutes, double step) {
  const double k = (jdUt * 1440.0 + offsetMinutes) / step;
  return std::fabs(k - std::round(k));
}

TEST(NightPlan, RowsLieOnTheLocalClockGridFromSunsetToSunrise) {
  struct Case {
    double step, offsetMinutes;
  };
  const Case cases[] = {{10.0, 53.6}, {10.0, 120.0}, {15.0, -300.0}, {1.0, 0.0}, {60.0, 330.0}};
  const double sunset = kStart + 0.31, sunrise = kStart + 0.69;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " offset " << c.offsetMinutes);
    const NightPlan plan =
        PlanNight(EventsWith(sunset, sunrise), c.step, c.offsetMinutes, Triangle);
    ASSERT_FALSE(plan.steps.empty());
    const double stepDays = c.step / 1440.0;
    EXPECT_LE(plan.steps.front().jdUt, sunset);
    EXPECT_GT(plan.steps.front().jdUt + stepDays, sunset);
    EXPECT_GE(plan.steps.back().jdUt, sunrise);
    EXPECT_LT(plan.steps.back().jdUt - stepDays, sunrise);
    for (size_t i = 0; i < plan.steps.size(); ++i) {
      EXPECT_LT(GridPhase(plan.steps[i].jdUt, c.offsetMinutes, c.step), 1e-6) << i;
      if (i > 0) {
        EXPECT_NEAR(plan.steps[i].jdUt - plan.steps[i - 1].jdUt, stepDays, 1e-8) << i;
      }
    }
  }
}

TEST(NightPlan, TotalAndBestHourAreTakenOnThePhysicalNightWhateverTheClock) {
  // Meteors are counted from sunset to sunrise (the rate tapering through
  // twilight is the sky model's). A rate that jumps at those instants must
  // give the same total whatever clock the rows follow: the display zone
  // never moves it.
  const double sunset = kStart + 0.2371, sunrise = kStart + 0.7713;
  const NightEvents events = EventsWith(sunset, sunrise);
  const auto gated = [&](double jd) {
    NightStep s = Triangle(jd);
    s.sunAltitudeDeg = jd >= sunset && jd <= sunrise ? -20.0 : 5.0;
    s.hourlyRate = jd >= sunset && jd <= sunrise ? 60.0 : 0.0;
    return s;
  };
  const double exact = 60.0 * (sunrise - sunset) * 24.0;
  for (const double offset : {0.0, 53.6, 120.0, 135.0, -300.0}) {
    const NightPlan plan = PlanNight(events, 10.0, offset, gated);
    EXPECT_NEAR(plan.expectedTotal, exact, 1e-6) << offset;
    ASSERT_TRUE(plan.bestHourJdUt.has_value());
    // The first piece of equal rates, its middle to the minute.
    EXPECT_NEAR(*plan.bestHourJdUt, sunset + 5.0 / 1440.0, 0.51 / 1440.0) << offset;
  }
  // The triangle's integral is 30 * 3 h * 3 h = 270 meteors; the midpoint
  // rule on 10-minute pieces comes within a meteor, its best hour at the peak.
  const NightPlan triangle = PlanNight(events, 10.0, 53.6, Triangle);
  EXPECT_NEAR(triangle.expectedTotal, 270.0, 1.0);
  EXPECT_NEAR(triangle.bestHourlyRate, 90.0, 2.6);
  ASSERT_TRUE(triangle.bestHourJdUt.has_value());
  EXPECT_NEAR(*triangle.bestHourJdUt, kStart + 0.5, 5.0 / 1440.0);
  // Without sunset and sunrise: the whole window when the Sun stays down
  // (polar night), nothing when it stays up (midnight Sun), whatever rate the
  // conditions would give.
  const NightPlan polar = PlanNight(EventsWith(std::nullopt, std::nullopt), 30.0, 0.0, Triangle);
  EXPECT_NEAR(polar.expectedTotal, 270.0, 1.0);
  const NightPlan white =
      PlanNight(EventsWith(std::nullopt, std::nullopt), 10.0, 0.0, [](double jd) {
        NightStep s = Triangle(jd);
        s.sunAltitudeDeg = 2.0;
        return s;
      });
  EXPECT_EQ(white.expectedTotal, 0.0);
  EXPECT_FALSE(white.bestHourJdUt.has_value());
}

TEST(NightPlan, WithoutSunsetOrSunriseTheWholeWindowIsStepped) {
  struct Case {
    const char* what;
    std::optional<double> sunset, sunrise;
  };
  const Case cases[] = {{"midnight sun or polar night", std::nullopt, std::nullopt},
                        {"no sunrise", kStart + 0.3, std::nullopt},
                        {"no sunset", std::nullopt, kStart + 0.7}};
  for (const Case& c : cases) {
    const NightPlan plan = PlanNight(EventsWith(c.sunset, c.sunrise), 30.0, 0.0, Triangle);
    ASSERT_FALSE(plan.steps.empty()) << c.what;
    const double first = c.sunset ? *c.sunset : kStart;
    const double last = c.sunrise ? *c.sunrise : kStart + 1.0;
    EXPECT_GE(plan.steps.front().jdUt, kStart) << c.what;
    EXPECT_LT(plan.steps.front().jdUt, first + 0.5 / 24.0) << c.what;
    EXPECT_LT(plan.steps.back().jdUt, kStart + 1.0) << c.what;
    EXPECT_GT(plan.steps.back().jdUt, last - 0.5 / 24.0 - 1e-9) << c.what;
  }
}

// At the polar places of the night-events table (PyEphem), where the window
// holds a brief day or a second dark stretch, the rows run over the night the
// events chose, from the grid instant at or before its sunset (or the window's
// start) to the one at or after its sunrise (or the window's end), and every
// hour with the Sun below -12 degrees (the model's darkness) in that night is
// counted: with a rate of one meteor an hour while the Sun is that low, the
// total is the dark time found by sampling the Sun every two minutes.
struct PolarReference {
  const char* name;
  double latDeg, lonEastDeg;
  double windowStartJdUt;
  std::array<double, 8> jdUt;
};
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
const PolarReference kPolarReference[] = {
#include "polar_night_events_cases.inc"
};

TEST(NightPlan, PolarNightsAreSteppedFromTheirSunsetToTheirSunrise) {
  constexpr double kStep = 10.0, kStepDays = kStep / 1440.0;
  for (const PolarReference& r : kPolarReference) {
    SCOPED_TRACE(r.name);
    const NightEvents e = ComputeNightEvents(
        NightWindow{r.windowStartJdUt, r.windowStartJdUt + 1.0}, r.latDeg, r.lonEastDeg, 0.0, 0.0);
    const auto dark = [&](double jd) { return SunAltitudeDeg(jd, r.latDeg, r.lonEastDeg) < -12.0; };
    const NightPlan plan = PlanNight(e, kStep, 0.0, [&](double jd) {
      NightStep s;
      s.sunAltitudeDeg = SunAltitudeDeg(jd, r.latDeg, r.lonEastDeg);
      s.hourlyRate = dark(jd) ? 1.0 : 0.0;
      return s;
    });
    ASSERT_FALSE(plan.steps.empty());
    // The first row: at or before sunset; at or after the window's start.
    if (e.sunset) {
      EXPECT_LE(plan.steps.front().jdUt, *e.sunset);
      EXPECT_GT(plan.steps.front().jdUt + kStepDays, *e.sunset);
    } else {
      EXPECT_GE(plan.steps.front().jdUt, e.window.startJdUt);
      EXPECT_LT(plan.steps.front().jdUt, e.window.startJdUt + kStepDays);
    }
    if (e.sunrise) {
      // At or after sunrise, unless that grid instant lies past the window.
      if (plan.steps.back().jdUt + kStepDays < e.window.endJdUt) {
        EXPECT_GE(plan.steps.back().jdUt, *e.sunrise);
      }
      EXPECT_LT(plan.steps.back().jdUt - kStepDays, *e.sunrise);
    } else {
      EXPECT_LT(plan.steps.back().jdUt, e.window.endJdUt);
      EXPECT_GE(plan.steps.back().jdUt, e.window.endJdUt - kStepDays);
    }
    // The total counts the dark time from sunset to sunrise (the window's
    // ends where absent), which the rows' range holds.
    const double from = e.sunset.value_or(e.window.startJdUt);
    const double to = e.sunrise.value_or(e.window.endJdUt);
    double darkMinutes = 0.0;
    for (double jd = from; jd < to; jd += 2.0 / 1440.0) darkMinutes += dark(jd) ? 2.0 : 0.0;
    EXPECT_NEAR(plan.expectedTotal, darkMinutes / 60.0, 2.0 * kStep / 60.0);
  }
}

TEST(NightPlan, NoMeteorsGivesNoBestHour) {
  const NightPlan plan = PlanNight(EventsWith(kStart + 0.3, kStart + 0.7), 10.0, 0.0,
                                   [](double) { return NightStep{}; });
  EXPECT_FALSE(plan.bestHourJdUt.has_value());
  EXPECT_EQ(plan.expectedTotal, 0.0);
}

// A rate that climbs all night (a radiant rising toward dawn): the best hour
// is the last hour of astronomical darkness when the night has one, the
// night's highest rate otherwise.
TEST(NightPlan, TheBestHourEndsByAstronomicalDawnWhenTheNightHasADarkHour) {
  const auto climbing = [](double jdUt) {
    NightStep s;
    s.hourlyRate = 1.0 + (jdUt - kStart) * 100.0;
    return s;
  };
  const double sunset = kStart + 0.30, sunrise = kStart + 0.70;
  const double hour = 1.0 / 24.0;
  const struct {
    std::optional<double> dusk, dawn;
    double latestMiddle;  // the best hour's middle at most this, JD
    double earliestMiddle;
  } cases[] = {
      // Dark from 0.40 to 0.60: the hour ends by 0.60, within one 10-minute piece.
      {kStart + 0.40, kStart + 0.60, kStart + 0.60 - hour / 2, kStart + 0.60 - hour / 2 - hour / 6},
      // Barely an hour of darkness, no piece's hour inside it: anywhere.
      {kStart + 0.48, kStart + 0.48 + 1.05 * hour, sunrise, sunrise - hour / 6},
      // No astronomical darkness (a summer night at 55 N): anywhere.
      {std::nullopt, std::nullopt, sunrise, sunrise - hour / 6},
  };
  for (const auto& c : cases) {
    NightEvents events = EventsWith(sunset, sunrise);
    events.astronomicalDusk = c.dusk;
    events.astronomicalDawn = c.dawn;
    const NightPlan plan = PlanNight(events, 10.0, 0.0, climbing);
    ASSERT_TRUE(plan.bestHourJdUt.has_value());
    EXPECT_LE(*plan.bestHourJdUt, c.latestMiddle + 1e-9);
    EXPECT_GE(*plan.bestHourJdUt, c.earliestMiddle - 1e-9);
    EXPECT_NEAR(plan.bestHourlyRate, climbing(*plan.bestHourJdUt).hourlyRate, 0.2);
  }
}

// At Berlin on the Perseids' night of 2026-08-12 the rate still climbs at
// astronomical dawn (01:11 UT); the best hour ends before it.
TEST(NightPlan, PerseidsAtBerlinBestHourEndsBeforeAstronomicalDawn) {
  const ShowerRateInputs perseids{3.2, 58.0, 100.0, 2.2};
  const NightEvents events = ComputeNightEvents(2026, 8, 12, 52.5, 13.4, 3.2, 58.0);
  ASSERT_TRUE(events.astronomicalDawn.has_value());
  const NightPlan plan = PlanNight(
      events, 10.0, 120.0, [&](double jd) { return NightStepAt(jd, 52.5, 13.4, perseids, 6.5); });
  ASSERT_TRUE(plan.bestHourJdUt.has_value());
  EXPECT_LE(*plan.bestHourJdUt + 0.5 / 24.0, *events.astronomicalDawn);
  EXPECT_GE(*plan.bestHourJdUt + 0.5 / 24.0, *events.astronomicalDawn - 10.0 / 1440.0);
}

TEST(NightPlan, RefusesStepsOutsideOneToSixtyMinutes) {
  const double bad[] = {0.0, 0.5, 61.0, -10.0, std::nan("")};
  for (double step : bad) {
    EXPECT_THROW(PlanNight(EventsWith(std::nullopt, std::nullopt), step, 0.0, Triangle),
                 std::invalid_argument)
        << step;
  }
  EXPECT_THROW(PlanNight(EventsWith(std::nullopt, std::nullopt), 10.0, INFINITY, Triangle),
               std::invalid_argument);
}

TEST(NightPlan, RefusesEventsOutOfOrder) {
  struct Case {
    const char* what;
    std::optional<double> sunset, sunrise;
  };
  const Case cases[] = {
      {"sunrise before sunset", kStart + 0.6, kStart + 0.1},
      {"sunrise at sunset", kStart + 0.4, kStart + 0.4},
      {"sunset before the window", kStart - 0.1, kStart + 0.7},
      {"sunrise after the window", kStart + 0.3, kStart + 1.2},
      {"no sunset, sunrise before the window", std::nullopt, kStart - 0.2},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(PlanNight(EventsWith(c.sunset, c.sunrise), 10.0, 0.0, Triangle),
                 std::invalid_argument)
        << c.what;
  }
}
}  // namespace

namespace {
struct RadiantReference {
  double latDeg, lonEastDeg, jdUt, raHours, decDeg, azimuthDeg, altitudeDeg;
};
const RadiantReference kRadiantReference[] = {
#include "radiant_azimuth_cases.inc"
};

// Annual aberration, which PyEphem applies and the rate model leaves out,
// moves the radiant by up to 0.0057 degrees.
TEST(NightStepAt, RadiantAltitudeAndAzimuthAgreeWithPyEphem) {
  const ShowerRateInputs shower{0.0, 0.0, 100.0, 2.5};
  for (const RadiantReference& r : kRadiantReference) {
    SCOPED_TRACE(testing::Message() << r.latDeg << " " << r.lonEastDeg << " JD " << r.jdUt);
    ShowerRateInputs s = shower;
    s.raHours = r.raHours;
    s.decDeg = r.decDeg;
    const NightStep step = NightStepAt(r.jdUt, r.latDeg, r.lonEastDeg, s, 6.5);
    EXPECT_EQ(step.jdUt, r.jdUt);
    EXPECT_NEAR(step.radiantAltitudeDeg, r.altitudeDeg, 0.007);
    const double azTolerance = 0.007 / std::cos(r.altitudeDeg * 3.14159265358979 / 180.0);
    double dAz = step.radiantAzimuthDeg - r.azimuthDeg;
    dAz -= 360.0 * std::round(dAz / 360.0);
    EXPECT_NEAR(dAz, 0.0, azTolerance) << "azimuth " << step.radiantAzimuthDeg;
    EXPECT_GE(step.radiantAzimuthDeg, 0.0);
    EXPECT_LT(step.radiantAzimuthDeg, 360.0);
  }
}

TEST(NightStepAt, RefusesWhatTheRateModelRefuses) {
  const ShowerRateInputs ok{3.2, 58.0, 100.0, 2.5};
  EXPECT_THROW(NightStepAt(2461265.5, 91.0, 0.0, ok, 6.5), std::invalid_argument);
  EXPECT_THROW(NightStepAt(2461265.5, 50.0, 0.0, ok, 8.0), std::invalid_argument);
  EXPECT_THROW(NightStepAt(2461265.5, 50.0, 0.0, ShowerRateInputs{3.2, 58.0, 100.0, 1.0}, 6.5),
               std::invalid_argument);
}

// The rows and the events come from one model of the Sun and the Moon: at
// each event the row's altitude is the event's defining altitude. (With the
// compact theory the rows stood up to 0.15 degrees off.)
TEST(NightStepAt, StandsAtTheEventsAltitudesAtTheEvents) {
  struct Place {
    const char* name;
    double latDeg, lonEastDeg;
    int32_t year, month, day;
  };
  const Place places[] = {{"Berlin", 52.5, 13.4, 2026, 8, 12},
                          {"Sydney", -33.87, 151.21, 2026, 12, 13},
                          {"Longyearbyen", 78.22, 15.65, 2026, 10, 21},
                          {"Mauna Kea", 19.82, -155.47, 2027, 1, 3},
                          {"Quito", -0.18, -78.47, 2026, 3, 20}};
  const ShowerRateInputs perseids{3.21, 58.1, 100.0, 2.2};
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const NightEvents e = ComputeNightEvents(p.year, p.month, p.day, p.latDeg, p.lonEastDeg,
                                             perseids.raHours, perseids.decDeg);
    const auto step = [&](double jd) {
      return NightStepAt(jd, p.latDeg, p.lonEastDeg, perseids, 6.5);
    };
    const struct {
      const char* what;
      std::optional<double> at;
      double altitudeDeg;
    } sunEvents[] = {{"sunset", e.sunset, -0.833},
                     {"sunrise", e.sunrise, -0.833},
                     {"civil dusk", e.civilDusk, -6.0},
                     {"civil dawn", e.civilDawn, -6.0},
                     {"nautical dusk", e.nauticalDusk, -12.0},
                     {"nautical dawn", e.nauticalDawn, -12.0},
                     {"astronomical dusk", e.astronomicalDusk, -18.0},
                     {"astronomical dawn", e.astronomicalDawn, -18.0}};
    int32_t checked = 0;
    for (const auto& ev : sunEvents) {
      if (!ev.at) continue;
      EXPECT_NEAR(step(*ev.at).sunAltitudeDeg, ev.altitudeDeg, 0.01) << ev.what;
      ++checked;
    }
    // The Moon's centre one semidiameter (seen from the horizon, about the
    // geocentric one) below its upper limb at -34'.
    for (const std::optional<double>& at : {e.moonrise, e.moonset}) {
      if (!at) continue;
      const double d = MoonAt(*at).distanceEarthRadii;
      const double semidiameterDeg =
          std::asin(1737.4 / (6378.137 * d)) * 180.0 / 3.14159265358979323846;
      EXPECT_NEAR(step(*at).moonAltitudeDeg + semidiameterDeg, -34.0 / 60.0, 0.01)
          << "moonrise or moonset at " << *at;
      ++checked;
    }
    EXPECT_GE(checked, 4);
    // No gate at nautical twilight's ends any more: the rate there is
    // continuous, tapering through twilight (the Perseid radiant never sets
    // at these northern places), and higher the darker the sky.
    if (p.latDeg > 40.0 && e.nauticalDusk && e.nauticalDawn) {
      const double minute = 1.0 / 1440.0;
      // Two seconds apart the rate differs by under 1 % (the Sun moves by
      // under 0.01 degrees), where a gate would jump from 0.
      const double second = 1.0 / 86400.0;
      for (const double at : {*e.nauticalDusk, *e.nauticalDawn}) {
        const double before = step(at - second).hourlyRate;
        const double after = step(at + second).hourlyRate;
        EXPECT_GT(before, 0.0);
        EXPECT_NEAR(before, after, 0.01 * std::fmax(before, after)) << at;
      }
      EXPECT_LT(step(*e.nauticalDusk - minute).hourlyRate,
                step(*e.nauticalDusk + minute).hourlyRate);
      EXPECT_GT(step(*e.nauticalDawn - minute).hourlyRate,
                step(*e.nauticalDawn + minute).hourlyRate);
    }
  }
}
}  // namespace
