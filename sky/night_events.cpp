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
#include <vector>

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

// The Sun's apparent direction: the geometric one (eraEpv00) displaced by
// annual aberration (eraAb, the Earth's barycentric velocity), about 20
// arcseconds. Without it the altitude differs from an almanac's by up to
// 20", which moves a grazing sunrise near the polar circles by a minute.
double SunAltitudeRad(double jdUt, double latDeg, double lonEastDeg) {
  const Instant t = InstantAt(jdUt);
  double pvh[2][3], pvb[2][3];
  eraEpv00(t.tt1, t.tt2, pvh, pvb);
  double geometric[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double distanceAu = 0.0, direction[3];
  eraPn(geometric, &distanceAu, direction);
  // Velocity in units of c: au/day times (au in m) / (seconds per day * c).
  double v[3];
  eraSxp(ERFA_DAU / kSecondsPerDay / ERFA_CMPS, pvb[1], v);
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  double apparent[3];
  eraAb(direction, v, distanceAu, bm1, apparent);
  double sun[3];
  eraSxp(distanceAu, apparent, sun);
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

  const NightWindow& w = e.window;
  const std::function<double(double)> sunAltitude = [&](double jd) {
    return SunAltitudeRad(jd, latDeg, lonEastDeg);
  };
  // The Sun's altitude is sampled once for the four pairs of events.
  const Samples sun = SampleWindow(w, sunAltitude);
  // Altitudes change by far less than a radian between samples.
  constexpr double kNoWrap = 1.0;
  const auto darkStretch = [&](double h0Deg) {
    const double h0 = h0Deg * kDegToRad;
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
    return MoonLimbAltitudeRad(jd, latDeg, lonEastDeg);
  };
  FirstOfEach(FindCrossings(w, SampleWindow(w, moonAltitude), moonAltitude,
                            kMoonriseAltitudeDeg * kDegToRad, kNoWrap),
              e.moonset, e.moonrise);

  double radiant[3];
  eraS2c(radiantRaHours * (kNightEventsPi / 12.0), radiantDecDeg * kDegToRad, radiant);
  // The hour angle grows through zero at upper transit and jumps by a turn
  // at lower transit; that jump is not a crossing.
  const std::function<double(double)> hourAngle = [&](double jd) {
    return RadiantHourAngleRad(jd, lonEastDeg, radiant);
  };
  std::optional<double> neverDownward;
  FirstOfEach(
      FindCrossings(w, SampleWindow(w, hourAngle), hourAngle, 0.0, kNightEventsPi),
      neverDownward, e.radiantTransit);
  return e;
}
