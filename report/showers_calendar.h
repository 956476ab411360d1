#pragma once
// The calendar options of "skyvane showers --ics": reminders before each
// event (--remind MINUTES) and one event per night of each shower's activity
// at one place (--nights LAT LON), with the night computed as "skyvane night"
// computes it.

#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "ics_writer.h"
#include "options.h"
#include "sky_quality.h"

struct CalendarPlace {
  double latDeg = 0.0;         // -90..90, north positive
  double lonEastDeg = 0.0;     // -180..180, east positive (folded)
  std::optional<DarkSky> sky;  // the place's sky from an imported atlas; none: 6.5
};

struct CalendarOptions {
  std::optional<int> remindMinutes;  // 0..kMaxRemindMinutes
  std::optional<CalendarPlace> nights;
  bool nightsByPlace = false;  // the place of the nights came from --place NAME
};

// The longest reminder: one week, in minutes.
inline constexpr int kMaxRemindMinutes = 7 * 24 * 60;

// The calendar's options as the showers command's option reader takes them
// (options::Parse; --nights has two values).
inline constexpr options::OptionSpec kCalendarOptionSpecs[] = {
    {"--remind", true, options::Repeat::kOnce, 1, "MINUTES"},
    {"--nights", true, options::Repeat::kOnce, 2, "LAT LON"},
    {"--place", true, options::Repeat::kOnce, 1, "NAME"},
};

// Reads `option` into `out` when it is one of kCalendarOptionSpecs and
// returns true; false for any other option. MINUTES: whole minutes, 0 to one
// week. LAT -90..90, LON as --lon takes it (folded into -180..180), decimal
// point. --place NAME gives the nights' place from the gazetteer instead
// (place_option.h). Throws options::UsageError naming the option: a bad
// value, --nights and --place together.
bool TakeCalendarOption(const options::Option& option, CalendarOptions* out);

// One event per night of `shower`'s activity at `place`, for the nights that
// begin on the civil dates first..last (inclusive; an activity period). Each
// starts at the night's best hour (the instant of the highest rate, as
// "skyvane night" gives it for the place in local mean solar time, 10-minute
// steps, dark-sky limiting magnitude 6.5), lasts one hour, and tells the
// expected total of the night and its twilight times. A night in which no
// meteor can be seen (no best hour) has no event. `remindMinutes`, when given,
// adds an alarm that many minutes before the best hour. Nights the model
// cannot compute are left out and named in `messages`.
std::vector<IcsEvent> ShowerNightEvents(const Shower& shower, const options::IsoDate& first,
                                        const options::IsoDate& last, const CalendarPlace& place,
                                        std::optional<int> remindMinutes,
                                        const ShowerCatalogue& catalogue,
                                        std::vector<std::string>* messages);
