// Rise, set, twilight and transit instants of one night at one place.
#include "night_events.h"

#include <erfa.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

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

double SunAltitudeRad(double jdUt, double latDeg, double lonEastDeg) {
  const ApparentSunMoon sky = ApparentSunMoonAt(jdUt);
  return TopocentricOf(ObserverAt(sky, latDeg, lonEastDeg), sky.sunAu).altitudeDeg *
         angles::kRadPerDeg;
}

double MoonLimbAltitudeRad(double jdUt, double latDeg, double lonEastDeg) {
  const TopocentricMoon m = MoonSeenFrom(ApparentSunMoonAt(jdUt), latDeg, lonEastDeg);
  return (m.altitudeDeg + m.semidiameterDeg) * angles::kRadPerDeg;
}

// The radiant's hour angle at jdUt, radians in (-pi, pi]: 0 on the meridian.
double RadiantHourAngleRad(double jdUt, double lonEastDeg, double raHours, double decDeg) {
  const ApparentSunMoon sky = ApparentSunMoonAt(jdUt);
  double d[3];
  DirectionOfDate(sky, raHours, decDeg, d);
  const double ra = std::atan2(d[1], d[0]);
  return eraAnpm(sky.gastRad + lonEastDeg * angles::kRadPerDeg - ra);
}

struct Crossings {
  std::optional<double> down, up;  // first downward and first upward crossing
};

// First instants in the window where f changes sign downward (positive to
// negative or zero) and upward. f is sampled every kStepDays; each change is
// narrowed by bisection. A change of more than maxJump between two samples is
// a wrap of a periodic quantity, not a crossing.
Crossings FindCrossings(const NightWindow& w, const std::function<double(double)>& f,
                        double maxJump) {
  Crossings c;
  double t0 = w.startJdUt;
  double f0 = f(t0);
  const int steps = static_cast<int>(std::ceil((w.endJdUt - w.startJdUt) / kStepDays));
  for (int i = 1; i <= steps && !(c.down && c.up); ++i) {
    const double t1 = std::fmin(w.startJdUt + i * kStepDays, w.endJdUt);
    const double f1 = f(t1);
    const bool goesDown = f0 > 0.0 && f1 <= 0.0;
    const bool goesUp = f0 <= 0.0 && f1 > 0.0;
    if ((goesDown || goesUp) && std::fabs(f1 - f0) < maxJump && (goesDown ? !c.down : !c.up)) {
      double lo = t0, hi = t1;
      for (int k = 0; k < kBisections; ++k) {
        const double mid = 0.5 * (lo + hi);
        const bool midAbove = f(mid) > 0.0;
        // Keep the half whose ends still differ in sign.
        if (midAbove == goesDown) {
          lo = mid;
        } else {
          hi = mid;
        }
      }
      const double at = 0.5 * (lo + hi);
      if (at < w.endJdUt) {
        (goesDown ? c.down : c.up) = at;
      }
    }
    t0 = t1;
    f0 = f1;
  }
  return c;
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
  return SunAltitudeRad(jdUt, latDeg, lonEastDeg) * angles::kDegPerRad;
}

double MoonUpperLimbAltitudeDeg(double jdUt, double latDeg, double lonEastDeg) {
  RequireFinite(jdUt, "instant");
  RequirePlace(latDeg, lonEastDeg);
  return MoonLimbAltitudeRad(jdUt, latDeg, lonEastDeg) * angles::kDegPerRad;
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
  RequirePlace(latDeg, lonEastDeg);
  RequireFinite(radiantRaHours, "radiant right ascension");
  RequireFinite(radiantDecDeg, "radiant declination");
  if (radiantDecDeg < -90.0 || radiantDecDeg > 90.0) {
    throw std::invalid_argument("radiant declination must lie between -90 and 90 degrees");
  }
  NightEvents e;
  e.window = window;

  const auto sunAbove = [&](double h0Deg) {
    return [=](double jd) {
      return SunAltitudeRad(jd, latDeg, lonEastDeg) - h0Deg * angles::kRadPerDeg;
    };
  };
  // Altitudes change by far less than a radian between samples.
  constexpr double kNoWrap = 1.0;
  Crossings c = FindCrossings(e.window, sunAbove(kSunriseAltitudeDeg), kNoWrap);
  e.sunset = c.down;
  e.sunrise = c.up;
  c = FindCrossings(e.window, sunAbove(kCivilAltitudeDeg), kNoWrap);
  e.civilDusk = c.down;
  e.civilDawn = c.up;
  c = FindCrossings(e.window, sunAbove(kNauticalAltitudeDeg), kNoWrap);
  e.nauticalDusk = c.down;
  e.nauticalDawn = c.up;
  c = FindCrossings(e.window, sunAbove(kAstronomicalAltitudeDeg), kNoWrap);
  e.astronomicalDusk = c.down;
  e.astronomicalDawn = c.up;

  c = FindCrossings(
      e.window,
      [&](double jd) {
        return MoonLimbAltitudeRad(jd, latDeg, lonEastDeg) -
               kMoonriseLimbAltitudeDeg * angles::kRadPerDeg;
      },
      kNoWrap);
  e.moonrise = c.up;
  e.moonset = c.down;

  // The hour angle grows through zero at upper transit and jumps by a turn
  // at lower transit; that jump is not a crossing.
  c = FindCrossings(
      e.window,
      [&](double jd) { return RadiantHourAngleRad(jd, lonEastDeg, radiantRaHours, radiantDecDeg); },
      angles::kPi);
  e.radiantTransit = c.up;
  return e;
}
