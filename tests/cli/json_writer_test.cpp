// The commands' one JSON writer: its escaping, read back by Qt's JSON parser;
// its two layouts and their nesting; its numbers; and the misuses it refuses.
#include "json_writer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

// text as the one item of a JSON array, parsed back by Qt.
QJsonValue ParsedString(const std::string& quoted) {
  QJsonParseError error{};
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString("[" + quoted + "]"), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError)
      << quoted << ": " << error.errorString().toStdString();
  return doc.array().at(0);
}

TEST(JsonWriter, EscapesWhatJsonRequiresAndReadsBackAsTheText) {
  const struct {
    std::string text;
    std::string quoted;
  } kCases[] = {
      {"Perseids", "\"Perseids\""},
      {"", "\"\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\sky", "\"C:\\\\sky\""},
      {"/", "\"/\""},
      {"a\bb\tc\nd\fe\rf", "\"a\\bb\\tc\\nd\\fe\\rf\""},
      {std::string("nul\0x", 5), "\"nul\\u0000x\""},
      {"\x01\x1b\x1f", "\"\\u0001\\u001b\\u001f\""},
      {"del\x7f", "\"del\x7f\""},
      {"\u0141ag\u00f3w 52\u00b0", "\"\u0141ag\u00f3w 52\u00b0\""},
      {"\u2033 \U0001F320", "\"\u2033 \U0001F320\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.quoted);
    EXPECT_EQ(json::Quoted(c.text), c.quoted);
    EXPECT_EQ(ParsedString(c.quoted).toString().toStdString(), c.text);
  }
}

TEST(JsonWriter, EachByteThatIsNoPartOfUtf8BecomesOneReplacementCharacter) {
  const struct {
    const char* what;
    std::string bytes;
    std::string quoted;
  } kCases[] = {
      {"Latin-1", "Z\xfcrich", "\"Z\\ufffdrich\""},
      {"lone continuation", "\x80x", "\"\\ufffdx\""},
      {"overlong slash", "\xc0\xaf", "\"\\ufffd\\ufffd\""},
      {"surrogate", "\xed\xa0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
      {"cut short at the end", "a\xe2\x82", "\"a\\ufffd\\ufffd\""},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(json::Quoted(c.bytes), c.quoted);
    EXPECT_TRUE(ParsedString(c.quoted).toString().contains(QChar(0xFFFD)));
  }
}

TEST(JsonWriter, BlocksIndentAndRowsStayOnOneLine) {
  json::Writer w;
  w.BeginObject().Field("name", "night").Field("total", json::Fixed(0.5, 2));
  w.Key("place").BeginObject(json::Layout::kLine).Field("lat", json::Fixed(52.5, 1));
  w.Key("tags").BeginArray().String("a").Null().End();  // a block inside a row: one line too
  w.End();
  w.Key("steps").BeginArray();
  for (int i = 0; i < 2; ++i) {
    w.BeginObject(json::Layout::kLine).Field("i", json::Integer(i)).Field("up", i == 1).End();
  }
  w.End();
  w.Key("none").BeginArray().End();
  w.Key("empty").BeginObject(json::Layout::kLine).End();
  w.NullField("last").End();
  EXPECT_EQ(std::move(w).Text(),
            "{\n"
            "  \"name\": \"night\",\n"
            "  \"total\": 0.50,\n"
            "  \"place\": {\"lat\": 52.5, \"tags\": [\"a\", null]},\n"
            "  \"steps\": [\n"
            "    {\"i\": 0, \"up\": false},\n"
            "    {\"i\": 1, \"up\": true}\n"
            "  ],\n"
            "  \"none\": [],\n"
            "  \"empty\": {},\n"
            "  \"last\": null\n"
            "}\n");
}

TEST(JsonWriter, BlocksNestAsDeepAsTheyGo) {
  json::Writer w;
  w.BeginObject().Key("bins").BeginArray();
  w.BeginObject().Field("r", json::RoundTrip(2.2)).Key("excluded").BeginObject();
  w.Field("sunAltitude", json::Integer(3)).End().End();
  w.BeginArray().BeginArray().End().End();
  w.End().End();
  EXPECT_EQ(std::move(w).Text(),
            "{\n"
            "  \"bins\": [\n"
            "    {\n"
            "      \"r\": 2.2,\n"
            "      \"excluded\": {\n"
            "        \"sunAltitude\": 3\n"
            "      }\n"
            "    },\n"
            "    [\n"
            "      []\n"
            "    ]\n"
            "  ]\n"
            "}\n");
}

TEST(JsonWriter, NumbersAsTheCallerChoseAndNullWhenNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    json::Number number;
    const char* text;
  } kCases[] = {
      {json::Fixed(0.5, 2), "0.50"},
      {json::Fixed(-0.0004, 3), "0.000"},
      {json::Fixed(-12.25, 1), "-12.2"},
      {json::Significant(2461265.4166666665, 17), "2461265.4166666665"},
      {json::Shortest(4.0), "4"},
      {json::Integer(-9007199254740993), "-9007199254740993"},
      {json::RoundTrip(297.0), "297.0"},
      {json::RoundTrip(0.00001), "1e-05"},
      {json::RoundTrip(139.90871403952286), "139.90871403952286"},
      {json::Fixed(nan, 2), "null"},
      {json::Significant(inf, 10), "null"},
      {json::Shortest(-inf), "null"},
      {json::RoundTrip(nan), "null"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.number.Text(), c.text);
}

TEST(JsonWriter, RefusesADocumentThatIsNotWellFormed) {
  const auto refused = [](void (*misuse)(json::Writer&)) {
    json::Writer w;
    try {
      misuse(w);
      (void)std::move(w).Text();
    } catch (const std::logic_error&) {
      return true;
    }
    return false;
  };
  EXPECT_TRUE(refused([](json::Writer& w) { w.BeginObject().String("no key"); }));
  EXPECT_TRUE(refused([](json::Writer& w) { w.BeginArray().Key("key"); }));
  EXPECT_TRUE(refused([](json::Writer& w) { w.BeginObject().Key("a").Key("b"); }));
  EXPECT_TRUE(refused([](json::Writer& w) { w.BeginObject().Key("dangling").End(); }));
  EXPECT_TRUE(refused([](json::Writer& w) { w.BeginObject(); }));
  EXPECT_TRUE(refused([](json::Writer& w) { w.End(); }));
  EXPECT_TRUE(refused([](json::Writer&) {}));
  EXPECT_TRUE(refused([](json::Writer& w) { w.Null().Null(); }));
  EXPECT_FALSE(refused([](json::Writer& w) { w.Null(); }));
}

}  // namespace
