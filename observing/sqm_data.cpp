#include "sqm_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "log_rules.h"
#include "ut_time.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// A field for a message: quoted, cut to 40 bytes.
std::string Shown(std::string_view field) {
  std::string out = "\"" + std::string(field.substr(0, 40));
  if (field.size() > 40) out += "...";
  return out + "\"";
}

[[noreturn]] void Fail(size_t line, const std::string& what) {
  throw SqmDataError(what, static_cast<int64_t>(line));
}

// A finite number written with a decimal point, the whole field.
std::optional<double> Number(std::string_view field) {
  field = Trim(field);
  if (!field.empty() && field.front() == '+') field.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || error != std::errc() || end != field.data() + field.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// YYYY-MM-DDTHH:mm:ss with an optional fraction (".fff", digits only).
std::optional<int64_t> UtcTime(std::string_view field) {
  field = Trim(field);
  if (field.size() < 19 || field[10] != 'T') return std::nullopt;
  std::string whole(field.substr(0, 19));
  whole[10] = ' ';
  const std::string_view fraction = field.substr(19);
  if (!fraction.empty()) {
    if (fraction.front() != '.' || fraction.size() < 2) return std::nullopt;
    for (const char c : fraction.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  return ParseUtSeconds(whole);
}

// "# Position (lat, lon, elev(m)): LAT, LON[, ELEV]".
void ReadPosition(std::string_view value, size_t line, SqmDataFile* file) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t comma = value.find(',');
    parts.push_back(Trim(value.substr(0, comma)));
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  if (parts.size() < 2 || parts.size() > 3) {
    Fail(line, "the position must be latitude, longitude and elevation");
  }
  const std::optional<double> lat = Number(parts[0]);
  const std::optional<double> lon = Number(parts[1]);
  if (!lat || *lat < -90.0 || *lat > 90.0) {
    Fail(line, "the latitude " + Shown(parts[0]) + " is not a number from -90 to 90");
  }
  if (!lon || *lon < -180.0 || *lon > 180.0) {
    Fail(line, "the longitude " + Shown(parts[1]) + " is not a number from -180 to 180");
  }
  file->latitudeDeg = *lat;
  file->longitudeDeg = *lon;
  if (parts.size() == 3 && !parts[2].empty()) {
    const std::optional<double> elevation = Number(parts[2]);
    if (!elevation || *elevation < -500.0 || *elevation > 9000.0) {
      Fail(line, "the elevation " + Shown(parts[2]) + " is not a number of metres");
    }
    file->elevationM = *elevation;
  }
}

}  // namespace

SqmDataFile ReadSqmDataFile(std::string_view text) {
  std::size_t bad = 0;
  if (!IsUtf8(text, &bad)) {
    const size_t line =
        1 + static_cast<size_t>(
                std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(bad), '\n'));
    Fail(line, "the text is not UTF-8");
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  SqmDataFile file;
  bool havePosition = false;
  size_t lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    const std::string_view line = Trim(raw);
    if (line.empty()) continue;
    if (line.front() == '#') {
      const std::string_view header = Trim(line.substr(1));
      const size_t colon = header.find(':');
      if (colon == std::string_view::npos) continue;
      const std::string_view key = Trim(header.substr(0, colon));
      const std::string_view value = Trim(header.substr(colon + 1));
      if (key.rfind("Position", 0) == 0) {
        ReadPosition(value, lineNumber, &file);
        havePosition = true;
      } else if (key == "Device type") {
        file.deviceType = std::string(value);
      }
      continue;
    }
    std::string_view fields[6];
    std::string_view rest = line;
    for (size_t i = 0; i < 6; ++i) {
      const size_t semicolon = rest.find(';');
      fields[i] = rest.substr(0, semicolon);
      if (semicolon == std::string_view::npos) {
        if (i < 5) Fail(lineNumber, "a reading needs six fields separated by ';'");
        rest = std::string_view();
      } else {
        rest.remove_prefix(semicolon + 1);
      }
    }
    SqmReading reading;
    const std::optional<int64_t> ut = UtcTime(fields[0]);
    if (!ut) Fail(lineNumber, "the UTC time " + Shown(fields[0]) + " is not YYYY-MM-DDTHH:mm:ss");
    reading.utSeconds = *ut;
    const std::optional<double> temperature = Number(fields[2]);
    if (!temperature) Fail(lineNumber, "the temperature " + Shown(fields[2]) + " is not a number");
    reading.temperatureC = *temperature;
    const std::optional<double> msas = Number(fields[5]);
    if (!msas || !(*msas > 0.0) || *msas > kMaxSqmReading) {
      Fail(lineNumber, "the reading " + Shown(fields[5]) + " is not a number above 0 and up to 30");
    }
    reading.magArcsec2 = *msas;
    reading.line = static_cast<int64_t>(lineNumber);
    if (file.readings.size() >= kMaxSqmReadings) {
      Fail(lineNumber, "the file holds more than " + std::to_string(kMaxSqmReadings) + " readings");
    }
    file.readings.push_back(reading);
  }
  if (!havePosition) {
    throw SqmDataError("the file gives no position (# Position (lat, lon, elev(m)): ...)");
  }
  if (file.readings.empty()) throw SqmDataError("the file holds no readings");
  return file;
}

std::optional<double> MedianSqmReading(const std::vector<SqmReading>& readings, int64_t fromUt,
                                       int64_t toUt) {
  std::vector<double> within;
  for (const SqmReading& r : readings) {
    if (r.utSeconds >= fromUt && r.utSeconds <= toUt) within.push_back(r.magArcsec2);
  }
  if (within.empty()) return std::nullopt;
  const size_t middle = within.size() / 2;
  std::nth_element(within.begin(), within.begin() + static_cast<std::ptrdiff_t>(middle),
                   within.end());
  const double upper = within[middle];
  if (within.size() % 2 == 1) return upper;
  const double lower =
      *std::max_element(within.begin(), within.begin() + static_cast<std::ptrdiff_t>(middle));
  return 0.5 * (lower + upper);
}
