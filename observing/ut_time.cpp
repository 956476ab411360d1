/*
 * Converts between the log's UT instants (whole seconds since 1970-01-01) and their "YYYY-MM-DD
 * HH:MM:SS" text, through a count of days from 1970 that DaysFromCivil and CivilFromDays map to
 * and from a proleptic Gregorian date. Parsing checks the fixed layout first, then each group of
 * digits, then the calendar's ranges, and only then combines the day count with the time of day.
 * Formatting splits the seconds into a floored day and a second of the day from 0 to 86399, so
 * instants before 1970 come out right as well.
 */
#include "ut_time.h"

#include <cstdio>

#include "iso_date.h"
#include "time_scales.h"

namespace {

// Reads count digits from at into *value and leaves *value untouched on any non-digit. It does no
// bounds check: ParseUtSeconds has already required 19 characters, and four digits at most keep v
// small.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int64_t* value) {
  int64_t v = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *value = v;
  return true;
}

// 2000 and 2024 are leap years; 1900 is not.
bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, or kDays is read out of range.
int64_t DaysInMonth(int64_t y, int64_t m) {
  constexpr int64_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

}  // namespace

// Counts years from March, so that a leap day ends its year. 1970-01-01 gives y 1969, era 4, yoe
// 369, doy 306 and doe 135080, so 4 * 146097 + 135080 - 719468 = 0.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// This is the inverse of DaysFromCivil. The day count is shifted to start on 0000-03-01, and the
// date is rebuilt within 400-year eras of 146097 days. Day 0 gives 1970-01-01.
void CivilFromDays(int64_t z, int64_t* year, int64_t* month, int64_t* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *day = doy - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = yoe + era * 400 + (*month <= 2 ? 1 : 0);
}

std::optional<int64_t> ParseUtSeconds(std::string_view t) {
  if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' ||
      t[16] != ':') {
    return std::nullopt;
  }
  int64_t y, mo, d, h, mi, s;
  if (!Digits(t, 0, 4, &y) || !Digits(t, 5, 2, &mo) || !Digits(t, 8, 2, &d) ||
      !Digits(t, 11, 2, &h) || !Digits(t, 14, 2, &mi) || !Digits(t, 17, 2, &s)) {
    return std::nullopt;
  }
  // The || stops at a bad month before DaysInMonth runs, which keeps its table index from 0 to 11.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 ||
      s > 59) {
    return std::nullopt;
  }
  // "1970-01-02 00:00:01" gives 1 * 86400 + 1 = 86401.
  return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

namespace {
std::string Format(int64_t seconds, char dateTimeSeparator, const char* suffix) {
  int64_t days = seconds / 86400;
  // C++ division truncates toward zero. For -1, days is 0 and rest is -1, and the fix below makes
  // them day -1 and second 86399, which is 1969-12-31 23:59:59.
  int64_t rest = seconds % 86400;
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  int64_t y, m, d;
  CivilFromDays(days, &y, &m, &d);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld:%02lld%s", dateTimeSeparator,
                static_cast<long long>(rest / 3600), static_cast<long long>(rest / 60 % 60),
                static_cast<long long>(rest % 60), suffix);
  return calendar::IsoDateText(y, m, d) + buffer;
}
}  // namespace

std::string FormatUtSeconds(int64_t seconds) { return Format(seconds, ' ', ""); }

std::string FormatUtIso(int64_t seconds) { return Format(seconds, 'T', "Z"); }

double JulianDayOfUtSeconds(double seconds) { return time_scales::kUnixEpochJd + seconds / 86400.0; }
