#pragma once
// Numeric helpers shared by every computing routine.
//
// Intermediates are formed in extended precision (long double: the x87 80-bit
// format with a 64-bit mantissa on x86-64 with GCC). A division by a literal is
// written as a multiplication by the literal's reciprocal held in extended
// precision, as the constants below are.

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64, "extended precision (64-bit mantissa) long double required");

namespace numeric {
inline constexpr long double kInv60 = 1.0L / 60.0L;
inline constexpr long double kInv24 = 1.0L / 24.0L;
inline constexpr long double kInv12 = 1.0L / 12.0L;
inline constexpr long double kInv90 = 1.0L / 90.0L;
inline constexpr long double kInv180 = 1.0L / 180.0L;
inline constexpr long double kInv36525 = 1.0L / 36525.0L;
}  // namespace numeric

// Converts to a 32-bit integer by truncation toward zero: 2.7 gives 2, -2.7
// gives -2, -0.9 gives 0. A NaN or a value outside the 32-bit range is an
// invalid operation: the floating-point invalid flag is raised (the next fault
// checkpoint reports it) and 0 is returned.
int32_t TruncToInt(long double value);
