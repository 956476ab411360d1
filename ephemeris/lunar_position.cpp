// The Moon's geocentric place from a truncated classical lunar theory of epoch
// 1900: five fundamental arguments as polynomials in Julian centuries from JD
// 2415020.0, eighteen periodic terms in longitude, eight in latitude, four in
// the equatorial horizontal parallax; then the change to right ascension and
// declination with the mean obliquity. Geometric, geocentric, mean equinox of
// date.
#include "angles.h"
#include "ephemeris_work.h"

namespace ephemeris {

namespace {
// Fundamental arguments, degrees: c0 + c1 T + c2 T^2 (+ c3 T^3).
constexpr double kMeanLongitude[4] = {270.434164, 481267.8831, -0.001133, 0.0000019};  // L'
constexpr double kSunMeanAnomaly[3] = {358.475833, 35999.0498, -0.00015};              // M
constexpr double kMeanAnomaly[3] = {296.104608, 477198.8491, 0.009192};                // M'
constexpr double kMeanElongation[3] = {350.737486, 445267.1142, -0.001436};            // D
constexpr double kArgumentOfLatitude[3] = {11.250889, 483202.0251, -0.003211};         // F
// Eccentricity factor of the Earth's orbit: 1 - 0.002495 T - 0.00000752 T^2.
constexpr double kEccentricityFactor1 = -0.002495;
constexpr double kEccentricityFactor2 = -0.00000752;
// Equatorial horizontal parallax, degrees.
constexpr double kParallax0 = 0.950724;
constexpr double kParallaxMeanAnomaly = 0.051818;          // cos M'
constexpr double kParallaxEvectionTerm = 0.009531;         // cos(2D - M')
constexpr double kParallaxVariationTerm = 0.007843;        // cos 2D
constexpr double kParallaxDoubleMeanAnomaly = 0.002824;    // cos 2M'

long double Quadratic(const double (&c)[3], long double t) { return c[0] + c[1] * t + c[2] * t * t; }
}  // namespace

void ComputeLunarPosition(EphemerisWork& work, float rightAscension[], float declination[]) {
  const long double t = work.t1900;
  const long double meanLongitudeDeg = kMeanLongitude[0] + kMeanLongitude[1] * t +
                                       kMeanLongitude[2] * t * t + kMeanLongitude[3] * t * t * t;
  // Radian values of the fundamental arguments; the periodic terms combine
  // them with no further reduction.
  const long double lp = NormDegToRad(static_cast<double>(meanLongitudeDeg));
  const long double m = NormDegToRad(static_cast<double>(Quadratic(kSunMeanAnomaly, t)));
  const long double mp = NormDegToRad(static_cast<double>(Quadratic(kMeanAnomaly, t)));
  const long double d = NormDegToRad(static_cast<double>(Quadratic(kMeanElongation, t)));
  const long double f = NormDegToRad(static_cast<double>(Quadratic(kArgumentOfLatitude, t)));
  const long double e = 1.0L + kEccentricityFactor1 * t + kEccentricityFactor2 * t * t;

  // Sines and cosines of arguments that occur more than once.
  const long double sinMp = Sin(mp);
  const long double sinM = Sin(m);
  const long double sinF = Sin(f);
  const long double twoD = 2.0L * d;
  const long double twoMp = 2.0L * mp;
  const long double twoF = 2.0L * f;

  // Longitude, degrees: the mean longitude back in degrees plus eighteen terms,
  // added in this order.
  long double lambdaDeg = lp * 180.0L / kEphemerisPiL;
  lambdaDeg += 6.28875 * sinMp;
  lambdaDeg += 1.274018 * Sin(twoD - mp);
  lambdaDeg += 0.658309 * Sin(twoD);
  lambdaDeg += 0.213616 * Sin(twoMp);
  lambdaDeg += -0.185596 * sinM * e;
  lambdaDeg += -0.114336 * Sin(twoF);
  lambdaDeg += 0.058793 * Sin(twoD - twoMp);
  lambdaDeg += 0.057212 * Sin(twoD - m - mp) * e;
  lambdaDeg += 0.05332 * Sin(twoD + mp);
  lambdaDeg += 0.045874 * Sin(twoD - m) * e;
  lambdaDeg += 0.041024 * Sin(mp - m) * e;
  lambdaDeg += -0.034718 * Sin(d);
  lambdaDeg += -0.030465 * Sin(m + mp) * e;
  lambdaDeg += 0.015326 * Sin(twoD - twoF);
  lambdaDeg += -0.012528 * Sin(twoF + mp);
  lambdaDeg += -0.01098 * Sin(twoF - mp);
  lambdaDeg += 0.010674 * Sin(4.0L * d - mp);
  lambdaDeg += 0.010034 * Sin(3.0L * mp);
  const double lambda = NormDegToRad(static_cast<double>(lambdaDeg));
  work.eclipticLongitude[Moon] = lambda;

  // Latitude, degrees, rounded to single precision before the reduction: a
  // southern latitude is held as 2*pi less its size.
  long double betaDeg = 5.128189 * sinF;
  betaDeg += 0.280606 * Sin(mp + f);
  betaDeg += 0.277693 * Sin(mp - f);
  betaDeg += 0.173238 * Sin(twoD - f);
  betaDeg += 0.055413 * Sin(twoD + f - mp);
  betaDeg += 0.046272 * Sin(twoD - f - mp);
  betaDeg += 0.032573 * Sin(twoD + f);
  betaDeg += 0.017198 * Sin(twoMp + f);
  const double beta = NormDegToRad(static_cast<double>(static_cast<float>(betaDeg)));
  work.eclipticLatitude[Moon] = beta;

  const long double sinLambda = Sin(lambda);
  const long double sinBeta = Sin(beta);
  const long double cosBeta = Cos(beta);
  const float s = static_cast<float>(sinBeta * work.cosObliquity +
                                     cosBeta * work.sinObliquity * sinLambda);
  declination[Moon] = static_cast<float>(Asin(s));

  // Right ascension, the quadrant from the signs of y and x. x = cos(lambda)
  // of a double is never 0, so y / x is always defined.
  const float y = static_cast<float>(sinLambda * work.cosObliquity - Tan(beta) * work.sinObliquity);
  const float x = static_cast<float>(Cos(lambda));
  long double alpha = Atan(static_cast<long double>(y) / x);
  if (x < 0.0f) {
    alpha += kEphemerisPiL;
  } else if (y < 0.0f) {
    alpha += 2.0L * kEphemerisPiL;
  }
  rightAscension[Moon] = static_cast<float>(alpha);

  // Equatorial horizontal parallax, degrees.
  const long double parallaxDeg = kParallax0 + kParallaxMeanAnomaly * Cos(mp) +
                                  kParallaxEvectionTerm * Cos(twoD - mp) +
                                  kParallaxVariationTerm * Cos(twoD) +
                                  kParallaxDoubleMeanAnomaly * Cos(twoMp);
  work.moonParallax = NormDegToRad(static_cast<double>(parallaxDeg));
}

}  // namespace ephemeris
