#include "numeric.h"

#include <cfenv>

int32_t TruncToInt(long double value) {
  // Written so that NaN fails the test as well.
  if (!(value > -2147483649.0L && value < 2147483648.0L)) {
    std::feraiseexcept(FE_INVALID);
    return 0;
  }
  // The x87 conversion would switch the control word to truncation and back,
  // which stalls the pipeline. Instead round to double (within one of the
  // value's integer part), truncate that with the SSE conversion (64-bit, as
  // the rounding may carry the value just past the 32-bit range), and step
  // back toward zero if the double's rounding carried it past the value.
  int64_t i = static_cast<int64_t>(static_cast<double>(value));
  if (value >= 0.0L) {
    if (i > value) --i;
  } else if (i < value) {
    ++i;
  }
  return static_cast<int32_t>(i);
}
