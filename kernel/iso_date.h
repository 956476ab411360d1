#pragma once
// The one way a calendar date is written: ISO 8601's YYYY-MM-DD, the year
// with at least four digits ("0800-01-02"), month and day with two. Used by
// every command, chart, map title and window that shows a date.

#include <cstdint>
#include <string>

namespace calendar {

// year-month-day as "YYYY-MM-DD"; the fields as given, not checked.
std::string IsoDateText(int64_t year, int64_t month, int64_t day);

}  // namespace calendar
