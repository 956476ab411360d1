#include "moon.h"

#include <cmath>

#include "angles.h"

namespace {
double Norm(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// Saemundsson: R (arcminutes) = 1.02 / tan(h + 10.3 / (h + 5.11)), h degrees.
double RefractionDeg(double altitudeDeg) {
  return 1.02 / std::tan((altitudeDeg + 10.3 / (altitudeDeg + 5.11)) * angles::kRadPerDeg) / 60.0;
}
}  // namespace

MoonState MoonAt(const ApparentSunMoon& sky) {
  MoonState moon{};
  const double* m = sky.moonAu;
  const double* s = sky.sunAu;
  const double distanceAu = Norm(m);
  moon.raHours = FoldTurn(std::atan2(m[1], m[0]) * angles::kDegPerRad / 15.0, 24.0);
  moon.decDeg = std::asin(m[2] / distanceAu) * angles::kDegPerRad;
  moon.distanceEarthRadii = distanceAu * kAuKm / kEquatorialRadiusKm;
  moon.horizontalParallaxDeg = std::asin(1.0 / moon.distanceEarthRadii) * angles::kDegPerRad;
  // The angle at the Moon between the Sun and the Earth.
  const double toSun[3] = {s[0] - m[0], s[1] - m[1], s[2] - m[2]};
  const double cosPhase =
      -(toSun[0] * m[0] + toSun[1] * m[1] + toSun[2] * m[2]) / (Norm(toSun) * distanceAu);
  const double phaseAngle = std::acos(std::fmax(-1.0, std::fmin(1.0, cosPhase)));
  moon.phaseAngleDeg = phaseAngle * angles::kDegPerRad;
  moon.illuminatedFraction = (1.0 + std::cos(phaseAngle)) / 2.0;
  moon.subLunarLatDeg = moon.decDeg;
  moon.subLunarLonEastDeg = WrapDegrees(moon.raHours * 15.0 - sky.gastRad * angles::kDegPerRad);
  return moon;
}

MoonState MoonAt(double jdUt) { return MoonAt(ApparentSunMoonAt(jdUt)); }

TopocentricMoon MoonSeenFrom(const ApparentSunMoon& sky, double latDeg, double lonEastDeg) {
  const TopocentricPlace p = TopocentricOf(ObserverAt(sky, latDeg, lonEastDeg), sky.moonAu);
  TopocentricMoon moon;
  moon.altitudeDeg = p.altitudeDeg;
  moon.semidiameterDeg = std::asin(kMoonRadiusKm / (p.distanceAu * kAuKm)) * angles::kDegPerRad;
  return moon;
}

double MoonTopocentricAltitudeDeg(const ApparentSunMoon& sky, double latDeg, double lonEastDeg,
                                  bool refraction) {
  const double topo = MoonSeenFrom(sky, latDeg, lonEastDeg).altitudeDeg;
  if (!refraction || topo < -1.0) return topo;
  return topo + RefractionDeg(topo);
}

double MoonRiseSetAltitudeDeg(const MoonState& moon) {
  const double d = moon.distanceEarthRadii;
  // The semidiameter seen from the horizon, sqrt(d^2 - 1) radii away; the
  // distance changes by under 1e-4 across the rising altitude's range.
  const double semidiameterDeg =
      std::asin(kMoonRadiusKm / (kEquatorialRadiusKm * std::sqrt(d * d - 1.0))) *
      angles::kDegPerRad;
  const double t = std::sin((kMoonriseLimbAltitudeDeg - semidiameterDeg) * angles::kRadPerDeg);
  return std::asin(GeocentricSineForTopocentric(t, d)) * angles::kDegPerRad;
}
