#include "observing_conditions.h"

#include <cmath>
#include <stdexcept>

#include "hourly_rate.h"
#include "moon.h"
#include "precession.h"
#include "sky_brightness.h"
#include "sun.h"

ObservingConditions ObserveAt(double jdUt, double latDeg, double lonEastDeg,
                              const ShowerRateInputs& shower, double darkSkyLm) {
  CheckDarkSkyLm(darkSkyLm);
  CheckShowerRateInputs(shower);
  if (!(latDeg >= -90.0 && latDeg <= 90.0)) {
    throw std::invalid_argument("the latitude must be -90 to 90 degrees");
  }
  if (!std::isfinite(lonEastDeg)) throw std::invalid_argument("the longitude is not a number");
  if (!std::isfinite(jdUt)) throw std::invalid_argument("the instant must be a finite Julian Day");

  ObservingConditions c{};
  const EquatorialDeg radiant = PrecessFromJ2000(shower.raHours * 15.0, shower.decDeg, jdUt);
  c.radiantAltitudeDeg = AltitudeDeg(radiant.raDeg / 15.0, radiant.decDeg, jdUt, latDeg, lonEastDeg);
  const SunState sun = SunAt(jdUt);
  c.sunAltitudeDeg = AltitudeDeg(sun.raHours, sun.decDeg, jdUt, latDeg, lonEastDeg);
  const MoonState moon = MoonAt(jdUt);
  c.moonAltitudeDeg = MoonTopocentricAltitudeDeg(moon, jdUt, latDeg, lonEastDeg);
  c.moonIlluminatedFraction = moon.illuminatedFraction;
  c.moonUp = AltitudeDeg(moon.raHours, moon.decDeg, jdUt, latDeg, lonEastDeg) >=
             MoonRiseSetAltitudeDeg(moon);
  c.limitingMagnitude =
      c.moonUp ? MoonlitLimitingMagnitude(darkSkyLm, c.moonAltitudeDeg, moon.phaseAngleDeg)
               : darkSkyLm;
  c.zhr = shower.zhr;
  c.r = shower.r;
  c.hourlyRate = c.sunAltitudeDeg <= kDarkSunAltitudeDeg
                     ? ObservedHourlyRate(shower.zhr, shower.r, c.radiantAltitudeDeg,
                                          c.limitingMagnitude)
                     : 0.0;
  c.lowRadiant = c.radiantAltitudeDeg > 0.0 && c.radiantAltitudeDeg < kLowRadiantAltitudeDeg;
  return c;
}
