// ZHR, obstruction, perception and the population index, zenith attraction,
// the limiting magnitude of a distribution and UT times: the worked numbers
// of the facts file (computed independently from the published formulas).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "period_analysis.h"
#include "population_index.h"
#include "ut_time.h"
#include "zenith_attraction.h"
#include "zhr.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Zhr, OnePeriodGivesTheWorkedValue) {
  const RatePeriod p{15.0, 0.5, 1.0, 6.0, 45.0, 140.0};
  EXPECT_NEAR(PeriodZhr(p, 2.2), 62.93, 0.005);
}

TEST(Zhr, TwoPeriodsCombineToTheWorkedValueAndError) {
  const std::vector<RatePeriod> periods = {{15.0, 0.5, 1.0, 6.0, 45.0, 140.0},
                                           {8.0, 0.5, 1.25, 5.5, 30.0, 140.2}};
  EXPECT_NEAR(CorrectionFactor(periods[0], 2.2), 2.098, 0.0005);
  EXPECT_NEAR(CorrectionFactor(periods[1], 2.2), 5.500, 0.0005);
  const CombinedZhr c = CombineZhr(periods, 2.2);
  EXPECT_NEAR(c.zhr, 71.37, 0.005);
  EXPECT_NEAR(c.sigma, 14.72, 0.005);
  EXPECT_EQ(c.meteors, 23.0);
  EXPECT_EQ(c.periods, 2);
  // Weights Teff / C: 0.5/2.098 and 0.5/5.5.
  const double w1 = 0.5 / CorrectionFactor(periods[0], 2.2), w2 = 0.5 / CorrectionFactor(periods[1], 2.2);
  EXPECT_NEAR(c.solarLongitudeDeg, (140.0 * w1 + 140.2 * w2) / (w1 + w2), 1e-9);
}

// Bins of solar longitude: members by floor(sl / bin); a bin across 0/360 is
// impossible, but a set averaged across it stays near 0.
TEST(Zhr, BinsCollectTheirPeriodsAndAverageAcrossTheTurn) {
  const std::vector<RatePeriod> periods = {{10.0, 1.0, 1.0, 6.5, 90.0, 139.9},
                                           {20.0, 1.0, 1.0, 6.5, 90.0, 140.1},
                                           {30.0, 1.0, 1.0, 6.5, 90.0, 140.2}};
  const std::vector<CombinedZhr> bins = BinnedZhr(periods, 2.0, 0.25);
  ASSERT_EQ(bins.size(), 2u);
  EXPECT_EQ(bins[0].periods, 1);
  EXPECT_EQ(bins[1].periods, 2);
  EXPECT_NEAR(bins[1].zhr, 50.5 / 2.0, 1e-12);
  EXPECT_NEAR(bins[1].solarLongitudeDeg, 140.15, 1e-9);
  const CombinedZhr turn = CombineZhr({{1.0, 1.0, 1.0, 6.5, 90.0, 359.8},
                                       {1.0, 1.0, 1.0, 6.5, 90.0, 0.2}}, 2.0);
  EXPECT_NEAR(turn.solarLongitudeDeg, 0.0, 1e-9);
}

TEST(Obstruction, FactorsOfTheImoTable) {
  const struct {
    double percent, f;
  } kCases[] = {{0, 1.00}, {10, 1.11}, {20, 1.25}, {30, 1.43}, {40, 1.67}, {50, 2.00}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.percent);
    ASSERT_TRUE(ObstructionFactor(c.percent).has_value());
    EXPECT_NEAR(*ObstructionFactor(c.percent), c.f, 0.005);
    EXPECT_NEAR(*ObstructionPercent(*ObstructionFactor(c.percent)), c.percent, 1e-12);
  }
  for (const double bad : {-1.0, 100.0, 150.0, kNaN}) EXPECT_FALSE(ObstructionFactor(bad)) << bad;
  for (const double bad : {0.99, 0.0, kNaN, std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(ObstructionPercent(bad)) << bad;
  }
}

TEST(PopulationIndex, PerceptionProbabilitiesOfKoschackAndRendtel) {
  const struct {
    double dm, p, tolerance;
  } kCases[] = {{0, 0.0027, 0.00005}, {2, 0.094, 0.0005}, {4, 0.489, 0.0005},
                {6, 0.914, 0.0005},   {-0.5, 0.0, 0.0},   {-3, 0.0, 0.0}};
  for (const auto& c : kCases) EXPECT_NEAR(PerceptionProbability(c.dm), c.p, c.tolerance) << c.dm;
}

MagnitudeDistribution Expected(double r, double lm, double total) {
  MagnitudeDistribution d;
  d.lm = lm;
  double z = 0.0;
  for (int m = -6; m <= 7; ++m) z += PerceptionProbability(lm - m) * std::pow(r, m);
  for (int m = -6; m <= 7; ++m) {
    d.counts[static_cast<std::size_t>(m + 6)] = total * PerceptionProbability(lm - m) * std::pow(r, m) / z;
  }
  return d;
}

TEST(PopulationIndex, FitReturnsTheWorkedValues) {
  const std::optional<PopulationIndexFit> exact = FitPopulationIndex({Expected(2.0, 6.5, 100.0)});
  ASSERT_TRUE(exact);
  EXPECT_NEAR(exact->r, 2.000, 0.0005);
  MagnitudeDistribution rounded;
  rounded.lm = 6.5;
  const double counts[] = {1, 2, 4, 7, 12, 18, 21, 19, 12, 4};  // classes -3 ... 6
  for (int i = 0; i < 10; ++i) rounded.counts[static_cast<std::size_t>(i + 3)] = counts[i];
  const std::optional<PopulationIndexFit> fit = FitPopulationIndex({rounded});
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->r, 2.02, 0.005);
  EXPECT_EQ(fit->meteors, 100.0);
  EXPECT_EQ(fit->distributions, 1);
  EXPECT_FALSE(fit->atLimit);
}

// Log-likelihood written out from the model, for the curvature check.
double LogLikelihood(const std::vector<MagnitudeDistribution>& ds, double r) {
  double sum = 0.0;
  for (const MagnitudeDistribution& d : ds) {
    double z = 0.0;
    for (int m = -6; m <= 7; ++m) z += PerceptionProbability(d.lm - m) * std::pow(r, m);
    for (int m = -6; m <= 7; ++m) {
      const double n = d.counts[static_cast<std::size_t>(m + 6)];
      if (n > 0.0) sum += n * std::log(PerceptionProbability(d.lm - m) * std::pow(r, m) / z);
    }
  }
  return sum;
}

// Distributions with different limits fitted together: r recovered, and
// sigma is 1/sqrt of the negative second derivative in r (finite differences).
TEST(PopulationIndex, SeveralLimitsTogetherAndTheStandardError) {
  const std::vector<MagnitudeDistribution> ds = {Expected(2.8, 5.2, 40.0), Expected(2.8, 6.4, 25.5),
                                                 Expected(2.8, 6.9, 31.0)};
  const std::optional<PopulationIndexFit> fit = FitPopulationIndex(ds);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(fit->r, 2.8, 1e-9);
  const double h = 1e-3;
  const double second = (LogLikelihood(ds, fit->r + h) - 2.0 * LogLikelihood(ds, fit->r) +
                         LogLikelihood(ds, fit->r - h)) / (h * h);
  EXPECT_NEAR(fit->sigma, 1.0 / std::sqrt(-second), 1e-4 * fit->sigma);
}

TEST(PopulationIndex, EdgesOfTheRangeAndEmptyInput) {
  EXPECT_FALSE(FitPopulationIndex({}));
  MagnitudeDistribution faintOnly;  // every meteor fainter than lm + 0.5: none counts
  faintOnly.lm = 3.0;
  faintOnly.counts[13] = 10.0;
  EXPECT_FALSE(FitPopulationIndex({faintOnly}));
  const std::optional<PopulationIndexFit> steep = FitPopulationIndex({Expected(6.0, 6.5, 100.0)});
  ASSERT_TRUE(steep);
  EXPECT_EQ(steep->r, 4.0);
  EXPECT_TRUE(steep->atLimit);
  const std::optional<PopulationIndexFit> flat = FitPopulationIndex({Expected(1.05, 6.5, 100.0)});
  ASSERT_TRUE(flat);
  EXPECT_NEAR(flat->r, 1.2, 1e-12);
  EXPECT_TRUE(flat->atLimit);
}

TEST(ZenithAttraction, ObservedZenithDistanceOfGuralsFormula) {
  // Values from the formula evaluated independently (Python, double).
  const struct {
    double z, vInf, observed;
  } kCases[] = {{70, 18, 61.854578442}, {70, 59, 69.287574228}, {45, 25, 42.556699444},
                {30, 20, 27.436896083}};
  for (const auto& c : kCases) {
    EXPECT_NEAR(ObservedZenithDistanceDeg(c.z, GeocentricSpeedKmS(c.vInf)), c.observed, 1e-8)
        << c.z << " " << c.vInf;
  }
  EXPECT_NEAR(GeocentricSpeedKmS(59.0), std::sqrt(59.0 * 59.0 - 123.0), 1e-12);
  EXPECT_EQ(GeocentricSpeedKmS(10.0), 0.0);
}

TEST(ZenithAttraction, RoundTripReturnsTheAltitudeToAMicrodegree) {
  for (const double vg : {5.0, 10.1, 16.6, 22.4, 30.0, 45.0, 70.0}) {
    for (double h = 0.5; h <= 90.0; h += 0.5) {
      const double zObserved = ObservedZenithDistanceDeg(90.0 - h, vg);
      EXPECT_LE(zObserved, 90.0 - h + 1e-12) << vg << " " << h;  // toward the zenith
      EXPECT_NEAR(90.0 - TrueZenithDistanceDeg(zObserved, vg), h, 1e-6) << vg << " " << h;
    }
  }
  EXPECT_EQ(ObservedRadiantAltitudeDeg(-5.0, 20.0), -5.0);
  EXPECT_NEAR(ObservedRadiantAltitudeDeg(20.0, 18.0), 90.0 - ObservedZenithDistanceDeg(70.0, GeocentricSpeedKmS(18.0)), 1e-12);
}

TEST(SpannedLm, TeffWeightedOverTheOverlap) {
  const std::vector<LmSpan> periods = {{0, 3600, 1.0, 6.0}, {3600, 7200, 0.5, 5.0}, {7200, 10800, 1.0, 4.0}};
  EXPECT_NEAR(*SpannedLm(0, 7200, periods), (1.0 * 6.0 + 0.5 * 5.0) / 1.5, 1e-12);
  // Half of the second period: weight 0.25.
  EXPECT_NEAR(*SpannedLm(0, 5400, periods), (1.0 * 6.0 + 0.25 * 5.0) / 1.25, 1e-12);
  EXPECT_FALSE(SpannedLm(20000, 30000, periods));
}

TEST(UtTime, ReadsAndWritesTheFilesTimes) {
  const struct {
    const char* text;
    int64_t seconds;
  } kCases[] = {{"1970-01-01 00:00:00", 0},
                {"2026-08-12 23:59:59", 1786579199},
                {"2000-02-29 12:00:00", 951825600},
                {"1969-12-31 23:59:59", -1}};
  for (const auto& c : kCases) {
    ASSERT_EQ(ParseUtSeconds(c.text), c.seconds) << c.text;
    EXPECT_EQ(FormatUtSeconds(c.seconds), c.text);
  }
  EXPECT_EQ(FormatUtIso(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(JulianDayOfUtSeconds(0.0), 2440587.5);
  for (const char* bad : {"2026-02-29 00:00:00", "2026-08-12 24:00:00", "2026-08-12T22:00:00",
                          "2026-8-12 22:00:00", "2026-08-12 22:00", "0000-01-01 00:00:00",
                          "2026-08-12 22:00:00 "}) {
    EXPECT_FALSE(ParseUtSeconds(bad)) << bad;
  }
}

}  // namespace

// EvaluatePeriods shares one Sun-and-Moon evaluator and interpolates the
// solar longitude between days; periods given out of time order, spread over
// a year (across the 360 -> 0 turn at the March equinox), at two places,
// keep their order and come within 1e-6 degrees of SkyOfPeriod's direct
// evaluation at each instant.
TEST(EvaluatePeriods, SharedSkyAgreesWithTheDirectOneWithinAMicrodegree) {
  Shower shower;
  shower.code = "TST";
  shower.start = MonthDay{1, 1};
  shower.end = MonthDay{12, 31};
  shower.maxSolarLongitudeDeg = 140.0;
  shower.raDeg = 48.0;
  shower.decDeg = 58.0;
  shower.dRaDegPerDay = 1.35;
  shower.dDecDegPerDay = 0.12;
  shower.vInfKmS = 20.0;  // slow: zenith attraction applied
  shower.r = 2.2;
  VmdbSession north, south;
  north.id = 1;
  north.latitudeDeg = 52.4;
  north.longitudeDeg = 13.1;
  south.id = 2;
  south.latitudeDeg = -32.4;
  south.longitudeDeg = 20.8;
  const std::unordered_map<int64_t, const VmdbSession*> sessions{{1, &north}, {2, &south}};
  std::vector<VmdbRate> rates;
  // Starts in a scrambled order: days 0 ... 364 of 2026 (k * 97 mod 365),
  // hours spread over the day, 20 to 90 minutes long, then every two hours
  // across the solar longitude's turn to 0 (J2000 ecliptic: 2026-03-21 near
  // 0 h UT, some 9 hours after the equinox of date).
  const int64_t year = *ParseUtSeconds("2026-01-01 00:00:00");
  for (int64_t k = 0; k < 365; ++k) {
    VmdbRate r;
    r.id = k + 1;
    r.sessionId = 1 + k % 2;
    r.startUt = year + (k * 97 % 365) * 86400 + (k * 7919 % 86400);
    r.endUt = r.startUt + 1200 + (k * 131 % 4200);
    r.teffHours = 0.3;
    r.number = k % 17;
    rates.push_back(r);
  }
  for (int64_t k = 12; k >= 0; --k) {
    VmdbRate r;
    r.id = static_cast<int64_t>(rates.size()) + 1;
    r.sessionId = 1;
    r.startUt = *ParseUtSeconds("2026-03-20 12:00:00") + k * 7200;
    r.endUt = r.startUt + 600;
    r.teffHours = 0.15;
    rates.push_back(r);
  }
  const std::vector<PeriodZhrResult> results = EvaluatePeriods(shower, shower.r, rates, sessions);
  ASSERT_EQ(results.size(), rates.size());
  bool crossedTheTurn = false;
  for (std::size_t i = 0; i < rates.size(); ++i) {
    const VmdbRate& rate = rates[i];
    EXPECT_EQ(results[i].rate, &rate);
    const VmdbSession& site = *sessions.at(rate.sessionId);
    const PeriodSky direct = SkyOfPeriod(shower, rate.startUt, rate.endUt, site.latitudeDeg, site.longitudeDeg);
    const PeriodSky& shared = results[i].sky;
    EXPECT_EQ(shared.jdUt, direct.jdUt);
    const double dl = std::remainder(shared.solarLongitudeDeg - direct.solarLongitudeDeg, 360.0);
    EXPECT_LT(std::fabs(dl), 1e-6) << rate.id;
    EXPECT_NEAR(shared.trueRadiantAltitudeDeg, direct.trueRadiantAltitudeDeg, 1e-6) << rate.id;
    EXPECT_NEAR(shared.radiantAltitudeDeg, direct.radiantAltitudeDeg, 1e-6) << rate.id;
    EXPECT_NEAR(shared.sunAltitudeDeg, direct.sunAltitudeDeg, 1e-6) << rate.id;
    EXPECT_EQ(shared.active, direct.active);
    crossedTheTurn = crossedTheTurn || direct.solarLongitudeDeg < 0.1;
  }
  EXPECT_TRUE(crossedTheTurn);
}
