// The events' search passes over runs of samples and bisection midpoints whose
// sign is certain; it must find the same instants as the plain search that
// samples every 5 minutes and evaluates every midpoint. Checked where a
// shortcut could go wrong: nights on which the Sun or the Moon only just
// reaches an event's altitude (a short dip below it or a graze).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "night_events.h"

namespace {

struct Plain {
  std::optional<double> down, up;
};

// The plain search: every 5-minute sample, 13 bisections of each first
// change of sign (to 0.04 s).
Plain PlainSearch(const NightWindow& w, const std::function<double(double)>& f) {
  constexpr double kStep = 5.0 / 1440.0;
  Plain p;
  double t0 = w.startJdUt, f0 = f(t0);
  const int steps = static_cast<int>(std::ceil((w.endJdUt - w.startJdUt) / kStep));
  for (int i = 1; i <= steps; ++i) {
    const double t1 = std::fmin(w.startJdUt + i * kStep, w.endJdUt);
    const double f1 = f(t1);
    const bool down = f0 > 0.0 && f1 <= 0.0, up = f0 <= 0.0 && f1 > 0.0;
    if ((down && !p.down) || (up && !p.up)) {
      double lo = t0, hi = t1;
      for (int k = 0; k < 13; ++k) {
        const double mid = 0.5 * (lo + hi);
        ((f(mid) > 0.0) == down ? lo : hi) = mid;
      }
      if (0.5 * (lo + hi) < w.endJdUt) (down ? p.down : p.up) = 0.5 * (lo + hi);
    }
    t0 = t1;
    f0 = f1;
  }
  return p;
}

void ExpectSame(const char* what, const std::optional<double>& got,
                const std::optional<double>& want) {
  SCOPED_TRACE(what);
  ASSERT_EQ(got.has_value(), want.has_value());
  // Two bisection widths: the plain search works in degrees, the program in
  // radians, so a midpoint within rounding of the altitude may go either way.
  if (got) {
    EXPECT_NEAR(*got, *want, 0.1 / 86400.0);
  }
}

struct Graze {
  const char* what;
  double latDeg, lonEastDeg;
  int year, month, day;
};
// The Sun's lowest altitude at the June solstice is -(90 - latitude - 23.44):
// at 48.56 N it only just reaches -18, at 54.56 N -12, at 60.56 N -6, at
// 66.3 N about -0.3 (the rising altitude -0.833 grazed). The same south of the
// equator in December. The Moon's grazes, which fall at any hour of the night,
// were found by searching 2026 at 60 to 72 degrees for nights where a search
// with too small a rate bound misses a moonrise or moonset.
const Graze kGrazes[] = {
    {"astronomical graze", 48.56, 10.0, 2026, 6, 18},
    {"astronomical graze", 48.56, 10.0, 2026, 6, 21},
    {"astronomical graze", 48.60, 10.0, 2026, 6, 24},
    {"nautical graze", 54.56, -3.0, 2026, 6, 21},
    {"nautical graze", 54.50, -3.0, 2026, 7, 1},
    {"civil graze", 60.56, 25.0, 2026, 6, 21},
    {"civil graze", 60.50, 25.0, 2026, 6, 10},
    {"sunrise graze", 66.30, 20.0, 2026, 6, 21},
    {"sunrise graze", 65.80, 20.0, 2026, 6, 18},
    {"sunrise graze south", -66.30, 140.0, 2026, 12, 21},
    {"astronomical graze south", -48.56, 170.0, 2026, 12, 21},
    {"polar winter", 69.70, 19.0, 2026, 12, 21},
    {"Moon grazing", 62.0, 10.0, 2026, 1, 14},
    {"Moon grazing", 62.0, 10.0, 2026, 4, 20},
    {"Moon grazing", 68.0, 10.0, 2026, 9, 7},
    {"Moon grazing", 70.0, 10.0, 2026, 3, 7},
    {"Moon grazing south", -62.0, 10.0, 2026, 6, 1},
    {"Moon grazing south", -66.0, 10.0, 2026, 2, 23},
};

TEST(NightEventsSearch, FindsWhatThePlainSearchFindsOnGrazingNights) {
  for (const Graze& g : kGrazes) {
    SCOPED_TRACE(testing::Message()
                 << g.what << " " << g.latDeg << " " << g.year << "-" << g.month << "-" << g.day);
    const NightEvents e =
        ComputeNightEvents(g.year, g.month, g.day, g.latDeg, g.lonEastDeg, 3.0, 58.0);
    const auto sunAbove = [&](double levelDeg) {
      return [=](double jd) { return SunAltitudeDeg(jd, g.latDeg, g.lonEastDeg) - levelDeg; };
    };
    const struct {
      const char* name;
      double levelDeg;
      const std::optional<double>& down;
      const std::optional<double>& up;
    } levels[] = {{"sunset/sunrise", -0.833, e.sunset, e.sunrise},
                  {"civil", -6.0, e.civilDusk, e.civilDawn},
                  {"nautical", -12.0, e.nauticalDusk, e.nauticalDawn},
                  {"astronomical", -18.0, e.astronomicalDusk, e.astronomicalDawn}};
    for (const auto& level : levels) {
      SCOPED_TRACE(level.name);
      const Plain p = PlainSearch(e.window, sunAbove(level.levelDeg));
      ExpectSame("dusk", level.down, p.down);
      ExpectSame("dawn", level.up, p.up);
    }
    const Plain moon = PlainSearch(e.window, [&](double jd) {
      return MoonUpperLimbAltitudeDeg(jd, g.latDeg, g.lonEastDeg) + 34.0 / 60.0;
    });
    ExpectSame("moonset", e.moonset, moon.down);
    ExpectSame("moonrise", e.moonrise, moon.up);
  }
}

}  // namespace
