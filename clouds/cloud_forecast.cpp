// Reading total cloud cover from GRIB2 with ecCodes, and interpolating it.
#include "cloud_forecast.h"

#include <eccodes.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "julian_day.h"

namespace clouds {
namespace {
// The most grid points a message may hold (DWD's global ICON on its 0.125
// degree grid has 4.15 million) and the most values of all steps together
// (256 MB of floats): a small message of constant packing may declare any
// grid, and what it declares is allocated.
constexpr uint64_t kMaxPoints = 8'000'000;
constexpr uint64_t kMaxAllValues = 64'000'000;

struct HandleCloser {
  void operator()(codes_handle* h) const { codes_handle_delete(h); }
};
using Handle = std::unique_ptr<codes_handle, HandleCloser>;

long LongKey(codes_handle* h, const char* key, const std::string& where) {
  long value = 0;
  if (codes_get_long(h, key, &value) != 0) throw CloudError(where + "has no " + key);
  return value;
}
double DoubleKey(codes_handle* h, const char* key, const std::string& where) {
  double value = 0.0;
  if (codes_get_double(h, key, &value) != 0 || !std::isfinite(value)) {
    throw CloudError(where + "has no valid " + key);
  }
  return value;
}
std::string StringKey(codes_handle* h, const char* key) {
  char text[128] = {};
  size_t length = sizeof text;
  if (codes_get_string(h, key, text, &length) != 0) return {};
  return std::string(text);
}

// ecCodes writes what it finds wrong in a damaged message to stderr; the
// reader says it in one line of its own instead.
void QuietLogging(const codes_context* /*context*/, int /*level*/, const char* /*message*/) {}

// The valid instant of a message: its reference time (dataDate, dataTime)
// plus forecastTime in its unit (minutes, hours or days), for a product at
// a point in time (templates 0 and 1). Worked out here from the plain keys:
// ecCodes' own validityDate loops for a long time on some damaged steps.
double ValidJdUt(codes_handle* h, const std::string& where) {
  const long product = LongKey(h, "productDefinitionTemplateNumber", where);
  if (product != 0 && product != 1) {
    throw CloudError(where + "is not a forecast at a point in time (template " +
                     std::to_string(product) + ")");
  }
  const long date = LongKey(h, "dataDate", where);
  const long time = LongKey(h, "dataTime", where);
  const long year = date / 10000, month = date / 100 % 100, day = date % 100;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || time < 0 ||
      time > 2359 || time % 100 > 59) {
    throw CloudError(where + "has no valid date and time");
  }
  const long unit = LongKey(h, "indicatorOfUnitOfTimeRange", where);
  const long step = LongKey(h, "forecastTime", where);
  const double minutesPerUnit = unit == 0 ? 1.0 : unit == 1 ? 60.0 : unit == 2 ? 1440.0 : 0.0;
  if (minutesPerUnit == 0.0) throw CloudError(where + "has a step in a unit not read here");
  if (step < 0 || static_cast<double>(step) * minutesPerUnit > 1440.0 * 366.0) {
    throw CloudError(where + "has a step beyond a year");
  }
  double jd = 0.0;
  JulianDay(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day),
            static_cast<int32_t>(time / 100), static_cast<int32_t>(time % 100), &jd);
  return jd + static_cast<double>(step) * minutesPerUnit / 1440.0;
}
}  // namespace

CloudForecast CloudForecast::Read(const std::string& path) {
  // O_NONBLOCK: a FIFO opens without waiting for a writer, and is refused below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    throw CloudError("cannot open the cloud forecast " + path + ": " + std::strerror(errno));
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw CloudError("the cloud forecast " + path + " is not a regular file");
  }
  if (static_cast<uint64_t>(info.st_size) > kMaxCloudFileBytes) {
    ::close(fd);
    throw CloudError("the cloud forecast " + path + " is larger than 512 MB");
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ::close(fd);
      throw CloudError("cannot read the cloud forecast " + path);
    }
    done += static_cast<size_t>(got);
  }
  ::close(fd);
  return FromBytes(bytes, path);
}

namespace {
// One message's place in the bytes: found by its "GRIB" start, edition and
// length (Section 0: octet 8 the edition, octets 9-16 the length, big
// endian), so that ecCodes is handed only whole messages within the bytes
// (its stream reader would allocate whatever length a damaged header
// declares). nullopt when no message begins at or after `at`.
struct MessageSpan {
  size_t start;
  size_t length;
};
// The sections 1 to 7 between Section 0 and the end marker ([from, end) of
// bytes), each its length (octets 1-4, big endian) and number (octet 5).
// ecCodes trusts these lengths: one shorter than its section's fixed octets
// makes it assert and abort the process (a bitmap section of length 0, for
// one), so each section must hold at least its fixed octets (WMO GRIB2:
// Section 1 21, 2 5, 3 14, 4 9, 5 11, 6 6, 7 5) and end within the message.
void CheckSections(std::span<const unsigned char> bytes, size_t from, size_t end,
                   const std::string& where) {
  constexpr uint32_t kFixedOctets[8] = {0, 21, 5, 14, 9, 11, 6, 5};
  for (size_t at = from; at < end;) {
    if (end - at < 5) throw CloudError(where + "is damaged (a section runs past the message)");
    uint32_t length = 0;
    for (size_t k = 0; k < 4; ++k) length = length << 8 | bytes[at + k];
    const unsigned number = bytes[at + 4];
    if (number < 1 || number > 7 || length < kFixedOctets[number] || length > end - at) {
      throw CloudError(where + "is damaged (section " + std::to_string(number) +
                       " has a length of " + std::to_string(length) + " octets)");
    }
    at += length;
  }
}

std::optional<MessageSpan> LocateMessage(std::span<const unsigned char> bytes, size_t at,
                                         const std::string& where) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t start = text.find("GRIB", at);
  if (start == std::string_view::npos) return std::nullopt;
  if (text.size() - start < 16) throw CloudError(where + "is truncated");
  if (bytes[start + 7] != 2) throw CloudError(where + "is not GRIB edition 2");
  uint64_t length = 0;
  for (size_t k = 8; k < 16; ++k) length = length << 8 | bytes[start + k];
  if (length < 16 + 4 || length > text.size() - start) {
    throw CloudError(where + "is truncated (its length runs past the file's end)");
  }
  if (text.substr(start + length - 4, 4) != "7777") {
    throw CloudError(where + "is damaged (no end marker 7777 where its length ends)");
  }
  CheckSections(bytes, start + 16, start + static_cast<size_t>(length) - 4, where);
  return MessageSpan{start, static_cast<size_t>(length)};
}

// A message's regular latitude-longitude grid, row 0 the northernmost.
struct Grid {
  long ni, nj;
  double north, west, dLat, dLon;
  bool northward;  // the message's rows run from south to north
};

// Checks that a message holds total cloud cover of GRIB edition 2 on a
// regular latitude-longitude grid within the Earth, and returns the grid.
Grid CheckedGrid(codes_handle* h, const std::string& where) {
  if (LongKey(h, "editionNumber", where) != 2) throw CloudError(where + "is not GRIB edition 2");
  if (LongKey(h, "discipline", where) != 0 || LongKey(h, "parameterCategory", where) != 6 ||
      LongKey(h, "parameterNumber", where) != 1) {
    throw CloudError(where + "holds " + StringKey(h, "shortName") +
                     ", not total cloud cover (tcc, CLCT)");
  }
  if (StringKey(h, "gridType") != "regular_ll") {
    throw CloudError(where + "is on a " + StringKey(h, "gridType") +
                     " grid, not a regular latitude-longitude one");
  }
  if (LongKey(h, "iScansNegatively", where) != 0 ||
      LongKey(h, "jPointsAreConsecutive", where) != 0) {
    throw CloudError(where + "scans its grid in an order not read here");
  }
  const long ni = LongKey(h, "Ni", where), nj = LongKey(h, "Nj", where);
  if (ni < 2 || nj < 2 || static_cast<uint64_t>(ni) * static_cast<uint64_t>(nj) > kMaxPoints) {
    throw CloudError(where + "has a grid of " + std::to_string(ni) + " x " + std::to_string(nj) +
                     " points (2 x 2 to 8 million)");
  }
  const double lat0 = DoubleKey(h, "latitudeOfFirstGridPointInDegrees", where);
  const double lon0 = DoubleKey(h, "longitudeOfFirstGridPointInDegrees", where);
  const double dLon = DoubleKey(h, "iDirectionIncrementInDegrees", where);
  const double dLat = DoubleKey(h, "jDirectionIncrementInDegrees", where);
  const bool northward = LongKey(h, "jScansPositively", where) != 0;
  if (!(dLon > 0.0 && dLon <= 10.0 && dLat > 0.0 && dLat <= 10.0) || std::fabs(lat0) > 90.0 ||
      std::fabs(lon0) > 360.0) {
    throw CloudError(where + "has a grid outside the Earth");
  }
  const double north = northward ? lat0 + dLat * static_cast<double>(nj - 1) : lat0;
  if (north > 90.0 + 1e-6 || north - dLat * static_cast<double>(nj - 1) < -90.0 - 1e-6) {
    throw CloudError(where + "has a grid outside the Earth");
  }
  return {ni, nj, north, lon0, dLat, dLon, northward};
}

// A message's values as fractions 0..1, row 0 the northernmost; NaN where
// the bitmap says none or the value is not finite.
std::vector<float> CoverValues(codes_handle* h, const Grid& g, const std::string& where) {
  size_t count = 0;
  if (codes_get_size(h, "values", &count) != 0 ||
      count != static_cast<size_t>(g.ni) * static_cast<size_t>(g.nj)) {
    throw CloudError(where + "does not hold one value per grid point");
  }
  std::vector<double> values(count);
  if (codes_get_double_array(h, "values", values.data(), &count) != 0) {
    throw CloudError(where + "has values that cannot be decoded");
  }
  const bool bitmap = LongKey(h, "bitmapPresent", where) != 0;
  const double missing = bitmap ? DoubleKey(h, "missingValue", where) : 0.0;
  std::vector<float> cover(count);
  const auto ni = static_cast<size_t>(g.ni), nj = static_cast<size_t>(g.nj);
  for (size_t j = 0; j < nj; ++j) {
    const size_t source = g.northward ? nj - 1 - j : j;
    for (size_t i = 0; i < ni; ++i) {
      const double v = values[source * ni + i];
      cover[j * ni + i] = (bitmap && v == missing) || !std::isfinite(v)
                              ? std::numeric_limits<float>::quiet_NaN()
                              : static_cast<float>(std::clamp(v, 0.0, 100.0) / 100.0);
    }
  }
  return cover;
}
}  // namespace

void CloudForecast::TakeGrid(long ni, long nj, double north, double west, double dLat, double dLon,
                             const std::string& where) {
  if (steps_.empty()) {
    ni_ = static_cast<uint32_t>(ni);
    nj_ = static_cast<uint32_t>(nj);
    north_ = north;
    west_ = west;
    dLat_ = dLat;
    dLon_ = dLon;
    global_ = std::fabs(dLon * static_cast<double>(ni) - 360.0) < 1e-6;
  } else if (ni_ != static_cast<uint32_t>(ni) || nj_ != static_cast<uint32_t>(nj) ||
             std::fabs(north_ - north) > 1e-9 || std::fabs(west_ - west) > 1e-9 ||
             std::fabs(dLat_ - dLat) > 1e-9 || std::fabs(dLon_ - dLon) > 1e-9) {
    throw CloudError(where + "is on another grid than the first message");
  }
}

CloudForecast CloudForecast::FromBytes(std::span<const unsigned char> bytes,
                                       const std::string& name) {
  const std::string file = "the cloud forecast " + name;
  if (bytes.empty()) throw CloudError(file + " is empty");
  if (bytes.size() > kMaxCloudFileBytes) throw CloudError(file + " is larger than 512 MB");
  static const bool quiet = [] {
    codes_context_set_logging_proc(codes_context_get_default(), QuietLogging);
    return true;
  }();
  (void)quiet;
  CloudForecast forecast;
  uint64_t allValues = 0;
  size_t at = 0;
  for (int number = 1;; ++number) {
    const std::string where = file + ", message " + std::to_string(number) + ", ";
    const std::optional<MessageSpan> message = LocateMessage(bytes, at, where);
    if (!message) {
      if (number == 1) throw CloudError(file + " holds no GRIB message");
      break;  // what follows the last message is no message
    }
    at = message->start + message->length;
    Handle h(codes_handle_new_from_message_copy(nullptr, bytes.data() + message->start,
                                                message->length));
    if (!h) throw CloudError(where + "cannot be read: a damaged message");
    const Grid g = CheckedGrid(h.get(), where);
    if (forecast.steps_.empty()) {
      long centre = 0;
      if (codes_get_long(h.get(), "centre", &centre) == 0) forecast.centre_ = centre;
    }
    forecast.TakeGrid(g.ni, g.nj, g.north, g.west, g.dLat, g.dLon, where);
    allValues += static_cast<uint64_t>(g.ni) * static_cast<uint64_t>(g.nj);
    if (allValues > kMaxAllValues) throw CloudError(file + " holds more values than are read here");
    std::vector<float> cover = CoverValues(h.get(), g, where);
    Step step{ValidJdUt(h.get(), where), std::move(cover)};
    for (const Step& s : forecast.steps_) {
      if (s.jdUt == step.jdUt) throw CloudError(where + "repeats an earlier message's instant");
    }
    forecast.steps_.push_back(std::move(step));
  }
  std::sort(forecast.steps_.begin(), forecast.steps_.end(),
            [](const Step& a, const Step& b) { return a.jdUt < b.jdUt; });
  return forecast;
}

std::string CloudForecast::Attribution() const {
  if (centre_ == 98) return kCloudAttribution;
  if (centre_ == 78) return kDwdCloudAttribution;
  return "clouds: GRIB forecast of centre " + std::to_string(centre_) + ", interpolated by Skyvane";
}

bool CloudForecast::Cell(double latDeg, double lonEastDeg, double* row, double* col) const {
  if (!std::isfinite(latDeg) || !std::isfinite(lonEastDeg)) return false;
  *row = (north_ - latDeg) / dLat_;
  double lon = std::fmod(lonEastDeg - west_, 360.0);
  if (lon < 0.0) lon += 360.0;
  *col = lon / dLon_;
  const double lastRow = static_cast<double>(nj_ - 1);
  const double lastCol = global_ ? static_cast<double>(ni_) : static_cast<double>(ni_ - 1);
  return *row >= 0.0 && *row <= lastRow && *col >= 0.0 && *col <= lastCol;
}

bool CloudForecast::CoversPlace(double latDeg, double lonEastDeg) const {
  double row = 0.0, col = 0.0;
  return Cell(latDeg, lonEastDeg, &row, &col);
}

std::optional<double> CloudForecast::CoverOfStep(const Step& step, double row, double col) const {
  const auto r0 = static_cast<uint32_t>(std::min(std::floor(row), static_cast<double>(nj_ - 1)));
  const auto c0 = static_cast<uint32_t>(std::floor(col));
  const uint32_t r1 = std::min(r0 + 1, nj_ - 1);
  const uint32_t c1 = global_ ? (c0 + 1) % ni_ : std::min(c0 + 1, ni_ - 1);
  const uint32_t c0w = c0 % ni_;
  const double fr = row - r0, fc = col - c0;
  const auto at = [&](uint32_t r, uint32_t c) {
    return static_cast<double>(step.cover[static_cast<size_t>(r) * ni_ + c]);
  };
  const double v = (1 - fr) * ((1 - fc) * at(r0, c0w) + fc * at(r0, c1)) +
                   fr * ((1 - fc) * at(r1, c0w) + fc * at(r1, c1));
  if (!std::isfinite(v)) return std::nullopt;
  return std::clamp(v, 0.0, 1.0);
}

std::optional<double> CloudForecast::CoverAt(double latDeg, double lonEastDeg, double jdUt) const {
  double row = 0.0, col = 0.0;
  if (!Cell(latDeg, lonEastDeg, &row, &col)) return std::nullopt;
  if (!(jdUt >= FirstJdUt() && jdUt <= LastJdUt())) return std::nullopt;
  size_t k = 0;
  while (k + 1 < steps_.size() && steps_[k + 1].jdUt < jdUt) ++k;
  const Step& a = steps_[k];
  if (k + 1 >= steps_.size() || jdUt == a.jdUt) return CoverOfStep(a, row, col);
  const Step& b = steps_[k + 1];
  const std::optional<double> va = CoverOfStep(a, row, col), vb = CoverOfStep(b, row, col);
  if (!va || !vb) return std::nullopt;
  const double t = (jdUt - a.jdUt) / (b.jdUt - a.jdUt);
  return (1 - t) * *va + t * *vb;
}

}  // namespace clouds
