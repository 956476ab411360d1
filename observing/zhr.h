#pragma once
// Zenithal hourly rate from a visual observer's counts (IMO visual method).
// Sources: Rendtel & Arlt (eds.), Handbook for Meteor Observers, IMO 2014,
// ch. 3; the IMO's "ZHR" help page; Bias 2011, WGN 39:1, 14-19 (the 0.5 added
// to the count of a bin, the Poisson correction).

#include <cstdint>
#include <optional>
#include <vector>

// Radiants lower than this are not used: the correction 1/sin hR is
// unreliable there (Handbook ch. 3).
inline constexpr double kMinRadiantAltitudeDeg = 20.0;
// The Sun must stand at or below this (nautical darkness) for a period to count.
inline constexpr double kMaxSunAltitudeDeg = -12.0;

// The obstruction factor F = 1 / (1 - k) of a field whose obstructed
// fraction is obstructionPercent / 100. obstructionPercent in [0, 100):
// 10 % -> 1.11, 20 % -> 1.25, 30 % -> 1.43, 40 % -> 1.67, 50 % -> 2.00 (the
// IMO's table, to two decimals). nullopt outside [0, 100) or for NaN.
std::optional<double> ObstructionFactor(double obstructionPercent);

// The obstructed percentage of the field for a factor F >= 1: 100 (1 - 1/F).
// nullopt below 1 or for NaN and infinity.
std::optional<double> ObstructionPercent(double f);

// One counting period of one shower.
struct RatePeriod {
  double meteors = 0.0;             // N, >= 0
  double teffHours = 0.0;           // effective observing time, > 0
  double f = 1.0;                   // obstruction factor, >= 1
  double lm = 6.5;                  // limiting magnitude of the period
  double radiantAltitudeDeg = 0.0;  // at the period's middle, (0, 90]
  double solarLongitudeDeg = 0.0;   // at the period's middle, [0, 360)
};

// C = r^(6.5 - lm) * F / sin hR, the period's correction factor (a rate seen
// times C is a ZHR). r > 1. Needs hR in (0, 90] degrees.
double CorrectionFactor(const RatePeriod& period, double r);

// ZHR = N * F * r^(6.5 - lm) / (Teff * sin hR) of one period (Handbook).
// Worked: N 15, Teff 0.5 h, F 1, lm 6.0, r 2.2, hR 45 deg -> 62.93.
double PeriodZhr(const RatePeriod& period, double r);

// The ZHR of several periods (observers) together:
//   ZHR = (0.5 + sum N_i) / sum(Teff_i / C_i), sigma = sqrt(0.5 + sum N_i) / sum(Teff_i / C_i)
// with the solar longitude averaged with the weights Teff_i / C_i (taken
// about the first period's, so that a set straddling 0/360 averages right).
// Worked: (15, 0.5 h, F 1, lm 6.0, hR 45) and (8, 0.5 h, F 1.25, lm 5.5,
// hR 30), r 2.2 -> ZHR 71.37, sigma 14.72.
struct CombinedZhr {
  double zhr = 0.0;
  double sigma = 0.0;
  double meteors = 0.0;            // sum N_i
  double solarLongitudeDeg = 0.0;  // weighted mean, [0, 360)
  int64_t periods = 0;
};
// periods must not be empty.
CombinedZhr CombineZhr(const std::vector<RatePeriod>& periods, double r);

// The bins of solar longitude [k binDeg, (k + 1) binDeg) that hold periods,
// each combined as CombineZhr does, in ascending order of k. binDeg in
// (0, 360].
std::vector<CombinedZhr> BinnedZhr(const std::vector<RatePeriod>& periods, double r, double binDeg);
