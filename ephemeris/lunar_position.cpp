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
  // Radian values of the fundamental arguments (doubles, as NormDegToRad
  // returns them); the periodic terms combine them with no further reduction.
  const double lp = NormDegToRad(static_cast<double>(meanLongitudeDeg));
  const double m = NormDegToRad(static_cast<double>(Quadratic(kSunMeanAnomaly, t)));
  const double mp = NormDegToRad(static_cast<double>(Quadratic(kMeanAnomaly, t)));
  const double d = NormDegToRad(static_cast<double>(Quadratic(kMeanElongation, t)));
  const double f = NormDegToRad(static_cast<double>(Quadratic(kArgumentOfLatitude, t)));
  const long double e = 1.0L + kEccentricityFactor1 * t + kEccentricityFactor2 * t * t;

  // The periodic terms, each written as it reads: coefficient times the sine
  // (or cosine) of its combination of arguments. A combination is formed in
  // extended precision and rounded to double at the call (Sin, Cos); twice an
  // argument is exact in double. The terms are added in this order.
  const long double mpL = mp;
  const long double mL = m;
  const long double fL = f;
  const long double dL = d;
  const long double twoDL = 2.0 * d;
  const long double twoMpL = 2.0 * mp;
  const long double twoFL = 2.0 * f;

  // Longitude, degrees: the mean longitude back in degrees plus eighteen terms.
  long double lambdaDeg = static_cast<long double>(lp) * 180.0L / kEphemerisPiL;
  lambdaDeg += 6.28875 * Sin(mpL);
  lambdaDeg += 1.274018 * Sin(twoDL - mpL);
  lambdaDeg += 0.658309 * Sin(twoDL);
  lambdaDeg += 0.213616 * Sin(twoMpL);
  lambdaDeg += -0.185596 * Sin(mL) * e;
  lambdaDeg += -0.114336 * Sin(twoFL);
  lambdaDeg += 0.058793 * Sin(twoDL - twoMpL);
  lambdaDeg += 0.057212 * Sin(twoDL - mL - mpL) * e;
  lambdaDeg += 0.05332 * Sin(twoDL + mpL);
  lambdaDeg += 0.045874 * Sin(twoDL - mL) * e;
  lambdaDeg += 0.041024 * Sin(mpL - mL) * e;
  lambdaDeg += -0.034718 * Sin(dL);
  lambdaDeg += -0.030465 * Sin(mL + mpL) * e;
  lambdaDeg += 0.015326 * Sin(twoDL - twoFL);
  lambdaDeg += -0.012528 * Sin(twoFL + mpL);
  lambdaDeg += -0.01098 * Sin(twoFL - mpL);
  lambdaDeg += 0.010674 * Sin(4.0L * d - mpL);
  lambdaDeg += 0.010034 * Sin(3.0L * mpL);

  // Latitude, degrees, rounded to single precision before the reduction: a
  // southern latitude is held as 2*pi less its size.
  long double betaDeg = 5.128189 * Sin(fL);
  betaDeg += 0.280606 * Sin(mpL + fL);
  betaDeg += 0.277693 * Sin(mpL - fL);
  betaDeg += 0.173238 * Sin(twoDL - fL);
  betaDeg += 0.055413 * Sin(twoDL + fL - mpL);
  betaDeg += 0.046272 * Sin(twoDL - fL - mpL);
  betaDeg += 0.032573 * Sin(twoDL + fL);
  betaDeg += 0.017198 * Sin(twoMpL + fL);

  // Equatorial horizontal parallax, degrees.
  const long double parallaxDeg = kParallax0 + kParallaxMeanAnomaly * Cos(mpL) +
                                  kParallaxEvectionTerm * Cos(twoDL - mpL) +
                                  kParallaxVariationTerm * Cos(twoDL) +
                                  kParallaxDoubleMeanAnomaly * Cos(twoMpL);
  work.moonParallax = NormDegToRad(static_cast<double>(parallaxDeg));

  const double lambda = NormDegToRad(static_cast<double>(lambdaDeg));
  work.eclipticLongitude[Moon] = lambda;
  const double beta = NormDegToRad(static_cast<double>(static_cast<float>(betaDeg)));
  work.eclipticLatitude[Moon] = beta;

  const double sinLambda = std::sin(lambda);
  const double cosLambda = std::cos(lambda);
  const double sinBeta = std::sin(beta);
  const double cosBeta = std::cos(beta);
  const double tanBeta = std::tan(beta);
  const float s = static_cast<float>(static_cast<long double>(sinBeta) * work.cosObliquity +
                                     static_cast<long double>(cosBeta) * work.sinObliquity *
                                         sinLambda);
  declination[Moon] = static_cast<float>(Asin(s));

  // Right ascension, the quadrant from the signs of y and x. x = cos(lambda)
  // of a double is never 0, so y / x is always defined.
  const float y = static_cast<float>(static_cast<long double>(sinLambda) * work.cosObliquity -
                                     static_cast<long double>(tanBeta) * work.sinObliquity);
  const float x = static_cast<float>(cosLambda);
  long double alpha = Atan(static_cast<long double>(y) / x);
  if (x < 0.0f) {
    alpha += kEphemerisPiL;
  } else if (y < 0.0f) {
    alpha += 2.0L * kEphemerisPiL;
  }
  rightAscension[Moon] = static_cast<float>(alpha);
}

}  // namespace ephemeris
