#include "coastlines.h"

#include <cstring>
#include <string>
#include <utility>

#include "exceptions.h"

namespace {

constexpr std::string_view kSignature = "SKYCOAST";
constexpr uint32_t kMaxLevels = 8;
constexpr int32_t kMaxLonHundredths = 18000;
constexpr int32_t kMaxLatHundredths = 9000;
constexpr std::size_t kPointBytes = 4;

// Reads the bytes front to back; every read checks what is left first.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Left() const { return bytes_.size() - at_; }

  uint32_t U32(const char* what) {
    Need(4, what);
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
      value = (value << 8) | static_cast<uint8_t>(bytes_[at_ + static_cast<std::size_t>(i)]);
    }
    at_ += 4;
    return value;
  }

  int32_t I16() {
    const auto low = static_cast<uint8_t>(bytes_[at_]);
    const auto high = static_cast<uint8_t>(bytes_[at_ + 1]);
    at_ += 2;
    const auto raw = static_cast<uint16_t>(low | (high << 8));
    return raw >= 0x8000u ? static_cast<int32_t>(raw) - 0x10000 : static_cast<int32_t>(raw);
  }

  void Need(std::size_t count, const char* what) const {
    if (Left() < count) throw Exception(std::string("coastlines: the data ends inside ") + what);
  }

  void Skip(std::size_t count) { at_ += count; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

Coastlines ParseCoastlines(std::string_view bytes) {
  if (bytes.substr(0, kSignature.size()) != kSignature) {
    throw Exception("coastlines: not a coastline file (no \"SKYCOAST\" signature)");
  }
  Reader reader(bytes);
  reader.Skip(kSignature.size());
  const uint32_t levelCount = reader.U32("the number of levels");
  if (levelCount == 0 || levelCount > kMaxLevels) {
    throw Exception("coastlines: " + std::to_string(levelCount) + " levels (1 to " +
                    std::to_string(kMaxLevels) + " allowed)");
  }
  Coastlines coastlines;
  coastlines.levels.resize(levelCount);
  for (CoastlineLevel& level : coastlines.levels) {
    const uint32_t lineCount = reader.U32("a level's number of lines");
    // Every line takes at least its count and two points: a count beyond the
    // bytes left is refused before any memory is taken for it.
    if (lineCount > reader.Left() / (4 + 2 * kPointBytes)) {
      throw Exception("coastlines: " + std::to_string(lineCount) +
                      " lines announced, more than the data holds");
    }
    level.lines.reserve(lineCount);
    for (uint32_t l = 0; l < lineCount; ++l) {
      const uint32_t pointCount = reader.U32("a line's number of points");
      if (pointCount < 2) throw Exception("coastlines: a line of fewer than two points");
      if (pointCount > reader.Left() / kPointBytes) {
        throw Exception("coastlines: the data ends inside a line's points");
      }
      std::vector<CoastPoint> line(pointCount);
      for (CoastPoint& point : line) {
        const int32_t lon = reader.I16();
        const int32_t lat = reader.I16();
        if (lon < -kMaxLonHundredths || lon > kMaxLonHundredths || lat < -kMaxLatHundredths ||
            lat > kMaxLatHundredths) {
          throw Exception("coastlines: a point beyond 180 degrees of longitude or 90 of latitude");
        }
        point = CoastPoint{static_cast<float>(lon) / 100.0f, static_cast<float>(lat) / 100.0f};
      }
      level.pointCount += pointCount;
      level.lines.push_back(std::move(line));
    }
  }
  if (reader.Left() != 0) throw Exception("coastlines: bytes left over after the last level");
  return coastlines;
}
