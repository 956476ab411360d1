// Rows of the night, best hour and expected total.
#include "night_plan.h"

#include <cmath>
#include <stdexcept>

#include "greenwich_sidereal.h"
#include "observing_conditions.h"
#include "precession.h"

namespace {
constexpr double kMinutesPerDay = 1440.0;
constexpr double kNightPlanPi = 3.14159265358979323846;
constexpr double kDegToRad = kNightPlanPi / 180.0;
}  // namespace

double RadiantAzimuthDeg(double jdUt, double latDeg, double lonEastDeg, double raHours,
                         double decDeg) {
  const EquatorialDeg place = PrecessFromJ2000(raHours * 15.0, decDeg, jdUt);
  const double h = (GreenwichMeanSiderealDeg(jdUt) + lonEastDeg - place.raDeg) * kDegToRad;
  const double phi = latDeg * kDegToRad;
  const double d = place.decDeg * kDegToRad;
  // Components of the direction toward the east and the north in the horizon.
  const double east = -std::cos(d) * std::sin(h);
  const double north = std::sin(d) * std::cos(phi) - std::cos(d) * std::sin(phi) * std::cos(h);
  if (east == 0.0 && north == 0.0) {
    return 0.0;
  }
  double az = std::atan2(east, north) / kDegToRad;
  if (az < 0.0) {
    az += 360.0;
  }
  return az >= 360.0 ? 0.0 : az;
}

NightStep NightStepAt(double jdUt, double latDeg, double lonEastDeg,
                      const ShowerRateInputs& shower, double darkSkyLm) {
  const ObservingConditions c = ObserveAt(jdUt, latDeg, lonEastDeg, shower, darkSkyLm);
  NightStep s;
  s.jdUt = jdUt;
  s.radiantAltitudeDeg = c.radiantAltitudeDeg;
  s.radiantAzimuthDeg = RadiantAzimuthDeg(jdUt, latDeg, lonEastDeg, shower.raHours, shower.decDeg);
  s.sunAltitudeDeg = c.sunAltitudeDeg;
  s.moonAltitudeDeg = c.moonAltitudeDeg;
  s.moonIlluminatedFraction = c.moonIlluminatedFraction;
  s.limitingMagnitude = c.limitingMagnitude;
  s.hourlyRate = c.hourlyRate;
  return s;
}

NightPlan PlanNight(const NightEvents& events, double stepMinutes, double gridOffsetMinutes,
                    const NightConditionsAt& conditionsAt) {
  if (!(stepMinutes >= 1.0 && stepMinutes <= 60.0)) {
    throw std::invalid_argument("step must lie between 1 and 60 minutes");
  }
  if (!std::isfinite(gridOffsetMinutes)) {
    throw std::invalid_argument("time zone offset is not a finite number");
  }
  NightPlan plan;
  plan.events = events;
  plan.stepMinutes = stepMinutes;

  const NightWindow& w = events.window;
  const double from = events.sunset.value_or(w.startJdUt);
  const double to = events.sunrise.value_or(w.endJdUt);
  if (!(w.startJdUt <= from && from < to && to <= w.endJdUt)) {
    throw std::invalid_argument("sunset and sunrise are not in order within the night's window");
  }
  // Grid instant k lies at k * step minutes of the local clock counted from
  // JD 0; the local clock's minute count is the UT one plus the offset.
  const auto gridIndex = [&](double jd) {
    return (jd * kMinutesPerDay + gridOffsetMinutes) / stepMinutes;
  };
  const double firstIndex = std::floor(gridIndex(from));
  const double lastIndex = std::ceil(gridIndex(to));
  for (double k = firstIndex; k <= lastIndex; k += 1.0) {
    const double jd = (k * stepMinutes - gridOffsetMinutes) / kMinutesPerDay;
    if (jd < w.startJdUt || jd >= w.endJdUt) {
      continue;
    }
    NightStep s = conditionsAt(jd);
    s.jdUt = jd;
    plan.expectedTotal += s.hourlyRate * (stepMinutes / 60.0);
    if (s.hourlyRate > plan.bestHourlyRate) {
      plan.bestHourlyRate = s.hourlyRate;
      plan.bestHourJdUt = jd;
    }
    plan.steps.push_back(s);
  }
  return plan;
}
