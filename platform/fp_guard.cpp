#include "fp_guard.h"

#include <cfenv>

#include "exceptions.h"

namespace {
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

FpGuard::FpGuard() { FpClear(); }
FpGuard::~FpGuard() { FpClear(); }

void FpClear() { std::feclearexcept(kFaultFlags); }

void FpCheckpoint() {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised == 0) return;
  FpClear();
  if (raised & FE_INVALID) throw EInvalidOp();
  if (raised & FE_DIVBYZERO) throw EZeroDivide();
  throw EOverflow();
}
