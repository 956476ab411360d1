#include "numeric.h"

#include <cfenv>

int32_t TruncToInt(long double value) {
  // Written so that NaN fails the test as well.
  if (!(value > -2147483649.0L && value < 2147483648.0L)) {
    std::feraiseexcept(FE_INVALID);
    return 0;
  }
  return static_cast<int32_t>(value);
}
