#pragma once
// The local clock of a command or window: a place's mean solar time, a fixed
// offset from Universal Time, or a zone of the IANA time-zone database with
// its daylight saving time. One reader of --tz and --zone, one rule for the
// night of a civil date.

#include <QString>
#include <QTimeZone>
#include <optional>
#include <string>

#include "options.h"

enum class ClockKind {
  kMeanSolar,  // UT + east longitude / 15 h
  kFixed,      // UT + hours (--zone, or --tz UTC+02:00)
  kNamed,      // an IANA zone ("Europe/Berlin")
};

struct LocalClock {
  ClockKind kind = ClockKind::kMeanSolar;
  double hours = 0.0;  // kFixed: hours ahead of UT, -14..14
  std::string name;    // kNamed: the IANA id; kFixed from --tz: the text given
};

// Reads --tz: an IANA zone id known to the system's time-zone database
// ("Europe/Berlin", "UTC", "Pacific/Apia"), or an explicit offset "UTC+02:00",
// "UTC-05:30", "UTC+2" (hours -14..14, minutes 0..59). Abbreviations (CEST,
// PST, IST ...), which are ambiguous and are no zone ids, and anything else
// are refused: throws options::UsageError with a hint.
LocalClock TimeZoneValue(const options::Option& option);

// Reads --zone H: a fixed offset, hours within the table of limits.
LocalClock ZoneHoursValue(const options::Option& option);

// When `option` is --zone or --tz, reads it into *clock and returns true;
// false for any other option. Both name the clock, so the second of them is
// refused (options::UsageError), whichever came first.
bool TakeClockOption(const options::Option& option, std::optional<LocalClock>* clock);

// Seconds by which the clock is ahead of UT at jdUt (Julian Day, UT), at the
// east longitude lonEastDeg (-180..180; used by the mean solar clock only).
double ClockOffsetSecondsAt(const LocalClock& clock, double lonEastDeg, double jdUt);

// The current instant of the system clock as a Julian Day (UT), to the
// millisecond: the "now" of every command that defaults to it.
double JulianDayNow();

// Julian Day (UT) at which the clock reads 12:00 on the civil date: the start
// of the night that begins on that date.
double ClockNoonJdUt(const LocalClock& clock, double lonEastDeg, const options::IsoDate& date);

// Julian Day (UT) of the clock time `time` on `date` as the clock reads it
// (a named zone's daylight saving time included; a time that a change of
// clock skips is read with the offset before the change).
double ClockTimeToJdUt(const LocalClock& clock, double lonEastDeg, const options::IsoDate& date,
                       const options::ClockTime& time);

// The offset as "UT+2", "UT-5:30", "UT+0:54" (rounded to the whole minute).
QString OffsetText(double seconds);

// The clock for a heading: "Europe/Berlin", "UT+2", "UTC+02:00" or "local
// mean solar time (UT+0:54)".
QString ClockLabel(const LocalClock& clock, double lonEastDeg);
