#pragma once
// The night at one place, step by step: one row of observing conditions per
// step from sunset to sunrise, the best hour and the expected number of
// meteors.

#include <functional>
#include <optional>
#include <vector>

#include "apparent_sun_moon.h"
#include "night_events.h"
#include "shower_rate_inputs.h"

// The conditions at one instant, for one row of the night.
struct NightStep {
  double jdUt = 0.0;                     // the row's instant, Julian Day (UT)
  double radiantAltitudeDeg = 0.0;       // -90..90
  double radiantAzimuthDeg = 0.0;        // 0..360, from north through east
  double sunAltitudeDeg = 0.0;           // -90..90
  double moonAltitudeDeg = 0.0;          // -90..90, topocentric
  double moonIlluminatedFraction = 0.0;  // 0..1
  double limitingMagnitude = 0.0;        // at the observer's field, moonlight included
  double hourlyRate = 0.0;               // meteors per hour the observer sees, >= 0
};

struct NightPlan {
  NightEvents events;
  double stepMinutes = 0.0;
  std::vector<NightStep> steps;          // in time order, stepMinutes apart
  std::optional<double> bestHourJdUt;    // instant of the highest rate; none when all are 0
  double bestHourlyRate = 0.0;           // the rate there
  double expectedTotal = 0.0;            // meteors over the night (see PlanNight)
};

// Conditions at an instant (Julian Day UT), every field but jdUt.
using NightConditionsAt = std::function<NightStep(double jdUt)>;

// Steps through the night of `events`. The rows' instants lie on the grid of
// whole multiples of stepMinutes of the local clock, which runs
// gridOffsetMinutes ahead of UT (the zone's offset at the window's start; for
// local mean solar time the east longitude times 4 minutes): from the last
// grid instant at or before sunset to the first at or after sunrise, clipped
// to the window. The night is the one ComputeNightEvents chose (its longest
// dark stretch): an absent sunset means the Sun is down at the window's start
// and the rows begin there; an absent sunrise means it is still down at the
// end and the rows run to the end; with neither (polar night or midnight sun)
// the whole window is stepped.
//
// The expected total and the best hour do not depend on that clock: they are
// taken on the physical night, from sunset to sunrise (the window's ends where
// one of them does not happen; nothing with the Sun up all day), over which
// the rate tapers through twilight (sky_brightness.h). That stretch is cut
// into stepMinutes pieces laid from nautical dusk both ways (from its start
// without one), the first and last shorter; each piece counts its length
// times the rate at its middle. The best hour is the
// middle of the piece with the highest rate (the first of equal pieces),
// rounded to the whole minute, among the pieces whose hour around that
// middle lies within astronomical darkness (the Sun below -18 degrees, from
// astronomical dusk to dawn) when the night has at least an hour of it and
// any meteor is seen there: the observer's best hour is a dark one, even
// when the rate still climbs with the radiant into morning twilight (the
// Perseids at Berlin peak at about astronomical dawn). Otherwise (summer
// nights at high latitudes have no astronomical darkness) it is the piece
// with the highest rate anywhere in the night. Changing the display zone thus moves the rows,
// never the total.
// stepMinutes: 1 to 60. Throws std::invalid_argument outside, when
// gridOffsetMinutes is not finite, or when the events are not in that order
// (a sunrise at or before the sunset, or either outside the window).
NightPlan PlanNight(const NightEvents& events, double stepMinutes, double gridOffsetMinutes,
                    const NightConditionsAt& conditionsAt);

// One row's conditions from the rate model (ObserveAt): the radiant's
// altitude and azimuth (the J2000 radiant turned to the date), the Sun's and
// the Moon's topocentric altitudes (the model of the night's events, so the
// Sun stands at -0.833 degrees at sunset and the Moon's upper limb at -34' at
// moonrise) and the Moon's illuminated fraction, the moonlit limiting magnitude and the hourly rate, for the place
// latDeg, lonEastDeg, the shower's numbers at jdUt and the observer's dark-sky
// limit darkSkyLm. Throws std::invalid_argument as ObserveAt does.
NightStep NightStepAt(double jdUt, double latDeg, double lonEastDeg,
                      const ShowerRateInputs& shower, double darkSkyLm);

// The same with the instant's Sun and Moon already prepared (sky.jdUt).
NightStep NightStepAt(const ApparentSunMoon& sky, double latDeg, double lonEastDeg,
                      const ShowerRateInputs& shower, double darkSkyLm);

// Azimuth of the J2000 direction raHours, decDeg seen from latDeg, lonEastDeg
// at jdUt (the model of ApparentSunMoonAt): degrees in [0, 360) from north
// through east; 0 at the zenith.
double RadiantAzimuthDeg(double jdUt, double latDeg, double lonEastDeg, double raHours,
                         double decDeg);
