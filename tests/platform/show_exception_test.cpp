#include "show_exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(ElidedMessage, ShortensLongWordsAndLongTexts) {
  const std::string digits400 = "1" + Repeat("0", 399);
  const std::string ellipsis = "\u2026";
  const struct {
    std::string message;
    std::string shown;
  } cases[] = {
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value"},
      // A word of 60 characters stays; one of 61 is shortened.
      {Repeat("x", 60) + " end", Repeat("x", 60) + " end"},
      {Repeat("x", 30) + Repeat("y", 31) + " end",
       Repeat("x", 28) + ellipsis + Repeat("y", 28) + " end"},
      {"'" + digits400 + "' is not a valid floating point value",
       "'1" + Repeat("0", 26) + ellipsis + Repeat("0", 27) + "' is not a valid floating point value"},
      // Multi-byte characters count as one each and are never split.
      {Repeat("\u00e9", 61), Repeat("\u00e9", 28) + ellipsis + Repeat("\u00e9", 28)},
      // A text of short words beyond 600 characters is cut to 600.
      {Repeat("ab ", 300), Repeat("ab ", 199) + "ab" + ellipsis},
      {Repeat("ab ", 200), Repeat("ab ", 200)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ElidedMessage(c.message), c.shown) << c.message;
}

}  // namespace
