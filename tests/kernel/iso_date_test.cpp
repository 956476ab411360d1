// The one writer of a calendar date: four-digit years (zeros in front of the
// first millennium's), two-digit months and days, longer years kept whole.
#include "iso_date.h"

#include <gtest/gtest.h>

TEST(IsoDate, PadsEachFieldToItsWidth) {
  const struct {
    int64_t year, month, day;
    const char* text;
  } kCases[] = {
      {2026, 8, 12, "2026-08-12"},  {1, 1, 2, "0001-01-02"},      {800, 12, 31, "0800-12-31"},
      {9999, 12, 30, "9999-12-30"}, {10000, 1, 1, "10000-01-01"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(calendar::IsoDateText(c.year, c.month, c.day), c.text);
  }
}
