#include "population_index.h"

#include <cmath>

namespace {

struct Moments {
  double logLikelihood = 0.0;
  double first = 0.0;   // d logL / dx, x = ln r
  double second = 0.0;  // d2 logL / dx2
};

// The log-likelihood and its derivatives in x = ln r.
Moments At(const std::vector<MagnitudeDistribution>& ds, double x) {
  Moments m;
  for (const MagnitudeDistribution& d : ds) {
    double weight[kMagnitudeClassCount] = {};
    double z = 0.0, zk = 0.0, zkk = 0.0, n = 0.0, nk = 0.0, nlogp = 0.0;
    for (int32_t i = 0; i < kMagnitudeClassCount; ++i) {
      const double k = static_cast<double>(kFirstMagnitudeClass + i);
      const double p = PerceptionProbability(d.lm - k);
      if (!(p > 0.0)) continue;
      weight[i] = p * std::exp(k * x);
      z += weight[i];
      zk += k * weight[i];
      zkk += k * k * weight[i];
      n += d.counts[static_cast<std::size_t>(i)];
      nk += k * d.counts[static_cast<std::size_t>(i)];
      if (d.counts[static_cast<std::size_t>(i)] > 0.0) {
        nlogp += d.counts[static_cast<std::size_t>(i)] * std::log(p);
      }
    }
    if (!(n > 0.0)) continue;
    const double mean = zk / z;
    m.logLikelihood += nlogp + nk * x - n * std::log(z);
    m.first += nk - n * mean;
    m.second -= n * (zkk / z - mean * mean);
  }
  return m;
}

}  // namespace

double PerceptionProbability(double dm) {
  if (!(dm > -0.5)) return 0.0;
  const double x = dm + 0.5;
  const double z = 0.0037 * x + 0.0019 * x * x + 0.00271 * x * x * x + 0.0009 * x * x * x * x;
  return 1.0 - std::exp(-z);
}

std::optional<PopulationIndexFit> FitPopulationIndex(const std::vector<MagnitudeDistribution>& ds) {
  PopulationIndexFit fit;
  for (const MagnitudeDistribution& d : ds) {
    double n = 0.0;
    for (int32_t i = 0; i < kMagnitudeClassCount; ++i) {
      if (PerceptionProbability(d.lm - static_cast<double>(kFirstMagnitudeClass + i)) > 0.0) {
        n += d.counts[static_cast<std::size_t>(i)];
      }
    }
    if (n > 0.0) {
      fit.meteors += n;
      ++fit.distributions;
    }
  }
  if (!(fit.meteors > 0.0)) return std::nullopt;

  // The derivative in x = ln r falls monotonically (concave logL): bisect,
  // then polish with Newton steps kept inside the bracket.
  double lo = std::log(kMinPopulationIndex), hi = std::log(kMaxPopulationIndex);
  double x;
  if (At(ds, lo).first <= 0.0) {
    x = lo;
    fit.atLimit = true;
  } else if (At(ds, hi).first >= 0.0) {
    x = hi;
    fit.atLimit = true;
  } else {
    for (int32_t i = 0; i < 60 && hi - lo > 1e-13; ++i) {
      const double mid = 0.5 * (lo + hi);
      const Moments m = At(ds, mid);
      if (m.first > 0.0) lo = mid; else hi = mid;
    }
    x = 0.5 * (lo + hi);
  }
  const Moments m = At(ds, x);
  fit.r = std::exp(x);
  // d2 logL / dr2 = (logL'' - logL') / r^2 in x; logL' is 0 at an inner maximum.
  const double curvature = -(m.second - m.first) / (fit.r * fit.r);
  fit.sigma = curvature > 0.0 ? 1.0 / std::sqrt(curvature) : 0.0;
  return fit;
}
