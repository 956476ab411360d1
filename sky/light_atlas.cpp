#include "light_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

namespace {
constexpr char kMagic[] = "SKYVANE-ATLAS-1\n";
constexpr size_t kMagicSize = 16;
constexpr size_t kHeaderSize = kMagicSize + 4 + 4 + 8 + 8 + 8;
constexpr uint16_t kNoData = 0;
constexpr uint16_t kNoLight = 65535;
constexpr double kGridStepDeg = 0.05;
// A grid larger than the whole Earth at the step is no grid of ours.
constexpr double kMaxCells = 7200.0 * 3600.0;

void PutU32(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}
void PutF64(std::string* out, double v) {
  uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out->push_back(static_cast<char>((bits >> (8 * i)) & 0xffu));
}
uint32_t GetU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
double GetF64(const unsigned char* p) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p[i]) << (8 * i);
  double v = 0.0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

uint16_t Encode(double candelas) {
  if (!(candelas > 0.0)) return kNoLight;
  const double mag = MagArcsec2FromCandelas(candelas);
  const double code = std::round(mag * 1000.0);
  if (!(code >= 1.0)) return 1;
  if (code >= 65535.0) return kNoLight;
  return static_cast<uint16_t>(code);
}
}  // namespace

double MagArcsec2FromCandelas(double candelasPerM2) {
  return 12.58 - 2.5 * std::log10(candelasPerM2);
}

double CandelasFromMagArcsec2(double vMagArcsec2) {
  return 10.8e4 * std::pow(10.0, -0.4 * vMagArcsec2);
}

double NaturalZenithSky() { return MagArcsec2FromCandelas(kNaturalSkyMicroCandelas * 1e-6); }

namespace {
std::string DamagedGridMessage(const std::string& path) {
  return "the sky atlas grid " + path +
         " is damaged; import the atlas again (skyvane sky import FILE)";
}

// The grid's shape from the header of the file open in `in`, its size
// checked against it. Throws AtlasError(DamagedGridMessage) for a file that
// is no such grid.
AtlasGridShape ReadGridShape(std::ifstream& in, const std::string& path) {
  unsigned char header[kHeaderSize];
  if (!in.read(reinterpret_cast<char*>(header), kHeaderSize) ||
      std::memcmp(header, kMagic, kMagicSize) != 0) {
    throw AtlasError(DamagedGridMessage(path));
  }
  AtlasGridShape s;
  s.cols = GetU32(header + 16);
  s.rows = GetU32(header + 20);
  s.westDeg = GetF64(header + 24);
  s.northDeg = GetF64(header + 32);
  s.stepDeg = GetF64(header + 40);
  if (s.cols == 0 || s.rows == 0 ||
      static_cast<double>(s.cols) * static_cast<double>(s.rows) > kMaxCells ||
      !std::isfinite(s.westDeg) || !std::isfinite(s.northDeg) || !std::isfinite(s.stepDeg) ||
      !(s.stepDeg >= 0.001 && s.stepDeg <= 10.0)) {
    throw AtlasError(DamagedGridMessage(path));
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size != static_cast<std::streamoff>(kHeaderSize + 2ull * s.cols * s.rows)) {
    throw AtlasError(DamagedGridMessage(path));
  }
  return s;
}
}  // namespace

std::optional<AtlasSky> AtlasSkyAt(const std::string& path, double latDeg, double lonEastDeg) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string damaged = DamagedGridMessage(path);
  const AtlasGridShape s = ReadGridShape(in, path);
  AtlasSky sky;
  sky.zenithMagArcsec2 = NaturalZenithSky();
  sky.artificialMagArcsec2 = std::numeric_limits<double>::infinity();
  double lon = std::fmod(lonEastDeg - s.westDeg, 360.0);
  if (lon < 0.0) lon += 360.0;
  const double col = std::floor(lon / s.stepDeg);
  const double row = std::floor((s.northDeg - latDeg) / s.stepDeg);
  if (!(col >= 0.0 && col < s.cols && row >= 0.0 && row < s.rows)) return sky;
  const auto offset = static_cast<std::streamoff>(
      kHeaderSize + 2 * (static_cast<uint64_t>(row) * s.cols + static_cast<uint64_t>(col)));
  unsigned char cell[2];
  in.seekg(offset);
  if (!in.read(reinterpret_cast<char*>(cell), 2)) throw AtlasError(damaged);
  const auto code = static_cast<uint16_t>(cell[0] | cell[1] << 8);
  if (code == kNoData) return sky;
  sky.covered = true;
  if (code == kNoLight) return sky;
  sky.artificialMagArcsec2 = code / 1000.0;
  sky.zenithMagArcsec2 = MagArcsec2FromCandelas(kNaturalSkyMicroCandelas * 1e-6 +
                                                CandelasFromMagArcsec2(sky.artificialMagArcsec2));
  return sky;
}

namespace {
// Half the spacing of values[i] to its neighbours (the next one's, the
// previous one's for the last), degrees; longitudes across 180 wrapped.
double HalfSpacing(const std::vector<double>& values, size_t i, bool wrap) {
  if (values.size() < 2) return 0.0;
  const size_t j = i + 1 < values.size() ? i + 1 : i - 1;
  double d = values[j] - values[i];
  if (wrap) d = std::remainder(d, 360.0);
  return 0.5 * std::fabs(d);
}

// The indices, 0 to count - 1, of the atlas cells of size step from `origin`
// whose centres fall within [centre - half, centre + half) (offsets from
// origin; with wrap, taken modulo 360); the one holding centre if none does.
std::vector<uint32_t> CellsWithin(double centre, double half, double step, uint32_t count,
                                  bool wrap) {
  std::vector<uint32_t> cells;
  const auto take = [&](double offset) {
    if (wrap) {
      offset = std::fmod(offset, 360.0);
      if (offset < 0.0) offset += 360.0;
    }
    const double k = std::floor(offset / step);
    if (k >= 0.0 && k < count) cells.push_back(static_cast<uint32_t>(k));
  };
  if (!std::isfinite(centre)) return cells;
  const double first = std::ceil((centre - half) / step - 0.5);
  const double last = std::ceil((centre + half) / step - 0.5) - 1.0;
  // At most one turn's worth of cells.
  const double most = wrap ? std::floor(360.0 / step) : static_cast<double>(count);
  if (last >= first && last - first < most) {
    for (double k = first; k <= last; k += 1.0) take((k + 0.5) * step);
  }
  if (cells.empty()) take(centre);
  return cells;
}
}  // namespace

std::optional<std::vector<float>> AtlasCandelasOnGrid(const std::string& path,
                                                      const std::vector<double>& latDeg,
                                                      const std::vector<double>& lonEastDeg) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const AtlasGridShape s = ReadGridShape(in, path);
  // The luminance of every code, made once: the grid stores magnitudes.
  static const std::vector<double> candelasOfCode = [] {
    std::vector<double> table(65536);
    table[kNoData] = std::numeric_limits<double>::quiet_NaN();
    table[kNoLight] = 0.0;
    for (uint32_t code = 1; code < kNoLight; ++code) {
      table[code] = CandelasFromMagArcsec2(code / 1000.0);
    }
    return table;
  }();
  const size_t cols = lonEastDeg.size();
  std::vector<float> out(latDeg.size() * cols, std::numeric_limits<float>::quiet_NaN());
  std::vector<std::vector<uint32_t>> columnCells(cols);
  for (size_t c = 0; c < cols; ++c) {
    columnCells[c] = CellsWithin(lonEastDeg[c] - s.westDeg, HalfSpacing(lonEastDeg, c, true),
                                 s.stepDeg, s.cols, true);
  }
  const size_t rowBytes = 2 * static_cast<size_t>(s.cols);
  std::vector<unsigned char> band;
  std::vector<double> sum(cols), count(cols);
  for (size_t r = 0; r < latDeg.size(); ++r) {
    const double lat = latDeg[r];
    if (!(lat >= -90.0 && lat <= 90.0)) continue;
    const std::vector<uint32_t> rows =
        CellsWithin(s.northDeg - lat, HalfSpacing(latDeg, r, false), s.stepDeg, s.rows, false);
    if (rows.empty()) continue;
    // The rows are consecutive: read them in one go.
    const uint32_t firstRow = rows.front();
    band.resize(rows.size() * rowBytes);
    in.clear();
    in.seekg(static_cast<std::streamoff>(kHeaderSize + firstRow * rowBytes));
    if (!in.read(reinterpret_cast<char*>(band.data()), static_cast<std::streamsize>(band.size()))) {
      throw AtlasError(DamagedGridMessage(path));
    }
    std::fill(sum.begin(), sum.end(), 0.0);
    std::fill(count.begin(), count.end(), 0.0);
    for (size_t i = 0; i < rows.size(); ++i) {
      const unsigned char* line = band.data() + (rows[i] - firstRow) * rowBytes;
      for (size_t c = 0; c < cols; ++c) {
        for (const uint32_t cell : columnCells[c]) {
          const auto code = static_cast<uint16_t>(line[2 * cell] | line[2 * cell + 1] << 8);
          if (code == kNoData) continue;
          sum[c] += candelasOfCode[code];
          count[c] += 1.0;
        }
      }
    }
    for (size_t c = 0; c < cols; ++c) {
      if (count[c] > 0.0) out[r * cols + c] = static_cast<float>(sum[c] / count[c]);
    }
  }
  return out;
}

AtlasGridBuilder::AtlasGridBuilder(uint32_t width, uint32_t height, double westDeg, double northDeg,
                                   double pixelDegX, double pixelDegY)
    : width_(width), height_(height), north_(northDeg), pixelY_(pixelDegY) {
  const double step = std::fmax(kGridStepDeg, std::fmax(pixelDegX, pixelDegY));
  const bool coarse = step > kGridStepDeg;
  const double east = std::fmin(180.0, westDeg + width * pixelDegX);
  const double south = std::fmax(-90.0, northDeg - height * pixelDegY);
  const double west = std::fmax(-180.0, westDeg);
  const double north = std::fmin(90.0, northDeg);
  if (!(east > west && north > south)) throw AtlasError("the atlas covers no place on Earth");
  shape_.stepDeg = step;
  shape_.westDeg = coarse ? west : std::floor(west / step + 1e-9) * step;
  shape_.northDeg = coarse ? north : std::ceil(north / step - 1e-9) * step;
  shape_.cols = static_cast<uint32_t>(std::ceil((east - shape_.westDeg) / step - 1e-9));
  shape_.rows = static_cast<uint32_t>(std::ceil((shape_.northDeg - south) / step - 1e-9));
  if (static_cast<double>(shape_.cols) * shape_.rows > kMaxCells) {
    throw AtlasError("the atlas is larger than the Earth");
  }
  columnCell_.resize(width);
  for (uint32_t c = 0; c < width; ++c) {
    const double lon = westDeg + (c + 0.5) * pixelDegX;
    const double cell = std::floor((lon - shape_.westDeg) / step);
    columnCell_[c] = lon >= -180.0 && lon <= 180.0 && cell >= 0.0 && cell < shape_.cols
                         ? static_cast<int32_t>(cell)
                         : -1;
  }
  sum_.assign(shape_.cols, 0.0);
  count_.assign(shape_.cols, 0);
  cells_.assign(static_cast<size_t>(shape_.cols) * shape_.rows, kNoData);
}

void AtlasGridBuilder::FlushBand() {
  if (band_ < 0 || band_ >= static_cast<int64_t>(shape_.rows)) return;
  uint16_t* out = cells_.data() + static_cast<size_t>(band_) * shape_.cols;
  for (uint32_t c = 0; c < shape_.cols; ++c) {
    if (count_[c] > 0) out[c] = Encode(sum_[c] / count_[c]);
  }
  std::fill(sum_.begin(), sum_.end(), 0.0);
  std::fill(count_.begin(), count_.end(), 0u);
}

void AtlasGridBuilder::AddRow(const std::vector<double>& candelas) {
  if (candelas.size() != width_ || nextRow_ >= height_) {
    throw AtlasError("the atlas's rows do not match its size");
  }
  const double lat = north_ - (nextRow_ + 0.5) * pixelY_;
  ++nextRow_;
  if (!(lat >= -90.0 && lat <= 90.0)) return;
  const auto band = static_cast<int64_t>(std::floor((shape_.northDeg - lat) / shape_.stepDeg));
  if (band != band_) {
    FlushBand();
    band_ = band;
  }
  if (band_ < 0 || band_ >= static_cast<int64_t>(shape_.rows)) return;
  for (uint32_t c = 0; c < width_; ++c) {
    const int32_t cell = columnCell_[c];
    const double v = candelas[c];
    if (cell < 0 || !std::isfinite(v)) continue;
    sum_[static_cast<size_t>(cell)] += v;
    ++count_[static_cast<size_t>(cell)];
  }
}

std::string AtlasGridBuilder::Finish() {
  FlushBand();
  band_ = -1;
  std::string out(kMagic, kMagicSize);
  PutU32(&out, shape_.cols);
  PutU32(&out, shape_.rows);
  PutF64(&out, shape_.westDeg);
  PutF64(&out, shape_.northDeg);
  PutF64(&out, shape_.stepDeg);
  out.reserve(out.size() + cells_.size() * 2);
  for (uint16_t v : cells_) {
    out.push_back(static_cast<char>(v & 0xffu));
    out.push_back(static_cast<char>(v >> 8));
  }
  return out;
}
