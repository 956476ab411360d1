#pragma once
// iCalendar output (RFC 5545): one VCALENDAR of timed events in UTC, each
// with an optional display alarm. Texts are escaped (3.3.11) and content
// lines folded at 75 octets (3.1) here, so callers pass plain UTF-8 text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A reminder shown minutesBefore the event's start (VALARM, ACTION:DISPLAY,
// TRIGGER:-PTnM relative to DTSTART).
struct IcsAlarm {
  int minutesBefore = 0;    // 0 to 10080 (one week)
  std::string description;  // the reminder's text
};

struct IcsEvent {
  std::string uid;           // unique and stable across runs, e.g. "PER-2026-maximum@skyvane"
  double startJdUt = 0.0;    // DTSTART, Julian Day (UT), written to the whole second in UTC
  int durationMinutes = 60;  // DURATION, > 0
  std::string summary;       // SUMMARY
  std::string description;   // DESCRIPTION; may hold newlines
  std::string category;      // one CATEGORIES value; empty: none
  std::optional<IcsAlarm> alarm;
};

struct IcsCalendar {
  std::string productId;   // PRODID, e.g. "-//Skyvane//Meteor shower maxima//EN"
  std::string name;        // X-WR-CALNAME, the name calendar programs show
  double stampJdUt = 0.0;  // DTSTAMP of every event: when the file was made
  std::vector<IcsEvent> events;
};

// TEXT value: backslash, semicolon and comma escaped with a backslash, a line
// break (LF, CR LF or CR) written as \n; other control characters but HTAB
// (which RFC 5545 does not allow in TEXT) are dropped.
std::string IcsEscapeText(std::string_view text);

// One content line ended by CRLF, folded so that no line exceeds 75 octets
// (a fold is CRLF and one space), never inside a UTF-8 sequence.
std::string IcsContentLine(std::string_view line);

// DATE-TIME in UTC, "20260813T020000Z": jdUt rounded to the whole second.
std::string IcsUtcDateTime(double jdUt);

// The whole calendar, CRLF line ends.
std::string WriteIcs(const IcsCalendar& calendar);
