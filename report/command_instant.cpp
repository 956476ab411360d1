#include "command_instant.h"

#include <cstdio>

#include "input_limits.h"
#include "julian_day.h"
#include "number_text.h"

CommandInstant InstantOnClock(const options::IsoDate& date,
                              const std::optional<options::ClockTime>& time,
                              const std::optional<LocalClock>& clock, double lonEastDeg,
                              int32_t offsetDigits) {
  const options::ClockTime t = time.value_or(options::ClockTime{0, 0});
  CommandInstant instant;
  JulianDay(date.year, date.month, date.day, t.hour, t.minute, &instant.jdUt);
  char clockText[8];
  std::snprintf(clockText, sizeof clockText, "%02d:%02d", t.hour, t.minute);
  instant.text = options::IsoDateText(date) + " " + clockText;
  if (clock && clock->kind == ClockKind::kFixed && clock->name.empty()) {
    instant.jdUt -= clock->hours / 24.0;
    instant.text += " (UT" + std::string(clock->hours < 0.0 ? "" : "+") +
                    (offsetDigits > 0 ? text::Significant(clock->hours, offsetDigits)
                                      : text::Shortest(clock->hours)) +
                    ")";
  } else if (clock) {
    instant.jdUt = ClockTimeToJdUt(*clock, lonEastDeg, date, t);
    instant.text += " " + clock->name;
  } else {
    instant.text += " UT";
  }
  limits::RequireInstantWithinYears(instant.jdUt);
  return instant;
}
