// The Sun, the Moon, the radiant and sidereal time against ERFA
// (tests/sky/sky_reference.inc, from tools/sky-reference/make_sky_reference.py).
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris.h"
#include "greenwich_sidereal.h"
#include "julian_day.h"
#include "moon.h"
#include "observing_conditions.h"
#include "precession.h"
#include "sun.h"

namespace {

struct Reference {
  int32_t year, month, day, hour, minute;
  double latDeg, lonEastDeg, radiantRaDeg, radiantDecDeg;
  double radiantAltDeg, sunAltDeg, moonTopoAltDeg, moonDistanceEarthRadii, moonFraction, gmstDeg;
};
constexpr Reference kReference[] = {
#include "sky_reference.inc"
};

double Jd(const Reference& c) {
  double jd = 0.0;
  JulianDay(c.year, c.month, c.day, c.hour, c.minute, &jd);
  return jd;
}

// Difference of two angles in degrees, folded into [-180, 180).
double AngleDiff(double a, double b) {
  double d = std::fmod(a - b + 540.0, 360.0);
  if (d < 0.0) d += 360.0;
  return d - 180.0;
}

TEST(SkyAgainstErfa, AltitudesDistanceAndPhaseAgree) {
  for (const Reference& c : kReference) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour
                                    << ":" << c.minute << " lat " << c.latDeg << " lon " << c.lonEastDeg);
    const double jd = Jd(c);
    // Meeus 12.4 and IAU 2006 GMST differ by milliarcseconds in this century.
    EXPECT_NEAR(AngleDiff(GreenwichMeanSiderealDeg(jd), c.gmstDeg), 0.0, 1e-4);
    const ShowerRateInputs shower{c.radiantRaDeg / 15.0, c.radiantDecDeg, 100.0, 2.5};
    const ObservingConditions o = ObserveAt(jd, c.latDeg, c.lonEastDeg, shower, 6.5);
    // Radiant: precession and sidereal time only (nutation is under 0.006 deg).
    EXPECT_NEAR(o.radiantAltitudeDeg, c.radiantAltDeg, 0.02);
    // Sun: the ephemeris' series, geometric (aberration 0.006 deg).
    EXPECT_NEAR(o.sunAltitudeDeg, c.sunAltDeg, 0.05);
    // Moon: the ephemeris' truncated lunar series.
    EXPECT_NEAR(o.moonAltitudeDeg, c.moonTopoAltDeg, 0.3);
    EXPECT_NEAR(o.moonIlluminatedFraction, c.moonFraction, 0.01);
    const MoonState moon = MoonAt(jd);
    EXPECT_NEAR(moon.distanceEarthRadii, c.moonDistanceEarthRadii, 0.1);
  }
}

TEST(Moon, SunMoonPlacesAreThoseOfComputeEphemeris) {
  for (double jd : {2415020.0, 2451545.0, 2456882.4583, 2461265.5, 2470000.25}) {
    SCOPED_TRACE(jd);
    int32_t selected[BodyCount] = {};
    selected[Moon] = 1;
    selected[Sun] = 1;
    EphemerisResults r;
    ComputeEphemeris(jd, 0.5f, 0.2f, 0.0f, selected, r);
    const SunMoonPlaces p = ComputeSunMoonPlaces(jd);
    EXPECT_EQ(p.sunRightAscension, r.rightAscension[Sun]);
    EXPECT_EQ(p.sunDeclination, r.declination[Sun]);
    EXPECT_EQ(p.moonRightAscension, r.rightAscension[Moon]);
    EXPECT_EQ(p.moonDeclination, r.declination[Moon]);
    EXPECT_GT(p.moonParallax, 0.0155);  // 0.89 deg, apogee
    EXPECT_LT(p.moonParallax, 0.0181);  // 1.03 deg, perigee
    EXPECT_GT(p.sunDistanceAu, 0.983);
    EXPECT_LT(p.sunDistanceAu, 1.017);
  }
}

TEST(Moon, SubLunarPointHasTheMoonAtTheGeocentricZenith) {
  const double jd = 2461265.4583;
  const MoonState moon = MoonAt(jd);
  EXPECT_NEAR(AltitudeDeg(moon.raHours, moon.decDeg, jd, moon.subLunarLatDeg, moon.subLunarLonEastDeg),
              90.0, 1e-6);
  EXPECT_GT(moon.subLunarLonEastDeg, -180.0);
  EXPECT_LE(moon.subLunarLonEastDeg, 180.0);
  // Topocentric: lowered by the parallax, about 0.95 deg at the horizon and
  // nothing at the zenith.
  EXPECT_NEAR(MoonTopocentricAltitudeDeg(moon, jd, moon.subLunarLatDeg, moon.subLunarLonEastDeg),
              90.0, 1e-6);
  const double jdSet = jd;  // a place 90 deg from the sub-lunar point, on its meridian
  const double lat = moon.subLunarLatDeg >= 0.0 ? moon.subLunarLatDeg - 90.0 : moon.subLunarLatDeg + 90.0;
  EXPECT_NEAR(MoonTopocentricAltitudeDeg(moon, jdSet, lat, moon.subLunarLonEastDeg),
              -moon.horizontalParallaxDeg, 0.01);
}

TEST(Moon, RefractionRaisesAnAltitudeByTheStandardAmount) {
  const double jd = 2461265.4583;
  const MoonState moon = MoonAt(jd);
  // Find a place where the Moon stands low: 80 deg from the sub-lunar point.
  const double lat = moon.subLunarLatDeg >= 0.0 ? moon.subLunarLatDeg - 80.0 : moon.subLunarLatDeg + 80.0;
  const double plain = MoonTopocentricAltitudeDeg(moon, jd, lat, moon.subLunarLonEastDeg);
  const double refracted = MoonTopocentricAltitudeDeg(moon, jd, lat, moon.subLunarLonEastDeg, true);
  // Saemundsson at about 9 deg: 5.6 arcminutes.
  EXPECT_NEAR(refracted - plain, 1.02 / std::tan((plain + 10.3 / (plain + 5.11)) * M_PI / 180.0) / 60.0,
              1e-12);
  EXPECT_GT(refracted - plain, 0.08);
  EXPECT_LT(refracted - plain, 0.11);
}

TEST(Moon, RisesAtMeeusAltitude) {
  MoonState moon{};
  moon.horizontalParallaxDeg = 0.950724;  // mean parallax
  EXPECT_NEAR(MoonRiseSetAltitudeDeg(moon), 0.125, 0.005);  // Meeus ch. 15
}

TEST(Precession, MovesAStarAsMeeusExample21b) {
  // Meeus example 21.b: theta Persei, J2000.0 (41.054063, 49.227750) with its
  // proper motion to 2028 Nov 13.19 TD: (41.547214, 49.348483). Without the
  // proper motion (+0.0034 deg in RA and -0.0024 deg in Dec over the interval)
  // the precession alone lands within 0.005 deg.
  const EquatorialDeg p = PrecessFromJ2000(41.054063, 49.227750, 2462088.69);
  EXPECT_NEAR(p.raDeg, 41.547214 - 0.0034, 0.005);
  EXPECT_NEAR(p.decDeg, 49.348483 + 0.0024, 0.005);
  const EquatorialDeg same = PrecessFromJ2000(300.0, -20.0, 2451545.0);
  EXPECT_NEAR(same.raDeg, 300.0, 1e-12);
  EXPECT_NEAR(same.decDeg, -20.0, 1e-12);
}

}  // namespace
