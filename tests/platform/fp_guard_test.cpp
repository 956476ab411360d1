#include "fp_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "exceptions.h"
#include "numeric.h"

namespace {

// A command in miniature: computes, then records a side effect behind a
// checkpoint, as the drawing commands do.
template <typename Compute>
void RunCommand(std::vector<double>& effects, Compute compute) {
  FpGuard guard;
  effects.push_back(1.0);  // an effect before the fault stays
  FpCheckpoint();
  const double value = compute();
  FpCheckpoint();
  effects.push_back(value);
}

volatile double zero = 0.0;
volatile double huge = 1e308;
volatile double minusOne = -1.0;

TEST(FpGuard, EachFaultEndsTheCommandBeforeTheNextEffect) {
  const struct {
    const char* name;
    double (*compute)();
    const char* message;
  } cases[] = {
      {"invalid", [] { return std::sqrt(minusOne); }, "Invalid floating point operation"},
      {"truncation", [] { return static_cast<double>(TruncToInt(std::nan(""))); },
       "Invalid floating point operation"},
      {"zero divide", [] { return 1.0 / zero; }, "Floating point division by zero"},
      {"overflow", [] { return huge * 10.0; }, "Floating point overflow"},
  };
  for (const auto& c : cases) {
    std::vector<double> effects;
    try {
      RunCommand(effects, c.compute);
      ADD_FAILURE() << c.name << ": no fault";
    } catch (const EMathError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.name;
    }
    EXPECT_EQ(effects, std::vector<double>{1.0}) << c.name;
  }
}

TEST(FpGuard, ExceptionTypesMatchTheFault) {
  std::vector<double> effects;
  EXPECT_THROW(RunCommand(effects, [] { return std::sqrt(minusOne); }), EInvalidOp);
  EXPECT_THROW(RunCommand(effects, [] { return 1.0 / zero; }), EZeroDivide);
  EXPECT_THROW(RunCommand(effects, [] { return huge * 10.0; }), EOverflow);
}

TEST(FpGuard, UnderflowAndInexactAreSilentAndStaleFlagsAreCleared) {
  std::vector<double> effects;
  volatile double tiny = 1e-308;
  RunCommand(effects, [&] { return tiny * 1e-10 + 1.0 / 3.0; });
  EXPECT_EQ(effects.size(), 2u);

  volatile double stale = 1.0 / zero;  // raised before the command starts
  (void)stale;
  effects.clear();
  RunCommand(effects, [] { return 2.0; });
  EXPECT_EQ(effects, (std::vector<double>{1.0, 2.0}));
}

}  // namespace
