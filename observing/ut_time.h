#pragma once
// Instants of the observation log: whole seconds of Universal Time since
// 1970-01-01 00:00:00, in the proleptic Gregorian calendar, written
// "YYYY-MM-DD HH:MM:SS" as the IMO's files write them. No locale, no time zone.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads exactly "YYYY-MM-DD HH:MM:SS" (years 0001 to 9999, a day that
// exists, 00:00:00 to 23:59:59). nullopt for anything else.
std::optional<int64_t> ParseUtSeconds(std::string_view text);

// Writes "YYYY-MM-DD HH:MM:SS"; the inverse of ParseUtSeconds.
std::string FormatUtSeconds(int64_t seconds);

// The same instant as ISO 8601 in UT: "YYYY-MM-DDTHH:MM:SSZ".
std::string FormatUtIso(int64_t seconds);

// The Julian Day (UT) of the instant.
double JulianDayOfUtSeconds(double seconds);

// The civil date (proleptic Gregorian) of a day count from 1970-01-01
// (Howard Hinnant's days_from_civil / civil_from_days).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
void CivilFromDays(int64_t days, int64_t* year, int64_t* month, int64_t* day);
