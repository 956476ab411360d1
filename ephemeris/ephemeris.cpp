// ComputeEphemeris: set-up and the order of the phases.
#include "ephemeris.h"

#include "angles.h"
#include "ephemeris_work.h"
#include "numeric.h"

namespace ephemeris {

namespace {
// Radii in kilometres, indexed by BodyIndex (Spare: a nominal 3000 km).
constexpr double kRadiusKm[BodyCount] = {1738.0,  2420.0,  6100.0,  696000.0, 3380.0,
                                         71350.0, 60400.0, 23800.0, 22200.0,  3000.0};
// The radius table is held as km / 1.496e11, so that 1000 times an entry is
// the radius in astronomical units of 1.496e8 km.
constexpr long double kInvRadiusScale = 1.0L / 1.496e11L;
// Saturn's ring plane, degrees.
constexpr double kRingTiltEquatorDeg = 6.3;
constexpr double kRingNodeEquatorDeg = 130.0;
constexpr double kRingTiltEclipticDeg = 28.06;
constexpr double kRingNodeOffsetDeg = 40.0;
constexpr double kRingNodeEclipticDeg = 170.0;
constexpr double kEpoch1900 = 2415020.0;  // JD of 1899-12-31 12:00
}  // namespace

void SetUpEphemeris(double jd, EphemerisWork& work, float apparentDiameter[]) {
  for (int32_t i = 0; i < BodyCount; ++i) {
    work.bodyRadius[i] = static_cast<double>(kRadiusKm[i] * kInvRadiusScale);
    apparentDiameter[i] = 0.0f;
  }
  work.ringTiltEquator = NormDegToRad(kRingTiltEquatorDeg);
  work.ringNodeEquator = NormDegToRad(kRingNodeEquatorDeg);
  work.ringTiltEcliptic = NormDegToRad(kRingTiltEclipticDeg);
  work.ringNodeOffset = NormDegToRad(kRingNodeOffsetDeg);
  work.ringNodeEcliptic = NormDegToRad(kRingNodeEclipticDeg);
  work.t1900 = static_cast<double>((jd - static_cast<long double>(kEpoch1900)) * numeric::kInv36525);
}

void ComputeEphemerisWith(EphemerisWork& work, double jd, float latitude, float longitude,
                          float zoneHours, const int32_t selected[], float rightAscension[],
                          float declination[], float altitude[], float azimuth[],
                          float magnitude[], float apparentDiameter[], float elongation[]) {
  SetUpEphemeris(jd, work, apparentDiameter);

  // The Sun on every call, then the positions of slots 0..8 (Spare has no
  // theory), each ending with its apparent diameter. No position reads
  // another's but the Sun's, so the Kepler equations of the Sun and the
  // selected planets are solved together first (which lets their library
  // calls overlap), and the Earth's place, the same for every planet, is
  // formed once.
  int32_t planets[BodyCount];
  int32_t planetCount = 0;
  PlanetOrbit orbit[BodyCount];
  double eccentricity[BodyCount], meanAnomaly[BodyCount], semiMajorAxis[BodyCount];
  double trueAnomaly[BodyCount], radius[BodyCount];
  for (int32_t i = 0; i < Spare; ++i) {
    if (selected[i] == 0 || i == Sun || i == Moon) continue;
    const int32_t k = planetCount++;
    planets[k] = i;
    orbit[k] = ComputePlanetOrbit(i, work.t1900);
    eccentricity[k] = orbit[k].eccentricity;
    meanAnomaly[k] = orbit[k].meanAnomaly;
    semiMajorAxis[k] = orbit[k].semiMajorAxis;
  }
  // The Sun's orbit (the Earth's) follows the planets'.
  const SolarElements sun = ComputeSolarElements(work.t1900);
  eccentricity[planetCount] = sun.eccentricity;
  meanAnomaly[planetCount] = sun.meanAnomaly;
  semiMajorAxis[planetCount] = kEarthSemiMajorAxis;
  SolveKeplerOrbits(planetCount + 1, eccentricity, meanAnomaly, semiMajorAxis, trueAnomaly,
                    radius);
  PlaceSun(sun, trueAnomaly[planetCount], radius[planetCount], work, rightAscension, declination);
  if (planetCount > 0) {
    const EarthPosition earth = ComputeEarthPosition(work);
    ComputePlanetaryPositions(planetCount, planets, orbit, trueAnomaly, radius, earth, work,
                              rightAscension, declination);
  }
  if (selected[Moon] != 0) ComputeLunarPosition(work, rightAscension, declination);
  for (int32_t i = 0; i < Spare; ++i) ComputeApparentDiameter(i, work, selected, apparentDiameter);

  ComputeLocalCircumstances(jd, latitude, longitude, zoneHours, selected, rightAscension,
                            declination, work, altitude, azimuth);
  ComputeElongations(selected, rightAscension, declination, work, elongation);
  ComputeMagnitudes(selected, rightAscension, work, magnitude);
}

}  // namespace ephemeris

void ComputeEphemeris(double jd, float latitude, float longitude, float zoneHours,
                      const int32_t selected[], float rightAscension[], float declination[],
                      float altitude[], float azimuth[], float magnitude[],
                      float apparentDiameter[], float elongation[]) {
  ephemeris::EphemerisWork work;
  ephemeris::ComputeEphemerisWith(work, jd, latitude, longitude, zoneHours, selected,
                                  rightAscension, declination, altitude, azimuth, magnitude,
                                  apparentDiameter, elongation);
}
