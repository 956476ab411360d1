// The Sun's geocentric place from the elements of the Earth's orbit of epoch
// 1900 (mean longitude, mean anomaly and eccentricity as polynomials in Julian
// centuries from JD 2415020.0), Kepler's equation and the mean obliquity of the
// ecliptic. Geometric, referred to the mean equinox of date: no nutation, no
// aberration.
#include "angles.h"
#include "ephemeris_work.h"

namespace ephemeris {

namespace {
// Mean longitude, degrees: 279.69668 + 36000.76892 T + 0.0003025 T^2.
constexpr double kMeanLongitude0 = 279.69668;
constexpr double kMeanLongitude1 = 36000.76892;
constexpr double kMeanLongitude2 = 0.0003025;
// Mean anomaly, degrees: 358.47583 + 35999.04975 T - 0.00015 T^2 - 0.0000033 T^3.
constexpr double kMeanAnomaly0 = 358.47583;
constexpr double kMeanAnomaly1 = 35999.04975;
constexpr double kMeanAnomaly2 = -0.00015;
constexpr double kMeanAnomaly3 = -0.0000033;
// Eccentricity of the Earth's orbit: 0.01675104 - 0.0000418 T - 0.000000126 T^2.
constexpr double kEccentricity0 = 0.01675104;
constexpr double kEccentricity1 = -0.0000418;
constexpr double kEccentricity2 = -0.000000126;
// Mean obliquity, degrees: 23.452294 - 0.0130125 T - 0.00000164 T^2 + 0.000000503 T^3.
constexpr double kObliquity0 = 23.452294;
constexpr double kObliquity1 = -0.0130125;
constexpr double kObliquity2 = -0.00000164;
constexpr double kObliquity3 = 0.000000503;
}  // namespace

SolarElements ComputeSolarElements(double t1900) {
  const long double t = t1900;
  const long double meanLongitudeDeg = kMeanLongitude0 + kMeanLongitude1 * t + kMeanLongitude2 * t * t;
  const long double meanAnomalyDeg =
      kMeanAnomaly0 + kMeanAnomaly1 * t + kMeanAnomaly2 * t * t + kMeanAnomaly3 * t * t * t;
  const long double eccentricity = kEccentricity0 + kEccentricity1 * t + kEccentricity2 * t * t;
  return SolarElements{NormDegToRad(static_cast<double>(meanLongitudeDeg)),
                       NormDegToRad(static_cast<double>(meanAnomalyDeg)),
                       static_cast<double>(eccentricity)};
}

void PlaceSun(const SolarElements& elements, double trueAnomaly, double radius,
              EphemerisWork& work, float rightAscension[], float declination[]) {
  const long double t = work.t1900;
  work.heliocentricDistance[Sun] = radius;

  // True longitude: mean longitude plus the equation of centre, wrapped once
  // each way into [0, 2*pi].
  const long double twoPi = 2.0L * kEphemerisPiL;
  long double longitude = static_cast<long double>(elements.meanLongitude) + trueAnomaly -
                          elements.meanAnomaly;
  if (longitude < 0.0L) longitude += twoPi;
  if (longitude > twoPi) longitude -= twoPi;
  work.eclipticLongitude[Sun] = static_cast<double>(longitude);
  work.eclipticLatitude[Sun] = 0.0;

  const long double obliquityDeg =
      kObliquity0 + kObliquity1 * t + kObliquity2 * t * t + kObliquity3 * t * t * t;
  work.obliquity = NormDegToRad(static_cast<double>(obliquityDeg));
  work.sinObliquity = static_cast<double>(Sin(work.obliquity));
  work.cosObliquity = static_cast<double>(Cos(work.obliquity));

  // Right ascension with the Sun's latitude 0; the quadrant follows the
  // longitude itself, so the arc tangent never sees the sign of x alone.
  const double lambda = work.eclipticLongitude[Sun];
  const long double sinLambda = Sin(lambda);
  const long double y = sinLambda * work.cosObliquity;
  const long double x = Cos(lambda);
  // cos of a double is never exactly 0 (pi/2 is not a double), so y / x is
  // always defined.
  long double alpha = Atan(y / x);
  if (lambda > kEphemerisPiL * 0.5L) {
    alpha += (lambda <= 3.0L * kEphemerisPiL * 0.5L) ? kEphemerisPiL : twoPi;
  }
  rightAscension[Sun] = static_cast<float>(alpha);
  declination[Sun] =
      static_cast<float>(Asin(sinLambda * work.sinObliquity));
}

}  // namespace ephemeris
