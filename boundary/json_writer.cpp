#include "json_writer.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "number_text.h"

namespace json {
namespace {

// The length of the valid UTF-8 sequence at the start of text, 0 if none.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char c = byte(0);
  std::size_t length = 0;
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and code points past U+10FFFF.
  if (c == 0xE0 && byte(1) < 0xA0) return 0;
  if (c == 0xED && byte(1) > 0x9F) return 0;
  if (c == 0xF0 && byte(1) < 0x90) return 0;
  if (c == 0xF4 && byte(1) > 0x8F) return 0;
  return length;
}

// The escape of an ASCII byte, or nullptr when it stands as it is.
const char* ShortEscape(char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    default:
      return nullptr;
  }
}

Number Finite(double value, std::string text) {
  return Number::FromText(std::isfinite(value) ? std::move(text) : std::string("null"));
}

}  // namespace

Number Number::FromText(std::string text) { return Number(std::move(text)); }

Number Fixed(double value, int decimals) { return Finite(value, text::Fixed(value, decimals)); }

Number Significant(double value, int digits) {
  return Finite(value, text::Significant(value, digits));
}

Number Shortest(double value) { return Finite(value, text::Shortest(value)); }

Number Integer(int64_t value) { return Number::FromText(std::to_string(value)); }

Number RoundTrip(double value) {
  // nlohmann's serializer (Grisu2) chooses the digits; its output of the same
  // value has been the log's JSON from the start, so the digits stay.
  return Number::FromText(nlohmann::json(value).dump());
}

std::string Quoted(std::string_view utf8) {
  std::string out = "\"";
  out.reserve(utf8.size() + 2);
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = Utf8Length(utf8.substr(i));
    if (length == 0) {
      out += "\\ufffd";
      ++i;
      continue;
    }
    if (length > 1) {
      out.append(utf8, i, length);
      i += length;
      continue;
    }
    const char c = utf8[i++];
    const auto u = static_cast<unsigned char>(c);
    if (const char* escape = ShortEscape(c)) {
      out += escape;
    } else if (u < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

void Writer::Indent(std::size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

void Writer::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (open_.empty()) {
    if (!out_.empty()) throw std::logic_error("json::Writer: a second document");
    return;
  }
  Open& parent = open_.back();
  if (parent.object) throw std::logic_error("json::Writer: a value without its key");
  if (parent.items++ > 0) out_ += parent.layout == Layout::kBlock ? "," : ", ";
  if (parent.layout == Layout::kBlock) Indent(open_.size());
}

Writer& Writer::Key(std::string_view name) {
  if (open_.empty() || !open_.back().object || afterKey_) {
    throw std::logic_error("json::Writer: a key outside an object");
  }
  Open& parent = open_.back();
  if (parent.items++ > 0) out_ += parent.layout == Layout::kBlock ? "," : ", ";
  if (parent.layout == Layout::kBlock) Indent(open_.size());
  out_ += Quoted(name);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

Writer& Writer::BeginObject(Layout layout) {
  BeforeValue();
  if (!open_.empty() && open_.back().layout == Layout::kLine) layout = Layout::kLine;
  open_.push_back({true, layout, 0});
  out_ += '{';
  return *this;
}

Writer& Writer::BeginArray(Layout layout) {
  BeforeValue();
  if (!open_.empty() && open_.back().layout == Layout::kLine) layout = Layout::kLine;
  open_.push_back({false, layout, 0});
  out_ += '[';
  return *this;
}

Writer& Writer::End() {
  if (open_.empty() || afterKey_) throw std::logic_error("json::Writer: nothing to close");
  const Open closed = open_.back();
  open_.pop_back();
  if (closed.layout == Layout::kBlock && closed.items > 0) Indent(open_.size());
  out_ += closed.object ? '}' : ']';
  return *this;
}

Writer& Writer::String(std::string_view utf8) {
  BeforeValue();
  out_ += Quoted(utf8);
  return *this;
}

Writer& Writer::Value(const Number& number) {
  BeforeValue();
  out_ += number.Text();
  return *this;
}

Writer& Writer::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

Writer& Writer::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

Writer& Writer::StringOrNull(const std::optional<std::string>& utf8) {
  return utf8 ? String(std::string_view(*utf8)) : Null();
}

Writer& Writer::ValueOrNull(const std::optional<Number>& number) {
  return number ? Value(*number) : Null();
}

std::string Writer::Text() && {
  if (!open_.empty() || afterKey_ || out_.empty()) {
    throw std::logic_error("json::Writer: the document is not complete");
  }
  out_ += '\n';
  return std::move(out_);
}

}  // namespace json
