#include "fp_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

// Operands the compiler cannot know, read from volatile storage before the
// guard starts; the operations on them are ordinary, so the compiler is free
// to optimise them as far as the fault policy lets it.
struct Operands {
  double one, zero, minusOne, huge;
};

Operands ReadOperands() { return {1.0, zero, minusOne, huge}; }

// Runs compute inside a guard with its result held past a checkpoint and
// recorded only after it; the fault must be reported by that checkpoint,
// where the operation is written, and nothing recorded. Returns the message,
// or "no fault".
template <typename Compute>
std::string FaultWhereWritten(Compute compute) {
  const Operands in = ReadOperands();
  std::vector<double> effects;
  try {
    FpGuard guard;
    const double value = compute(in);
    FpCheckpoint();
    effects.push_back(value);
  } catch (const EMathError& e) {
    EXPECT_TRUE(effects.empty());
    return e.Message();
  }
  return "no fault";
}

// The same with the result never used.
template <typename Compute>
std::string FaultOfAnUnusedResult(Compute compute) {
  const Operands in = ReadOperands();
  try {
    FpGuard guard;
    static_cast<void>(compute(in));
    FpCheckpoint();
  } catch (const EMathError& e) {
    return e.Message();
  }
  return "no fault";
}

// Without the compiler settings of the fault policy, clang at -O2 moves the
// operation past the checkpoint or before the guard, and GCC and clang both
// delete an operation whose result is unused, and the fault with it.
TEST(FpGuard, FaultIsReportedWhereTheOperationIsWrittenAtAnyOptimisation) {
  const auto divide = [](const Operands& in) { return in.one / in.zero; };
  const auto root = [](const Operands& in) { return std::sqrt(in.minusOne); };
  const auto overflow = [](const Operands& in) { return in.huge * in.huge; };
  const auto invalid = [](const Operands& in) { return in.zero / in.zero; };
  EXPECT_EQ(FaultWhereWritten(divide), "Floating point division by zero");
  EXPECT_EQ(FaultWhereWritten(root), "Invalid floating point operation");
  EXPECT_EQ(FaultWhereWritten(overflow), "Floating point overflow");
  EXPECT_EQ(FaultWhereWritten(invalid), "Invalid floating point operation");
  EXPECT_EQ(FaultOfAnUnusedResult(divide), "Floating point division by zero");
  EXPECT_EQ(FaultOfAnUnusedResult(overflow), "Floating point overflow");
  EXPECT_EQ(FaultOfAnUnusedResult(invalid), "Invalid floating point operation");
}

}  // namespace
