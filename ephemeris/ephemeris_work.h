#pragma once
// Private to the ephemeris: the working record of one ComputeEphemeris call
// and its phases. Callers outside ephemeris/ (and its tests) use ephemeris.h.
//
// Arithmetic conventions of every phase: intermediates are long double (x87
// extended precision); a value is rounded to double or float only where it is
// stored at that width (a field of EphemerisWork, an output array, a named
// value stored as double below); the mathematics functions take and return
// doubles, so their arguments are rounded to double at the call. A division
// by a literal is a multiplication by its reciprocal held in long double.

#include <cmath>
#include <cstdint>

#include "ephemeris.h"

namespace ephemeris {

// Working values that one call's phases hand on to one another. Created at the
// start of the call and discarded on return; every field is written before it
// is read (an entry of a body not computed in the call is never read).
struct EphemerisWork {
  double t1900 = 0.0;      // Julian centuries since JD 2415020.0
  double obliquity = 0.0;  // mean obliquity of the ecliptic, radians
  // Geocentric ecliptic longitude, radians. The Sun's lies in [0, 2*pi], a
  // planet's in (0, 2*pi], the Moon's in [0, 2*pi].
  double eclipticLongitude[BodyCount] = {};
  // Geocentric ecliptic latitude, radians. The Sun's is 0; the Moon's is held
  // in [0, 2*pi] (a southern latitude as 2*pi less its size).
  double eclipticLatitude[BodyCount] = {};
  double heliocentricDistance[BodyCount] = {};  // AU; index Sun: Earth-Sun distance
  double geocentricDistance[BodyCount] = {};    // AU; planets only
  double moonParallax = 0.0;                    // equatorial horizontal parallax, radians
  float elongationAngle[BodyCount] = {};        // unsigned distance from the Sun, radians
  double bodyRadius[BodyCount] = {};            // radius in km / 1.496e11
  // Saturn's ring plane, radians (from degrees by NormDegToRad at set-up).
  double ringTiltEquator = 0.0;   // 6.3 deg
  double ringNodeEquator = 0.0;   // 130 deg
  double ringTiltEcliptic = 0.0;  // 28.06 deg
  double ringNodeOffset = 0.0;    // 40 deg
  double ringNodeEcliptic = 0.0;  // 170 deg

  // Sines and cosines that several phases need, each computed once from the
  // same double argument (so reuse changes no result).
  double sinObliquity = 0.0;
  double cosObliquity = 0.0;
  double sinDeclination[BodyCount] = {};  // of declination[i], set by the local phase
  double cosDeclination[BodyCount] = {};
};

// The ephemeris' own pi (the double nearest to pi), for every wrap into
// [0, 2*pi] and every radian-degree conversion inside ComputeEphemeris.
inline constexpr double kEphemerisPi = 3.141592653589793;
inline constexpr long double kEphemerisPiL = static_cast<long double>(kEphemerisPi);

// Mathematics functions on doubles: the extended-precision argument is
// rounded to double at the call; the double result is returned widened (an
// exact conversion) so that the products and sums it enters stay extended.
inline long double Sin(long double x) { return std::sin(static_cast<double>(x)); }
inline long double Cos(long double x) { return std::cos(static_cast<double>(x)); }
inline long double Tan(long double x) { return std::tan(static_cast<double>(x)); }
inline long double Asin(long double x) { return std::asin(static_cast<double>(x)); }
inline long double Acos(long double x) { return std::acos(static_cast<double>(x)); }
inline long double Atan(long double x) { return std::atan(static_cast<double>(x)); }
inline long double Sqrt(long double x) { return std::sqrt(static_cast<double>(x)); }
inline long double Log10(long double x) { return std::log10(static_cast<double>(x)); }

// Phase 1: builds the constant tables, zeroes apparentDiameter[0..9] and sets
// t1900 = (jd - 2415020) / 36525.
void SetUpEphemeris(double jd, EphemerisWork& work, float apparentDiameter[]);

// Phase 2 (solar_position.cpp), on every call: writes rightAscension[Sun],
// declination[Sun], obliquity and the Sun's entries of the working arrays.
struct SolarElements {
  double meanLongitude;  // L, radians in [0, 2*pi]
  double meanAnomaly;    // M, radians in [0, 2*pi]
  double eccentricity;   // e
};
// Semi-major axis of the Earth's orbit, AU.
inline constexpr double kEarthSemiMajorAxis = 1.0000002;
SolarElements ComputeSolarElements(double t1900);
// The Sun's place from its elements and the solution of their Kepler
// equation (true anomaly, radius vector in AU).
void PlaceSun(const SolarElements& elements, double trueAnomaly, double radius,
              EphemerisWork& work, float rightAscension[], float declination[]);

// Phase 3 places the selected bodies of slots 0..8 in any order (none reads
// another's place but the Sun's): the planets first, their Kepler equations
// solved together, then the Moon, then the diameters of slots 0..8.
//
// Phase 3, Moon (lunar_position.cpp): writes rightAscension[Moon],
// declination[Moon], the Moon's ecliptic longitude and latitude and
// moonParallax. Needs obliquity.
void ComputeLunarPosition(EphemerisWork& work, float rightAscension[], float declination[]);

// Phase 3, planets (planetary_positions.cpp). Earth's heliocentric
// rectangular ecliptic coordinates from the Sun's place, AU; the same for
// every planet of one call.
struct EarthPosition {
  long double x, y, z;
};
EarthPosition ComputeEarthPosition(const EphemerisWork& work);
// Geocentric ecliptic longitude from its sine s and cosine c, radians in
// (0, 2*pi]: c < 0 gives atan(s / c) + pi, c >= 0 and s > 0 atan(s / c),
// c >= 0 and s <= 0 atan(s / c) + 2*pi (so a longitude of exactly 0 is 2*pi);
// c = 0 gives pi/2 for s > 0 and 3*pi/2 otherwise.
long double GeocentricLongitude(long double s, long double c);
// Right ascension and declination, single precision, of a planet at
// geocentric ecliptic longitude lambda and latitude beta (radians) with the
// call's obliquity. The right ascension's quadrant follows lambda and is not
// reduced: slightly negative just past the equinox north of the ecliptic,
// slightly above 2*pi just short of it south of the ecliptic.
struct EquatorialPlace {
  float rightAscension;
  float declination;
};
// The same from the sine and cosine of lambda and the sine, cosine and
// tangent of beta, each of the double argument (the library calls that
// ComputePlanetaryPositions makes).
EquatorialPlace PlanetEquatorialPlace(double lambda, double sinLambda, double cosLambda,
                                      double sinBeta, long double cosBeta, double tanBeta,
                                      const EphemerisWork& work);
// A planet's elements at t1900, angles in radians (by NormDegToRad).
struct PlanetOrbit {
  double meanAnomaly;    // L - omega - Omega
  double meanLongitude;  // L
  double inclination;    // i
  double node;           // Omega
  double eccentricity;   // e
  double semiMajorAxis;  // a, AU
};
PlanetOrbit ComputePlanetOrbit(int32_t body, double t1900);
// Kepler's equation stops when the square root of the squared change is at
// most kKeplerTolerance (radians of eccentric anomaly). The square root is
// correctly rounded and monotonic, so it exceeds the tolerance exactly when
// the square exceeds kKeplerToleranceSquareBound, the largest double whose
// square root is at most the tolerance; the iteration compares the square.
inline constexpr double kKeplerTolerance = 1e-6;
inline constexpr double kKeplerToleranceSquareBound = 0x1.19799812dea11p-40;
// Kepler's equation for `count` orbits (at most 16) at once, each on its own
// as follows. For an elliptic orbit of eccentricity e (0 <= e < 1; the
// ephemeris passes at most 0.21), mean anomaly M (radians; the ephemeris
// passes values in [0, 2*pi]) and semi-major axis a (any length unit):
// the eccentric anomaly E comes from the fixed-point iteration
// E = M + e sin E, started at E = M, run at least once and until the last
// change is at most kKeplerTolerance (each step shrinks the change by the
// factor e at least; at most 10000 steps). Then the true anomaly
// nu = 2 atan(sqrt((1 + e) / (1 - e)) tan(E / 2)), raised by 2 * 3.1415926535
// (the routine's own pi) if negative, in [0, 2*pi) for any finite M (tan(E/2)
// and the arc tangent both have the period pi); the radius vector
// r = (1 - e cos E) a. An orbit with |e| >= 1 (or a NaN eccentricity), or one
// whose iteration has not settled after 10000 steps, gets NaN results and
// raises the invalid-operation flag, which the fault policy reports as
// EInvalidOp; the call always returns.
void SolveKeplerOrbits(int32_t count, const double eccentricity[], const double meanAnomaly[],
                       const double semiMajorAxis[], double trueAnomaly[], double radius[]);
// Planets body[0..count-1] (Mercury, Venus, Mars .. Neptune; count at most
// 9) from their orbits, true anomalies and radius vectors: writes
// rightAscension[body[k]], declination[body[k]] and each body's four
// working-array entries. Each planet's result is that of the planet alone.
void ComputePlanetaryPositions(int32_t count, const int32_t body[], const PlanetOrbit orbit[],
                               const double trueAnomaly[], const double radius[],
                               const EarthPosition& earth, EphemerisWork& work,
                               float rightAscension[], float declination[]);

// Phase 3, end of every slot 0..8 (elongation_magnitude.cpp): the planet's
// apparent diameter in arcseconds if body is a selected planet, else 0.
void ComputeApparentDiameter(int32_t body, const EphemerisWork& work, const int32_t selected[],
                             float apparentDiameter[]);

// Phase 4 (local_circumstances.cpp).
// Local sidereal time in hours before the fold into [0, 24], stored as double.
double LocalSiderealHours(double jd, float longitude, float zoneHours);
// Folds hours into [0, 24] as repeated subtraction and addition of 24 would:
// 24 stays 24, a positive multiple of 24 gives 24, a negative one 0.
double FoldHours(double hours);
// Hour angle theta - ra, stored as double, raised by 2*pi once if negative.
double HourAngle(double theta, float rightAscension);
// The Moon's altitude lowered by its parallax: a - cos(a) * parallax, float.
float LunarParallaxAltitude(float altitude, double cosAltitude, double moonParallax);
// Altitude and azimuth of every selected body; fills sinDeclination and
// cosDeclination of the selected bodies.
void ComputeLocalCircumstances(double jd, float latitude, float longitude, float zoneHours,
                               const int32_t selected[], const float rightAscension[],
                               const float declination[], EphemerisWork& work,
                               float altitude[], float azimuth[]);

// Phases 5 and 6 (elongation_magnitude.cpp).
void ComputeElongations(const int32_t selected[], const float rightAscension[],
                        const float declination[], EphemerisWork& work, float elongation[]);
void ComputeMagnitudes(const int32_t selected[], const float rightAscension[],
                       const EphemerisWork& work, float magnitude[]);
// Phase angle Sun-planet-Earth of a planet, degrees in [0, 180], from
// elongationAngle and the distances.
long double PhaseAngleDegrees(int32_t body, const EphemerisWork& work);
// The Moon's phase-law factor p (> 0) and magnitude -12.5 - 2.5 log10 p from
// its phase angle in degrees (180 - elongation).
long double LunarPhaseFactor(long double phaseAngleDeg);
float LunarMagnitude(long double phaseAngleDeg);
// Saturn's ring tilt towards the Earth and ring longitude difference, radians.
struct SaturnRingAngles {
  long double tilt;             // B
  long double nodeDifference;   // |U1 + ringNodeOffset - U2|
};
SaturnRingAngles ComputeSaturnRingAngles(float rightAscension, double sinDeclination,
                                         double cosDeclination, const EphemerisWork& work);

// ComputeEphemeris with the working record supplied by the caller, so that
// tests can inspect the values the phases hand on.
void ComputeEphemerisWith(EphemerisWork& work, double jd, float latitude, float longitude,
                          float zoneHours, const int32_t selected[], float rightAscension[],
                          float declination[], float altitude[], float azimuth[],
                          float magnitude[], float apparentDiameter[], float elongation[]);

}  // namespace ephemeris
