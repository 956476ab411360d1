// Rise, set, twilight and transit instants of one night at one place.
#include "night_events.h"

#include "solar_longitude.h"  // DeltaTSeconds

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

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
    if ((goesDown || goesUp) && std::fabs(f1 - f0) < maxJump &&
        (goesDown ? !c.down : !c.up)) {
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
  return SunAltitudeRad(jdUt, latDeg, lonEastDeg) * kRadToDeg;
}

double MoonUpperLimbAltitudeDeg(double jdUt, double latDeg, double lonEastDeg) {
  RequireFinite(jdUt, "instant");
  RequirePlace(latDeg, lonEastDeg);
  return MoonLimbAltitudeRad(jdUt, latDeg, lonEastDeg) * kRadToDeg;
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
    return [=](double jd) { return SunAltitudeRad(jd, latDeg, lonEastDeg) - h0Deg * kDegToRad; };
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
        return MoonLimbAltitudeRad(jd, latDeg, lonEastDeg) - kMoonriseAltitudeDeg * kDegToRad;
      },
      kNoWrap);
  e.moonrise = c.up;
  e.moonset = c.down;

  double radiant[3];
  eraS2c(radiantRaHours * (kNightEventsPi / 12.0), radiantDecDeg * kDegToRad, radiant);
  // The hour angle grows through zero at upper transit and jumps by a turn
  // at lower transit; that jump is not a crossing.
  c = FindCrossings(
      e.window, [&](double jd) { return RadiantHourAngleRad(jd, lonEastDeg, radiant); },
      kNightEventsPi);
  e.radiantTransit = c.up;
  return e;
}
