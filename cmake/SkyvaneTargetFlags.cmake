# Compiler settings of every Skyvane target: skyvane_target_flags(<target>).
# Each library, executable, test and benchmark of the project calls it once
# after creating the target; nothing here is set for the whole directory tree,
# so third-party code built alongside keeps its own flags.
#
# Results are defined to the last digit: the written order of operations is
# kept, multiply-adds are never fused, IEEE semantics are never relaxed.
#
# Floating-point fault policy (platform/fp_guard.h): a command's faults are
# read from the sticky status flags at checkpoints, so the compiler must treat
# every operation that can raise invalid, division by zero or overflow as
# having an effect that is observed, and must neither move it across a
# checkpoint nor fold or delete it.
#   clang: -ffp-exception-behavior=strict (the constrained floating-point
#          intrinsics, the same as "#pragma STDC FENV_ACCESS ON" everywhere).
#   GCC:   has no FENV_ACCESS; -ftrapping-math says operations may trap,
#          -fnon-call-exceptions turns each trapping operation into one that
#          may throw, which GCC keeps in order with the calls around it (the
#          checkpoints), and -fno-delete-dead-exceptions keeps one whose
#          result is unused (GCC 12 at -O2 deletes such a division otherwise,
#          and its fault with it).
# tests/platform/fp_guard_test.cpp shows each fault caught under both.

option(SKYVANE_WERROR "Treat compiler warnings as errors" OFF)

function(skyvane_target_flags target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wdouble-promotion
    -ffp-contract=off -fno-fast-math
    $<$<BOOL:${SKYVANE_WERROR}>:-Werror>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE
      # The same warning set as GCC's: clang's -Wconversion includes
      # -Wsign-conversion, which GCC's does not for C++; clang's
      # -Wdouble-promotion also reports double to long double, the deliberate
      # extended-precision intermediates of the numeric code (GCC checks float
      # to double).
      -Wno-sign-conversion -Wno-double-promotion
      -ffp-exception-behavior=strict)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -ftrapping-math -fnon-call-exceptions -fno-delete-dead-exceptions)
  endif()
endfunction()
