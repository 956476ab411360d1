#pragma once
// "skyvane showers" below the command line: a shower's row at an instant
// (its maximum, period, radiant and ZHR) and the rows written as the table
// of the active showers, the table of the year's maxima, JSON or an
// iCalendar file.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "options.h"
#include "shower_model.h"
#include "showers_calendar.h"
#include "time_zone.h"

namespace showers_text {

// The UT calendar date and time of jd, to the whole second.
struct Utc {
  std::chrono::year_month_day date;
  std::chrono::hh_mm_ss<std::chrono::seconds> time;
};
Utc ToUtc(double jd);

// The magnitude of value written with at least `width` digits (zeros in
// front), a minus sign before them when negative.
std::string Pad(int64_t value, int width);

// YYYY-MM-DD.
std::string IsoDate(const std::chrono::year_month_day& d);

// ISO 8601 in UTC: 2026-08-13T02:00:00Z.
std::string IsoInstant(double jd);

// The instant of the command: Julian Day (UT) and the text of its heading.
struct Instant {
  double jd = 0.0;
  std::string text;  // "2026-08-13 02:00 UT", "... (UT+2)", "... Europe/Berlin"
};

// The instant `date` `time` (00:00 when not given) on `clock` (UT when not
// given), or `now` (Julian Day, UT) without a date. Throws options::UsageError
// when it falls outside the years 0001 to 9999.
Instant InstantOf(double now, const std::optional<options::IsoDate>& date,
                  const std::optional<options::ClockTime>& time,
                  const std::optional<LocalClock>& clock);

// One shower at the request's instant.
struct Row {
  const Shower* shower;
  std::optional<double> maximum;  // JD UT
  std::optional<double> daysFromMaximum;
  RadiantPlace radiant;
  std::optional<double> zhr;
  std::string start, end;  // YYYY-MM-DD, the period about the maximum; empty outside 0001-9999
  bool active = true;      // within its period at the instant: else no radiant or ZHR
};

// The row of shower s at jd; with `year`, its maximum in that year, else the
// maximum nearest jd.
Row MakeRow(const Shower& s, double jd, std::optional<int32_t> year);

// The rows as JSON, with the instant (ISO text and JD) and solar longitude.
std::string Json(const std::string& instant, double jd, double lambda,
                 const std::vector<Row>& rows);

// The table of the showers at an instant under `heading`.
std::string Table(const std::string& heading, const std::vector<Row>& rows);

// The table of every shower's maximum in `year`.
std::string AllTable(int32_t year, const std::vector<Row>& rows);

// The calendar: one event at each shower's maximum in the year, and with
// --nights one event per night of its activity at the place. Nights left
// out are named in err, one line each.
std::string Ics(int32_t year, double now, const std::vector<Row>& rows,
                const ShowerCatalogue& catalogue, const CalendarOptions& calendarOptions,
                std::string& err);

}  // namespace showers_text
