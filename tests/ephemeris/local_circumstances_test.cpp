#include "local_circumstances.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "ephemeris_call.h"

namespace {

using ephemeris_test::EphemerisCall;
using ephemeris_test::kPi;

TEST(LocalSiderealTime, HoursBeforeAndAfterTheFold) {
  const float east90 = static_cast<float>(kPi / 2.0);
  struct Case {
    const char* name;
    double jd;
    float longitude, zoneHours;
    double unfolded, folded, tolerance;
  } cases[] = {
      {"J2000 noon", 2451545.0, 0.0f, 0.0f, 18.6973744, 18.6973744, 5e-8},
      {"J2000 midnight", 2451544.5, 0.0f, 0.0f, 6.664519491, 6.664519491, 5e-10},
      {"clock one hour ahead", 2451545.0, 0.0f, 1.0f, 17.6973744, 17.6973744, 5e-8},
      {"90 degrees east", 2451545.0, east90, 0.0f, 24.6973746, 0.697374567, 5e-8},
      {"90 degrees west", 2451545.0, -east90, 0.0f, 12.6973742, 12.6973742, 5e-8},
  };
  for (const Case& c : cases) {
    const double hours = ephemeris::LocalSiderealHours(c.jd, c.longitude, c.zoneHours);
    EXPECT_NEAR(hours, c.unfolded, c.tolerance) << c.name;
    EXPECT_NEAR(ephemeris::FoldHours(hours), c.folded, c.tolerance) << c.name;
  }
  EXPECT_NEAR(ephemeris::FoldHours(0.697374567 + 24.0), 0.697374567, 5e-9);
}

TEST(LocalSiderealTime, FoldKeepsBothEnds) {
  EXPECT_EQ(ephemeris::FoldHours(24.0), 24.0);
  EXPECT_EQ(ephemeris::FoldHours(48.0), 24.0);
  EXPECT_EQ(ephemeris::FoldHours(0.0), 0.0);
  EXPECT_EQ(ephemeris::FoldHours(-24.0), 0.0);
  EXPECT_EQ(ephemeris::FoldHours(-1.5), 22.5);
  EXPECT_EQ(ephemeris::FoldHours(2400.25), 0.25);
  // Stepwise folding is the reference.
  for (double h : {2430.123456789, -1234.987654321, 100.0000001, -0.000001}) {
    double stepped = h;
    while (stepped > 24.0) stepped -= 24.0;
    while (stepped < 0.0) stepped += 24.0;
    EXPECT_EQ(ephemeris::FoldHours(h), stepped) << h;
  }
}

TEST(LocalSiderealTime, HourAngleWrapsOnceIntoOneTurn) {
  EXPECT_NEAR(ephemeris::HourAngle(1.0, 2.0f), 5.283185307, 5e-10);
  EXPECT_EQ(ephemeris::HourAngle(3.0, 1.0f), 2.0);
}

TEST(EquatorialToHorizontal, AltitudeAndAzimuth) {
  struct Case {
    float dec;
    double hourAngle;
    float lat;
    double altitude, azimuth;
  } cases[] = {
      {0.5f, 0.0, 0.0f, 1.070796, 0.0},        // north of the zenith, on the meridian
      {-0.5f, 0.0, 0.0f, 1.070796, 3.141593},  // south
      {0.2f, -1.0, 0.8f, 0.536866, 1.855610},  // south of east
      {0.2f, 1.0, 0.8f, 0.536866, 4.427576},
      {-0.3f, 1.0, 0.8f, 0.148168, 4.090524},
      {0.4f, 3.0, 0.8f, -0.363915, 6.143644},  // sine negative, cosine positive
      {0.4f, 3.5, 0.8f, -0.327399, 0.348212},
  };
  for (const Case& c : cases) {
    float altitude = 0.0f, azimuth = 0.0f;
    EquatorialToHorizontal(c.dec, c.hourAngle, c.lat, &altitude, &azimuth);
    EXPECT_NEAR(altitude, c.altitude, 5e-7) << c.dec << " " << c.hourAngle << " " << c.lat;
    EXPECT_NEAR(azimuth, c.azimuth, 5e-7) << c.dec << " " << c.hourAngle << " " << c.lat;
  }
}

TEST(EquatorialToHorizontal, ExactlyEastWestOrOverheadGivesAValueWithoutFault) {
  // Declination 0 seen from the equator: the cosine of the azimuth is exactly 0.
  struct Case {
    double hourAngle;
    float azimuth;
  } cases[] = {
      {-1.0, 1.57079637f},  // rising: due east, pi/2 in the routine's pi
      {1.0, 4.71238911f},   // setting: due west
      {0.0, 0.0f},          // overhead: north by convention
  };
  for (const Case& c : cases) {
    std::feclearexcept(FE_ALL_EXCEPT);
    float altitude = -1.0f, azimuth = -1.0f;
    EquatorialToHorizontal(0.0f, c.hourAngle, 0.0f, &altitude, &azimuth);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) << c.hourAngle;
    EXPECT_EQ(azimuth, c.azimuth) << c.hourAngle;
    EXPECT_NEAR(altitude, kPi / 2.0 - std::fabs(c.hourAngle), 1e-6) << c.hourAngle;
  }
}

TEST(LocalCircumstances, MoonAltitudeIsLoweredByItsParallax) {
  EXPECT_NEAR(ephemeris::LunarParallaxAltitude(0.5f, std::cos(0.5), 0.016), 0.4859587, 5e-8);

  // Within a call only the Moon gets the correction: the Spare slot, given
  // the Moon's place, gets the geocentric altitude.
  EphemerisCall moon;
  moon.selected[Moon] = 1;
  moon.Compute(2451545.0, 0.8f, 0.3f, 0.0f);
  EphemerisCall both;
  both.selected[Moon] = 1;
  both.selected[Spare] = 1;
  both.rightAscension[Spare] = moon.rightAscension[Moon];
  both.declination[Spare] = moon.declination[Moon];
  both.ComputeKeepingWork(2451545.0, 0.8f, 0.3f, 0.0f);
  const float geocentric = both.altitude[Spare];
  EXPECT_EQ(both.azimuth[Moon], both.azimuth[Spare]);
  EXPECT_EQ(both.altitude[Moon], ephemeris::LunarParallaxAltitude(
                                     geocentric, std::cos(static_cast<double>(geocentric)),
                                     both.work.moonParallax));
  EXPECT_LT(both.altitude[Moon], geocentric - 0.015f);
}

TEST(LocalCircumstances, ObserverMovesTheSkyPlaceOnly) {
  EphemerisCall here;
  here.SelectAll();
  here.Compute(2451545.0, 0.0f, 0.0f, 0.0f);
  EphemerisCall there;
  there.SelectAll();
  there.Compute(2451545.0, 0.9f, -1.2f, 0.0f);
  for (int32_t i = 0; i < Spare; ++i) {
    EXPECT_EQ(here.rightAscension[i], there.rightAscension[i]) << i;
    EXPECT_EQ(here.declination[i], there.declination[i]) << i;
    EXPECT_EQ(here.magnitude[i], there.magnitude[i]) << i;
    EXPECT_EQ(here.elongation[i], there.elongation[i]) << i;
    EXPECT_NE(here.altitude[i], there.altitude[i]) << i;
  }
}

}  // namespace
