// The iCalendar writer's text escaping, line folding and UTC date-times
// (RFC 5545 3.3.11, 3.1, 3.3.5).

#include "ics_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string escaped;
};

TEST(IcsWriter, EscapesTextAsRfc5545Asks) {
  const EscapeCase cases[] = {
      {"plain", "Perseids maximum", "Perseids maximum"},
      {"comma", "ZHR 100, r 2.2", "ZHR 100\\, r 2.2"},
      {"semicolon", "a; b", "a\\; b"},
      {"backslash", "C:\\dir", "C:\\\\dir"},
      {"backslash before comma", "\\,", "\\\\\\,"},
      {"line feed", "one\ntwo", "one\\ntwo"},
      {"CR LF is one break", "one\r\ntwo", "one\\ntwo"},
      {"lone CR", "one\rtwo", "one\\ntwo"},
      {"two breaks", "a\n\nb", "a\\n\\nb"},
      {"tab kept", "a\tb", "a\tb"},
      {"other controls dropped", std::string("a\x01\x1F\x7F") + "b", "ab"},
      {"colon and quote kept", "a:\"b\"", "a:\"b\""},
      {"UTF-8 kept", "52.50\u00B0 N", "52.50\u00B0 N"},
  };
  for (const EscapeCase& c : cases) {
    EXPECT_EQ(IcsEscapeText(c.text), c.escaped) << c.name;
  }
}

// Unfolds a content line as a reader does (CRLF followed by one space goes)
// and checks every physical line's length.
std::string Unfold(const std::string& folded, size_t* longest) {
  *longest = 0;
  std::string out;
  size_t start = 0;
  while (start < folded.size()) {
    const size_t end = folded.find("\r\n", start);
    const std::string line = folded.substr(start, end - start);
    *longest = std::max(*longest, line.size());
    out += start == 0 ? line : line.substr(1);
    start = end + 2;
  }
  return out;
}

TEST(IcsWriter, FoldsAt75OctetsNeverInsideACharacter) {
  struct Case {
    const char* name;
    std::string line;
    size_t physicalLines;
  };
  const std::string degrees = "\u00B0";     // 2 octets
  const std::string euro = "\u20AC";        // 3 octets
  const std::string meteor = "\U0001F320";  // 4 octets
  const Case cases[] = {
      {"short", "SUMMARY:Perseids", 1},
      {"exactly 75", std::string(75, 'x'), 1},
      {"76 folds once", std::string(76, 'x'), 2},
      {"long ASCII", std::string(300, 'y'), 5},  // 75 + 4 * 74 = 371 >= 300
      {"two-octet at the edge", std::string(74, 'a') + degrees + "b", 2},
      {"three-octet at the edge", std::string(73, 'a') + euro + euro, 2},
      {"four-octet at the edge", std::string(72, 'a') + meteor, 2},
      {"many four-octet",
       [&] {
         std::string s;
         for (int i = 0; i < 60; ++i) s += meteor;
         return s;
       }(),
       4},
  };
  for (const Case& c : cases) {
    const std::string folded = IcsContentLine(c.line);
    ASSERT_GE(folded.size(), 2u) << c.name;
    EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n") << c.name;
    size_t longest = 0;
    EXPECT_EQ(Unfold(folded, &longest), c.line) << c.name;
    EXPECT_LE(longest, 75u) << c.name;
    size_t lines = 0;
    for (size_t p = folded.find("\r\n"); p != std::string::npos; p = folded.find("\r\n", p + 2))
      ++lines;
    EXPECT_EQ(lines, c.physicalLines) << c.name;
    // No physical line starts with a UTF-8 continuation byte (after the fold's space).
    for (size_t p = folded.find("\r\n "); p != std::string::npos; p = folded.find("\r\n ", p + 3)) {
      EXPECT_NE(static_cast<unsigned char>(folded[p + 3]) & 0xC0, 0x80) << c.name;
    }
  }
}

TEST(IcsWriter, WritesUtcDateTimesToTheSecond) {
  struct Case {
    double jd;
    const char* text;
  };
  const Case cases[] = {
      {2451545.0, "20000101T120000Z"},                  // J2000.0's Julian Day, noon
      {2440587.5, "19700101T000000Z"},                  // the Unix epoch
      {2461265.5 + 2.0 / 24.0, "20260813T020000Z"},     // 2026-08-13 02:00
      {2451545.0 + 0.4 / 86400.0, "20000101T120000Z"},  // rounds down below half a second
      {2451545.0 + 0.6 / 86400.0, "20000101T120001Z"},  // and up above it
      {2451544.5 - 0.2 / 86400.0, "20000101T000000Z"},  // rounding carries into the next day
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IcsUtcDateTime(c.jd), c.text) << c.jd;
  }
}

TEST(IcsWriter, WritesAnAlarmOnlyWhereAsked) {
  IcsCalendar calendar{"-//Test//EN", "Test", 2451545.0, {}};
  IcsEvent plain{"a@test", 2451545.0, 90, "A", "first", "", std::nullopt};
  IcsEvent reminded{"b@test", 2451546.0, 60, "B", "second", "Meteor shower", IcsAlarm{45, "soon"}};
  calendar.events = {plain, reminded};
  const std::string ics = WriteIcs(calendar);
  EXPECT_NE(ics.find("DURATION:PT90M\r\n"), std::string::npos);
  EXPECT_NE(ics.find("DURATION:PT1H\r\n"), std::string::npos);
  const size_t second = ics.find("UID:b@test");
  ASSERT_NE(second, std::string::npos);
  const size_t alarm = ics.find("BEGIN:VALARM");
  EXPECT_GT(alarm, second) << "the alarm belongs to the second event only";
  EXPECT_NE(
      ics.find(
          "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT45M\r\nDESCRIPTION:soon\r\nEND:VALARM\r\n"),
      std::string::npos);
  EXPECT_EQ(ics.find("CATEGORIES"), ics.rfind("CATEGORIES")) << "an empty category is left out";
}

}  // namespace
