// Rows of the night, best hour and expected total.
#include "night_plan.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "apparent_sun_moon.h"
#include "observing_conditions.h"

namespace {
constexpr double kMinutesPerDay = 1440.0;
}  // namespace

double RadiantAzimuthDeg(double jdUt, double latDeg, double lonEastDeg, double raHours,
                         double decDeg) {
  const ApparentSunMoon sky = ApparentSunMoonAt(jdUt);
  double u[3];
  DirectionOfDate(sky, raHours, decDeg, u);
  return HorizontalOf(ObserverAt(sky, latDeg, lonEastDeg), u).azimuthDeg;
}

NightStep NightStepAt(double jdUt, double latDeg, double lonEastDeg, const ShowerRateInputs& shower,
                      double darkSkyLm) {
  if (!std::isfinite(jdUt)) throw std::invalid_argument("the instant must be a finite Julian Day");
  return NightStepAt(ApparentSunMoonAt(jdUt), latDeg, lonEastDeg, shower, darkSkyLm);
}

NightStep NightStepAt(const ApparentSunMoon& sky, double latDeg, double lonEastDeg,
                      const ShowerRateInputs& shower, double darkSkyLm) {
  const ObservingConditions c = ObserveAt(sky, latDeg, lonEastDeg, shower, darkSkyLm);
  NightStep s;
  s.jdUt = sky.jdUt;
  s.radiantAltitudeDeg = c.radiantAltitudeDeg;
  s.radiantAzimuthDeg = c.radiantAzimuthDeg;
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
    plan.steps.push_back(s);
  }

  // The physical night: sunset to sunrise. The sky model (sky_brightness.h)
  // lets the rate taper through twilight to 0, so no altitude of the Sun
  // bounds it; with the Sun up all day nothing is seen.
  const double darkFrom = from;
  const double darkTo = to;
  const bool darkAtAll = events.sunset || events.sunrise ||
                         conditionsAt(0.5 * (w.startJdUt + w.endJdUt)).sunAltitudeDeg < 0.0;
  if (darkAtAll && darkTo > darkFrom) {
    // The pieces are laid from nautical dusk (when it happens) both ways, so
    // that those of the dark night are the same whatever twilight adds.
    const double stepDays = stepMinutes / kMinutesPerDay;
    const double anchor =
        events.nauticalDusk && *events.nauticalDusk > darkFrom && *events.nauticalDusk < darkTo
            ? *events.nauticalDusk
            : darkFrom;
    const double before = std::ceil((anchor - darkFrom) / stepDays - 1e-9);
    // The best hour lies within astronomical darkness when the night has an
    // hour of it (its middle half an hour from either end); else anywhere.
    const double halfHour = 0.5 / 24.0;
    const bool darkHour = events.astronomicalDusk && events.astronomicalDawn &&
                          *events.astronomicalDawn - *events.astronomicalDusk >= 2.0 * halfHour;
    const double bestFrom = darkHour ? *events.astronomicalDusk + halfHour : darkFrom;
    const double bestTo = darkHour ? *events.astronomicalDawn - halfHour : darkTo;
    double anywhereRate = 0.0;
    std::optional<double> anywhereJd;
    for (double k = -before; anchor + k * stepDays < darkTo; k += 1.0) {
      const double start = std::max(darkFrom, anchor + k * stepDays);
      const double end = std::min(anchor + (k + 1.0) * stepDays, darkTo);
      if (!(end > start)) continue;
      const double middle = 0.5 * (start + end);
      const NightStep s = conditionsAt(middle);
      plan.expectedTotal += s.hourlyRate * ((end - start) * 24.0);
      // To the whole minute, as every clock of the night shows it.
      const double minute = std::round(middle * kMinutesPerDay) / kMinutesPerDay;
      if (s.hourlyRate > anywhereRate) {
        anywhereRate = s.hourlyRate;
        anywhereJd = minute;
      }
      if (s.hourlyRate > plan.bestHourlyRate && middle >= bestFrom && middle <= bestTo) {
        plan.bestHourlyRate = s.hourlyRate;
        plan.bestHourJdUt = minute;
      }
    }
    // No piece's hour fits in the astronomical darkness (it lasts barely
    // an hour), or nothing is seen there: the best anywhere in the night.
    if (!plan.bestHourJdUt) {
      plan.bestHourlyRate = anywhereRate;
      plan.bestHourJdUt = anywhereJd;
    }
  }
  return plan;
}
