#include "showers_calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string_view>

#include "input_limits.h"
#include "night_chart.h"
#include "night_setup.h"
#include "number_text.h"
#include "place_option.h"
#include "season.h"
#include "sky_atlas_file.h"

namespace {
using text::Fixed;
using text::Shortest;

using options::UsageError;

int RemindValue(const std::string& name, const std::string& text) {
  bool digits = !text.empty() && text.size() <= 5;
  int minutes = 0;
  for (const char c : text) {
    digits = digits && c >= '0' && c <= '9';
    if (digits) minutes = minutes * 10 + (c - '0');
  }
  if (!digits || minutes > kMaxRemindMinutes) {
    throw UsageError{"invalid value for " + name + ": " + options::Quoted(text) +
                     " (expected whole minutes, 0 to " + std::to_string(kMaxRemindMinutes) + ")"};
  }
  return minutes;
}

// A total as people read it: whole meteors from 10 on, tenths below.
std::string TotalText(double total) { return total >= 9.95 ? Fixed(total, 0) : Fixed(total, 1); }

// deg to the nearest 1e-9 degree (0.1 mm on the ground): a longitude folded
// from past 180 (-346.6 + 360) written as the 13.4 it stands for, not as
// 13.399999999999977.
double NanoDegrees(double deg) { return std::round(deg * 1e9) * 1e-9; }

std::string UtClock(double jdUt) { return LocalClockText(NightChartInput{}, jdUt).toStdString(); }

}  // namespace

bool TakeCalendarOption(const options::Option& option, CalendarOptions* out) {
  if (option.name == "--remind") {
    out->remindMinutes = RemindValue(option.name, option.value);
    return true;
  }
  if (option.name != "--nights" && option.name != "--place") return false;
  if (out->nights) throw UsageError{"give --nights or --place once, not both or twice"};
  if (option.name == "--nights") {
    const options::Option lon{option.name, option.more.at(0)};
    out->nights =
        CalendarPlace{limits::Value(option, limits::kLatitude),
                      limits::FoldLongitude(limits::Value(lon, limits::kLongitude)), std::nullopt};
  } else {
    const std::optional<PlaceSite> site = PlaceOption({option});
    out->nights = CalendarPlace{site->latDeg, site->lonEastDeg, std::nullopt};
    out->nightsByPlace = true;
  }
  out->nights->sky = AtlasDarkSkyAt("showers", out->nights->latDeg, out->nights->lonEastDeg);
  return true;
}

namespace {

// The night's event; none for a night with nothing to see: no best hour, or
// (with a known ZHR) less than one meteor expected.
std::optional<IcsEvent> NightEvent(const Shower& shower, const options::IsoDate& date,
                                   const CalendarPlace& place, std::optional<int> remindMinutes,
                                   const NightSetup& night, double darkSkyLm) {
  const std::string dateText = options::IsoDateText(date);
  const NightPlan& plan = night.chart.plan;
  if (!plan.bestHourJdUt) return std::nullopt;
  if (!night.percentOfZhr && plan.expectedTotal < 1.0) return std::nullopt;
  // The event is the best hour: the hour centred on the best row, as the
  // night chart's band shows it.
  const double best = *plan.bestHourJdUt - 0.5 / 24.0;
  const std::string placeText = night.placeLabel.toStdString();
  const std::string total = TotalText(plan.expectedTotal);

  IcsEvent e;
  e.uid = shower.code + "-" + dateText + "-night-" + Fixed(place.latDeg, 4) + "-" +
          Fixed(place.lonEastDeg, 4) + "@skyvane";
  e.startJdUt = best;
  e.durationMinutes = 60;
  e.category = "Meteor shower";
  std::string rate;
  std::string totalLine;
  if (night.percentOfZhr) {
    e.summary = shower.name + ": best hour, expected total " + total + " (% of ZHR)";
    rate = Fixed(plan.bestHourlyRate, 0) + " % of ZHR";
    totalLine =
        "Expected total: " + total +
        " (hourly rates in % of ZHR summed over the night; no ZHR is known for this shower then).";
  } else {
    e.summary = shower.name + ": best hour, " + total + " meteors expected tonight";
    rate = Fixed(plan.bestHourlyRate, 0) + " meteors per hour";
    totalLine = "Expected total: " + total + " meteors from sunset to sunrise.";
  }
  std::string description =
      night.showerLabel.toStdString() + ", night of " + dateText + " at " + placeText + ".\n";
  description += "Best hour from " + UtClock(best) + " UT (" +
                 LocalClockText(night.chart, best).toStdString() +
                 " local mean solar time): " + rate + ".\n";
  description += totalLine + "\n";
  const NightEvents& ev = plan.events;
  if (ev.astronomicalDusk && ev.astronomicalDawn) {
    description += "Astronomical night from " + UtClock(*ev.astronomicalDusk) + " to " +
                   UtClock(*ev.astronomicalDawn) + " UT.\n";
  }
  description += NightSubtitle(night, darkSkyLm, true).toStdString() + ".\n";
  description += "As skyvane night --shower " + shower.code + " --date " + dateText + " --lat " +
                 Shortest(place.latDeg) + " --lon " + Shortest(NanoDegrees(place.lonEastDeg)) +
                 " gives it.";
  e.description = description;
  if (remindMinutes) {
    e.alarm =
        IcsAlarm{*remindMinutes,
                 shower.name + ": best hour in " + std::to_string(*remindMinutes) + " minutes, " +
                     total + (night.percentOfZhr ? " (% of ZHR)" : " meteors") + " expected"};
  }
  return e;
}

}  // namespace

std::vector<IcsEvent> ShowerNightEvents(const Shower& shower, const options::IsoDate& first,
                                        const options::IsoDate& last, const CalendarPlace& place,
                                        std::optional<int> remindMinutes,
                                        const ShowerCatalogue& catalogue,
                                        std::vector<std::string>* messages) {
  SeasonRequest request;
  request.showerCode = shower.code;
  request.latDeg = place.latDeg;
  request.lonEastDeg = place.lonEastDeg;
  if (place.sky) {
    request.darkSkyLm = place.sky->limitingMagnitude;
    request.skySource = place.sky->source;
    request.skyZenithMagArcsec2 = place.sky->zenithMagArcsec2;
  }
  std::vector<IcsEvent> events;
  for (const SeasonNightSetup& n : ComputeSeasonNights(request, first, last, catalogue, true)) {
    if (!n.setup) {
      messages->push_back(shower.code + ", night of " + options::IsoDateText(n.date) + ": " +
                          n.error);
    } else if (std::optional<IcsEvent> e =
                   NightEvent(shower, n.date, place, remindMinutes, *n.setup, request.darkSkyLm)) {
      events.push_back(std::move(*e));
    }
  }
  return events;
}
