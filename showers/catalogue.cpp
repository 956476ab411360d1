#include "catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <system_error>

namespace {

// The fields of each record, after its kind.
constexpr const char* kShowerFields[] = {
    "code",  "iauNumber",        "name",  "start", "end", "maxSolarLongitudeDeg",
    "raDeg", "decDeg",           "dRaDegPerDay", "dDecDegPerDay", "vInfKmS", "r", "zhr"};
constexpr const char* kPositionFields[] = {"code", "solarLongitudeDeg", "raDeg", "decDeg"};
constexpr const char* kProfileFields[] = {"code", "peakSolarLongitudeDeg", "zhrShare", "bRise",
                                          "bFall"};

// Where a fault lies, for the message.
struct Place {
  std::string_view source;
  std::size_t line;
};

[[noreturn]] void Fail(const Place& place, std::string_view field, const std::string& what) {
  std::string message = std::string(place.source) + ":" + std::to_string(place.line) + ": ";
  if (!field.empty()) message += "field " + std::string(field) + ": ";
  throw ShowerCatalogueError(message + what);
}

// One UTF-8 sequence at the start of text: its code point and length, or
// length 0 where the bytes are not well-formed UTF-8 (RFC 3629: no overlong
// forms, no surrogates, nothing past U+10FFFF).
struct Utf8Char {
  uint32_t codePoint = 0;
  std::size_t length = 0;
};

Utf8Char FirstUtf8Char(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(0);
  if (b0 < 0x80) return {b0, 1};
  std::size_t length = 0;
  uint32_t cp = 0, lowest = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1Fu, lowest = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0Fu, lowest = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07u, lowest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return {};
    cp = (cp << 6) | (byte(i) & 0x3Fu);
  }
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, length};
}

// C0 and C1 control characters and DEL (Unicode category Cc).
bool IsControl(uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// A field's text as a message shows it: in quotes, control characters and
// bytes that are not UTF-8 escaped (\n, \t, \xNN, \u0085), cut after about
// 80 characters, so that the message is one line of valid UTF-8 text.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShown = 80;
  std::string out = "'";
  std::size_t shown = 0;
  while (!text.empty()) {
    if (shown >= kShown) {
      out += "...";
      break;
    }
    const Utf8Char c = FirstUtf8Char(text);
    char escape[8];
    if (c.length == 0) {
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[0]));
      out += escape;
      text.remove_prefix(1);
    } else {
      if (c.codePoint == '\n') {
        out += "\\n";
      } else if (c.codePoint == '\t') {
        out += "\\t";
      } else if (c.codePoint == '\r') {
        out += "\\r";
      } else if (IsControl(c.codePoint) && c.codePoint < 0x80) {
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c.codePoint));
        out += escape;
      } else if (IsControl(c.codePoint)) {
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c.codePoint));
        out += escape;
      } else {
        out += text.substr(0, c.length);
      }
      text.remove_prefix(c.length);
    }
    ++shown;
  }
  return out + "'";
}

// Text that will be shown (a name, a code, a source): well-formed UTF-8
// without control characters (NUL, newline, tab, ...), which would cut a
// table, break a JSON or calendar file or forge a line of output.
void RequireCleanText(const Place& place, std::string_view field, std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Char c = FirstUtf8Char(text.substr(i));
    if (c.length == 0) {
      Fail(place, field, Quoted(text) + " is not valid UTF-8 (byte " + std::to_string(i + 1) + ")");
    }
    if (IsControl(c.codePoint)) {
      char codePoint[8];
      std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned>(c.codePoint));
      Fail(place, field,
           Quoted(text) + " holds the control character " + codePoint + " (byte " +
               std::to_string(i + 1) + ")");
    }
    i += c.length;
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(Trim(line.substr(start)));
      return fields;
    }
    fields.push_back(Trim(line.substr(start, comma - start)));
    start = comma + 1;
  }
}

// A finite decimal number written with a point, within [low, high].
double Number(const Place& place, std::string_view field, std::string_view text, double low,
              double high) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::fixed);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      !std::isfinite(value)) {
    Fail(place, field, Quoted(text) + " is not a number");
  }
  if (!(value >= low && value <= high)) {
    char range[96];
    const auto lowEnd = std::to_chars(range, range + 40, low).ptr;
    *lowEnd = ' ';
    const auto highEnd = std::to_chars(lowEnd + 1, range + 96, high).ptr;
    Fail(place, field,
         Quoted(text) + " lies outside " + std::string(range, lowEnd) + " to " +
             std::string(lowEnd + 1, highEnd));
  }
  return value;
}

// Longitudes and right ascensions: [0, 360).
double Angle(const Place& place, std::string_view field, std::string_view text) {
  const double value = Number(place, field, text, 0.0, 360.0);
  if (value >= 360.0) Fail(place, field, Quoted(text) + " lies outside 0 to 360 (360 excluded)");
  return value;
}

std::optional<double> OptionalNumber(const Place& place, std::string_view field,
                                     std::string_view text, double low, double high) {
  if (text.empty()) return std::nullopt;
  return Number(place, field, text, low, high);
}

std::string Code(const Place& place, std::string_view text) {
  RequireCleanText(place, "code", text);
  // IAU codes are three capital letters; a few more characters are allowed
  // for codes of the user's own.
  const bool valid = text.size() >= 2 && text.size() <= 8 &&
                     std::all_of(text.begin(), text.end(), [](char c) {
                       return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                     });
  if (!valid) Fail(place, "code", Quoted(text) + " is not a code of 2 to 8 capital letters or digits");
  return std::string(text);
}

MonthDay DayOfYear(const Place& place, std::string_view field, std::string_view text) {
  const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() != 5 || text[2] != '-' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) {
    Fail(place, field, Quoted(text) + " is not a day written MM-DD");
  }
  const int32_t month = (text[0] - '0') * 10 + (text[1] - '0');
  const int32_t day = (text[3] - '0') * 10 + (text[4] - '0');
  constexpr int32_t kLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1 || day > kLength[month - 1]) {
    Fail(place, field, Quoted(text) + " is not a day of the year");
  }
  return MonthDay{month, day};
}

Shower ParseShower(const Place& place, const std::vector<std::string_view>& f) {
  Shower s;
  s.code = Code(place, f[1]);
  if (!f[2].empty()) {
    const double number = Number(place, "iauNumber", f[2], 1.0, 99999.0);
    if (number != std::floor(number)) Fail(place, "iauNumber", Quoted(f[2]) + " is not a whole number");
    s.iauNumber = static_cast<int32_t>(number);
  }
  if (f[3].empty()) Fail(place, "name", "is empty");
  RequireCleanText(place, "name", f[3]);
  s.name = std::string(f[3]);
  s.start = DayOfYear(place, "start", f[4]);
  s.end = DayOfYear(place, "end", f[5]);
  s.isAntihelion = s.code == "ANT";
  s.maxSolarLongitudeDeg =
      f[6].empty() ? std::nullopt : std::optional<double>(Angle(place, "maxSolarLongitudeDeg", f[6]));
  s.raDeg = f[7].empty() ? std::nullopt : std::optional<double>(Angle(place, "raDeg", f[7]));
  s.decDeg = OptionalNumber(place, "decDeg", f[8], -90.0, 90.0);
  s.dRaDegPerDay = OptionalNumber(place, "dRaDegPerDay", f[9], -10.0, 10.0);
  s.dDecDegPerDay = OptionalNumber(place, "dDecDegPerDay", f[10], -10.0, 10.0);
  if (s.isAntihelion) {
    // Its radiant follows the Sun: a fixed maximum or radiant would be ignored.
    const char* fixed[] = {"maxSolarLongitudeDeg", "raDeg", "decDeg", "dRaDegPerDay", "dDecDegPerDay"};
    for (std::size_t i = 6; i <= 10; ++i) {
      if (!f[i].empty()) Fail(place, fixed[i - 6], "must be empty for the Antihelion Source (ANT)");
    }
  } else {
    if (!s.maxSolarLongitudeDeg) Fail(place, "maxSolarLongitudeDeg", "is empty");
    if (!s.raDeg) Fail(place, "raDeg", "is empty");
    if (!s.decDeg) Fail(place, "decDeg", "is empty");
    if (s.dRaDegPerDay.has_value() != s.dDecDegPerDay.has_value()) {
      Fail(place, s.dRaDegPerDay ? "dDecDegPerDay" : "dRaDegPerDay",
           "is empty while the other drift is given");
    }
  }
  s.vInfKmS = Number(place, "vInfKmS", f[11], 11.0, 75.0);
  s.r = Number(place, "r", f[12], 1.0, 5.0);
  // r = 1 leaves no meteor fainter than the limit and makes every rate
  // correction infinite: the rate model refuses it, so the catalogue does.
  if (!(s.r > 1.0)) Fail(place, "r", Quoted(f[12]) + " must lie above 1");
  if (f[13] != "var") s.zhrMax = Number(place, "zhr", f[13], 0.0, 100000.0);
  return s;
}

}  // namespace

ShowerCatalogue ShowerCatalogue::Parse(std::string_view text, std::string_view sourceName) {
  ShowerCatalogue catalogue;
  // Each code's place in showers_: a file of many showers and positions
  // reads in linear time.
  std::unordered_map<std::string, std::size_t> indexOf;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t newline = text.find('\n', start);
    if (newline == std::string_view::npos) newline = text.size();
    const std::string_view line = Trim(text.substr(start, newline - start));
    start = newline + 1;
    ++lineNumber;
    const Place place{sourceName, lineNumber};
    if (line.empty() || line.front() == '#') continue;

    const std::size_t comma = line.find(',');
    const std::string_view kind = Trim(line.substr(0, comma));
    if (kind == "source") {
      const std::string_view rest = comma == std::string_view::npos ? "" : Trim(line.substr(comma + 1));
      if (rest.empty()) Fail(place, "", "source line without text");
      RequireCleanText(place, "source", rest);
      catalogue.sources_.emplace_back(rest);
      continue;
    }
    const std::vector<std::string_view> f = SplitFields(line);
    const auto expect = [&](std::size_t count) {
      if (f.size() != count + 1) {
        Fail(place, "", "a " + std::string(kind) + " line has " + std::to_string(count) +
                            " fields after its kind, this one " + std::to_string(f.size() - 1));
      }
    };
    if (kind == "shower") {
      expect(std::size(kShowerFields));
      Shower shower = ParseShower(place, f);
      if (!indexOf.emplace(shower.code, catalogue.showers_.size()).second) {
        Fail(place, "code", Quoted(shower.code) + " is given twice");
      }
      catalogue.showers_.push_back(std::move(shower));
      continue;
    }
    if (kind != "position" && kind != "profile") {
      Fail(place, "", "unknown line kind " + Quoted(kind) + " (source, shower, position or profile)");
    }
    expect(kind == "position" ? std::size(kPositionFields) : std::size(kProfileFields));
    const std::string code = Code(place, f[1]);
    const auto found = indexOf.find(code);
    if (found == indexOf.end()) {
      Fail(place, "code", Quoted(code) + " has no shower line above this one");
    }
    Shower* const owner = &catalogue.showers_[found->second];
    if (owner->isAntihelion) Fail(place, "code", "the Antihelion Source takes no " + std::string(kind));
    if (kind == "position") {
      RadiantPosition p;
      p.solarLongitudeDeg = Angle(place, "solarLongitudeDeg", f[2]);
      p.raDeg = Angle(place, "raDeg", f[3]);
      p.decDeg = Number(place, "decDeg", f[4], -90.0, 90.0);
      if (!owner->positions.empty()) {
        // Ascending, at most a quarter turn after the one before (a table may
        // cross 360 degrees).
        double step = p.solarLongitudeDeg - owner->positions.back().solarLongitudeDeg;
        if (step < 0.0) step += 360.0;
        if (!(step > 0.0 && step < 90.0)) {
          Fail(place, "solarLongitudeDeg", Quoted(f[2]) + " does not follow the position before");
        }
      }
      owner->positions.push_back(p);
    } else {
      ProfileComponent c;
      c.peakSolarLongitudeDeg = Angle(place, "peakSolarLongitudeDeg", f[2]);
      c.zhrShare = Number(place, "zhrShare", f[3], 0.0, 100000.0);
      if (!(c.zhrShare > 0.0)) Fail(place, "zhrShare", Quoted(f[3]) + " must be above 0");
      c.bRise = Number(place, "bRise", f[4], 0.0, 100.0);
      if (!(c.bRise > 0.0)) Fail(place, "bRise", Quoted(f[4]) + " must be above 0");
      c.bFall = Number(place, "bFall", f[5], 0.0, 100.0);
      if (c.bFall == 0.0) c.bFall = c.bRise;
      owner->profile.push_back(c);
    }
  }
  return catalogue;
}

void ShowerCatalogue::MergeFrom(const ShowerCatalogue& overrides) {
  for (const Shower& shower : overrides.showers_) {
    auto same = std::find_if(showers_.begin(), showers_.end(),
                             [&](const Shower& s) { return s.code == shower.code; });
    if (same != showers_.end()) {
      *same = shower;
    } else {
      showers_.push_back(shower);
    }
  }
  sources_.insert(sources_.end(), overrides.sources_.begin(), overrides.sources_.end());
}

const Shower* ShowerCatalogue::Find(std::string_view code) const {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (const Shower& s : showers_) {
    if (s.code.size() != code.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < code.size() && same; ++i) same = upper(s.code[i]) == upper(code[i]);
    if (same) return &s;
  }
  return nullptr;
}

std::vector<std::string> ShowerCatalogue::NearestCodes(std::string_view code,
                                                       std::size_t count) const {
  // Edit distance counting a swap of two neighbouring letters as one edit
  // (optimal string alignment), letters compared without case.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  const auto distance = [&](std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      for (std::size_t j = 1; j <= b.size(); ++j) {
        const std::size_t cost = upper(a[i - 1]) == upper(b[j - 1]) ? 0 : 1;
        d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
        if (i > 1 && j > 1 && upper(a[i - 1]) == upper(b[j - 2]) && upper(a[i - 2]) == upper(b[j - 1])) {
          d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
      }
    }
    return d[a.size()][b.size()];
  };
  std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, index
  for (std::size_t i = 0; i < showers_.size(); ++i) ranked.emplace_back(distance(code, showers_[i].code), i);
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> nearest;
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i) nearest.push_back(showers_[ranked[i].second].code);
  return nearest;
}
