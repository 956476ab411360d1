// The rows of "skyvane showers" and their table, JSON and iCalendar text.
#include "showers_text.h"

#include <cmath>

#include "command_instant.h"
#include "ics_writer.h"
#include "input_limits.h"
#include "iso_date.h"
#include "json_writer.h"
#include "language.h"
#include "number_text.h"
#include "options.h"
#include "season.h"
#include "shower_choice.h"
#include "shower_model.h"
#include "time_scales.h"

namespace showers_text {
namespace {
using text::Fixed;
using text::Shortest;

constexpr double kJdUnixEpoch = time_scales::kUnixEpochJd;

std::string Signed(double value, int decimals) {
  const std::string s = Fixed(value, decimals);
  return s.front() == '-' ? s : "+" + s;
}
// Right ascension as hours and whole minutes, 3h14m.
std::string HoursMinutes(double raHours) {
  int64_t minutes = std::llround(raHours * 60.0) % (24 * 60);
  return Pad(minutes / 60, 1) + "h" + Pad(minutes % 60, 2) + "m";
}
std::string Width(std::string s, size_t width, bool right) {
  size_t shown = 0;
  for (unsigned char c : s) shown += ((c & 0xC0) != 0x80) ? 1 : 0;
  if (shown < width) {
    if (right) {
      s.insert(0, width - shown, ' ');
    } else {
      s.append(width - shown, ' ');
    }
  }
  return s;
}

std::string MonthDayText(const MonthDay& d) { return Pad(d.month, 2) + "-" + Pad(d.day, 2); }
// Years that a date of the output may have.
bool ShownYear(int64_t year) { return year >= 1 && year <= 9999; }
// The period's dates about a reference instant: for a period across the new
// year, the one that holds the reference's date or starts after it.
void PeriodDates(const Shower& s, double reference, std::string* start, std::string* end) {
  const Utc u = ToUtc(reference);
  const PeriodYears years =
      ActivityPeriodYears(s, {int{u.date.year()}, static_cast<int32_t>(unsigned{u.date.month()}),
                              static_cast<int32_t>(unsigned{u.date.day()})});
  *start =
      ShownYear(years.first) ? calendar::IsoDateText(years.first, s.start.month, s.start.day) : "";
  *end = ShownYear(years.last) ? calendar::IsoDateText(years.last, s.end.month, s.end.day) : "";
}
std::string ZhrText(const std::optional<double>& zhr, const Shower& s) {
  if (zhr) return *zhr < 0.5 ? "<1" : Fixed(*zhr, 0);
  return s.zhrMax ? TranslatedUtf8("ShowersCommand", "unknown")
                  : TranslatedUtf8("ShowersCommand", "var");
}
}  // namespace

Utc ToUtc(double jd) {
  const auto seconds = std::chrono::seconds{std::llround((jd - kJdUnixEpoch) * 86400.0)};
  const std::chrono::sys_seconds instant{seconds};
  const auto day = std::chrono::floor<std::chrono::days>(instant);
  return Utc{std::chrono::year_month_day{day},
             std::chrono::hh_mm_ss<std::chrono::seconds>{instant - day}};
}
std::string Pad(int64_t value, int width) {
  std::string s = std::to_string(value < 0 ? -value : value);
  if (s.size() < static_cast<size_t>(width))
    s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return (value < 0 ? "-" : "") + s;
}
std::string IsoDate(const std::chrono::year_month_day& d) {
  return options::IsoDateText({int{d.year()}, static_cast<int32_t>(unsigned{d.month()}),
                               static_cast<int32_t>(unsigned{d.day()})});
}
// ISO 8601 in UTC: 2026-08-13T02:00:00Z.
std::string IsoInstant(double jd) {
  const Utc u = ToUtc(jd);
  return IsoDate(u.date) + "T" + Pad(u.time.hours().count(), 2) + ":" +
         Pad(u.time.minutes().count(), 2) + ":" + Pad(u.time.seconds().count(), 2) + "Z";
}
Instant InstantOf(double now, const std::optional<options::IsoDate>& date,
                  const std::optional<options::ClockTime>& time,
                  const std::optional<LocalClock>& clock) {
  if (!date) {
    limits::RequireInstantWithinYears(now);
    return Instant{now, IsoInstant(now)};
  }
  const CommandInstant instant = InstantOnClock(*date, time, clock, 0.0, 0);
  return Instant{instant.jdUt, instant.text};
}

Row MakeRow(const Shower& s, double jd, std::optional<int32_t> year) {
  Row row{&s, std::nullopt, DaysFromMaximum(s, jd), RadiantAt(s, jd), ZhrAt(s, jd),
          "", "",           IsActive(s, jd)};
  if (year) {
    row.maximum = MaximumInYear(s, *year);
  } else if (row.daysFromMaximum) {
    row.maximum = jd - *row.daysFromMaximum;
  }
  if (row.maximum && !ShownYear(int{ToUtc(*row.maximum).date.year()})) row.maximum.reset();
  PeriodDates(s, row.maximum.value_or(jd), &row.start, &row.end);
  return row;
}
std::string Json(const std::string& instant, double jd, double lambda,
                 const std::vector<Row>& rows) {
  const auto optional = [](const std::optional<double>& v, int decimals) {
    return v ? std::optional(json::Fixed(*v, decimals)) : std::nullopt;
  };
  const auto text = [](const std::string& date) {
    return date.empty() ? std::nullopt : std::optional(date);
  };
  json::Writer w;
  w.BeginObject()
      .Field("instant", instant)
      .Field("jd", json::Fixed(jd, 6))
      .Field("solarLongitudeDeg", json::Fixed(lambda, 4));
  w.Key("showers").BeginArray();
  for (const Row& row : rows) {
    const Shower& s = *row.shower;
    w.BeginObject(json::Layout::kLine)
        .Field("code", s.code)
        .Field("iauNumber", s.iauNumber ? std::optional(json::Integer(*s.iauNumber)) : std::nullopt)
        .Field("name", s.name)
        .Field("active", row.active)
        .Field("start", text(row.start))
        .Field("end", text(row.end))
        .Field("maximum", row.maximum ? std::optional(IsoInstant(*row.maximum)) : std::nullopt)
        .Field("daysFromMaximum", optional(row.daysFromMaximum, 3))
        .Field("raHours", row.active ? optional(row.radiant.raHours, 4) : std::nullopt)
        .Field("decDeg", row.active ? optional(row.radiant.decDeg, 3) : std::nullopt)
        .Field("zhr", row.active ? optional(row.zhr, 1) : std::nullopt)
        .Field("zhrMax", s.zhrMax ? std::optional(json::Shortest(*s.zhrMax)) : std::nullopt)
        .Field("vInfKmS", json::Shortest(s.vInfKmS))
        .Field("r", json::Shortest(s.r))
        .End();
  }
  w.End().End();
  return std::move(w).Text();
}
std::string Table(const std::string& heading, const std::vector<Row>& rows) {
  std::string out = heading + "\n\n";
  out += Width(TranslatedUtf8("ShowersCommand", "Code"), 6, false) +
         Width(TranslatedUtf8("ShowersCommand", "Name"), 28, false) +
         Width(TranslatedUtf8("ShowersCommand", "From max"), 9, true) +
         Width(TranslatedUtf8("ShowersCommand", "RA"), 8, true) +
         Width(TranslatedUtf8("ShowersCommand", "Dec"), 7, true) +
         Width(TranslatedUtf8("ShowersCommand", "ZHR now"), 9, true) +
         Width(TranslatedUtf8("ShowersCommand", "ZHR max"), 8, true) + Width("V km/s", 7, true) +
         Width("r", 5, true) + "\n";
  bool unknown = false;
  for (const Row& row : rows) {
    const Shower& s = *row.shower;
    unknown = unknown || (row.active && !row.zhr && s.zhrMax);
    std::string line = Width(s.code, 6, false) + Width(s.name, 28, false);
    line += Width(row.daysFromMaximum ? Signed(*row.daysFromMaximum, 1) + " d" : "-", 9, true);
    if (row.active) {
      line += Width(HoursMinutes(row.radiant.raHours), 8, true);
      line += Width(Signed(row.radiant.decDeg, 0) + "\u00B0", 7, true);
      line += Width(ZhrText(row.zhr, s), 9, true);
    } else {
      line += Width("-", 8, true) + Width("-", 7, true) + Width("-", 9, true);
    }
    line +=
        Width(s.zhrMax ? Shortest(*s.zhrMax) : TranslatedUtf8("ShowersCommand", "var"), 8, true);
    line += Width(Shortest(s.vInfKmS), 7, true);
    line += Width(Fixed(s.r, 1), 5, true);
    out += line + "\n";
  }
  if (rows.empty()) out += TranslatedUtf8("ShowersCommand", "(none)") + "\n";
  for (const Row& row : rows) {
    if (!row.active) {
      out += "\n" +
             Translated("ShowersCommand",
                        "%1 is not active then (period %2): it has no radiant or ZHR.")
                 .arg(QString::fromStdString(row.shower->code),
                      QString::fromStdString(PeriodText(*row.shower)))
                 .toStdString() +
             "\n";
    }
  }
  if (unknown) {
    out +=
        "\n" +
        TranslatedUtf8("ShowersCommand",
                       "ZHR now \"unknown\": no activity profile (B) is known for that shower.") +
        "\n";
  }
  return out;
}
std::string AllTable(int32_t year, const std::vector<Row>& rows) {
  std::string out = Translated("ShowersCommand", "Showers of the catalogue, maxima in %1 (UT)")
                        .arg(year)
                        .toStdString() +
                    "\n\n";
  out += Width(TranslatedUtf8("ShowersCommand", "Code"), 6, false) +
         Width(TranslatedUtf8("ShowersCommand", "Name"), 28, false) +
         Width(TranslatedUtf8("ShowersCommand", "Period"), 16, false) +
         Width(TranslatedUtf8("ShowersCommand", "Maximum (UT)"), 18, false) +
         Width(TranslatedUtf8("ShowersCommand", "Sol.long."), 9, true) +
         Width(TranslatedUtf8("ShowersCommand", "ZHR max"), 9, true) + "\n";
  for (const Row& row : rows) {
    const Shower& s = *row.shower;
    std::string line = Width(s.code, 6, false) + Width(s.name, 28, false);
    line += Width(MonthDayText(s.start) + " " + TranslatedUtf8("ShowersCommand", "to") + " " +
                      MonthDayText(s.end),
                  16, false);
    std::string maximum = "-";
    if (row.maximum) {
      const Utc u = ToUtc(*row.maximum);
      maximum = IsoDate(u.date) + " " + Pad(u.time.hours().count(), 2) + ":" +
                Pad(u.time.minutes().count(), 2);
    }
    line += Width(maximum, 18, false);
    line += Width(s.maxSolarLongitudeDeg ? Fixed(*s.maxSolarLongitudeDeg, 2) : "-", 9, true);
    line +=
        Width(s.zhrMax ? Shortest(*s.zhrMax) : TranslatedUtf8("ShowersCommand", "var"), 9, true);
    out += line + "\n";
  }
  return out;
}
// The calendar: one event at each shower's maximum in the year, and with
// --nights one event per night of its activity at the place.
std::string Ics(int32_t year, double now, const std::vector<Row>& rows,
                const ShowerCatalogue& catalogue, const CalendarOptions& calendarOptions,
                std::string& err) {
  IcsCalendar calendar{"-//Skyvane//Meteor shower maxima//EN",
                       "Meteor shower maxima " + std::to_string(year),
                       now,
                       {}};
  std::string sources;
  for (const std::string& s : catalogue.Sources()) sources += (sources.empty() ? "" : "; ") + s;
  std::vector<std::string> messages;
  for (const Row& row : rows) {
    if (!row.maximum) continue;
    const Shower& s = *row.shower;
    const RadiantPlace radiant = RadiantAt(s, *row.maximum);
    IcsEvent event;
    event.uid = s.code + "-" + std::to_string(year) + "-maximum@skyvane";
    event.startJdUt = *row.maximum;
    event.durationMinutes = 60;
    event.summary = s.name + " maximum";
    event.description = s.name + " (" + s.code + ") maximum at solar longitude " +
                        Fixed(*s.maxSolarLongitudeDeg, 2) + " deg (J2000). ZHR " +
                        (s.zhrMax ? Shortest(*s.zhrMax) : std::string("variable")) +
                        ", radiant RA " + HoursMinutes(radiant.raHours) + " Dec " +
                        Signed(radiant.decDeg, 0) + " deg, V " + Shortest(s.vInfKmS) + " km/s, r " +
                        Fixed(s.r, 1) + ". Active " + row.start + " to " + row.end +
                        ". Source: " + sources;
    event.category = "Meteor shower";
    if (calendarOptions.remindMinutes) {
      event.alarm = IcsAlarm{
          *calendarOptions.remindMinutes,
          s.name + " maximum in " + std::to_string(*calendarOptions.remindMinutes) + " minutes"};
    }
    calendar.events.push_back(std::move(event));
    if (calendarOptions.nights) {
      const auto first = options::ParseIsoDate(row.start);
      const auto last = options::ParseIsoDate(row.end);
      if (first && last) {
        for (IcsEvent& night :
             ShowerNightEvents(s, *first, *last, *calendarOptions.nights,
                               calendarOptions.remindMinutes, catalogue, &messages)) {
          calendar.events.push_back(std::move(night));
        }
      }
    }
  }
  for (const std::string& m : messages) err += "skyvane showers: " + m + " (left out)\n";
  return WriteIcs(calendar);
}
}  // namespace showers_text
