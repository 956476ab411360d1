#pragma once
// The instant a command is asked about: a date and clock time read on the
// command's clock (UT, a fixed offset, a named zone) and the text of its
// heading.

#include <cstdint>
#include <optional>
#include <string>

#include "options.h"
#include "time_zone.h"

struct CommandInstant {
  double jdUt = 0.0;  // Julian Day (UT)
  std::string text;   // "2026-08-13 02:00 UT", "... (UT+2)", "... Europe/Berlin"
};

// The instant `time` (00:00 when not given) of `date` on `clock` (UT when not
// given; lonEastDeg, -180..180, for a mean solar clock). A fixed offset given
// in hours is written with `offsetDigits` significant digits, or as its
// shortest text when 0. Throws options::UsageError when the instant falls
// outside the years 0001 to 9999.
CommandInstant InstantOnClock(const options::IsoDate& date,
                              const std::optional<options::ClockTime>& time,
                              const std::optional<LocalClock>& clock, double lonEastDeg,
                              int32_t offsetDigits);
