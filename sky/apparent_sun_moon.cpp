// The Sun and the Moon from liberfa, prepared per instant.
#include "apparent_sun_moon.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "angles.h"
#include "time_scales.h"

namespace {

// WGS84: flattening 1 / 298.257223563, e^2 = f (2 - f).
constexpr double kWgs84Flattening = 1.0 / 298.257223563;
constexpr double kWgs84EccentricitySquared = kWgs84Flattening * (2.0 - kWgs84Flattening);

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The parts of an instant that do not need the Earth's place: sidereal time,
// the frame of date and the Moon.
ApparentSunMoon WithoutTheSun(double jdUt, const TwoPartInstant& t) {
  ApparentSunMoon sky;
  sky.jdUt = jdUt;
  double dpsi = 0.0, deps = 0.0, epsa = 0.0;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
  eraPn00b(t.tt1, t.tt2, &dpsi, &deps, &epsa, rb, rp, rbp, rn, sky.gcrsToDate);
  sky.gastRad = eraAnp(eraGmst00(t.ut1, t.ut2, t.tt1, t.tt2) + eraEe00(t.tt1, t.tt2, epsa, dpsi));
  double moon[2][3];
  eraMoon98(t.tt1, t.tt2, moon);
  eraRxp(sky.gcrsToDate, moon[0], sky.moonAu);
  return sky;
}

// The Sun seen from the Earth: the opposite of the Earth's heliocentric place,
// displaced by annual aberration (eraAb) for the Earth's velocity (au/day;
// the heliocentric one, within 0.01 km/s of the barycentric, which moves the
// 20" displacement by under 0.001"). Without it a grazing sunrise near the
// polar circles moves by up to a minute against an almanac's.
void SetSun(ApparentSunMoon& sky, const double earthHeliocentricAu[3],
            const double earthVelocityAuPerDay[3]) {
  double geometric[3] = {-earthHeliocentricAu[0], -earthHeliocentricAu[1],
                         -earthHeliocentricAu[2]};
  double distanceAu = 0.0, direction[3];
  eraPn(geometric, &distanceAu, direction);
  // In units of the speed of light: au/day times metres per au over metres
  // per day of light.
  constexpr double kAuPerDayInC = ERFA_DAU / 86400.0 / ERFA_CMPS;
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = earthVelocityAuPerDay[i] * kAuPerDayInC;
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  double apparent[3], sun[3];
  eraAb(direction, v, distanceAu, bm1, apparent);
  eraSxp(distanceAu, apparent, sun);
  eraRxp(sky.gcrsToDate, sun, sky.sunAu);
}

}  // namespace

ApparentSunMoon ApparentSunMoonAt(double jdUt) {
  const TwoPartInstant t = TwoPartInstantAt(jdUt);
  ApparentSunMoon sky = WithoutTheSun(jdUt, t);
  double heliocentric[2][3], barycentric[2][3];
  static_cast<void>(eraEpv00(t.tt1, t.tt2, heliocentric, barycentric));
  SetSun(sky, heliocentric[0], heliocentric[1]);
  return sky;
}

// The Earth's heliocentric position and velocity (au, au/day, GCRS) at the
// TT Julian Day whole + 0. The status only says whether the date lies within
// 1900 to 2100, where the series is best; it gives a place everywhere.
SunMoonEvaluator::EarthNode SunMoonEvaluator::EarthAt(double whole) {
  EarthNode n;
  n.whole = whole;
  double barycentric[2][3];
  static_cast<void>(eraEpv00(whole, 0.0, n.pv, barycentric));
  return n;
}

ApparentSunMoon SunMoonEvaluator::At(double jdUt) {
  const TwoPartInstant t = TwoPartInstantAt(jdUt);
  ApparentSunMoon sky = WithoutTheSun(jdUt, t);
  // TT as a whole day and a fraction in [0, 1).
  const double whole = std::floor(t.tt1 + t.tt2);
  const double x = (t.tt1 - whole) + t.tt2;
  if (!haveNodes_ || lo_.whole != whole) {
    if (haveNodes_ && hi_.whole == whole) {
      lo_ = hi_;
      hi_ = EarthAt(whole + 1.0);
    } else if (haveNodes_ && lo_.whole == whole + 1.0) {
      hi_ = lo_;
      lo_ = EarthAt(whole);
    } else {
      lo_ = EarthAt(whole);
      hi_ = EarthAt(whole + 1.0);
    }
    haveNodes_ = true;
  }
  // Cubic Hermite on [0, 1] days: h00 = 2x^3 - 3x^2 + 1, h10 = x^3 - 2x^2 + x,
  // h01 = -2x^3 + 3x^2, h11 = x^3 - x^2. The error is under h^4 / 384 times
  // the fourth derivative (the orbit's 1e-7 au/day^4 and the same again
  // from the Earth's monthly turn about the Earth-Moon barycentre).
  const double x2 = x * x, x3 = x2 * x;
  const double h00 = 2.0 * x3 - 3.0 * x2 + 1.0, h10 = x3 - 2.0 * x2 + x;
  const double h01 = -2.0 * x3 + 3.0 * x2, h11 = x3 - x2;
  // Their derivatives give the velocity, au/day.
  const double d00 = 6.0 * x2 - 6.0 * x, d10 = 3.0 * x2 - 4.0 * x + 1.0;
  const double d01 = -6.0 * x2 + 6.0 * x, d11 = 3.0 * x2 - 2.0 * x;
  double earth[3], velocity[3];
  for (int i = 0; i < 3; ++i) {
    earth[i] = h00 * lo_.pv[0][i] + h10 * lo_.pv[1][i] + h01 * hi_.pv[0][i] + h11 * hi_.pv[1][i];
    velocity[i] =
        d00 * lo_.pv[0][i] + d10 * lo_.pv[1][i] + d01 * hi_.pv[0][i] + d11 * hi_.pv[1][i];
  }
  SetSun(sky, earth, velocity);
  return sky;
}

std::vector<ApparentSunMoon> ApparentSunMoonSeries(const std::vector<double>& jdUts) {
  std::vector<ApparentSunMoon> out;
  out.reserve(jdUts.size());
  SunMoonEvaluator evaluator;
  for (double jdUt : jdUts) out.push_back(evaluator.At(jdUt));
  return out;
}

SkyObserver ObserverAt(const ApparentSunMoon& sky, double latDeg, double lonEastDeg) {
  const double phi = latDeg * angles::kRadPerDeg;
  const double lon = lonEastDeg * angles::kRadPerDeg;
  double xyz[3];
  eraGd2gc(ERFA_WGS84, lon, phi, 0.0, xyz);
  const double c = std::cos(sky.gastRad), s = std::sin(sky.gastRad);
  SkyObserver o;
  o.positionAu[0] = (c * xyz[0] - s * xyz[1]) / ERFA_DAU;
  o.positionAu[1] = (s * xyz[0] + c * xyz[1]) / ERFA_DAU;
  o.positionAu[2] = xyz[2] / ERFA_DAU;
  const double local = sky.gastRad + lon;
  const double cl = std::cos(local), sl = std::sin(local);
  const double cp = std::cos(phi), sp = std::sin(phi);
  o.zenith[0] = cp * cl;
  o.zenith[1] = cp * sl;
  o.zenith[2] = sp;
  o.north[0] = -sp * cl;
  o.north[1] = -sp * sl;
  o.north[2] = cp;
  o.east[0] = -sl;
  o.east[1] = cl;
  o.east[2] = 0.0;
  return o;
}

TopocentricPlace TopocentricOf(const SkyObserver& observer, const double vectorAu[3]) {
  const double x = vectorAu[0] - observer.positionAu[0];
  const double y = vectorAu[1] - observer.positionAu[1];
  const double z = vectorAu[2] - observer.positionAu[2];
  const double r = std::sqrt(x * x + y * y + z * z);
  const double sinAlt =
      (x * observer.zenith[0] + y * observer.zenith[1] + z * observer.zenith[2]) / r;
  return {std::asin(std::fmax(-1.0, std::fmin(1.0, sinAlt))) * angles::kDegPerRad, r};
}

void DirectionOfDate(const ApparentSunMoon& sky, double raHours, double decDeg, double out[3]) {
  double j2000[3];
  eraS2c(raHours * 15.0 * angles::kRadPerDeg, decDeg * angles::kRadPerDeg, j2000);
  for (int i = 0; i < 3; ++i) out[i] = Dot(sky.gcrsToDate[i], j2000);
}

HorizontalDeg HorizontalOf(const SkyObserver& observer, const double u[3]) {
  const double up = Dot(observer.zenith, u);
  const double north = Dot(observer.north, u);
  const double east = Dot(observer.east, u);
  HorizontalDeg h;
  h.altitudeDeg = std::asin(std::fmax(-1.0, std::fmin(1.0, up))) * angles::kDegPerRad;
  if (east != 0.0 || north != 0.0) {
    h.azimuthDeg = FoldDegrees(std::atan2(east, north) * angles::kDegPerRad);
  }
  return h;
}

void EarthFixedUnit(const ApparentSunMoon& sky, const double vector[3], double out[3]) {
  const double c = std::cos(sky.gastRad), s = std::sin(sky.gastRad);
  const double r = std::sqrt(vector[0] * vector[0] + vector[1] * vector[1] + vector[2] * vector[2]);
  out[0] = (c * vector[0] + s * vector[1]) / r;
  out[1] = (-s * vector[0] + c * vector[1]) / r;
  out[2] = vector[2] / r;
}

double ZenithHeightEarthRadii(double latDeg) {
  // On the ellipsoid x = N cos(lat), z = N (1 - e^2) sin(lat) with
  // N = a / sqrt(1 - e^2 sin^2(lat)) (eraGd2gc's point at height 0), so the
  // point dotted with the normal (cos(lat), 0, sin(lat)) is
  // N (1 - e^2 sin^2(lat)) = a sqrt(1 - e^2 sin^2(lat)).
  const double s = std::sin(latDeg * angles::kRadPerDeg);
  return std::sqrt(1.0 - kWgs84EccentricitySquared * s * s);
}

double GeocentricSineForTopocentric(double topocentricSine, double distanceEarthRadii) {
  const double t = topocentricSine;
  const double d = distanceEarthRadii;
  return (1.0 - t * t + t * std::sqrt(d * d - 1.0 + t * t)) / d;
}
