// The Sun, the Moon, the radiant and sidereal time of sky/'s one model against
// ERFA's IAU 2006/2000A model (tests/sky/sky_reference.inc, from
// tools/sky-reference/make_sky_reference.py).
#include <gtest/gtest.h>

#include <cmath>

#include "angles.h"
#include "apparent_sun_moon.h"
#include "julian_day.h"
#include "moon.h"
#include "observing_conditions.h"
#include "sun.h"

namespace {

struct Reference {
  int32_t year, month, day, hour, minute;
  double latDeg, lonEastDeg, radiantRaDeg, radiantDecDeg;
  double radiantAltDeg, sunAltDeg, moonTopoAltDeg, moonDistanceEarthRadii, moonFraction, gmstDeg,
      gastDeg;
};
constexpr Reference kReference[] = {
#include "sky_reference.inc"
};

double Jd(const Reference& c) {
  double jd = 0.0;
  JulianDay(c.year, c.month, c.day, c.hour, c.minute, &jd);
  return jd;
}

double Jd(int32_t y, int32_t m, int32_t d, int32_t h, int32_t min) {
  double jd = 0.0;
  JulianDay(y, m, d, h, min, &jd);
  return jd;
}

// The reference takes TT = UT + 69.2 s; ours is Espenak & Meeus's 70 to 80 s
// in these years: the Moon moves 0.55" a second, 0.001 degrees in 7 s. The
// tables give four decimals.
TEST(SkyAgainstErfa, AltitudesDistancePhaseAndSiderealTimeAgree) {
  for (const Reference& c : kReference) {
    SCOPED_TRACE(testing::Message()
                 << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                 << " lat " << c.latDeg << " lon " << c.lonEastDeg);
    const double jd = Jd(c);
    const ApparentSunMoon sky = ApparentSunMoonAt(jd);
    // IAU 2000B against 2006/2000A: a milliarcsecond.
    EXPECT_NEAR(WrapDegrees(sky.gastRad * angles::kDegPerRad - c.gastDeg), 0.0, 2e-5);
    const ShowerRateInputs shower{c.radiantRaDeg / 15.0, c.radiantDecDeg, 100.0, 2.5};
    const ObservingConditions o = ObserveAt(jd, c.latDeg, c.lonEastDeg, shower, 6.5);
    EXPECT_NEAR(o.radiantAltitudeDeg, c.radiantAltDeg, 1e-4);
    EXPECT_NEAR(o.sunAltitudeDeg, c.sunAltDeg, 2e-4);
    EXPECT_NEAR(o.moonAltitudeDeg, c.moonTopoAltDeg, 2e-3);
    EXPECT_NEAR(o.moonIlluminatedFraction, c.moonFraction, 2e-4);
    EXPECT_NEAR(MoonAt(sky).distanceEarthRadii, c.moonDistanceEarthRadii, 2e-3);
  }
}

// Layers prepare many instants at once with the Earth's place interpolated
// between whole days; it must stay the series' own place.
TEST(ApparentSunMoonSeries, AgreesWithTheInstantByInstantModel) {
  std::vector<double> jds;
  for (int32_t j = 0; j < 60; ++j) jds.push_back(Jd(2026, 8, 12, 0, 0) + j * 0.0497);
  jds.push_back(Jd(2001, 11, 18, 18, 0));  // out of order: new nodes
  jds.push_back(Jd(2026, 8, 12, 0, 0) + 0.3);
  const std::vector<ApparentSunMoon> series = ApparentSunMoonSeries(jds);
  ASSERT_EQ(series.size(), jds.size());
  for (size_t i = 0; i < jds.size(); ++i) {
    const ApparentSunMoon one = ApparentSunMoonAt(jds[i]);
    EXPECT_EQ(series[i].jdUt, jds[i]);
    EXPECT_EQ(series[i].gastRad, one.gastRad) << i;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(series[i].moonAu[k], one.moonAu[k]) << i;
      EXPECT_NEAR(series[i].sunAu[k], one.sunAu[k], 1e-9) << i << " " << k;  // 0.0002"
    }
  }
}

TEST(Moon, SubLunarPointHasTheMoonAtTheGeocentricZenith) {
  const ApparentSunMoon sky = ApparentSunMoonAt(2461265.4583);
  const MoonState moon = MoonAt(sky);
  EXPECT_GE(moon.subLunarLonEastDeg, -180.0);
  EXPECT_LT(moon.subLunarLonEastDeg, 180.0);
  double u[3];
  EarthFixedUnit(sky, sky.moonAu, u);
  const double lat = moon.subLunarLatDeg * angles::kRadPerDeg;
  const double lon = moon.subLunarLonEastDeg * angles::kRadPerDeg;
  EXPECT_NEAR(u[0], std::cos(lat) * std::cos(lon), 1e-12);
  EXPECT_NEAR(u[1], std::cos(lat) * std::sin(lon), 1e-12);
  EXPECT_NEAR(u[2], std::sin(lat), 1e-12);
  // Topocentric: lowered by the parallax, about 0.95 deg at the horizon, and
  // nothing at the zenith (up to the ellipsoid's 0.19 deg tilt of the
  // vertical at mid-latitudes: under 0.004 deg there).
  EXPECT_NEAR(MoonTopocentricAltitudeDeg(sky, moon.subLunarLatDeg, moon.subLunarLonEastDeg), 90.0,
              0.2);
  const SunState sun = SunAt(sky);
  EXPECT_NEAR(SunTopocentricAltitudeDeg(sky, sun.subSolarLatDeg, sun.subSolarLonEastDeg), 90.0,
              0.2);
}

TEST(Moon, RefractionRaisesAnAltitudeByTheStandardAmount) {
  const ApparentSunMoon sky = ApparentSunMoonAt(2461265.4583);
  const MoonState moon = MoonAt(sky);
  // Find a place where the Moon stands low: 80 deg from the sub-lunar point.
  const double lat =
      moon.subLunarLatDeg >= 0.0 ? moon.subLunarLatDeg - 80.0 : moon.subLunarLatDeg + 80.0;
  const double plain = MoonTopocentricAltitudeDeg(sky, lat, moon.subLunarLonEastDeg);
  const double refracted = MoonTopocentricAltitudeDeg(sky, lat, moon.subLunarLonEastDeg, true);
  // Saemundsson at about 9 deg: 5.6 arcminutes.
  EXPECT_NEAR(refracted - plain,
              1.02 / std::tan((plain + 10.3 / (plain + 5.11)) * M_PI / 180.0) / 60.0, 1e-12);
  EXPECT_GT(refracted - plain, 0.08);
  EXPECT_LT(refracted - plain, 0.11);
}

TEST(Moon, RisesAtMeeusAltitudeAndWhereTheLimbTouchesTheRefractedHorizon) {
  // Meeus ch. 15: h0 = 0.7275 * parallax - 34' for the mean distance, +0.125
  // degrees; at perigee and apogee the rule moves with the parallax.
  struct Case {
    double distanceEarthRadii, meeusDeg;
  };
  const Case cases[] = {{60.2666, 0.125},
                        {55.9, 0.7275 * 1.02498 - 34.0 / 60.0},
                        {63.8, 0.7275 * 0.89806 - 34.0 / 60.0}};
  for (const Case& c : cases) {
    MoonState moon{};
    moon.distanceEarthRadii = c.distanceEarthRadii;
    const double h0 = MoonRiseSetAltitudeDeg(moon);
    EXPECT_NEAR(h0, c.meeusDeg, 0.006) << c.distanceEarthRadii;
    // Seen from the surface (one radius out along the zenith) the centre
    // then stands one semidiameter below -34'.
    const double s = std::sin(h0 * angles::kRadPerDeg);
    const double d = c.distanceEarthRadii;
    const double topo =
        std::asin((d * s - 1.0) / std::sqrt(d * d - 2.0 * d * s + 1.0)) * angles::kDegPerRad;
    const double semidiameter =
        std::asin(kMoonRadiusKm / (kEquatorialRadiusKm * std::sqrt(d * d - 1.0))) *
        angles::kDegPerRad;
    EXPECT_NEAR(topo + semidiameter, -34.0 / 60.0, 1e-9) << c.distanceEarthRadii;
  }
}

}  // namespace

namespace {

// The observer's height above the equatorial plane's parallel through the
// centre, along the zenith: against ERFA's own ellipsoid point (eraGd2gc is
// what the rows use), from 1 at the equator to 0.99665 (1 - f) at the poles.
TEST(ZenithHeight, IsTheEllipsoidPointAlongItsNormal) {
  struct Case {
    double latDeg, expected, tolerance;
  };
  const Case cases[] = {{0.0, 1.0, 0.0},
                        {90.0, 1.0 - 1.0 / 298.257223563, 1e-15},
                        {-90.0, 1.0 - 1.0 / 298.257223563, 1e-15},
                        {45.0, std::sqrt(1.0 - 0.5 * 0.00669437999014), 1e-15}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ZenithHeightEarthRadii(c.latDeg), c.expected, c.tolerance) << c.latDeg;
    // The rows' observer, ERFA's WGS84 point, dotted with its zenith.
    ApparentSunMoon sky;
    sky.gastRad = 0.0;
    const SkyObserver o = ObserverAt(sky, c.latDeg, 0.0);
    const double height = (o.positionAu[0] * o.zenith[0] + o.positionAu[1] * o.zenith[1] +
                           o.positionAu[2] * o.zenith[2]) *
                          kAuKm / kEquatorialRadiusKm;
    EXPECT_NEAR(ZenithHeightEarthRadii(c.latDeg), height, 1e-12) << c.latDeg;
  }
}

}  // namespace
