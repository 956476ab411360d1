// The night's events against PyEphem (tools/night_events_table.py).
#include "night_events.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct ReferenceNight {
  const char* place;
  double latDeg, lonEastDeg;
  int32_t year, month, day;
  double raHours, decDeg;
  std::array<double, 11> jdUt;  // in the order of kEventNames; NaN: no event
};

const ReferenceNight kReference[] = {
#include "night_events_cases.inc"
};

constexpr const char* kEventNames[] = {
    "sunset",       "sunrise",          "civilDusk",        "civilDawn",
    "nauticalDusk", "nauticalDawn",     "astronomicalDusk", "astronomicalDawn",
    "moonrise",     "moonset",          "radiantTransit"};

std::array<std::optional<double>, 11> InOrder(const NightEvents& e) {
  return {e.sunset,       e.sunrise,          e.civilDusk,        e.civilDawn,
          e.nauticalDusk, e.nauticalDawn,     e.astronomicalDusk, e.astronomicalDawn,
          e.moonrise,     e.moonset,          e.radiantTransit};
}

// Agreement with the maintained library: one minute (the issue asks for two).
constexpr double kToleranceDays = 1.0 / 1440.0;

TEST(NightEvents, AgreeWithPyEphemAtEveryPlaceWithinAMinute) {
  for (const ReferenceNight& r : kReference) {
    const NightEvents e = ComputeNightEvents(r.year, r.month, r.day, r.latDeg, r.lonEastDeg,
                                             r.raHours, r.decDeg);
    const auto got = InOrder(e);
    for (size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(std::string(r.place) + ": " + kEventNames[i]);
      if (std::isnan(r.jdUt[i])) {
        EXPECT_FALSE(got[i].has_value()) << "unexpected event at JD " << got[i].value_or(0.0);
      } else {
        ASSERT_TRUE(got[i].has_value()) << "missing event, expected JD " << r.jdUt[i];
        EXPECT_NEAR(*got[i], r.jdUt[i], kToleranceDays)
            << "off by " << (*got[i] - r.jdUt[i]) * 1440.0 << " min";
      }
    }
  }
}

TEST(NightEvents, EveryEventLiesInsideItsWindow) {
  for (const ReferenceNight& r : kReference) {
    const NightEvents e = ComputeNightEvents(r.year, r.month, r.day, r.latDeg, r.lonEastDeg,
                                             r.raHours, r.decDeg);
    for (const auto& t : InOrder(e)) {
      if (t) {
        EXPECT_GE(*t, e.window.startJdUt) << r.place;
        EXPECT_LT(*t, e.window.endJdUt) << r.place;
      }
    }
  }
}

TEST(NightWindow, RunsFromLocalMeanNoonToTheNext) {
  struct Case {
    double lonEastDeg;
    double startJdUt;  // 2026-08-12 12:00 UT is JD 2461265.0
  };
  const Case cases[] = {{0.0, 2461265.0}, {90.0, 2461264.75}, {-90.0, 2461265.25},
                        {180.0, 2461264.5}, {-180.0, 2461265.5}};
  for (const Case& c : cases) {
    const NightWindow w = NightWindowAt(2026, 8, 12, c.lonEastDeg);
    EXPECT_DOUBLE_EQ(w.startJdUt, c.startJdUt) << c.lonEastDeg;
    EXPECT_DOUBLE_EQ(w.endJdUt - w.startJdUt, 1.0) << c.lonEastDeg;
  }
}

TEST(NightEvents, RefuseArgumentsOutOfRange) {
  struct Case {
    const char* what;
    int32_t year, month, day;
    double lat, lon, ra, dec;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"latitude above 90", 2026, 8, 12, 90.5, 0.0, 3.0, 58.0},
      {"latitude NaN", 2026, 8, 12, nan, 0.0, 3.0, 58.0},
      {"longitude above 360", 2026, 8, 12, 50.0, 361.0, 3.0, 58.0},
      {"longitude infinite", 2026, 8, 12, 50.0, -inf, 3.0, 58.0},
      {"declination below -90", 2026, 8, 12, 50.0, 0.0, 3.0, -91.0},
      {"right ascension NaN", 2026, 8, 12, 50.0, 0.0, nan, 58.0},
      {"February 30", 2026, 2, 30, 50.0, 0.0, 3.0, 58.0},
      {"month 13", 2026, 13, 1, 50.0, 0.0, 3.0, 58.0},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(ComputeNightEvents(c.year, c.month, c.day, c.lat, c.lon, c.ra, c.dec),
                 std::invalid_argument)
        << c.what;
  }
}

}  // namespace
