#pragma once
// Floating-point fault policy.
//
// Invalid operations, divisions by zero and overflows end the running command
// with EInvalidOp, EZeroDivide or EOverflow; underflow and inexact results are
// silent. No signal handler is used: a command runs inside an FpGuard, which
// clears the status flags, and every side effect (a canvas operation, storing
// a picture, starting a print job) and the end of the command is a checkpoint
// that tests the sticky flags and throws. Pure computation between two
// checkpoints has no visible effect, so nothing is ever drawn from a faulted
// value. Code that calls into a foreign library (Qt) clears the flags after it
// with FpClear, since that library's internals are not ours.

// Clears the invalid, division-by-zero and overflow flags on entry and on exit.
class FpGuard {
 public:
  FpGuard();
  ~FpGuard();
  FpGuard(const FpGuard&) = delete;
  FpGuard& operator=(const FpGuard&) = delete;
};

// Throws EInvalidOp, EZeroDivide or EOverflow (tested in that order) if the
// corresponding flag is raised, after clearing the flags; otherwise returns.
void FpCheckpoint();

// Clears the invalid, division-by-zero and overflow flags.
void FpClear();
