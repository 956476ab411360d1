#pragma once
// The one way the commands write numbers and JSON strings: a decimal point
// whatever the locale (std::to_chars), no "-0", and JSON strings that are
// valid UTF-8 whatever bytes a user's file held. No Qt.

#include <string>
#include <string_view>

namespace text {

// value with `decimals` digits after the point; "-0.00" is written "0.00".
std::string Fixed(double value, int decimals);

// value to `digits` significant digits, the shorter of fixed and scientific.
std::string Significant(double value, int digits);

// The shortest text that reads back as value.
std::string Shortest(double value);

// A JSON string: quotes, backslashes and control characters escaped, every
// byte that is no part of valid UTF-8 replaced by U+FFFD.
std::string JsonString(std::string_view utf8);

}  // namespace text
