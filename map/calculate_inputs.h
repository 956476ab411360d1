#pragma once
// Reading the inputs of "Calculate": the declination adjustment, the hour
// and minute of the hours text, and the scan of the date picker's text.

#include <cstdint>
#include <string_view>

// The declination the curves use, in degrees: a declination south of -29.5
// (decDeg + 30, in single precision, below 0.5) is moved 0.7 degrees north
// (the sum formed in double precision, stored in single); others stay.
// -29.5 stays, -29.6 becomes -28.9, -60 becomes -59.3.
float AdjustDeclination(float decDeg);

struct HourMinute {
  int32_t hour;    // whole hours, truncated toward zero
  int32_t minute;  // whole minutes of the fraction, truncated toward zero
};

// The hour and minute of Universal Time in an hours text such as "22,5".
// The text must be a number in the grammar of StrToFloat (str_to_float.h),
// with decimalSeparator; otherwise EConvertError is thrown with StrToFloat's
// message. The hour is the value truncated toward zero, the minute the whole
// number of minutes in the rest, truncated toward zero, both with the sign of
// the value: "0,5" gives 0 h 30 min, "23,99" 23 h 59 min, "-1,5" -1 h -30 min,
// "24" 24 h 0 min.
//
// Both are taken from the decimal digits as written, not from the nearest
// binary double: (1.3 - 1) * 60 in binary is 17.99999..., which would lose a
// minute ("1,30" would give 1 h 17 min) for about one text in thirteen of the
// form h,mm. Exponents are honoured ("1,5e1" is 15 h 0 min, "25e-1" 2 h 30
// min). An hour beyond the 32-bit range is an invalid operation, as
// TruncToInt treats it: the invalid flag is raised and hour and minute are 0.
HourMinute HourAndMinute(std::string_view text, char decimalSeparator);

struct DateFields {
  int32_t year;
  int32_t month;
  int32_t day;
};

// The calendar date in the date picker's text, which must show year, month
// and day with a four-digit year and two-digit month and day, each pair
// separated by one character ("2002-08-12", "2002/08/12"). The first 11
// characters are taken, the characters at positions 4 and 7 (the separators)
// are replaced by blanks, and three optionally signed decimal integers
// separated by white space are scanned into year, month and day; a field the
// scan does not reach stays 0. Never fails: another format gives wrong or
// zero fields ("12.08.2002" gives year 12, month 0, day 0). The 12-character
// buffer behind the text is zero-filled, so a text of 4 or 7 characters,
// whose terminating zero the blanks overwrite, never lets the scan run past
// the text. (The blanks cut every number to at most four digits.)
DateFields ScanDateText(std::string_view text);
