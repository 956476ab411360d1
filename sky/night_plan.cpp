// Rows of the night, best hour and expected total.
#include "night_plan.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr double kMinutesPerDay = 1440.0;
}  // namespace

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
