// The shower catalogue's parser on any text. Acceptable: a catalogue whose
// showers keep the ranges catalogue.h gives (codes unique and found by Find,
// names of valid UTF-8 without control characters, finite numbers in range),
// or ShowerCatalogueError whose message starts with "fuzz.csv:LINE: " and is
// one line of valid UTF-8. Anything else (another exception, a crash, a
// sanitizer report, a hang) is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue.h"

namespace {

// True when text is well-formed UTF-8 (no overlong forms, surrogates or code
// points past U+10FFFF) and holds no C0 or C1 control character or DEL.
bool CleanText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    uint32_t cp = 0;
    std::size_t n = 0;
    if (b0 < 0x80) {
      cp = b0;
      n = 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
      cp = b0 & 0x1Fu;
      n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      cp = b0 & 0x0Fu;
      n = 3;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      cp = b0 & 0x07u;
      n = 4;
    } else {
      return false;
    }
    if (i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3Fu);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    i += n;
  }
  return true;
}

bool In(double value, double low, double high) {
  return std::isfinite(value) && value >= low && value <= high;
}

bool OptionalIn(const std::optional<double>& value, double low, double high) {
  return !value || In(*value, low, high);
}

void CheckShower(const ShowerCatalogue& catalogue, const Shower& s) {
  if (s.code.size() < 2 || s.code.size() > 8 || !CleanText(s.code)) std::abort();
  if (catalogue.Find(s.code) != &s) std::abort();  // unique, and found
  if (s.name.empty() || !CleanText(s.name)) std::abort();
  if (s.start.month < 1 || s.start.month > 12 || s.end.month < 1 || s.end.month > 12) std::abort();
  if (!OptionalIn(s.maxSolarLongitudeDeg, 0.0, 359.999999999) ||
      !OptionalIn(s.raDeg, 0.0, 359.999999999) || !OptionalIn(s.decDeg, -90.0, 90.0) ||
      !OptionalIn(s.dRaDegPerDay, -10.0, 10.0) || !OptionalIn(s.dDecDegPerDay, -10.0, 10.0) ||
      !OptionalIn(s.zhrMax, 0.0, 100000.0)) {
    std::abort();
  }
  if (!In(s.vInfKmS, 11.0, 75.0) || !In(s.r, 1.0, 5.0)) std::abort();
  if (s.isAntihelion != (s.code == "ANT")) std::abort();
  if (!s.isAntihelion && (!s.maxSolarLongitudeDeg || !s.raDeg || !s.decDeg)) std::abort();
  for (const RadiantPosition& p : s.positions) {
    if (!In(p.solarLongitudeDeg, 0.0, 359.999999999) || !In(p.raDeg, 0.0, 359.999999999) ||
        !In(p.decDeg, -90.0, 90.0)) {
      std::abort();
    }
  }
  for (const ProfileComponent& c : s.profile) {
    if (!In(c.peakSolarLongitudeDeg, 0.0, 359.999999999) || !(c.zhrShare > 0.0) ||
        !In(c.zhrShare, 0.0, 100000.0) || !(c.bRise > 0.0) || !In(c.bRise, 0.0, 100.0) ||
        !(c.bFall > 0.0) || !In(c.bFall, 0.0, 100.0)) {
      std::abort();
    }
  }
}

void CheckMessage(std::string_view message) {
  constexpr std::string_view kSource = "fuzz.csv:";
  if (message.substr(0, kSource.size()) != kSource) std::abort();
  std::size_t i = kSource.size();
  const std::size_t digits = i;
  while (i < message.size() && message[i] >= '0' && message[i] <= '9') ++i;
  if (i == digits || message.substr(i, 2) != ": ") std::abort();
  if (!CleanText(message)) std::abort();  // one line: no newline or other control
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const ShowerCatalogue catalogue = ShowerCatalogue::Parse(text, "fuzz.csv");
    for (const Shower& s : catalogue.All()) CheckShower(catalogue, s);
    for (const std::string& source : catalogue.Sources()) {
      if (source.empty() || !CleanText(source)) std::abort();
    }
    // Merging a catalogue into itself replaces every shower by itself.
    ShowerCatalogue merged = catalogue;
    merged.MergeFrom(catalogue);
    if (merged.All().size() != catalogue.All().size()) std::abort();
    if (catalogue.NearestCodes("PER", 3).size() != std::min<std::size_t>(3, catalogue.All().size())) {
      std::abort();
    }
  } catch (const ShowerCatalogueError& e) {
    CheckMessage(e.what());
  }
  return 0;
}
