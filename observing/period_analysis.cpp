#include "period_analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "apparent_sun_moon.h"
#include "shower_model.h"
#include "solar_longitude.h"
#include "ut_time.h"
#include "zenith_attraction.h"

namespace {
// One decimal, with a decimal point whatever the C locale.
std::string OneDecimal(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}
std::string MonthDayText(const MonthDay& d) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d-%02d", static_cast<int>(d.month), static_cast<int>(d.day));
  return buffer;
}
}  // namespace

PeriodSky SkyOfPeriod(const Shower& shower, int64_t startUt, int64_t endUt, double latDeg,
                      double lonEastDeg) {
  PeriodSky sky;
  const double middle = 0.5 * (static_cast<double>(startUt) + static_cast<double>(endUt));
  sky.jdUt = JulianDayOfUtSeconds(middle);
  sky.solarLongitudeDeg = SolarLongitudeDeg(sky.jdUt);
  const RadiantPlace radiant = RadiantAt(shower, sky.jdUt);
  // The one model of the Sun and the sky of sky/, as the night's rows use it.
  const ApparentSunMoon place = ApparentSunMoonAt(sky.jdUt);
  const SkyObserver observer = ObserverAt(place, latDeg, lonEastDeg);
  double direction[3];
  DirectionOfDate(place, radiant.raHours, radiant.decDeg, direction);
  sky.trueRadiantAltitudeDeg = HorizontalOf(observer, direction).altitudeDeg;
  sky.radiantAltitudeDeg = ObservedRadiantAltitudeDeg(sky.trueRadiantAltitudeDeg, shower.vInfKmS);
  sky.sunAltitudeDeg = TopocentricOf(observer, place.sunAu).altitudeDeg;
  sky.active = IsActive(shower, sky.jdUt);
  return sky;
}

std::vector<PeriodZhrResult> EvaluatePeriods(
    const Shower& shower, double r, const std::vector<VmdbRate>& rates,
    const std::unordered_map<int64_t, const VmdbSession*>& sessions) {
  std::vector<PeriodZhrResult> out;
  out.reserve(rates.size());
  for (const VmdbRate& rate : rates) {
    PeriodZhrResult result;
    result.rate = &rate;
    const auto site = sessions.find(rate.sessionId);
    if (site == sessions.end()) {
      result.reason = "session " + std::to_string(rate.sessionId) + " is not in the database";
      out.push_back(std::move(result));
      continue;
    }
    result.sky = SkyOfPeriod(shower, rate.startUt, rate.endUt, site->second->latitudeDeg,
                             site->second->longitudeDeg);
    result.period = RatePeriod{static_cast<double>(rate.number), rate.teffHours, rate.f, rate.lm,
                               result.sky.radiantAltitudeDeg, result.sky.solarLongitudeDeg};
    if (result.sky.radiantAltitudeDeg > 0.0) result.zhr = PeriodZhr(result.period, r);
    if (!result.sky.active) {
      result.reason = "outside the activity period of " + shower.code + " (" +
                      MonthDayText(shower.start) + " to " + MonthDayText(shower.end) + ")";
    } else if (!(result.sky.radiantAltitudeDeg >= kMinRadiantAltitudeDeg)) {
      result.reason = "radiant " + OneDecimal(result.sky.radiantAltitudeDeg) +
                      "\u00B0 high, below 20\u00B0";
    } else if (!(result.sky.sunAltitudeDeg <= kMaxSunAltitudeDeg)) {
      result.reason = "Sun at " + OneDecimal(result.sky.sunAltitudeDeg) + "\u00B0, above -12\u00B0";
    } else {
      result.used = true;
    }
    out.push_back(std::move(result));
  }
  return out;
}

std::optional<double> SpannedLm(int64_t startUt, int64_t endUt, const std::vector<LmSpan>& periods) {
  double weight = 0.0, sum = 0.0;
  for (const LmSpan& p : periods) {
    const int64_t from = std::max(startUt, p.startUt);
    const int64_t to = std::min(endUt, p.endUt);
    if (to <= from || p.endUt <= p.startUt) continue;
    const double w = p.teffHours * static_cast<double>(to - from) /
                     static_cast<double>(p.endUt - p.startUt);
    weight += w;
    sum += w * p.lm;
  }
  if (!(weight > 0.0)) return std::nullopt;
  return sum / weight;
}
