// The sky model raises no floating-point fault flag on the calling thread,
// for good input and for the grids a map hands over (margins beyond the poles
// as latitudes past 90 or NaN): callers run it inside a guard that reports
// any invalid operation, division by zero or overflow.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

#include "exceptions.h"
#include "fp_guard.h"

#include "julian_day.h"
#include "moon.h"
#include "observing_conditions.h"
#include "parallel_rows.h"
#include "rate_layer.h"

namespace {

constexpr int kFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

TEST(FloatingPointFlags, NoneRaisedByTheModelOrItsLayers) {
  GridAxes axes;
  axes.latDeg = {
      std::numeric_limits<double>::quiet_NaN(), 120.0, 90.0, 60.0, 45.0, 0.0, -45.0, -90.0};
  for (int32_t c = 0; c < 40; ++c) axes.lonEastDeg.push_back(-180.0 + 9.5 * c);
  const ShowerRateInputs perseids{3.2, 58.0, 100.0, 2.2};
  for (int32_t day : {10, 12, 25}) {
    SCOPED_TRACE(day);
    double jd = 0.0;
    JulianDay(2014, 8, day, 0, 0, &jd);
    std::feclearexcept(FE_ALL_EXCEPT);
    const RateLayer rate = ComputeRateLayer(axes, jd, perseids, 6.5);
    const NightTotalLayer night =
        ComputeNightTotalLayer(axes, 2014, 8, day, 10.0, 7.9, [&](double) { return perseids; });
    const std::vector<BestPlace> best = FindBestPlaces(axes, night);
    const ApparentSunMoon sky = ApparentSunMoonAt(jd);
    const MoonState moon = MoonAt(sky);
    const double topo = MoonTopocentricAltitudeDeg(sky, 45.0, 10.0, true);
    const ObservingConditions o = ObserveAt(jd, -90.0, 0.0, perseids, -3.0);
    EXPECT_EQ(std::fetestexcept(kFaults), 0);
    EXPECT_FALSE(rate.hourlyRate.empty());
    EXPECT_FALSE(best.empty());
    EXPECT_TRUE(std::isfinite(topo));
    EXPECT_TRUE(std::isfinite(MoonRiseSetAltitudeDeg(moon)));
    EXPECT_TRUE(std::isfinite(o.limitingMagnitude));
  }
}

// The row blocks of the layers run on worker threads, whose status flags the
// caller's checkpoint cannot see: ForRowBlocksOn hands them over. A rows
// function that faults only in one block, on a worker or on the caller.
volatile double gZero = 0.0;
volatile double gHuge = 1e308;
volatile double gMinusOne = -1.0;
volatile double gSink = 0.0;

enum class Fault { kNone, kInvalid, kZeroDivide, kOverflow };

void Raise(Fault fault) {
  switch (fault) {
    case Fault::kNone: break;
    case Fault::kInvalid: gSink = std::sqrt(gMinusOne); break;
    case Fault::kZeroDivide: gSink = 1.0 / gZero; break;
    case Fault::kOverflow: gSink = gHuge * 10.0; break;
  }
}

TEST(FloatingPointFlags, AFaultInAnyRowBlockReachesTheCallersCheckpoint) {
  struct Case {
    const char* what;
    int32_t workers;
    int32_t faultyBlock;  // -1: none
    Fault fault;
    bool anotherBlockThrows;  // a second worker ends with an exception
  };
  const Case cases[] = {
      {"division by zero in the second of two blocks", 2, 1, Fault::kZeroDivide, false},
      {"invalid operation in the last of three", 3, 2, Fault::kInvalid, false},
      {"overflow in the fifth of eight", 8, 4, Fault::kOverflow, false},
      {"division by zero on the calling thread's block", 4, 0, Fault::kZeroDivide, false},
      {"division by zero beside a block that throws", 4, 1, Fault::kZeroDivide, true},
      {"no fault in any block", 4, -1, Fault::kNone, false},
      {"no fault, a block throws", 4, -1, Fault::kNone, true},
  };
  constexpr int32_t kRows = 96;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FpGuard guard;
    const std::thread::id caller = std::this_thread::get_id();
    std::thread::id faultedOn;
    const auto rowsFn = [&](int32_t begin, int32_t end) {
      int32_t block = 0;
      while (kRows * block / c.workers != begin) ++block;
      for (int32_t row = begin; row < end; ++row) gSink = row * 0.5;
      if (block == c.faultyBlock) {
        faultedOn = std::this_thread::get_id();
        Raise(c.fault);
      }
      if (c.anotherBlockThrows && block == c.workers - 1) {
        throw std::runtime_error("row block failed");
      }
    };
    if (c.anotherBlockThrows) {
      EXPECT_THROW(sky_detail::ForRowBlocksOn(c.workers, kRows, rowsFn), std::runtime_error);
    } else {
      sky_detail::ForRowBlocksOn(c.workers, kRows, rowsFn);
    }
    if (c.faultyBlock > 0) {
      EXPECT_NE(faultedOn, caller) << "the faulty block ran on the calling thread";
    }
    switch (c.fault) {
      case Fault::kNone: EXPECT_NO_THROW(FpCheckpoint()); break;
      case Fault::kInvalid: EXPECT_THROW(FpCheckpoint(), EInvalidOp); break;
      case Fault::kZeroDivide: EXPECT_THROW(FpCheckpoint(), EZeroDivide); break;
      case Fault::kOverflow: EXPECT_THROW(FpCheckpoint(), EOverflow); break;
    }
  }
}

// A fault the caller raised before the parallel call is not lost by it.
TEST(FloatingPointFlags, TheCallersOwnFlagsSurviveTheWorkers) {
  FpGuard guard;
  Raise(Fault::kOverflow);
  sky_detail::ForRowBlocksOn(4, 40, [](int32_t begin, int32_t end) {
    for (int32_t row = begin; row < end; ++row) gSink = row * 0.5;
  });
  EXPECT_THROW(FpCheckpoint(), EOverflow);
}

}  // namespace
