// Moving floating-point status flags from worker threads to the caller.
#include "parallel_rows.h"

#include <cfenv>

namespace sky_detail {

void ClearThreadFpFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

int ThreadFpFlags() { return std::fetestexcept(FE_ALL_EXCEPT); }

void RaiseThreadFpFlags(int flags) { std::feraiseexcept(flags & FE_ALL_EXCEPT); }

}  // namespace sky_detail
