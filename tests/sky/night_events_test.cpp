// The night's events against PyEphem (tools/night_events_table.py).
#include "night_events.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// Agreement with the maintained library: 8 s (the Sun's apparent place and the
// Moon's topocentric one agree to about an arcsecond).
constexpr double kToleranceDays = 8.0 / 86400.0;

TEST(NightEvents, AgreeWithPyEphemAtEveryPlace) {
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

// Near the polar circles and the poles, in the weeks around the ends of polar
// night and of midnight sun, with windows that start at a zone's noon (often
// an hour or more from apparent noon) or at mean noon: the window holds a
// brief day after its start, or a second stretch of darkness, and the night
// is its longest dark stretch (night_events.h).
struct PolarReference {
  const char* name;
  double latDeg, lonEastDeg;
  double windowStartJdUt;
  std::array<double, 8> jdUt;  // sunset .. astronomicalDawn; NaN: absent
};

const PolarReference kPolarReference[] = {
#include "polar_night_events_cases.inc"
};

// The Sun's apparent place (aberration included) on the same ellipsoid as
// PyEphem's agrees to below an arcsecond; 8 s of time holds at these places,
// where the altitude changes slowly near a brief day's rising and setting.
constexpr double kPolarToleranceDays = 8.0 / 86400.0;

NightEvents PolarNight(const PolarReference& r) {
  return ComputeNightEvents(NightWindow{r.windowStartJdUt, r.windowStartJdUt + 1.0}, r.latDeg,
                            r.lonEastDeg, 0.0, 0.0);
}

TEST(NightEvents, PolarNightsAgreeWithPyEphemInEveryOrderOfEvents) {
  for (const PolarReference& r : kPolarReference) {
    const auto got = InOrder(PolarNight(r));
    for (size_t i = 0; i < r.jdUt.size(); ++i) {
      SCOPED_TRACE(std::string(r.name) + ": " + kEventNames[i]);
      if (std::isnan(r.jdUt[i])) {
        EXPECT_FALSE(got[i].has_value()) << "unexpected event at JD " << got[i].value_or(0.0);
      } else {
        ASSERT_TRUE(got[i].has_value()) << "missing event, expected JD " << r.jdUt[i];
        EXPECT_NEAR(*got[i], r.jdUt[i], kPolarToleranceDays)
            << "off by " << (*got[i] - r.jdUt[i]) * 86400.0 << " s";
      }
    }
  }
}

// Each pair bounds a stretch with the Sun below the pair's altitude the whole
// time, the dusk before the dawn, and the deeper twilights inside the
// shallower ones: at every place of both tables.
TEST(NightEvents, EachPairBoundsOneDarkStretchNestedInTheShallowerOnes) {
  struct Night {
    std::string name;
    double latDeg, lonEastDeg;
    NightEvents events;
  };
  std::vector<Night> nights;
  for (const PolarReference& r : kPolarReference) {
    nights.push_back({r.name, r.latDeg, r.lonEastDeg, PolarNight(r)});
  }
  for (const ReferenceNight& r : kReference) {
    nights.push_back({r.place, r.latDeg, r.lonEastDeg,
                      ComputeNightEvents(r.year, r.month, r.day, r.latDeg, r.lonEastDeg,
                                         r.raHours, r.decDeg)});
  }
  constexpr double kAltitudesDeg[] = {-0.833, -6.0, -12.0, -18.0};
  for (const Night& n : nights) {
    const auto all = InOrder(n.events);
    const NightWindow& w = n.events.window;
    for (size_t pair = 0; pair < 4; ++pair) {
      SCOPED_TRACE(n.name + ": " + kEventNames[2 * pair]);
      const std::optional<double> dusk = all[2 * pair], dawn = all[2 * pair + 1];
      if (dusk && dawn) {
        EXPECT_LT(*dusk, *dawn);
      }
      if (dusk || dawn) {
        // Inside the stretch (a second away from its ends) the Sun is down.
        const double from = dusk.value_or(w.startJdUt) + 1.0 / 86400.0;
        const double to = dawn.value_or(w.endJdUt) - 1.0 / 86400.0;
        for (int k = 0; k <= 20; ++k) {
          const double jd = from + (to - from) * k / 20.0;
          EXPECT_LE(SunAltitudeDeg(jd, n.latDeg, n.lonEastDeg), kAltitudesDeg[pair])
              << "Sun up inside the night at JD " << jd;
        }
      }
      if (pair == 0) continue;
      const std::optional<double> outerDusk = all[2 * pair - 2], outerDawn = all[2 * pair - 1];
      if (dusk && outerDusk) {
        EXPECT_GT(*dusk, *outerDusk);
      }
      if (dawn && outerDawn) {
        EXPECT_LT(*dawn, *outerDawn);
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
