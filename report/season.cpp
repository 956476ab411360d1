// A shower's season at one place, night by night through ComputeNight.
#include "season.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "hourly_rate.h"
#include "language.h"
#include "parallel_work.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "time_scales.h"

namespace {
std::chrono::year_month_day Ymd(int32_t year, const MonthDay& d) {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(d.month)} /
         std::chrono::day{static_cast<unsigned>(d.day)};
}

options::IsoDate IsoOf(const std::chrono::year_month_day& d) {
  return {static_cast<int32_t>(int{d.year()}), static_cast<int32_t>(unsigned{d.month()}),
          static_cast<int32_t>(unsigned{d.day()})};
}

// The part of [0, 1] where a + (b - a) u satisfies the test (at or below
// `level` when `below`, above it otherwise): an interval, as the value is
// linear in u. Returns false when empty.
bool LinearPart(double a, double b, double level, bool below, double* u0, double* u1) {
  const auto holds = [&](double v) { return below ? v <= level : v > level; };
  const bool ha = holds(a), hb = holds(b);
  if (ha && hb) {
    *u0 = 0.0;
    *u1 = 1.0;
    return true;
  }
  if (!ha && !hb) return false;
  const double cross = (level - a) / (b - a);
  if (ha) {
    *u0 = 0.0;
    *u1 = cross;
  } else {
    *u0 = cross;
    *u1 = 1.0;
  }
  return true;
}
}  // namespace

PeriodYears ActivityPeriodYears(const Shower& shower, const options::IsoDate& reference) {
  const int32_t startKey = shower.start.month * 100 + shower.start.day;
  const int32_t endKey = shower.end.month * 100 + shower.end.day;
  const int32_t key = reference.month * 100 + reference.day;
  if (startKey <= endKey) return PeriodYears{reference.year, reference.year};
  if (key >= startKey) return PeriodYears{reference.year, reference.year + 1};
  return PeriodYears{reference.year - 1, reference.year};
}

void SeasonPeriod(const Shower& shower, int32_t year, options::IsoDate* first,
                  options::IsoDate* last) {
  // The period that holds this year's maximum or, without a maximum in this
  // year (UT date), the one that ends in this year: about 1 January.
  options::IsoDate reference{year, 1, 1};
  if (const std::optional<double> max = MaximumInYear(shower, year)) {
    const auto days = static_cast<long long>(std::floor(*max - time_scales::kUnixEpochJd));
    const options::IsoDate d =
        IsoOf(std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}});
    if (d.year == year) reference = d;
  }
  const PeriodYears years = ActivityPeriodYears(shower, reference);
  const int32_t startYear = years.first;
  const int32_t endYear = years.last;
  const std::chrono::year_month_day a = Ymd(startYear, shower.start);
  const std::chrono::year_month_day b = Ymd(endYear, shower.end);
  if (!a.ok() || !b.ok()) {
    throw NightInputError(
        NightInputError::Kind::kFailure, "the activity period of " + shower.code + " has no date " +
        std::to_string(a.ok() ? endYear : startYear) + "-" +
        (a.ok() ? std::to_string(shower.end.month) + "-" + std::to_string(shower.end.day)
                : std::to_string(shower.start.month) + "-" + std::to_string(shower.start.day)));
  }
  if (startYear < 1 || endYear > 9999) {
    throw NightInputError(NightInputError::Kind::kFailure,
                          "the activity period of " + shower.code + " leaves the years 1 to 9999");
  }
  *first = IsoOf(a);
  *last = IsoOf(b);
}

DarkHours DarkHoursOf(const std::vector<NightStep>& steps) {
  DarkHours h;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const NightStep& s0 = steps[i];
    const NightStep& s1 = steps[i + 1];
    const double spanHours = (s1.jdUt - s0.jdUt) * 24.0;
    double d0 = 0.0, d1 = 0.0;
    if (!LinearPart(s0.sunAltitudeDeg, s1.sunAltitudeDeg, kDarkSunAltitudeDeg, true, &d0, &d1)) {
      continue;
    }
    h.dark += (d1 - d0) * spanHours;
    double m0 = 0.0, m1 = 0.0;
    if (LinearPart(s0.moonAltitudeDeg, s1.moonAltitudeDeg, 0.0, false, &m0, &m1)) {
      h.moonUpDark += std::max(0.0, std::min(d1, m1) - std::max(d0, m0)) * spanHours;
    }
  }
  return h;
}

std::vector<SeasonNightSetup> ComputeSeasonNights(const SeasonRequest& q,
                                                  const options::IsoDate& first,
                                                  const options::IsoDate& last,
                                                  const ShowerCatalogue& catalogue,
                                                  bool keepGoing) {
  std::vector<SeasonNightSetup> nights;
  const auto day = [](const options::IsoDate& d) {
    return std::chrono::sys_days{Ymd(d.year, MonthDay{d.month, d.day})};
  };
  for (std::chrono::sys_days d = day(first); d <= day(last); d += std::chrono::days{1}) {
    nights.push_back(SeasonNightSetup{IsoOf(std::chrono::year_month_day{d}), std::nullopt, ""});
  }
  const auto nightRequest = [&](const options::IsoDate& date) {
    NightRequest r;
    r.showerCode = q.showerCode;
    r.date = date;
    r.latDeg = q.latDeg;
    r.lonEastDeg = q.lonEastDeg;
    r.clock = q.clock;
    r.darkSkyLm = q.darkSkyLm;
    r.skySource = q.skySource;
    r.skyZenithMagArcsec2 = q.skyZenithMagArcsec2;
    r.stepMinutes = q.stepMinutes;
    return r;
  };
  // Each night on its own, as skyvane night computes it; the nights share
  // nothing, so they are spread over the cores, taken in turn.
  parallel::ForEachInTurn(8, nights.size(), [&](size_t i) {
    SeasonNightSetup& n = nights[i];
    if (!keepGoing) {
      n.setup = ComputeNight(nightRequest(n.date), catalogue);
      return;
    }
    try {
      n.setup = ComputeNight(nightRequest(n.date), catalogue);
    } catch (const NightInputError& e) {
      n.error = e.what();
    }
  });
  return nights;
}

namespace {

// One night's line of the season.
SeasonNight SeasonNightOf(const options::IsoDate& date, const NightSetup& night) {
  const NightPlan& plan = night.chart.plan;
  SeasonNight n;
  n.date = date;
  n.window = plan.events.window;
  n.expectedTotal = plan.expectedTotal;
  n.bestHourJdUt = plan.bestHourJdUt;
  n.bestHourRate = plan.bestHourlyRate;
  if (!plan.steps.empty()) {
    n.moonIlluminatedFraction = plan.steps[plan.steps.size() / 2].moonIlluminatedFraction;
    n.moonWaxing =
        plan.steps.back().moonIlluminatedFraction > plan.steps.front().moonIlluminatedFraction;
  }
  const DarkHours h = DarkHoursOf(plan.steps);
  n.darkHours = h.dark;
  n.moonUpDarkHours = h.moonUpDark;
  return n;
}

// The maximum inside the period: this year's or, across the new year, the
// neighbouring year's.
void MarkMaximum(const Shower& shower, int32_t year, Season* season) {
  for (const int32_t y : {year - 1, year, year + 1}) {
    const std::optional<double> max = y >= 1 && y <= 9999 ? MaximumInYear(shower, y) : std::nullopt;
    if (!max) continue;
    for (size_t i = 0; i < season->nights.size(); ++i) {
      const NightWindow& w = season->nights[i].window;
      if (*max >= w.startJdUt && *max < w.endJdUt) {
        season->maximumJdUt = max;
        season->maximumNight = i;
      }
    }
  }
}

}  // namespace

Season ComputeSeason(const SeasonRequest& q, const ShowerCatalogue& catalogue) {
  const Shower* shower = nullptr;
  try {
    shower = &ChosenShower(catalogue, q.showerCode);
  } catch (const options::UsageError& e) {
    throw NightInputError(NightInputError::Kind::kUsage, e.message);
  }
  Season season;
  SeasonPeriod(*shower, q.year, &season.first, &season.last);
  season.darkSkyLm = q.darkSkyLm;
  const std::vector<SeasonNightSetup> nights =
      ComputeSeasonNights(q, season.first, season.last, catalogue, false);
  for (size_t i = 0; i < nights.size(); ++i) {
    const SeasonNight n = SeasonNightOf(nights[i].date, *nights[i].setup);
    if (n.expectedTotal > 0.0 &&
        (!season.bestNight || n.expectedTotal > season.nights[*season.bestNight].expectedTotal)) {
      season.bestNight = i;
    }
    season.nights.push_back(n);
  }
  if (!nights.empty()) {
    const NightSetup& first = *nights.front().setup;
    season.showerLabel = first.showerLabel;
    season.placeLabel = first.placeLabel;
    season.zoneLabel = first.zoneLabel;
    season.rateUnit = first.chart.rateUnit;
    season.percentOfZhr = first.percentOfZhr;
    season.seasonZone = first.chart;
  }
  season.seasonZone.plan = NightPlan{};
  MarkMaximum(*shower, q.year, &season);
  return season;
}

SeasonChartInput SeasonChartOf(const Season& s) {
  SeasonChartInput c;
  for (const SeasonNight& n : s.nights) {
    SeasonChartNight b;
    b.year = n.date.year;
    b.month = n.date.month;
    b.day = n.date.day;
    b.expectedTotal = n.expectedTotal;
    b.bestHourRate = n.bestHourRate;
    if (n.bestHourJdUt) b.bestHourLocal = LocalClockText(s.seasonZone, *n.bestHourJdUt);
    b.darkHours = n.darkHours;
    b.moonUpDarkHours = n.moonUpDarkHours;
    b.moonIlluminatedFraction = n.moonIlluminatedFraction;
    b.moonWaxing = n.moonWaxing;
    c.nights.push_back(b);
  }
  const auto iso = [](const options::IsoDate& d) {
    return QString::fromStdString(options::IsoDateText(d));
  };
  c.title = Translated("Season", "%1 at %2, %3 to %4")
                .arg(ShownLabel(s.showerLabel), s.placeLabel, iso(s.first), iso(s.last));
  c.subtitle =
      Translated("Season", "Times: %1 · limiting magnitude %2 · each night from local noon to noon")
          .arg(ShownLabel(s.zoneLabel))
          .arg(s.darkSkyLm, 0, 'f', 1);
  c.rateUnit = s.rateUnit;
  c.bestNight = s.bestNight;
  c.maximumNight = s.maximumNight;
  return c;
}
