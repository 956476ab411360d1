// Rise, set, twilight and transit instants of one night at one place.
#include "night_events.h"

#include <erfa.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "angles.h"
#include "apparent_sun_moon.h"
#include "moon.h"

namespace {
// Standard altitudes (degrees) of the events.
constexpr double kSunriseAltitudeDeg = -0.833;  // 16' semidiameter + 34' refraction
constexpr double kCivilAltitudeDeg = -6.0;
constexpr double kNauticalAltitudeDeg = -12.0;
constexpr double kAstronomicalAltitudeDeg = -18.0;

// Search: 5-minute steps, so no rise and set of the Moon (over 20 minutes apart
// even at high latitude, apart from grazing) fall into one step; then
// bisection to below 0.1 s.
constexpr double kStepDays = 5.0 / 1440.0;
constexpr int kBisections = 13;  // 300 s / 2^13 = 0.04 s

void RequireFinite(double value, const char* what) {
  if (!std::isfinite(value)) {
    throw std::invalid_argument(std::string(what) + " is not a finite number");
  }
}

void RequirePlace(double latDeg, double lonEastDeg) {
  RequireFinite(latDeg, "latitude");
  RequireFinite(lonEastDeg, "longitude");
  if (latDeg < -90.0 || latDeg > 90.0) {
    throw std::invalid_argument("latitude must lie between -90 and 90 degrees");
  }
  if (lonEastDeg < -180.0 || lonEastDeg > 360.0) {
    throw std::invalid_argument("longitude must lie between -180 and 360 degrees");
  }
}

double SunAltitudeRad(const ApparentSunMoon& sky, double latDeg, double lonEastDeg) {
  return TopocentricOf(ObserverAt(sky, latDeg, lonEastDeg), sky.sunAu).altitudeDeg *
         angles::kRadPerDeg;
}

double MoonLimbAltitudeRad(const ApparentSunMoon& sky, double latDeg, double lonEastDeg) {
  const TopocentricMoon m = MoonSeenFrom(sky, latDeg, lonEastDeg);
  return (m.altitudeDeg + m.semidiameterDeg) * angles::kRadPerDeg;
}

// The radiant's hour angle at jdUt, radians in (-pi, pi]: 0 on the meridian.
double RadiantHourAngleRad(const ApparentSunMoon& sky, double lonEastDeg, double raHours,
                           double decDeg) {
  double d[3];
  DirectionOfDate(sky, raHours, decDeg, d);
  const double ra = std::atan2(d[1], d[0]);
  return eraAnpm(sky.gastRad + lonEastDeg * angles::kRadPerDeg - ra);
}

// A change of sign of a function of time: downward (positive to negative or
// zero) or upward.
struct Crossing {
  double jdUt = 0.0;
  bool downward = false;
};

// The function sampled every kStepDays from the window's start; the last
// sample at the window's end.
struct Samples {
  std::vector<double> jdUt;
  std::vector<double> value;
};

Samples SampleWindow(const NightWindow& w, const std::function<double(double)>& f) {
  Samples s;
  const int steps =
      std::max(1, static_cast<int>(std::ceil((w.endJdUt - w.startJdUt) / kStepDays)));
  s.jdUt.reserve(static_cast<size_t>(steps) + 1);
  s.value.reserve(static_cast<size_t>(steps) + 1);
  for (int i = 0; i <= steps; ++i) {
    const double t = i == steps ? w.endJdUt : w.startJdUt + i * kStepDays;
    s.jdUt.push_back(t);
    s.value.push_back(f(t));
  }
  return s;
}

// Every change of sign of f - offset in the window, in time order, each
// narrowed by bisection. samples holds f at the sample instants. A change of
// more than maxJump between two samples is a wrap of a periodic quantity, not
// a crossing. Two crossings within one step (a grazing touch) are not seen.
std::vector<Crossing> FindCrossings(const NightWindow& w, const Samples& samples,
                                    const std::function<double(double)>& f, double offset,
                                    double maxJump) {
  std::vector<Crossing> found;
  for (size_t i = 1; i < samples.jdUt.size(); ++i) {
    const double f0 = samples.value[i - 1] - offset;
    const double f1 = samples.value[i] - offset;
    const bool goesDown = f0 > 0.0 && f1 <= 0.0;
    const bool goesUp = f0 <= 0.0 && f1 > 0.0;
    if (!(goesDown || goesUp) || !(std::fabs(f1 - f0) < maxJump)) continue;
    double lo = samples.jdUt[i - 1], hi = samples.jdUt[i];
    for (int k = 0; k < kBisections; ++k) {
      const double mid = 0.5 * (lo + hi);
      const bool midAbove = f(mid) - offset > 0.0;
      // Keep the half whose ends still differ in sign.
      if (midAbove == goesDown) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    const double at = 0.5 * (lo + hi);
    if (at >= w.startJdUt && at < w.endJdUt) found.push_back({at, goesDown});
  }
  return found;
}

// The first downward and the first upward crossing, each on its own.
void FirstOfEach(const std::vector<Crossing>& crossings, std::optional<double>& down,
                 std::optional<double>& up) {
  for (const Crossing& c : crossings) {
    std::optional<double>& slot = c.downward ? down : up;
    if (!slot) slot = c.jdUt;
  }
}

// The longest stretch of the window during which the function is at or
// below zero (the earlier of two equal ones), as its setting and rising;
// either is absent where the stretch reaches the window's start or end.
// Both are absent where no stretch exists or the whole window is one.
struct DarkStretch {
  std::optional<double> setting, rising;
};

DarkStretch LongestDarkStretch(const NightWindow& w, bool darkAtStart,
                               const std::vector<Crossing>& crossings) {
  DarkStretch best;
  double bestLength = -1.0;
  bool dark = darkAtStart;
  std::optional<double> since;  // the setting that began the current stretch
  const auto close = [&](std::optional<double> rising) {
    const double length = rising.value_or(w.endJdUt) - since.value_or(w.startJdUt);
    if (length > bestLength) {
      bestLength = length;
      best = {since, rising};
    }
  };
  for (const Crossing& c : crossings) {
    if (c.downward && !dark) {
      dark = true;
      since = c.jdUt;
    } else if (!c.downward && dark) {
      close(c.jdUt);
      dark = false;
    }
  }
  if (dark) close(std::nullopt);
  return best;
}
}  // namespace

NightWindow NightWindowAt(int32_t year, int32_t month, int32_t day, double lonEastDeg) {
  RequirePlace(0.0, lonEastDeg);
  double djm0 = 0.0, djm = 0.0;
  if (eraCal2jd(year, month, day, &djm0, &djm) != 0) {
    throw std::invalid_argument("no such date");
  }
  // eraCal2jd gives 0h UT; noon is half a day later, local mean noon earlier
  // by the longitude's share of a day.
  const double noon = djm0 + djm + 0.5 - lonEastDeg / 360.0;
  return {noon, noon + 1.0};
}

double SunAltitudeDeg(double jdUt, double latDeg, double lonEastDeg) {
  RequireFinite(jdUt, "instant");
  RequirePlace(latDeg, lonEastDeg);
  return SunAltitudeRad(ApparentSunMoonAt(jdUt), latDeg, lonEastDeg) * angles::kDegPerRad;
}

double MoonUpperLimbAltitudeDeg(double jdUt, double latDeg, double lonEastDeg) {
  RequireFinite(jdUt, "instant");
  RequirePlace(latDeg, lonEastDeg);
  return MoonLimbAltitudeRad(ApparentSunMoonAt(jdUt), latDeg, lonEastDeg) * angles::kDegPerRad;
}

NightEvents ComputeNightEvents(int32_t year, int32_t month, int32_t day, double latDeg,
                               double lonEastDeg, double radiantRaHours, double radiantDecDeg) {
  return ComputeNightEvents(NightWindowAt(year, month, day, lonEastDeg), latDeg, lonEastDeg,
                            radiantRaHours, radiantDecDeg);
}

NightEvents ComputeNightEvents(const NightWindow& window, double latDeg, double lonEastDeg,
                               double radiantRaHours, double radiantDecDeg) {
  RequireFinite(window.startJdUt, "night window");
  RequireFinite(window.endJdUt, "night window");
  if (!(window.endJdUt > window.startJdUt && window.endJdUt - window.startJdUt <= 2.0)) {
    throw std::invalid_argument("the night window must end after it starts, within two days");
  }
  RequirePlace(latDeg, lonEastDeg);
  RequireFinite(radiantRaHours, "radiant right ascension");
  RequireFinite(radiantDecDeg, "radiant declination");
  if (radiantDecDeg < -90.0 || radiantDecDeg > 90.0) {
    throw std::invalid_argument("radiant declination must lie between -90 and 90 degrees");
  }
  NightEvents e;
  e.window = window;
  // The Sun and the Moon of each instant asked for, prepared once: the Sun's,
  // the Moon's and the radiant's samples share their instants.
  SunMoonEvaluator evaluator;
  std::unordered_map<double, ApparentSunMoon> prepared;
  const auto skyAt = [&](double jd) -> const ApparentSunMoon& {
    auto found = prepared.find(jd);
    if (found == prepared.end()) found = prepared.emplace(jd, evaluator.At(jd)).first;
    return found->second;
  };

  const NightWindow& w = e.window;
  const std::function<double(double)> sunAltitude = [&](double jd) {
    return SunAltitudeRad(skyAt(jd), latDeg, lonEastDeg);
  };
  // The Sun's altitude is sampled once for the four pairs of events.
  const Samples sun = SampleWindow(w, sunAltitude);
  // Altitudes change by far less than a radian between samples.
  constexpr double kNoWrap = 1.0;
  const auto darkStretch = [&](double h0Deg) {
    const double h0 = h0Deg * angles::kRadPerDeg;
    return LongestDarkStretch(w, sun.value.front() - h0 <= 0.0,
                              FindCrossings(w, sun, sunAltitude, h0, kNoWrap));
  };
  DarkStretch d = darkStretch(kSunriseAltitudeDeg);
  e.sunset = d.setting;
  e.sunrise = d.rising;
  d = darkStretch(kCivilAltitudeDeg);
  e.civilDusk = d.setting;
  e.civilDawn = d.rising;
  d = darkStretch(kNauticalAltitudeDeg);
  e.nauticalDusk = d.setting;
  e.nauticalDawn = d.rising;
  d = darkStretch(kAstronomicalAltitudeDeg);
  e.astronomicalDusk = d.setting;
  e.astronomicalDawn = d.rising;

  const std::function<double(double)> moonAltitude = [&](double jd) {
    return MoonLimbAltitudeRad(skyAt(jd), latDeg, lonEastDeg);
  };
  FirstOfEach(FindCrossings(w, SampleWindow(w, moonAltitude), moonAltitude,
                            kMoonriseLimbAltitudeDeg * angles::kRadPerDeg, kNoWrap),
              e.moonset, e.moonrise);

  // The hour angle grows through zero at upper transit and jumps by a turn
  // at lower transit; that jump is not a crossing.
  const std::function<double(double)> hourAngle = [&](double jd) {
    return RadiantHourAngleRad(skyAt(jd), lonEastDeg, radiantRaHours, radiantDecDeg);
  };
  std::optional<double> neverDownward;
  FirstOfEach(
      FindCrossings(w, SampleWindow(w, hourAngle), hourAngle, 0.0, angles::kPi),
      neverDownward, e.radiantTransit);
  return e;
}
