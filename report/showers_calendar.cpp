#include "showers_calendar.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string_view>
#include <thread>

#include "input_limits.h"
#include "night_chart.h"
#include "night_setup.h"
#include "number_text.h"
#include "parallel_work.h"
#include "place_option.h"
#include "sky_atlas_file.h"

namespace {
using text::Fixed;
using text::Shortest;

using options::UsageError;

// Nights of one shower: the longest period of the working list (the
// Antihelion Source aside) is under three months; 400 bounds a user's file.
constexpr int kMaxNights = 400;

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

CalendarOptions ExtractCalendarOptions(int argc, char** argv, std::vector<char*>* rest) {
  CalendarOptions out;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--remind" || arg.rfind("--remind=", 0) == 0) {
      if (out.remindMinutes) throw UsageError{"the option --remind is given twice"};
      std::string value;
      if (arg == "--remind") {
        if (i + 1 >= argc) throw UsageError{"the option --remind needs a value (MINUTES)"};
        value = argv[++i];
      } else {
        value = std::string(arg.substr(9));
      }
      out.remindMinutes = RemindValue("--remind", value);
    } else if (arg == "--nights") {
      if (out.nights)
        throw UsageError{out.nightsByPlace ? "give --nights or --place once, not both or twice"
                                           : "the option --nights is given twice"};
      if (i + 2 >= argc) throw UsageError{"the option --nights needs two values (LAT LON)"};
      const options::Option lat{"--nights", argv[i + 1]};
      const options::Option lon{"--nights", argv[i + 2]};
      i += 2;
      out.nights = CalendarPlace{limits::Value(lat, limits::kLatitude),
                                 limits::FoldLongitude(limits::Value(lon, limits::kLongitude)),
                                 std::nullopt};
      out.nights->sky = AtlasDarkSkyAt("showers", out.nights->latDeg, out.nights->lonEastDeg);
    } else if (arg == "--place" || arg.rfind("--place=", 0) == 0) {
      if (out.nights) throw UsageError{"give --nights or --place once, not both or twice"};
      if (arg == "--place" && i + 1 >= argc)
        throw UsageError{"the option --place needs a value (NAME)"};
      const std::string value =
          arg == "--place" ? std::string(argv[++i]) : std::string(arg.substr(8));
      const std::optional<PlaceSite> site = PlaceOption({options::Option{"--place", value}});
      out.nights = CalendarPlace{site->latDeg, site->lonEastDeg, std::nullopt};
      out.nights->sky = AtlasDarkSkyAt("showers", out.nights->latDeg, out.nights->lonEastDeg);
      out.nightsByPlace = true;
    } else if (arg.rfind("--nights=", 0) == 0) {
      throw UsageError{"the option --nights takes two values: --nights LAT LON"};
    } else {
      rest->push_back(argv[i]);
    }
  }
  return out;
}

namespace {

// One night's event, or nothing (no best hour, or a message).
struct NightOutcome {
  std::optional<IcsEvent> event;
  std::string message;
};

NightOutcome NightEvent(const Shower& shower, const options::IsoDate& date,
                        const CalendarPlace& place, std::optional<int> remindMinutes,
                        const ShowerCatalogue& catalogue) {
  NightRequest request;
  request.showerCode = shower.code;
  request.date = date;
  request.latDeg = place.latDeg;
  request.lonEastDeg = place.lonEastDeg;
  if (place.sky) {
    request.darkSkyLm = place.sky->limitingMagnitude;
    request.skySource = place.sky->source;
    request.skyZenithMagArcsec2 = place.sky->zenithMagArcsec2;
  }
  const std::string dateText = options::IsoDateText(date);
  NightSetup night;
  try {
    night = ComputeNight(request, catalogue);
  } catch (const NightInputError& e) {
    return NightOutcome{std::nullopt, shower.code + ", night of " + dateText + ": " + e.what()};
  }
  const NightPlan& plan = night.chart.plan;
  // No event for a night with nothing to see: no best hour, or (with a known
  // ZHR) less than one meteor expected.
  if (!plan.bestHourJdUt) return NightOutcome{};
  if (!night.percentOfZhr && plan.expectedTotal < 1.0) return NightOutcome{};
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
  description += NightSubtitle(night, request.darkSkyLm, true).toStdString() + ".\n";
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
  return NightOutcome{std::move(e), ""};
}

}  // namespace

std::vector<IcsEvent> ShowerNightEvents(const Shower& shower, const options::IsoDate& first,
                                        const options::IsoDate& last, const CalendarPlace& place,
                                        std::optional<int> remindMinutes,
                                        const ShowerCatalogue& catalogue,
                                        std::vector<std::string>* messages) {
  using namespace std::chrono;
  const sys_days from{year{first.year} / month{static_cast<unsigned>(first.month)} /
                      day{static_cast<unsigned>(first.day)}};
  const sys_days to{year{last.year} / month{static_cast<unsigned>(last.month)} /
                    day{static_cast<unsigned>(last.day)}};
  std::vector<options::IsoDate> dates;
  for (sys_days d = from; d <= to && dates.size() < static_cast<size_t>(kMaxNights); d += days{1}) {
    const year_month_day ymd{d};
    dates.push_back(options::IsoDate{int{ymd.year()}, static_cast<int32_t>(unsigned{ymd.month()}),
                                     static_cast<int32_t>(unsigned{ymd.day()})});
  }
  // A night takes tens of milliseconds (the Sun's and the Moon's places at
  // every step): the nights are shared among the cores, each night computed
  // alone, so the result does not depend on their number.
  std::vector<NightOutcome> outcomes(dates.size());
  parallel::ForEachInTurn(8, dates.size(), [&](size_t i) {
    outcomes[i] = NightEvent(shower, dates[i], place, remindMinutes, catalogue);
  });
  std::vector<IcsEvent> events;
  for (NightOutcome& o : outcomes) {
    if (!o.message.empty()) messages->push_back(o.message);
    if (o.event) events.push_back(std::move(*o.event));
  }
  return events;
}
