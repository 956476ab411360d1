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

  // Twice an argument is exact in double. Every library call comes first and
  // its double result is kept; the sums below then run in extended precision
  // without a call between their terms (which changes no operation, only
  // spares keeping extended partial sums across calls).
  const double twoD = 2.0 * d;
  const double twoMp = 2.0 * mp;
  const double twoF = 2.0 * f;
  // The arguments that take extended arithmetic, each rounded to double at
  // its call; all formed before the first call.
  const long double mpL = mp;
  const long double mL = m;
  const long double fL = f;
  const long double twoDL = twoD;
  const long double twoFL = twoF;
  enum Argument {
    kTwoDLessMp, kTwoDLessTwoMp, kTwoDLessMLessMp, kTwoDPlusMp, kTwoDLessM, kMpLessM, kMPlusMp,
    kTwoDLessTwoF, kTwoFPlusMp, kTwoFLessMp, kFourDLessMp, kThreeMp, kMpPlusF, kMpLessF,
    kTwoDLessF, kTwoDPlusFLessMp, kTwoDLessFLessMp, kTwoDPlusF, kTwoMpPlusF, kArguments
  };
  const double argument[kArguments] = {
      static_cast<double>(twoDL - mpL),
      static_cast<double>(twoDL - twoMp),
      static_cast<double>(twoDL - mL - mpL),
      static_cast<double>(twoDL + mpL),
      static_cast<double>(twoDL - mL),
      static_cast<double>(mpL - mL),
      static_cast<double>(mL + mpL),
      static_cast<double>(twoDL - twoFL),
      static_cast<double>(twoFL + mpL),
      static_cast<double>(twoFL - mpL),
      static_cast<double>(4.0L * d - mpL),
      static_cast<double>(3.0L * mpL),
      static_cast<double>(mpL + fL),
      static_cast<double>(mpL - fL),
      static_cast<double>(twoDL - fL),
      static_cast<double>(twoDL + fL - mpL),
      static_cast<double>(twoDL - fL - mpL),
      static_cast<double>(twoDL + fL),
      static_cast<double>(static_cast<long double>(twoMp) + fL),
  };
  const double sinMp = std::sin(mp);
  const double cosMp = std::cos(mp);
  const double sinTwoDLessMp = std::sin(argument[kTwoDLessMp]);
  const double cosTwoDLessMp = std::cos(argument[kTwoDLessMp]);
  const double sinTwoD = std::sin(twoD);
  const double cosTwoD = std::cos(twoD);
  const double sinTwoMp = std::sin(twoMp);
  const double cosTwoMp = std::cos(twoMp);
  const double sinM = std::sin(m);
  const double sinF = std::sin(f);
  const double sinTwoF = std::sin(twoF);
  const double sinD = std::sin(d);
  double sine[kArguments];
  for (int32_t k = kTwoDLessTwoMp; k < kArguments; ++k) sine[k] = std::sin(argument[k]);
  const double sinTwoDLessTwoMp = sine[kTwoDLessTwoMp];
  const double sinTwoDLessMLessMp = sine[kTwoDLessMLessMp];
  const double sinTwoDPlusMp = sine[kTwoDPlusMp];
  const double sinTwoDLessM = sine[kTwoDLessM];
  const double sinMpLessM = sine[kMpLessM];
  const double sinMPlusMp = sine[kMPlusMp];
  const double sinTwoDLessTwoF = sine[kTwoDLessTwoF];
  const double sinTwoFPlusMp = sine[kTwoFPlusMp];
  const double sinTwoFLessMp = sine[kTwoFLessMp];
  const double sinFourDLessMp = sine[kFourDLessMp];
  const double sinThreeMp = sine[kThreeMp];
  const double sinMpPlusF = sine[kMpPlusF];
  const double sinMpLessF = sine[kMpLessF];
  const double sinTwoDLessF = sine[kTwoDLessF];
  const double sinTwoDPlusFLessMp = sine[kTwoDPlusFLessMp];
  const double sinTwoDLessFLessMp = sine[kTwoDLessFLessMp];
  const double sinTwoDPlusF = sine[kTwoDPlusF];
  const double sinTwoMpPlusF = sine[kTwoMpPlusF];

  // Longitude, degrees: the mean longitude back in degrees plus eighteen terms,
  // added in this order.
  long double lambdaDeg = static_cast<long double>(lp) * 180.0L / kEphemerisPiL;
  lambdaDeg += 6.28875 * static_cast<long double>(sinMp);
  lambdaDeg += 1.274018 * static_cast<long double>(sinTwoDLessMp);
  lambdaDeg += 0.658309 * static_cast<long double>(sinTwoD);
  lambdaDeg += 0.213616 * static_cast<long double>(sinTwoMp);
  lambdaDeg += -0.185596 * static_cast<long double>(sinM) * e;
  lambdaDeg += -0.114336 * static_cast<long double>(sinTwoF);
  lambdaDeg += 0.058793 * static_cast<long double>(sinTwoDLessTwoMp);
  lambdaDeg += 0.057212 * static_cast<long double>(sinTwoDLessMLessMp) * e;
  lambdaDeg += 0.05332 * static_cast<long double>(sinTwoDPlusMp);
  lambdaDeg += 0.045874 * static_cast<long double>(sinTwoDLessM) * e;
  lambdaDeg += 0.041024 * static_cast<long double>(sinMpLessM) * e;
  lambdaDeg += -0.034718 * static_cast<long double>(sinD);
  lambdaDeg += -0.030465 * static_cast<long double>(sinMPlusMp) * e;
  lambdaDeg += 0.015326 * static_cast<long double>(sinTwoDLessTwoF);
  lambdaDeg += -0.012528 * static_cast<long double>(sinTwoFPlusMp);
  lambdaDeg += -0.01098 * static_cast<long double>(sinTwoFLessMp);
  lambdaDeg += 0.010674 * static_cast<long double>(sinFourDLessMp);
  lambdaDeg += 0.010034 * static_cast<long double>(sinThreeMp);

  // Latitude, degrees, rounded to single precision before the reduction: a
  // southern latitude is held as 2*pi less its size.
  long double betaDeg = 5.128189 * static_cast<long double>(sinF);
  betaDeg += 0.280606 * static_cast<long double>(sinMpPlusF);
  betaDeg += 0.277693 * static_cast<long double>(sinMpLessF);
  betaDeg += 0.173238 * static_cast<long double>(sinTwoDLessF);
  betaDeg += 0.055413 * static_cast<long double>(sinTwoDPlusFLessMp);
  betaDeg += 0.046272 * static_cast<long double>(sinTwoDLessFLessMp);
  betaDeg += 0.032573 * static_cast<long double>(sinTwoDPlusF);
  betaDeg += 0.017198 * static_cast<long double>(sinTwoMpPlusF);

  // Equatorial horizontal parallax, degrees.
  const long double parallaxDeg = kParallax0 + kParallaxMeanAnomaly * static_cast<long double>(cosMp) +
                                  kParallaxEvectionTerm * static_cast<long double>(cosTwoDLessMp) +
                                  kParallaxVariationTerm * static_cast<long double>(cosTwoD) +
                                  kParallaxDoubleMeanAnomaly * static_cast<long double>(cosTwoMp);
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
