#include "zhr.h"

#include <cmath>
#include <map>

namespace {
constexpr double kZhrPi = 3.14159265358979323846;
constexpr double kZhrDegToRad = kZhrPi / 180.0;
constexpr double kZhrStandardLm = 6.5;  // the limiting magnitude a ZHR refers to

// a - b folded into (-180, 180].
double Difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}
}  // namespace

std::optional<double> ObstructionFactor(double obstructionPercent) {
  if (!(obstructionPercent >= 0.0 && obstructionPercent < 100.0)) return std::nullopt;
  return 1.0 / (1.0 - obstructionPercent / 100.0);
}

std::optional<double> ObstructionPercent(double f) {
  if (!(f >= 1.0) || std::isinf(f)) return std::nullopt;
  return 100.0 * (1.0 - 1.0 / f);
}

double CorrectionFactor(const RatePeriod& period, double r) {
  return std::pow(r, kZhrStandardLm - period.lm) * period.f /
         std::sin(period.radiantAltitudeDeg * kZhrDegToRad);
}

double PeriodZhr(const RatePeriod& period, double r) {
  return period.meteors * CorrectionFactor(period, r) / period.teffHours;
}

CombinedZhr CombineZhr(const std::vector<RatePeriod>& periods, double r) {
  CombinedZhr c;
  double weightSum = 0.0;
  double weightedOffset = 0.0;
  const double origin = periods.front().solarLongitudeDeg;
  for (const RatePeriod& p : periods) {
    const double w = p.teffHours / CorrectionFactor(p, r);
    weightSum += w;
    weightedOffset += w * Difference(p.solarLongitudeDeg, origin);
    c.meteors += p.meteors;
    ++c.periods;
  }
  c.zhr = (0.5 + c.meteors) / weightSum;
  c.sigma = std::sqrt(0.5 + c.meteors) / weightSum;
  double sl = std::fmod(origin + weightedOffset / weightSum, 360.0);
  if (sl < 0.0) sl += 360.0;
  if (sl >= 360.0) sl -= 360.0;
  c.solarLongitudeDeg = sl;
  return c;
}

std::vector<CombinedZhr> BinnedZhr(const std::vector<RatePeriod>& periods, double r, double binDeg) {
  std::map<int64_t, std::vector<RatePeriod>> bins;
  for (const RatePeriod& p : periods) {
    const auto k = static_cast<int64_t>(std::floor(p.solarLongitudeDeg / binDeg));
    bins[k].push_back(p);
  }
  std::vector<CombinedZhr> out;
  out.reserve(bins.size());
  for (const auto& [k, members] : bins) out.push_back(CombineZhr(members, r));
  return out;
}
