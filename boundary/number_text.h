#pragma once
// The one way the commands write numbers: a decimal point whatever the
// locale (std::to_chars), no "-0". JSON goes through json_writer.h. No Qt.

#include <string>
#include <string_view>

namespace text {

// value with `decimals` digits after the point; "-0.00" is written "0.00".
std::string Fixed(double value, int decimals);

// value to `digits` significant digits, the shorter of fixed and scientific.
std::string Significant(double value, int digits);

// The shortest text that reads back as value.
std::string Shortest(double value);

}  // namespace text
