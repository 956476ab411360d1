#pragma once
// The population index r from visual magnitude distributions, by maximum
// likelihood with the perception probabilities of Koschack & Rendtel 1990
// (WGN 18:2, 44-58 and 18:4, 119-140); the geometric model with perception
// as in the R package vismeteor (CRAN, vignette "vmgeom").

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The magnitude classes of a visual distribution: -6 ... +7.
inline constexpr int32_t kFirstMagnitudeClass = -6;
inline constexpr int32_t kMagnitudeClassCount = 14;
// The range of r searched.
inline constexpr double kMinPopulationIndex = 1.2;
inline constexpr double kMaxPopulationIndex = 4.0;

// Perception probability of a meteor dm = lm - m magnitudes brighter than the
// limiting magnitude: 1 - exp(-z(dm + 0.5)) for dm > -0.5, else 0, with
// z(x) = 0.0037 x + 0.0019 x^2 + 0.00271 x^3 + 0.0009 x^4 (Koschack & Rendtel).
// Worked: p(0) 0.0027, p(2) 0.094, p(4) 0.489, p(6) 0.914.
double PerceptionProbability(double dm);

// One distribution: meteors per class (halves allowed) and its lm.
struct MagnitudeDistribution {
  std::array<double, kMagnitudeClassCount> counts{};  // index 0 is class -6
  double lm = 6.5;
};

struct PopulationIndexFit {
  double r = 0.0;
  double sigma = 0.0;         // standard error of r
  double meteors = 0.0;       // counts entering the fit
  int64_t distributions = 0;  // distributions with at least one meteor counted
  bool atLimit = false;       // the maximum lies at 1.2 or 4 (the range's end)
};

// Maximises sum_d sum_m n_m log P_d(m), P_d(m) = p(lm_d - m) r^m / Z_d(r) over
// the classes m of -6 ... +7 with lm_d - m > -0.5, for r in [1.2, 4]; the
// log-likelihood is concave in ln r, so the maximum is unique. sigma is
// 1 / sqrt(-d2 logL / dr2) at the maximum. Meteors in classes that the model
// excludes (fainter than lm + 0.5) are left out. nullopt when no meteor
// enters the fit.
// Worked: lm 6.5, counts {-3:1, -2:2, -1:4, 0:7, 1:12, 2:18, 3:21, 4:19, 5:12,
// 6:4} -> 2.02; the exact proportions of r = 2 -> 2.000.
std::optional<PopulationIndexFit> FitPopulationIndex(const std::vector<MagnitudeDistribution>& ds);
