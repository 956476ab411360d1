#include "zenith_attraction.h"

#include <cmath>

namespace {
constexpr double kZenithAttractionPi = 3.14159265358979323846;
constexpr double kZenithAttractionDegToRad = kZenithAttractionPi / 180.0;
constexpr double kZenithAttractionRadToDeg = 180.0 / kZenithAttractionPi;
// vInf^2 - vg^2 in the speed lists (km^2/s^2).
constexpr double kEscapeTermList = 123.0;
// The same term in Gural's and Schiaparelli's formulas (km^2/s^2).
constexpr double kEscapeTermFormula = 123.06;
}  // namespace

double GeocentricSpeedKmS(double vInfKmS) {
  const double s = vInfKmS * vInfKmS - kEscapeTermList;
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

double ObservedZenithDistanceDeg(double trueZenithDeg, double vgKmS) {
  const double half = 0.5 * trueZenithDeg * kZenithAttractionDegToRad;
  const double w = std::sqrt(vgKmS * vgKmS + kEscapeTermFormula);
  return (half + std::asin(vgKmS * std::sin(half) / w)) * kZenithAttractionRadToDeg;
}

double TrueZenithDistanceDeg(double observedZenithDeg, double vgKmS) {
  const double v = std::sqrt(vgKmS * vgKmS + kEscapeTermFormula);
  const double half = 0.5 * observedZenithDeg * kZenithAttractionDegToRad;
  const double dz = 2.0 * std::atan((v - vgKmS) / (v + vgKmS) * std::tan(half));
  return observedZenithDeg + dz * kZenithAttractionRadToDeg;
}

double ObservedRadiantAltitudeDeg(double trueAltitudeDeg, double vInfKmS) {
  const double vg = GeocentricSpeedKmS(vInfKmS);
  if (!(trueAltitudeDeg > 0.0) || !(vg > 0.0)) return trueAltitudeDeg;
  return 90.0 - ObservedZenithDistanceDeg(90.0 - trueAltitudeDeg, vg);
}
