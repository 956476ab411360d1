# Supported targets. The numeric code computes its intermediates in the x87
# 80-bit extended format (long double with a 64-bit significand) and the pen
# rasteriser uses __int128; results are defined to the last digit for that
# arithmetic. Where long double is plain double (arm64 on Apple, Windows) or
# IEEE quadruple (arm64 Linux, s390x, ppc64le), the last digits and the
# truncated pixel positions would differ, so such targets are refused here
# rather than built with results of their own. amd64 (x86-64) is supported.
include(CheckCXXSourceCompiles)
# Compiled only, not linked: the answer is the compiler's.
block()
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
check_cxx_source_compiles([[
static_assert(__LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384, "x87 extended long double");
#ifndef __SIZEOF_INT128__
#error "no __int128"
#endif
int main() { return 0; }
]] SKYVANE_HAS_X87_LONG_DOUBLE_AND_INT128)
endblock()
if(NOT SKYVANE_HAS_X87_LONG_DOUBLE_AND_INT128)
  message(FATAL_ERROR
    "Skyvane needs a 64-bit target whose long double is the x87 80-bit extended "
    "format (64-bit significand) and which has __int128: amd64 (x86-64). "
    "This target (${CMAKE_SYSTEM_PROCESSOR}, ${CMAKE_CXX_COMPILER_ID}) is not supported: "
    "its results would differ in the last digits.")
endif()
