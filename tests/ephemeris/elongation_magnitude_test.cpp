#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "ephemeris_call.h"

namespace {

using ephemeris_test::Deg;
using ephemeris_test::EphemerisCall;
using ephemeris_test::kPi;

struct PlanetRow {
  BodyIndex body;
  double elongation;  // degrees, 4 decimals
  double phase;       // degrees, 4 decimals; < 0: not used by the body's magnitude
  double magnitude;   // 4 decimals
  double diameter;    // arcseconds, 4 decimals
};

TEST(ElongationMagnitude, PlanetsAtJ2000) {
  const PlanetRow rows[] = {
      {Mercury, -8.5323, 18.2251, -0.5398, 4.7144}, {Venus, -38.8486, 58.9131, -3.5669, 14.7853},
      {Mars, 47.5930, 31.4612, 1.2199, 5.0388},     {Jupiter, 104.9607, -1.0, -2.1256, 42.5731},
      {Saturn, 119.7787, -1.0, 0.1703, 19.2485},    {Uranus, 35.2440, -1.0, 6.2291, 3.1674},
      {Neptune, 22.2623, -1.0, 7.8110, 1.9694},
  };
  EphemerisCall c;
  c.SelectAll();
  c.ComputeKeepingWork(2451545.0);
  for (const PlanetRow& p : rows) {
    EXPECT_NEAR(c.elongation[p.body], p.elongation, 5e-5) << p.body;
    EXPECT_NEAR(c.magnitude[p.body], p.magnitude, 5e-5) << p.body;
    EXPECT_NEAR(c.apparentDiameter[p.body], p.diameter, 5e-5) << p.body;
    if (p.phase >= 0.0) {
      EXPECT_NEAR(static_cast<double>(ephemeris::PhaseAngleDegrees(p.body, c.work)), p.phase,
                  5e-5)
          << p.body;
    }
  }
  const ephemeris::SaturnRingAngles rings = ephemeris::ComputeSaturnRingAngles(
      c.rightAscension[Saturn], c.work.sinDeclination[Saturn], c.work.cosDeclination[Saturn],
      c.work);
  EXPECT_NEAR(Deg(static_cast<double>(rings.tilt)), -18.8442, 5e-5);
  EXPECT_NEAR(Deg(static_cast<double>(rings.nodeDifference)), 1.3489, 5e-5);
}

TEST(ElongationMagnitude, LunarPhaseLaw) {
  struct Case {
    long double phaseAngle;  // 180 - elongation, degrees
    double factor, factorTolerance;
    double magnitude;  // 4 decimals
  } cases[] = {
      {0.0L, 1.00378, 5e-6, -12.5041},          // full Moon
      {90.0L, 0.1371671, 5e-8, -10.3431},       // quarter
      {170.0L, 0.08, 1e-15, -9.7577},           // the linear rule starts here
      {175.0L, 0.04, 1e-15, -9.0051},
      {180.0L, 1e-11, 0.0, 15.0},               // new Moon: the floor
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(static_cast<double>(ephemeris::LunarPhaseFactor(c.phaseAngle)), c.factor,
                c.factorTolerance)
        << static_cast<double>(c.phaseAngle);
    EXPECT_NEAR(ephemeris::LunarMagnitude(c.phaseAngle), c.magnitude, 5e-5)
        << static_cast<double>(c.phaseAngle);
  }
  // Just short of 170 degrees the polynomial gives about 0.00767: the two
  // rules do not join.
  const long double below = std::nextafter(170.0L, 0.0L);
  EXPECT_NEAR(static_cast<double>(ephemeris::LunarPhaseFactor(below)), 0.00767, 5e-6);
  EXPECT_NEAR(ephemeris::LunarMagnitude(below), -7.2115, 5e-5);
}

TEST(ElongationMagnitude, MoonMagnitudeFollowsItsElongation) {
  // The phase law's angle is the Moon's distance from the Sun, which the
  // elongation also measures.
  for (double jd = 2451545.0; jd < 2451545.0 + 29.0; jd += 1.0) {
    EphemerisCall c;
    c.selected[Moon] = 1;
    c.Compute(jd);
    const float expected =
        ephemeris::LunarMagnitude(180.0L - std::fabs(static_cast<long double>(c.elongation[Moon])));
    EXPECT_NEAR(c.magnitude[Moon], expected, 1e-3) << "jd " << jd;
    EXPECT_EQ(c.apparentDiameter[Moon], 0.0f);
  }
}

// The Spare slot takes its place from the caller, which lets a test put a
// body anywhere relative to the Sun.
EphemerisCall SpareAt(double jd, float ra, float dec) {
  EphemerisCall c;
  c.selected[Spare] = 1;
  c.rightAscension[Spare] = ra;
  c.declination[Spare] = dec;
  c.Compute(jd);
  return c;
}

TEST(ElongationMagnitude, SignTellsEastFromWest) {
  const EphemerisCall sun = SpareAt(2451545.0, 0.0f, 0.0f);
  const float ra = sun.rightAscension[Sun];
  const float dec = sun.declination[Sun];

  // Same right ascension, another declination: the positive difference.
  EXPECT_NEAR(SpareAt(2451545.0, ra, dec + 0.1f).elongation[Spare], 5.729578, 2e-5);
  EXPECT_NEAR(SpareAt(2451545.0, ra, dec - 0.1f).elongation[Spare], 5.729578, 2e-5);
  // Ahead of the Sun by less than half a turn: east, positive; behind: negative.
  EXPECT_NEAR(SpareAt(2451545.0, ra + 0.5f, dec).elongation[Spare], 26.3, 0.2);
  EXPECT_NEAR(SpareAt(2451545.0, ra - 0.5f, dec).elongation[Spare], -26.3, 0.2);

  // Near opposition in right ascension, with the opposite declination: the
  // sign flips where the difference reaches half a turn, and half a turn
  // itself counts as west.
  auto difference = [ra](float a) { return static_cast<long double>(a) - ra + 2.0L * kPi; };
  float west = static_cast<float>(static_cast<double>(ra) - kPi);
  while (difference(west) < kPi) west = std::nextafter(west, 10.0f);
  while (difference(std::nextafter(west, 0.0f)) >= kPi) west = std::nextafter(west, 0.0f);
  const float east = std::nextafter(west, 0.0f);
  EXPECT_NEAR(SpareAt(2451545.0, west, -dec).elongation[Spare], -180.0, 1e-4);
  EXPECT_NEAR(SpareAt(2451545.0, east, -dec).elongation[Spare], 180.0, 1e-4);
}

TEST(ElongationMagnitude, CosineAboveOneIsClamped) {
  // At this instant the Sun's own place gives cos^2 + sin^2 just above 1.
  const double jd = 2451547.0;
  const EphemerisCall sun = SpareAt(jd, 0.0f, 0.0f);
  std::feclearexcept(FE_ALL_EXCEPT);
  const EphemerisCall c = SpareAt(jd, sun.rightAscension[Sun], sun.declination[Sun]);
  EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW));
  EXPECT_EQ(c.elongation[Spare], 0.0f);
}

}  // namespace
