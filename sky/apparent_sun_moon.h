#pragma once
// The one model of the Sun and the Moon in sky/: their places at an instant,
// prepared once and then seen from any number of places.
//
// From liberfa (ERFA 2.0): the Earth's heliocentric place from eraEpv00 (the
// SOFA fit to VSOP2000, a few milliarcseconds from 1900 to 2100; the Sun seen
// from the Earth is its opposite displaced by annual aberration, eraAb, about
// 20", as an almanac's apparent Sun), the Moon's geocentric place from eraMoon98
// (Meeus's truncation of ELP-2000/82, ch. 47: about 10" in longitude), both
// turned from the GCRS to the true equator and equinox of date by the IAU
// 2000B precession-nutation matrix (eraPn00b), and Greenwich apparent sidereal
// time from eraGmst00 plus the equation of the equinoxes eraEe00 (the value of
// eraGst00b). Terrestrial Time is UT + DeltaTSeconds (kernel/time_scales.h).
// Observers stand on the WGS84 ellipsoid at height 0 (eraGd2gc), so the
// Moon's parallax is exact. Altitudes are geometric: no refraction.
//
// Against ERFA's IAU 2006/2000A model (tools/sky-reference) the altitudes agree
// to 0.001 degrees; the compact 1900 theory of ComputeEphemeris, which the
// first program's map and `skyvane ephemeris` keep, differs from them by up to
// 0.15 degrees near the horizon.

#include <vector>

struct ApparentSunMoon {
  double jdUt = 0.0;             // the instant, Julian Day (UT)
  double gastRad = 0.0;          // Greenwich apparent sidereal time, radians in [0, 2 pi)
  double gcrsToDate[3][3] = {};  // GCRS (J2000.0 to 0.02") to true equator and equinox of date
  double sunAu[3] = {};          // geocentric Sun, au, true equator and equinox of date
  double moonAu[3] = {};         // geocentric Moon, au, the same frame
};

// The Sun and the Moon at jdUt (Julian Day, UT; finite).
ApparentSunMoon ApparentSunMoonAt(double jdUt);

// The same at each of jdUts (finite, in any order), for layers that prepare
// many instants: the Earth's place comes from eraEpv00 at whole days of TT
// bracketing the instants and is interpolated between them by cubic Hermite
// interpolation on its positions and velocities (error under 1e-10 au, 0.00002",
// against eraEpv00 at the instant itself); the rest as ApparentSunMoonAt.
// eraEpv00 is the costly part (50 microseconds; the rest takes 8).
std::vector<ApparentSunMoon> ApparentSunMoonSeries(const std::vector<double>& jdUts);

// The same one instant at a time, for a computation that asks for many
// instants near each other (the events and rows of one night): the Earth's
// place interpolated as in ApparentSunMoonSeries between whole days of TT,
// the two days last used kept by the evaluator (its own state, nothing
// shared). About 10 microseconds an instant instead of 60.
class SunMoonEvaluator {
 public:
  ApparentSunMoon At(double jdUt);

 private:
  struct EarthNode {
    double whole = 0.0;
    double pv[2][3] = {};
  };
  static EarthNode EarthAt(double whole);
  EarthNode lo_, hi_;
  bool haveNodes_ = false;
};

// An observer on the WGS84 ellipsoid at height 0 at one instant.
struct SkyObserver {
  double positionAu[3] = {};  // geocentric, au, true equator and equinox of date
  double zenith[3] = {};      // unit vector along the ellipsoid's normal, the same frame
  double north[3] = {};       // unit vector toward the north point of the horizon
  double east[3] = {};        // unit vector toward the east point
};

// latDeg: geodetic latitude, degrees in [-90, 90]; lonEastDeg: degrees, finite.
SkyObserver ObserverAt(const ApparentSunMoon& sky, double latDeg, double lonEastDeg);

// Topocentric altitude, degrees, of the point at vectorAu (geocentric, au, true
// equator and equinox of date), and its distance from the observer, au.
struct TopocentricPlace {
  double altitudeDeg = 0.0;
  double distanceAu = 0.0;
};
TopocentricPlace TopocentricOf(const SkyObserver& observer, const double vectorAu[3]);

// The direction of date (unit vector) of the J2000.0 direction raHours, decDeg.
void DirectionOfDate(const ApparentSunMoon& sky, double raHours, double decDeg, double out[3]);

// Altitude and azimuth, degrees, of the direction u (unit vector of date)
// seen from the observer (no parallax: a star or a radiant). Azimuth in
// [0, 360) from north through east; 0 at the zenith and the nadir.
struct HorizontalDeg {
  double altitudeDeg = 0.0;
  double azimuthDeg = 0.0;
};
HorizontalDeg HorizontalOf(const SkyObserver& observer, const double u[3]);

// The Earth-fixed unit vector of a vector of date: x toward longitude 0 on the
// equator, y toward 90 degrees east, z toward the pole (the date frame turned
// by the apparent sidereal time; polar motion, under 0.5", is left out).
void EarthFixedUnit(const ApparentSunMoon& sky, const double vector[3], double out[3]);

// The height of the point of the WGS84 ellipsoid at geodetic latitude latDeg
// above the plane through the Earth's centre normal to its zenith, in
// equatorial radii: the observer's position dotted with the zenith, from 1 at
// the equator to 0.9966 at the poles. A body at distance d (equatorial radii)
// whose geocentric altitude has sine s stands at topocentric altitude sine
// (d s - c) / |d u - o| for this c.
double ZenithHeightEarthRadii(double latDeg);

// WGS84 equatorial radius, km (eraGd2gc's ellipsoid).
inline constexpr double kEquatorialRadiusKm = 6378.137;
// Mean radius of the Moon, km (IAU WG on Cartographic Coordinates, 2015).
inline constexpr double kMoonRadiusKm = 1737.4;
// The astronomical unit, km (IAU 2012).
inline constexpr double kAuKm = 149597870.7;

// The geocentric altitude sine s at which a body at distance d (equatorial
// Earth radii, above 1) stands at topocentric altitude sine t (in [-1, 1]) for
// an observer one radius from the centre along the zenith (a spherical Earth):
// the root of (d s - 1) / sqrt(d^2 - 2 d s + 1) = t, that is
// s = (1 - t^2 + t sqrt(d^2 - 1 + t^2)) / d.
double GeocentricSineForTopocentric(double topocentricSine, double distanceEarthRadii);
