// The text-to-number conversion of the input fields. The first byte picks the
// decimal separator; the rest is the text. Acceptable: a number, or
// EConvertError with the conversion's message.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exceptions.h"
#include "str_to_float.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char separator = (data[0] & 1) != 0 ? ',' : '.';
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    const double value = StrToFloat(text, separator);
    if (!std::isfinite(value)) std::abort();  // never an infinity or NaN
  } catch (const EConvertError& e) {
    // The message is a C string: a NUL byte of the text ends it there.
    const std::string expected = "'" + text + "' is not a valid floating point value";
    if (e.Message() != expected.substr(0, expected.find('\0'))) std::abort();
  }
  return 0;
}
