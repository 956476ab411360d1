/*
 * Pins down the angle helpers by exact expected values rather than by formulas. NormDegToRad folds
 * degrees into the closed turn [0, 360] before converting, and a seeded generator compares it with
 * an fmod-based fold. DegToRad and RadToDeg are checked bit for bit in float, and TruncToInt's
 * truncation and its FE_INVALID signalling are checked. FoldTurn, FoldDegrees and WrapDegrees are
 * checked on half-open ranges, and the shared pi constants are compared with library results.
 */
#include "angles.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "numeric.h"

namespace {

struct DoubleCase {
  double in;
  double expected;
  // Per-case bound for EXPECT_NEAR; a zero bound demands an exact match.
  double tolerance;
};

TEST(NormDegToRad, FoldsIntoOneTurnWithBothEndsReachable) {
  const DoubleCase cases[] = {
      {360.0, 6.283185307178, 5e-13},
      {720.0, 6.283185307178, 5e-13},  // one subtraction leaves 360
      {1080.0, 6.283185307178, 5e-13},
      {-360.0, 0.0, 0.0},
      {-720.0, 0.0, 0.0},
      {0.0, 0.0, 0.0},
      {361.0, 0.01745329251993889, 5e-18},
      {-0.5, 6.274458660918031, 5e-16},
      {359.5, 6.274458660918031, 5e-16},
      {180.0, 3.141592653589, 5e-13},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(NormDegToRad(c.in), c.expected, c.tolerance) << "deg " << c.in;
    // Folding never yields a negative angle, even for inputs a rounding error below zero.
    EXPECT_GE(NormDegToRad(c.in), 0.0) << "deg " << c.in;
  }
  // 360 and 720 give exactly the same double; -360 gives +0.
  EXPECT_EQ(NormDegToRad(720.0), NormDegToRad(360.0));
  EXPECT_FALSE(std::signbit(NormDegToRad(-720.0)));
}

TEST(NormDegToRad, RemainderMatchesStepwiseFoldingExactly) {
  // Stepping 360 at a time is exact for these magnitudes, so the stepwise
  // result is the reference for the constant-time remainder.
  const double inputs[] = {1e6 + 0.125, -1e6 - 0.375, 123456.789, -98765.4321, 36000.5, -1e-20};
  for (double deg : inputs) {
    // The loops stop only above 360 and below 0, so both 0 and 360 survive; -1e-20 + 360 rounds to
    // exactly 360.
    double stepped = deg;
    while (stepped > 360.0) stepped -= 360.0;
    while (stepped < 0.0) stepped += 360.0;
    EXPECT_EQ(NormDegToRad(deg), NormDegToRad(stepped)) << "deg " << deg;
  }
}

TEST(NormDegToRad, RemainderEqualsTheLibraryRemainder) {
  // The folding computes the remainder by 360 itself; it must equal fmod's
  // exact remainder bit for bit over all magnitudes.
  uint64_t state = 12345;
  for (int i = 0; i < 200000; ++i) {
    // A 64-bit linear congruential step that wraps modulo 2^64; the fixed seed makes every run
    // draw the same inputs.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits scaled by 2^-53 give u in [0, 1) with full double precision.
    const double u = static_cast<double>(state >> 11) * 0x1.0p-53;
    // Exponents run from -5 to 64, so magnitudes span from tiny fractions up to about 2^64
    // degrees.
    const double magnitude = std::ldexp(u, static_cast<int>(state % 70) - 5);
    // Bit 7 of the state picks the sign, so both fold directions are exercised.
    const double deg = (state & (1ULL << 7)) ? magnitude : -magnitude;
    double expected = deg;
    if (deg > 360.0) {
      const double r = std::fmod(deg, 360.0);
      // A zero remainder maps to 360, not 0, so 720 folds to 360 as in the first test.
      expected = (r == 0.0) ? 360.0 : r;
    } else if (deg < 0.0) {
      const double r = std::fmod(deg, 360.0);
      // fmod keeps the sign of the dividend, so r lies in (-360, 0]; -0.5 gives r = -0.5 and
      // expected 359.5.
      expected = (r == 0.0) ? 0.0 : r + 360.0;
    }
    // ASSERT stops at the first mismatch instead of reporting thousands of failures.
    ASSERT_EQ(NormDegToRad(deg), NormDegToRad(expected)) << "deg " << deg;
  }
  for (double deg : {359.99999999999994, 360.00000000000006, 720.0000000000001, -359.99999999999994,
                     -360.00000000000006, 0x1p52 - 1.0, 0x1p52 + 2.0, -0x1p52 + 1.0, 1e15 + 0.5}) {
    const double r = std::fmod(deg, 360.0);
    const double expected =
        deg > 360.0 ? (r == 0.0 ? 360.0 : r) : (deg < 0.0 ? (r == 0.0 ? 0.0 : r + 360.0) : deg);
    EXPECT_EQ(NormDegToRad(deg), NormDegToRad(expected)) << "deg " << deg;
  }
}

TEST(NormDegToRad, HugeArgumentsReturnAtOnce) {
  EXPECT_EQ(NormDegToRad(1e18), NormDegToRad(280.0));  // 10^18 = 2777777777777777 * 360 + 280
  // A huge magnitude must still land inside one turn.
  const double folded = NormDegToRad(-1e300);
  EXPECT_GE(folded, 0.0);
  EXPECT_LE(folded, 6.283185307178);
}

TEST(DegToRadAndRadToDeg, UseTheirOwnPiInSinglePrecision) {
  // 3.14159203f is not the float nearest pi, so these exact values pin the constant the
  // conversions use.
  EXPECT_EQ(DegToRad(180.0f), 3.14159203f);
  EXPECT_EQ(DegToRad(90.0f), 1.57079601f);
  EXPECT_EQ(RadToDeg(static_cast<float>(3.141592653589793)), 179.999695f);
  EXPECT_EQ(RadToDeg(1.0f), 57.2956772f);
  EXPECT_EQ(RadToDeg(static_cast<float>(3.1415982)), 180.0f);
  // The round trip loses precision: 90 comes back as 89.9998245.
  EXPECT_EQ(RadToDeg(DegToRad(90.0f)), 89.9998245f);
}

TEST(TruncToInt, TruncatesTowardZeroAndFlagsInvalidValues) {
  EXPECT_EQ(TruncToInt(-0.9L), 0);
  EXPECT_EQ(TruncToInt(263.99L), 263);
  EXPECT_EQ(TruncToInt(2.7L), 2);
  EXPECT_EQ(TruncToInt(-2.7L), -2);
  EXPECT_EQ(TruncToInt(2147483647.9L), 2147483647);
  EXPECT_EQ(TruncToInt(-2147483648.9L), -2147483647 - 1);
  // Extended values whose rounding to double reaches the next integer.
  const long double justBelow3 = std::nextafter(3.0L, 0.0L);
  EXPECT_EQ(TruncToInt(justBelow3), 2);
  EXPECT_EQ(TruncToInt(-justBelow3), -2);
  EXPECT_EQ(TruncToInt(std::nextafter(2147483648.0L, 0.0L)), 2147483647);
  EXPECT_EQ(TruncToInt(std::nextafter(-2147483649.0L, 0.0L)), -2147483647 - 1);
  EXPECT_EQ(TruncToInt(std::nextafter(-1.0L, 0.0L)), 0);
  EXPECT_EQ(TruncToInt(-1.0L), -1);

  // Flags are cleared first so fetestexcept sees only what TruncToInt raised; a valid input must
  // raise no FE_INVALID.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(TruncToInt(263.99L), 263);
  EXPECT_FALSE(std::fetestexcept(FE_INVALID));
  for (long double bad :
       {2147483648.0L, -2147483649.0L, 1e30L, static_cast<long double>(std::nan(""))}) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // Out-of-range values and NaN return 0 and raise FE_INVALID instead of producing an undefined
    // conversion.
    EXPECT_EQ(TruncToInt(bad), 0);
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << static_cast<double>(bad);
  }
  // Cleared again so no flag leaks into later tests.
  std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace

namespace {

// The one fold of the observing-conditions code: a table per turn, with the
// ends of the range, whole turns, values a rounding error below zero and
// arguments many turns away.
TEST(FoldTurn, FoldsIntoTheHalfOpenTurn) {
  struct Case {
    double value, turn, expected, tolerance;
  };
  const Case cases[] = {
      {0.0, 360.0, 0.0, 0.0},
      {360.0, 360.0, 0.0, 0.0},
      {-360.0, 360.0, 0.0, 0.0},
      {720.5, 360.0, 0.5, 0.0},
      {-0.5, 360.0, 359.5, 0.0},
      {-1e-17, 360.0, 0.0, 0.0},  // 360 - 1e-17 rounds to 360: stays below the turn
      {1e6 + 0.25, 360.0, 280.25, 0.0},
      {-1e6, 360.0, 80.0, 0.0},
      {25.5, 24.0, 1.5, 0.0},
      {-0.25, 24.0, 23.75, 0.0},
      {24.0, 24.0, 0.0, 0.0},
      {7.0, 2.0 * angles::kPi, 7.0 - 2.0 * angles::kPi, 1e-15},
  };
  for (const Case& c : cases) {
    const double folded = FoldTurn(c.value, c.turn);
    EXPECT_NEAR(folded, c.expected, c.tolerance) << c.value << " by " << c.turn;
    EXPECT_GE(folded, 0.0) << c.value;
    // Unlike NormDegToRad, the upper end is excluded: 360 by 360 folds to 0.
    EXPECT_LT(folded, c.turn) << c.value;
  }
}

TEST(FoldTurn, DegreesAndWrappedDegrees) {
  struct Case {
    double deg, folded, wrapped;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0},        {180.0, 180.0, -180.0}, {-180.0, 180.0, -180.0},
      {179.5, 179.5, 179.5},  {190.0, 190.0, -170.0}, {-190.0, 170.0, 170.0},
      {540.0, 180.0, -180.0}, {-721.0, 359.0, -1.0},  {359.75, 359.75, -0.25},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldDegrees(c.deg), c.folded) << c.deg;
    // WrapDegrees maps into [-180, 180): 180 and 540 both give -180, while -190 gives 170.
    EXPECT_EQ(WrapDegrees(c.deg), c.wrapped) << c.deg;
  }
}

TEST(Angles, TheSharedPiIsTheDoubleNearestPi) {
  // atan(1) * 4 is correctly rounded on glibc; the factors are its ratios.
  EXPECT_EQ(angles::kPi, 4.0 * std::atan(1.0));
  EXPECT_EQ(angles::kPi, std::acos(-1.0));
  // Tolerances of 1e-16 allow the last-bit rounding of the products.
  EXPECT_NEAR(90.0 * angles::kRadPerDeg, std::acos(0.0), 1e-16);
  EXPECT_NEAR(angles::kDegPerRad * angles::kRadPerDeg, 1.0, 1e-16);
}

}  // namespace
