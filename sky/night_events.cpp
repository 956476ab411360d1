// Rise, set, twilight and transit instants of one night at one place.
#include "night_events.h"

#include "solar_longitude.h"  // DeltaTSeconds

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace {
constexpr double kNightEventsPi = 3.14159265358979323846;
constexpr double kDegToRad = kNightEventsPi / 180.0;
constexpr double kRadToDeg = 180.0 / kNightEventsPi;
constexpr double kSecondsPerDay = 86400.0;

// Standard altitudes (degrees) of the events.
constexpr double kSunriseAltitudeDeg = -0.833;   // 16' semidiameter + 34' refraction
constexpr double kCivilAltitudeDeg = -6.0;
constexpr double kNauticalAltitudeDeg = -12.0;
constexpr double kAstronomicalAltitudeDeg = -18.0;
constexpr double kMoonriseAltitudeDeg = -34.0 / 60.0;  // refraction at the horizon
// Mean radius of the Moon, km (IAU WG on Cartographic Coordinates, 2015).
constexpr double kMoonRadiusKm = 1737.4;

// Search: 5-minute steps, so no rise and set of the Moon (over 20 minutes apart
// even at high latitude, apart from grazing) fall into one step; then
// bisection to below 0.1 s.
constexpr double kStepDays = 5.0 / 1440.0;
constexpr int kBisections = 13;  // 300 s / 2^13 = 0.04 s
// Steps per run of the search (2 hours), and bounds on the rates of the
// searched quantities, radians per day. With the hour angle H turning at the
// Earth's rate w (6.30 rad/day, 360.99 degrees per day), an altitude h
// changes by h' = w cos(phi) sin(A) (A the azimuth, from cos(h) sin(A) =
// -cos(delta) sin(H)), so |h'| <= w cos(phi) at latitude phi, plus the body's
// own motion: the Sun's under 0.02 rad/day, the Moon's under 0.27 rad/day
// (15.4 degrees a day at perigee), and the change of the Moon's parallax,
// under 0.017 of the rest. The bounds: w cos(phi) with 3% to spare, plus 0.05
// (Sun) or 0.35 (Moon). A fixed radiant's hour angle grows at the sidereal
// rate.
constexpr int kRunSteps = 24;
constexpr double kEarthTurnRadPerDay = 6.30;
constexpr double kHourAngleRateRadPerDay = 6.5;
// The second derivative of the Sun's altitude on a step where it crosses one
// of the event altitudes (there |h| < 20 degrees: the lowest level is -18 and
// a step changes h by at most 1.3 degrees):
// h'' = -w^2 cos(phi) cos(delta) cos(H) / cos(h) + h'^2 tan(h), and
// |h'| <= w cos(phi), so |h''| <= w^2 cos(phi) (1 / cos 20 + tan 20) =
// 56.8 cos(phi) rad/day^2; the Sun's own motion adds under 0.2. Taken as
// 75 cos(phi) + 2.
constexpr double kSunCurvatureCosLatRadPerDay2 = 75.0;
constexpr double kSunCurvatureFloorRadPerDay2 = 2.0;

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

// The instant's two Julian Days, UT1 (taken as UT) and TT, split at the
// integer for ERFA's two-part dates.
struct Instant {
  double ut1 = 0.0, ut2 = 0.0, tt1 = 0.0, tt2 = 0.0;
};

Instant InstantAt(double jdUt) {
  Instant t;
  t.ut1 = std::floor(jdUt);
  t.ut2 = jdUt - t.ut1;
  t.tt1 = t.ut1;
  t.tt2 = t.ut2 + DeltaTSeconds(jdUt) / kSecondsPerDay;
  return t;
}

// Observer's geocentric position (au) and zenith direction in the true
// equator and equinox of date.
struct Observer {
  std::array<double, 3> positionAu{};
  std::array<double, 3> zenith{};
};

Observer ObserverAt(const Instant& t, double latDeg, double lonEastDeg) {
  const double phi = latDeg * kDegToRad;
  const double lon = lonEastDeg * kDegToRad;
  double xyz[3];
  eraGd2gc(ERFA_WGS84, lon, phi, 0.0, xyz);
  const double gast = eraGst00b(t.ut1, t.ut2);
  const double c = std::cos(gast), s = std::sin(gast);
  Observer o;
  o.positionAu = {(c * xyz[0] - s * xyz[1]) / ERFA_DAU, (s * xyz[0] + c * xyz[1]) / ERFA_DAU,
                  xyz[2] / ERFA_DAU};
  const double local = gast + lon;
  o.zenith = {std::cos(phi) * std::cos(local), std::cos(phi) * std::sin(local), std::sin(phi)};
  return o;
}

// A GCRS geocentric vector turned to the true equator and equinox of date.
std::array<double, 3> ToDate(const Instant& t, const double gcrs[3]) {
  double rbpn[3][3];
  eraPnm00b(t.tt1, t.tt2, rbpn);
  double in[3] = {gcrs[0], gcrs[1], gcrs[2]};
  double tod[3];
  eraRxp(rbpn, in, tod);
  return {tod[0], tod[1], tod[2]};
}

// Topocentric altitude (radians) and distance (au) of a geocentric vector.
struct Topocentric {
  double altitudeRad = 0.0;
  double distanceAu = 0.0;
};

Topocentric TopocentricOf(const std::array<double, 3>& geocentricAu, const Observer& o) {
  const double x = geocentricAu[0] - o.positionAu[0];
  const double y = geocentricAu[1] - o.positionAu[1];
  const double z = geocentricAu[2] - o.positionAu[2];
  const double r = std::sqrt(x * x + y * y + z * z);
  const double sinAlt = (x * o.zenith[0] + y * o.zenith[1] + z * o.zenith[2]) / r;
  return {std::asin(std::fmax(-1.0, std::fmin(1.0, sinAlt))), r};
}

double SunAltitudeRad(double jdUt, double latDeg, double lonEastDeg) {
  const Instant t = InstantAt(jdUt);
  double pvh[2][3], pvb[2][3];
  eraEpv00(t.tt1, t.tt2, pvh, pvb);
  const double sun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  return TopocentricOf(ToDate(t, sun), ObserverAt(t, latDeg, lonEastDeg)).altitudeRad;
}

double MoonLimbAltitudeRad(double jdUt, double latDeg, double lonEastDeg) {
  const Instant t = InstantAt(jdUt);
  double pv[2][3];
  eraMoon98(t.tt1, t.tt2, pv);
  const Topocentric m = TopocentricOf(ToDate(t, pv[0]), ObserverAt(t, latDeg, lonEastDeg));
  const double semidiameter = std::asin(kMoonRadiusKm * 1000.0 / ERFA_DAU / m.distanceAu);
  return m.altitudeRad + semidiameter;
}

// The radiant's hour angle at jdUt, radians in (-pi, pi]: 0 on the meridian.
double RadiantHourAngleRad(double jdUt, double lonEastDeg, const double radiantJ2000[3]) {
  const Instant t = InstantAt(jdUt);
  const std::array<double, 3> d = ToDate(t, radiantJ2000);
  const double ra = std::atan2(d[1], d[0]);
  return eraAnpm(eraGst00b(t.ut1, t.ut2) + lonEastDeg * kDegToRad - ra);
}

struct Crossings {
  std::optional<double> down, up;  // first downward and first upward crossing
};

// First instants in the window where f changes sign downward (positive to
// negative or zero) and upward. f is sampled every kStepDays; each change is
// narrowed by bisection. A change of more than maxJump between two samples is
// a wrap of a periodic quantity, not a crossing.
//
// The result is that of sampling every step and evaluating f at every
// bisection midpoint, to the bit, with a fraction of the evaluations:
// - A run of steps where f has the same sign at both ends and |f(a)| + |f(b)|
//   > maxRatePerDay * (b - a) holds no change of sign (f changes by at most
//   maxRatePerDay per day), so none of its samples could start a bisection:
//   it is passed over. Other runs are halved until single steps remain, from
//   runs of kRunSteps steps.
// - In a bisection, f at a midpoint m lies within maxCurvature / 2 * (m - a) *
//   (b - m) of the line through the nearest evaluated points (a, f(a)) and
//   (b, f(b)) on either side, when |d2f/dt2| <= maxCurvature on the step;
//   where that band lies wholly on one side of zero, the sign is certain and
//   f is not evaluated there.
// maxRatePerDay: a bound on |df/dt| in f's unit per day, or 0 (every sample
// taken). maxCurvature: a bound on |d2f/dt2| in f's unit per day squared on
// any step where f changes sign, or 0 (every midpoint evaluated).
Crossings FindCrossings(const NightWindow& w, const std::function<double(double)>& f,
                        double maxJump, double maxRatePerDay, double maxCurvature) {
  Crossings c;
  const int steps = static_cast<int>(std::ceil((w.endJdUt - w.startJdUt) / kStepDays));
  const auto instant = [&](int i) { return std::fmin(w.startJdUt + i * kStepDays, w.endJdUt); };

  // One step from (t0, f0) to (t1, f1), as the plain scan takes it.
  const auto step = [&](double t0, double f0, double t1, double f1) {
    const bool goesDown = f0 > 0.0 && f1 <= 0.0;
    const bool goesUp = f0 <= 0.0 && f1 > 0.0;
    if (!((goesDown || goesUp) && std::fabs(f1 - f0) < maxJump && (goesDown ? !c.down : !c.up))) {
      return;
    }
    double lo = t0, hi = t1;
    // The nearest evaluated points about [lo, hi].
    double a = t0, fa = f0, b = t1, fb = f1;
    for (int k = 0; k < kBisections; ++k) {
      const double mid = 0.5 * (lo + hi);
      bool midAbove = false;
      bool known = false;
      if (maxCurvature > 0.0) {
        const double line = fa + (mid - a) / (b - a) * (fb - fa);
        // With a margin for the rounding of line and band.
        const double band = 0.5 * maxCurvature * (mid - a) * (b - mid) * 1.001 + 1e-12;
        if (line - band > 0.0) {
          midAbove = true;
          known = true;
        } else if (line + band < 0.0) {
          known = true;
        }
      }
      if (!known) {
        const double fm = f(mid);
        midAbove = fm > 0.0;
        // The evaluated point replaces the end on its side of the crossing.
        if (midAbove == (fa > 0.0)) {
          a = mid;
          fa = fm;
        } else {
          b = mid;
          fb = fm;
        }
      }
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
  };

  // The steps i0 .. i1 (f known at both ends), in time order.
  const std::function<void(int, double, int, double)> run = [&](int i0, double f0, int i1,
                                                                double f1) {
    if (c.down && c.up) return;
    const double t0 = instant(i0), t1 = instant(i1);
    if (i1 - i0 == 1) {
      step(t0, f0, t1, f1);
      return;
    }
    if (maxRatePerDay > 0.0 && (f0 > 0.0) == (f1 > 0.0) &&
        std::fabs(f0) + std::fabs(f1) > maxRatePerDay * (t1 - t0)) {
      return;
    }
    const int im = i0 + (i1 - i0) / 2;
    const double fm = f(instant(im));
    run(i0, f0, im, fm);
    run(im, fm, i1, f1);
  };
  const int runSteps = maxRatePerDay > 0.0 ? kRunSteps : 1;
  double f0 = f(w.startJdUt);
  for (int i0 = 0; i0 < steps && !(c.down && c.up); i0 += runSteps) {
    const int i1 = std::min(i0 + runSteps, steps);
    const double f1 = f(instant(i1));
    run(i0, f0, i1, f1);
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
  return SunAltitudeRad(jdUt, latDeg, lonEastDeg) * kRadToDeg;
}

double MoonUpperLimbAltitudeDeg(double jdUt, double latDeg, double lonEastDeg) {
  RequireFinite(jdUt, "instant");
  RequirePlace(latDeg, lonEastDeg);
  return MoonLimbAltitudeRad(jdUt, latDeg, lonEastDeg) * kRadToDeg;
}

NightEvents ComputeNightEvents(int32_t year, int32_t month, int32_t day, double latDeg,
                               double lonEastDeg, double radiantRaHours, double radiantDecDeg) {
  RequirePlace(latDeg, lonEastDeg);
  RequireFinite(radiantRaHours, "radiant right ascension");
  RequireFinite(radiantDecDeg, "radiant declination");
  if (radiantDecDeg < -90.0 || radiantDecDeg > 90.0) {
    throw std::invalid_argument("radiant declination must lie between -90 and 90 degrees");
  }
  NightEvents e;
  e.window = NightWindowAt(year, month, day, lonEastDeg);

  // The Sun's altitude at an instant, computed once for the four searches,
  // which share most of their samples.
  std::unordered_map<double, double> sunAltitudes;
  const auto sunAltitude = [&](double jd) {
    const auto [it, added] = sunAltitudes.try_emplace(jd, 0.0);
    if (added) it->second = SunAltitudeRad(jd, latDeg, lonEastDeg);
    return it->second;
  };
  const auto sunAbove = [&](double h0Deg) {
    return [&sunAltitude, h0Deg](double jd) { return sunAltitude(jd) - h0Deg * kDegToRad; };
  };
  // Altitudes change by far less than a radian between samples.
  constexpr double kNoWrap = 1.0;
  const double cosLat = std::cos(latDeg * kDegToRad);
  const double sunRate = 1.03 * kEarthTurnRadPerDay * cosLat + 0.05;
  const double moonRate = 1.03 * kEarthTurnRadPerDay * cosLat + 0.35;
  const double sunCurvature = kSunCurvatureCosLatRadPerDay2 * cosLat + kSunCurvatureFloorRadPerDay2;
  Crossings c =
      FindCrossings(e.window, sunAbove(kSunriseAltitudeDeg), kNoWrap, sunRate, sunCurvature);
  e.sunset = c.down;
  e.sunrise = c.up;
  c = FindCrossings(e.window, sunAbove(kCivilAltitudeDeg), kNoWrap, sunRate, sunCurvature);
  e.civilDusk = c.down;
  e.civilDawn = c.up;
  c = FindCrossings(e.window, sunAbove(kNauticalAltitudeDeg), kNoWrap, sunRate, sunCurvature);
  e.nauticalDusk = c.down;
  e.nauticalDawn = c.up;
  c = FindCrossings(e.window, sunAbove(kAstronomicalAltitudeDeg), kNoWrap, sunRate, sunCurvature);
  e.astronomicalDusk = c.down;
  e.astronomicalDawn = c.up;

  c = FindCrossings(
      e.window,
      [&](double jd) {
        return MoonLimbAltitudeRad(jd, latDeg, lonEastDeg) - kMoonriseAltitudeDeg * kDegToRad;
      },
      kNoWrap, moonRate, 0.0);
  e.moonrise = c.up;
  e.moonset = c.down;

  double radiant[3];
  eraS2c(radiantRaHours * (kNightEventsPi / 12.0), radiantDecDeg * kDegToRad, radiant);
  // The hour angle grows through zero at upper transit and jumps by a turn
  // at lower transit; that jump is not a crossing.
  c = FindCrossings(
      e.window, [&](double jd) { return RadiantHourAngleRad(jd, lonEastDeg, radiant); },
      kNightEventsPi, kHourAngleRateRadPerDay, 0.0);
  e.radiantTransit = c.up;
  return e;
}
