# Supported targets. The numeric code computes its intermediates in the x87
# 80-bit extended format (long double with a 64-bit significand) and the pen
# rasteriser uses __int128; results are defined to the last digit for that
# arithmetic. Where long double is plain double (arm64 on Apple, Windows) or
# IEEE quadruple (arm64 Linux, s390x, ppc64le), the last digits and the
# truncated pixel positions would differ, so such targets are refused here
# rather than built with results of their own. amd64 (x86-64) is supported.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <limits>
static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended long double");
static_assert(std::numeric_limits<long double>::max_exponent == 16384, "x87 extended long double");
__extension__ typedef __int128 Int128;
static_assert(sizeof(Int128) == 16, "__int128");
int main() { return 0; }
]] SKYVANE_HAS_X87_LONG_DOUBLE_AND_INT128)
if(NOT SKYVANE_HAS_X87_LONG_DOUBLE_AND_INT128)
  message(FATAL_ERROR
    "Skyvane needs a 64-bit target whose long double is the x87 80-bit extended "
    "format (64-bit significand) and which has __int128: amd64 (x86-64). "
    "This target (${CMAKE_SYSTEM_PROCESSOR}, ${CMAKE_CXX_COMPILER_ID}) is not supported: "
    "its results would differ in the last digits.")
endif()
