#pragma once
// The exception family of the program's commands. A command that fails throws
// one of these; the windows show its message in a message box and go on.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Floating-point faults (see fp_guard.h).
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
};

class EOverflow : public EMathError {
 public:
  EOverflow();
};
