// Apparent diameter, signed elongation from the Sun and visual magnitude of
// each selected body.
#include "ephemeris_work.h"

namespace ephemeris {

namespace {
constexpr float kSunMagnitude = -26.5f;
constexpr float kSpareMagnitude = 10.0f;
// The Moon's phase law: a linear rule within 10 degrees of new Moon, a
// polynomial in the phase angle elsewhere, and a floor that keeps the
// logarithm finite at new Moon (+15.0 there).
constexpr double kLunarLinearFrom = 170.0;  // phase angle, degrees
constexpr double kLunarPolynomial[8] = {3.54862e-14,  -2.35764e-11, 6.23688e-9,   -8.33208e-7,
                                        0.000058354, -0.001914383, 0.008562436, 1.00378};
constexpr double kLunarFloor = 1e-11;

long double Degrees(long double radians) { return radians / kEphemerisPiL * 180.0L; }
long double Abs(long double x) { return x < 0.0L ? -x : x; }
}  // namespace

void ComputeApparentDiameter(int32_t body, const EphemerisWork& work, const int32_t selected[],
                             float apparentDiameter[]) {
  if (body != Moon && body != Sun && selected[body] != 0) {
    // Twice the radius over the distance, in arcseconds; 1000 * bodyRadius is
    // the radius in AU.
    apparentDiameter[body] =
        static_cast<float>(static_cast<long double>(work.bodyRadius[body]) /
                           work.geocentricDistance[body] * 3600.0L * 180.0L / kEphemerisPiL *
                           2.0L * 1000.0L);
  } else {
    apparentDiameter[body] = 0.0f;
  }
}

void ComputeElongations(const int32_t selected[], const float rightAscension[],
                        const float declination[], EphemerisWork& work, float elongation[]) {
  const long double twoPi = 2.0L * kEphemerisPiL;
  work.elongationAngle[Sun] = 0.0f;
  elongation[Sun] = 0.0f;
  int32_t body[BodyCount];
  int32_t count = 0;
  for (int32_t i = 0; i < BodyCount; ++i) {
    if (selected[i] != 0 && i != Sun) body[count++] = i;
  }
  if (count == 0) return;
  // The Sun's sine and cosine of declination: from the local phase when the
  // Sun is selected, else computed here.
  double sinSunDec = work.sinDeclination[Sun];
  double cosSunDec = work.cosDeclination[Sun];
  if (selected[Sun] == 0) {
    sinSunDec = std::sin(static_cast<double>(declination[Sun]));
    cosSunDec = std::cos(static_cast<double>(declination[Sun]));
  }
  // The cosines of the differences in right ascension for every body first,
  // then the arc cosines, so that the calls of each step are independent.
  double cosDifference[BodyCount];
  for (int32_t k = 0; k < count; ++k) {
    cosDifference[k] = std::cos(static_cast<double>(
        static_cast<long double>(rightAscension[Sun]) - rightAscension[body[k]]));
  }
  for (int32_t k = 0; k < count; ++k) {
    const int32_t i = body[k];
    long double c = static_cast<long double>(cosDifference[k]) * cosSunDec *
                        work.cosDeclination[i] +
                    static_cast<long double>(work.sinDeclination[i]) * sinSunDec;
    if (c > 1.0L) c = 1.0L;
    if (c < -1.0L) c = -1.0L;
    const float angle = static_cast<float>(Acos(c));
    work.elongationAngle[i] = angle;
    long double d = static_cast<long double>(rightAscension[i]) - rightAscension[Sun];
    if (d < 0.0L) d += twoPi;
    // East of the Sun (less than half a turn ahead in right ascension) is
    // positive, anything else negative.
    elongation[i] = (d < kEphemerisPiL)
                        ? static_cast<float>(angle * 180.0L / kEphemerisPiL)
                        : static_cast<float>(-angle * 180.0L / kEphemerisPiL);
  }
}

long double PhaseAngleDegrees(int32_t body, const EphemerisWork& work) {
  const long double e = work.elongationAngle[body];
  const long double sunDistance = work.heliocentricDistance[Sun];
  const long double r = work.heliocentricDistance[body];
  const long double delta = work.geocentricDistance[body];
  // Sine and cosine of the angle Sun-planet-Earth.
  const long double s = Sin(e) * sunDistance / r;
  const long double c = (delta - Cos(e) * sunDistance) / r;
  long double phase = 0.0L;
  if (c == 0.0L) {
    phase = kEphemerisPiL * 0.5L;  // a right angle: the limit of the rule below
  } else if (c > 0.0L) {
    phase = Atan(Abs(s) / c);
  } else {
    phase = kEphemerisPiL - Atan(Abs(s) / Abs(c));
  }
  return Degrees(phase);
}

long double LunarPhaseFactor(long double phaseAngleDeg) {
  const long double h = phaseAngleDeg;
  long double p = 0.0L;
  if (h >= kLunarLinearFrom) {
    p = (180.0L - h) * 0.08 * 0.1;
  } else {
    p = kLunarPolynomial[0];
    for (int32_t k = 1; k < 8; ++k) p = p * h + kLunarPolynomial[k];
  }
  if (!(p > 0.0L)) p = kLunarFloor;
  return p;
}

float LunarMagnitude(long double phaseAngleDeg) {
  const long double p = LunarPhaseFactor(phaseAngleDeg);
  return static_cast<float>(2.5L * Log10(static_cast<long double>(0.24) / (0.24 * p)) - 12.5L);
}

SaturnRingAngles ComputeSaturnRingAngles(float rightAscension, double sinDeclination,
                                         double cosDeclination, const EphemerisWork& work) {
  const long double sinDec = sinDeclination;
  const long double cosDec = cosDeclination;
  const long double sinTiltEq = Sin(work.ringTiltEquator);
  const long double cosTiltEq = Cos(work.ringTiltEquator);
  const long double sinTiltEc = Sin(work.ringTiltEcliptic);
  const long double cosTiltEc = Cos(work.ringTiltEcliptic);
  const long double raFromNode = static_cast<long double>(rightAscension) - work.ringNodeEquator;
  const long double sinRaFromNode = Sin(raFromNode);
  const long double cosRaFromNode = Cos(raFromNode);
  const long double lambdaFromNode =
      static_cast<long double>(work.eclipticLongitude[Saturn]) - work.ringNodeEcliptic;
  const long double beta = work.eclipticLatitude[Saturn];
  const long double sinBeta = Sin(beta);
  const long double cosBeta = Cos(beta);

  // Tilt of the rings towards the Earth.
  const long double tilt = Asin(sinTiltEq * cosDec * sinRaFromNode - cosTiltEq * sinDec);
  // Ring-plane longitudes from the ecliptic and from the equator; both
  // numerator terms of the second carry the cosine of the equatorial tilt.
  // Neither arc tangent gets a quadrant correction.
  const long double u1 =
      Atan((Sin(lambdaFromNode) * cosBeta * cosTiltEc + sinBeta * sinTiltEc) /
           (Cos(lambdaFromNode) * cosBeta));
  const long double u2 = Atan((sinRaFromNode * cosDec * cosTiltEq - sinDec * cosTiltEq) /
                              (cosRaFromNode * cosDec));
  return SaturnRingAngles{tilt, Abs(u1 + work.ringNodeOffset - u2)};
}

void ComputeMagnitudes(const int32_t selected[], const float rightAscension[],
                       const EphemerisWork& work, float magnitude[]) {
  for (int32_t i = 0; i < BodyCount; ++i) {
    if (selected[i] == 0) continue;
    long double value = 0.0L;
    if (i == Moon) {
      const long double cosPsi = static_cast<float>(
          Cos(work.eclipticLatitude[Moon]) *
          Cos(static_cast<long double>(work.eclipticLongitude[Moon]) -
              work.eclipticLongitude[Sun]));
      magnitude[i] = LunarMagnitude(180.0L - Degrees(Acos(cosPsi)));
      continue;
    }
    if (i == Sun) {
      magnitude[i] = kSunMagnitude;
      continue;
    }
    if (i == Spare) {
      magnitude[i] = kSpareMagnitude;
      continue;
    }
    // Distance term 5 log10(r delta) of every planet.
    const long double distanceTerm =
        5.0L * Log10(static_cast<long double>(work.heliocentricDistance[i]) *
                     work.geocentricDistance[i]);
    switch (i) {
      case Mercury: {
        const long double phi = PhaseAngleDegrees(i, work);
        value = distanceTerm + 1.16 + 0.02838 * (phi - 50.0L) +
                0.0001023 * (phi - 50.0L) * (phi - 50.0L);
        break;
      }
      case Venus: {
        const long double phi = PhaseAngleDegrees(i, work);
        value = distanceTerm - 4.0L + 0.01322 * phi + 0.0000004247 * phi * phi * phi;
        break;
      }
      case Mars:
        value = distanceTerm - 1.3 + 0.01486 * PhaseAngleDegrees(i, work);
        break;
      case Jupiter:
        value = distanceTerm - 8.93;
        break;
      case Saturn: {
        const SaturnRingAngles rings = ComputeSaturnRingAngles(
            rightAscension[Saturn], work.sinDeclination[Saturn], work.cosDeclination[Saturn], work);
        const long double sinTilt = Sin(rings.tilt);
        value = distanceTerm - 8.68 + 0.044 * Degrees(rings.nodeDifference) -
                Abs(2.6 * sinTilt) + 1.25 * sinTilt * sinTilt;
        break;
      }
      case Uranus:
        value = distanceTerm - 6.85;
        break;
      default:  // Neptune
        value = distanceTerm - 7.05;
        break;
    }
    magnitude[i] = static_cast<float>(value);
  }
}

}  // namespace ephemeris
