#pragma once
// The one writer of JSON for every command: objects and arrays laid out as
// indented blocks (a member or item on each line) or as one-line rows, keys
// in the order they are written, strings escaped, and numbers written as
// text chosen by the caller (fixed decimals, significant digits, integers).
// No Qt.
//
//   json::Writer w;
//   w.BeginObject();
//   w.Field("jd", json::Fixed(jd, 6));
//   w.Key("steps").BeginArray();
//   w.BeginObject(json::Layout::kLine).Field("ut", ut).End();
//   w.End();
//   w.End();
//   std::string text = std::move(w).Text();
//
// gives
//
//   {
//     "jd": 2461265.000000,
//     "steps": [
//       {"ut": "2026-08-12T10:00:00Z"}
//     ]
//   }

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace json {

// How a container is laid out. kBlock: each member or item on a line of its
// own, indented two spaces a level, the closing bracket on a line of its own
// ("{}" and "[]" when empty). kLine: all on one line, ", " between members,
// ": " after each key. A container inside a one-line container is one line
// too.
enum class Layout { kBlock, kLine };

// A number as JSON text. A value that is not finite is written null.
class Number {
 public:
  // Text already written as a JSON number, such as "0.50" or "-12".
  static Number FromText(std::string text);
  const std::string& Text() const { return text_; }

 private:
  explicit Number(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

// value with `decimals` digits after the point (text::Fixed).
Number Fixed(double value, int decimals);
// value to `digits` significant digits (text::Significant).
Number Significant(double value, int digits);
// The shortest text that reads back as value (text::Shortest).
Number Shortest(double value);
// A whole number.
Number Integer(int64_t value);
// A number that reads back as value, a whole number written with ".0" (2.0),
// and exponents from 1e-05 down and 1e+16 up: the form of the observation
// log's JSON.
Number RoundTrip(double value);

// A JSON string's text: quotes, backslashes and the control characters
// U+0000 to U+001F escaped (\b \t \n \f \r, else \u00XX), other UTF-8
// (U+007F too) passed as it is, each byte that is no part of valid UTF-8
// written \ufffd.
std::string Quoted(std::string_view utf8);

class Writer {
 public:
  // A container, as the document itself, an item of an array or the value
  // of the key just written.
  Writer& BeginObject(Layout layout = Layout::kBlock);
  Writer& BeginArray(Layout layout = Layout::kBlock);
  // Closes the innermost open container.
  Writer& End();

  // The key of the next value, in an object.
  Writer& Key(std::string_view name);

  // Values: an item of an array or the value of the key just written.
  Writer& String(std::string_view utf8);
  Writer& Value(const Number& number);
  Writer& Bool(bool value);
  Writer& Null();
  // A string, or null when there is none.
  Writer& StringOrNull(const std::optional<std::string>& utf8);
  // A number, or null when there is none.
  Writer& ValueOrNull(const std::optional<Number>& number);

  // Key and value together.
  Writer& Field(std::string_view name, std::string_view utf8) { return Key(name).String(utf8); }
  Writer& Field(std::string_view name, const char* utf8) { return Key(name).String(utf8); }
  Writer& Field(std::string_view name, const std::string& utf8) { return Key(name).String(utf8); }
  Writer& Field(std::string_view name, const std::optional<std::string>& utf8) {
    return Key(name).StringOrNull(utf8);
  }
  Writer& Field(std::string_view name, const Number& number) { return Key(name).Value(number); }
  Writer& Field(std::string_view name, const std::optional<Number>& number) {
    return Key(name).ValueOrNull(number);
  }
  Writer& Field(std::string_view name, bool value) { return Key(name).Bool(value); }
  // Any other type, a bare int or double above all (which would be taken for
  // a bool), is refused: a number goes through a Number, which says how it is
  // written.
  template <typename T>
  Writer& Field(std::string_view name, T value) = delete;
  Writer& NullField(std::string_view name) { return Key(name).Null(); }

  // The document written and a final line break. Every container must be
  // closed.
  std::string Text() &&;

 private:
  struct Open {
    bool object;
    Layout layout;
    int items;
  };
  // Puts what goes before a value: the separator and the line's indent
  // inside an array; nothing after a key.
  void BeforeValue();
  void Indent(std::size_t depth);

  std::string out_;
  std::vector<Open> open_;
  bool afterKey_ = false;
};

}  // namespace json
