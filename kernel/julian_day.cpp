#include "julian_day.h"

#include "numeric.h"

namespace {
constexpr long double kInv36524_25 = 1.0L / 36524.25L;
constexpr long double kInv365_25 = 1.0L / 365.25L;
constexpr long double kInv30_6001 = 1.0L / static_cast<long double>(30.6001);
}  // namespace

void JulianDay(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
               double* result) {
  int32_t y = year;
  int32_t m = month;
  if (month < 3) {
    y = year - 1;
    m = month + 12;
  }
  // Gregorian correction, applied to every date.
  const int32_t centuries = y / 100;
  const int32_t b = 2 - centuries + centuries / 4;
  const int32_t c = TruncToInt(365.25L * y);
  const int32_t d = TruncToInt(static_cast<double>(static_cast<long double>(30.6001) * (m + 1)));
  const double j0 =
      static_cast<double>(static_cast<long double>(c + d + day) + 1720994.5L + b);
  const long double dayFraction =
      (static_cast<long double>(hour) + minute * numeric::kInv60) * numeric::kInv24;
  *result = static_cast<double>(j0 + dayFraction);
}

void CalendarDate(double jd, int32_t* year, int32_t* month, int32_t* day, int32_t* hour,
                  int32_t* minute) {
  const int32_t z = TruncToInt(static_cast<long double>(jd) + 0.5L);
  const double f = static_cast<double>((jd - static_cast<long double>(z)) + 0.5L);
  double a = z;
  if (z >= 2299161) {
    const int32_t alpha = TruncToInt((z - 1867216.25L) * kInv36524_25);
    a = static_cast<double>(static_cast<long double>(z) + 1 + alpha -
                            TruncToInt(alpha * 0.25L));
  }
  const double b = a + 1524.0;
  const int32_t c = TruncToInt((b - static_cast<long double>(122.1)) * kInv365_25);
  const int32_t d = TruncToInt(365.25L * c);
  const int32_t e = TruncToInt((b - d) * kInv30_6001);
  const double g = static_cast<double>(
      (static_cast<long double>(b) - d) - TruncToInt(static_cast<long double>(30.6001) * e) + f);

  *month = (e < 13.5) ? TruncToInt(e - 1 + 0.5L) : TruncToInt(e - 13 + 0.5L);
  *year = (*month > 2.5) ? TruncToInt(c - 4716 + 0.5L) : TruncToInt(c - 4715 + 0.5L);
  *day = TruncToInt(g);
  const double h = static_cast<double>((static_cast<long double>(g) - *day) * 24.0L);
  *hour = TruncToInt(h);
  *minute = TruncToInt((static_cast<long double>(h) - *hour) * 60.0L);
}
