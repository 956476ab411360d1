#include "iso_date.h"

#include <cstdio>

namespace calendar {

std::string IsoDateText(int64_t year, int64_t month, int64_t day) {
  char text[80];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(year),
                static_cast<long long>(month), static_cast<long long>(day));
  return text;
}

}  // namespace calendar
