#include "ics_writer.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "time_scales.h"

namespace {

// Julian Day of 1970-01-01 0h UT, the epoch of Unix time.
constexpr double kIcsJdUnixEpoch = time_scales::kUnixEpochJd;

std::string Digits(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

}  // namespace

std::string IcsEscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\r' || c == '\n') {
      out += "\\n";
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      // dropped: not allowed in TEXT
    } else if (c == '\x7F') {
      // dropped: DEL is a control character too
    } else {
      out += c;
    }
  }
  return out;
}

std::string IcsContentLine(std::string_view line) {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    size_t length = 1;
    if (c >= 0xF0) {
      length = 4;
    } else if (c >= 0xE0) {
      length = 3;
    } else if (c >= 0xC0) {
      length = 2;
    }
    if (length > line.size() - i) length = line.size() - i;  // a cut sequence at the end
    if (count + length > 75) {
      out += "\r\n ";
      count = 1;
    }
    out.append(line, i, length);
    count += length;
    i += length;
  }
  return out + "\r\n";
}

std::string IcsUtcDateTime(double jdUt) {
  using namespace std::chrono;
  const sys_seconds instant{seconds{std::llround((jdUt - kIcsJdUnixEpoch) * 86400.0)}};
  const auto day = floor<days>(instant);
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{instant - day};
  return Digits(int{date.year()}, 4) + Digits(unsigned{date.month()}, 2) +
         Digits(unsigned{date.day()}, 2) + "T" + Digits(time.hours().count(), 2) +
         Digits(time.minutes().count(), 2) + Digits(time.seconds().count(), 2) + "Z";
}

std::string WriteIcs(const IcsCalendar& calendar) {
  std::string out = IcsContentLine("BEGIN:VCALENDAR") + IcsContentLine("VERSION:2.0") +
                    IcsContentLine("PRODID:" + IcsEscapeText(calendar.productId)) +
                    IcsContentLine("CALSCALE:GREGORIAN") +
                    IcsContentLine("X-WR-CALNAME:" + IcsEscapeText(calendar.name));
  const std::string stamp = IcsUtcDateTime(calendar.stampJdUt);
  for (const IcsEvent& e : calendar.events) {
    out += IcsContentLine("BEGIN:VEVENT");
    out += IcsContentLine("UID:" + IcsEscapeText(e.uid));
    out += IcsContentLine("DTSTAMP:" + stamp);
    out += IcsContentLine("DTSTART:" + IcsUtcDateTime(e.startJdUt));
    out += IcsContentLine("DURATION:PT" + (e.durationMinutes % 60 == 0
                                               ? std::to_string(e.durationMinutes / 60) + "H"
                                               : std::to_string(e.durationMinutes) + "M"));
    out += IcsContentLine("SUMMARY:" + IcsEscapeText(e.summary));
    out += IcsContentLine("DESCRIPTION:" + IcsEscapeText(e.description));
    if (!e.category.empty()) out += IcsContentLine("CATEGORIES:" + IcsEscapeText(e.category));
    out += IcsContentLine("TRANSP:TRANSPARENT");
    if (e.alarm) {
      out += IcsContentLine("BEGIN:VALARM");
      out += IcsContentLine("ACTION:DISPLAY");
      out += IcsContentLine("TRIGGER:-PT" + std::to_string(e.alarm->minutesBefore) + "M");
      out += IcsContentLine("DESCRIPTION:" + IcsEscapeText(e.alarm->description));
      out += IcsContentLine("END:VALARM");
    }
    out += IcsContentLine("END:VEVENT");
  }
  return out + IcsContentLine("END:VCALENDAR");
}
