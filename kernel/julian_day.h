#pragma once
// Julian Day and calendar date.
//
// A Julian Day is a double counting days, whose integer part changes at noon:
// 2451545.0 is 2000-01-01 12:00, 2415020.0 is 1899-12-31 12:00. Calendar
// fields are 32-bit integers, years counted astronomically (the year before 1
// is 0). The classical algorithms (constants 1720994.5 and 30.6001 one way;
// 1867216.25, 36524.25, 122.1, 365.25 and 30.6001 the other) are not exact
// inverses of each other.

#include <cstdint>

// Writes the Julian Day of year-month-day hour:minute into *result.
// Every date is taken as Gregorian, before 1582 as well. Arguments are not
// checked: minute 60 or hour 24 add their length, month 13 is January of the
// next year, month 0 December of the previous one, day 0 the last of the
// previous month.
void JulianDay(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
               double* result);

// Writes the calendar date and clock time of jd, in the order month, year,
// day, hour, minute. Gregorian dates from day number 2299161 (1582-10-15) on,
// Julian-calendar dates before it. The minute is truncated, not rounded: about
// half of the whole minutes built by JulianDay come back one minute early.
void CalendarDate(double jd, int32_t* year, int32_t* month, int32_t* day, int32_t* hour,
                  int32_t* minute);
