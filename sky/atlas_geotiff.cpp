/*
 * Turns a single-band GeoTIFF brightness map into an atlas grid through AtlasGridBuilder.
 * ReduceAtlasGeoTiff first checks that the path is a regular file and reads the declared size from
 * the raw header, so that an oversized image is rejected before libtiff touches it. It then routes
 * libtiff's errors into a thread-local string and opens the file with the GeoTIFF tags registered.
 * Next it checks the sample layout, the georeference (it must be geographic) and the no-data
 * value. Finally it feeds rows to the builder in file order, from tiles or from strips, with each
 * sample converted by SampleReader.
 */
#include "atlas_geotiff.h"

#include <sys/stat.h>
#include <tiffio.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "light_atlas.h"

namespace {

// libtiff's messages, kept instead of written to the terminal: the first
// error of the file being read names what went wrong.
thread_local std::string tiffError;

// Only the first message is kept until tiffError is cleared, because later messages usually follow
// from the first. Tabs and line breaks become spaces so the text fits inside a one-line
// AtlasError; vsnprintf cuts anything past 511 characters.
void KeepError(const char* module, const char* format, va_list args) {
  if (!tiffError.empty()) return;
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  tiffError = std::string(module ? module : "") + (module ? ": " : "") + text;
  for (char& c : tiffError) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
}
void IgnoreWarning(const char*, const char*, va_list) {}

// Lets unique_ptr close the file on every way out of ReduceAtlasGeoTiff, including the AtlasErrors
// thrown while reading.
struct TiffCloser {
  void operator()(TIFF* t) const { TIFFClose(t); }
};

// The GeoTIFF tags (GeoTIFF Format 1.0, Ritter & Ruth 1995:
// tags 33550, 33922 and 34735-34737), made known to
// libtiff as libgeotiff's own tag extender does: counts and values as the
// file gives them (a 16-bit count, then the values). Reading them here
// instead of through libgeotiff keeps libgeotiff and PROJ, with their
// dozens of libraries, out of every start of the program.
constexpr ttag_t kModelPixelScaleTag = 33550;
constexpr ttag_t kModelTiepointTag = 33922;
constexpr ttag_t kGeoKeyDirectoryTag = 34735;
constexpr ttag_t kGeoDoubleParamsTag = 34736;
constexpr ttag_t kGeoAsciiParamsTag = 34737;
// GeoKeys and their codes (the same document: GTModelTypeGeoKey and
// GTRasterTypeGeoKey).
constexpr uint16_t kGTModelTypeGeoKey = 1024;
constexpr uint16_t kGTRasterTypeGeoKey = 1025;
constexpr uint16_t kModelTypeGeographic = 2;
constexpr uint16_t kRasterPixelIsArea = 1;
constexpr uint16_t kRasterPixelIsPoint = 2;

// The tag extender that was installed before AddGeoTiffTags; it is called after ours so that tags
// other code registers are still known.
TIFFExtendProc parentExtender = nullptr;

// Non-const arrays, because TIFFFieldInfo takes its field name as a char pointer.
char kModelPixelScaleName[] = "ModelPixelScaleTag";
char kModelTiepointName[] = "ModelTiepointTag";
char kGeoKeyDirectoryName[] = "GeoKeyDirectoryTag";
char kGeoDoubleParamsName[] = "GeoDoubleParamsTag";
char kGeoAsciiParamsName[] = "GeoASCIIParamsTag";

// Called by libtiff for each file it opens. Every tag has a variable count with passcount set,
// except the ASCII one, so TIFFGetField hands back a uint16_t count and then a pointer, which is
// the form ReadGeoreference expects.
void AddGeoTiffTags(TIFF* tif) {
  static const TIFFFieldInfo kFields[] = {
      {kModelPixelScaleTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1,
       kModelPixelScaleName},
      {kModelTiepointTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1,
       kModelTiepointName},
      {kGeoKeyDirectoryTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_SHORT, FIELD_CUSTOM, 1, 1,
       kGeoKeyDirectoryName},
      {kGeoDoubleParamsTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_DOUBLE, FIELD_CUSTOM, 1, 1,
       kGeoDoubleParamsName},
      {kGeoAsciiParamsTag, TIFF_VARIABLE, TIFF_VARIABLE, TIFF_ASCII, FIELD_CUSTOM, 1, 0,
       kGeoAsciiParamsName},
  };
  TIFFMergeFieldInfo(tif, kFields, sizeof kFields / sizeof kFields[0]);
  if (parentExtender != nullptr) parentExtender(tif);
}

TIFF* OpenGeoTiff(const std::string& path) {
  static std::once_flag registered;
  // The extender is process-wide; a second registration would make AddGeoTiffTags its own parent,
  // and it would then call itself without end.
  std::call_once(registered, [] { parentExtender = TIFFSetTagExtender(AddGeoTiffTags); });
  return TIFFOpen(path.c_str(), "r");
}

// A GeoKey's short value from the key directory (a header of four shorts,
// then four shorts a key: ID, where the value is, count, value), when the
// key is there and held in the directory itself.
std::optional<uint16_t> ShortGeoKey(const uint16_t* directory, uint16_t count, uint16_t key) {
  // Fewer than four shorts means no header. The key count in the header is capped by what the
  // array holds: for count 12 with header[3] = 5, only 2 keys are read.
  if (directory == nullptr || count < 4) return std::nullopt;
  const std::size_t keys = std::min<std::size_t>(directory[3], (count - 4u) / 4u);
  for (std::size_t i = 0; i < keys; ++i) {
    const uint16_t* entry = directory + 4 + 4 * i;
    // A location of 0 means the value sits in the entry itself, and a count of 1 means one short;
    // keys stored elsewhere are treated as absent.
    if (entry[0] == key && entry[1] == 0 && entry[2] == 1) return entry[3];
  }
  return std::nullopt;
}

// Empty when libtiff reported nothing; otherwise " (module: message)", to be appended to an
// AtlasError message.
std::string Why() { return tiffError.empty() ? std::string() : " (" + tiffError + ")"; }

// One sample of the scanline as a number.
double Sample(const unsigned char* p, uint16_t format, uint16_t bits) {
  // memcpy avoids unaligned reads from the byte buffer. ReadRaster has already limited format and
  // bits, so a float that is not 32 bits here is 64 bits, and an integer that is not 8 or 16 bits
  // is 32 bits.
  switch (format) {
    case SAMPLEFORMAT_IEEEFP:
      if (bits == 32) {
        float v;
        std::memcpy(&v, p, 4);
        return static_cast<double>(v);
      } else {
        double v;
        std::memcpy(&v, p, 8);
        return v;
      }
    case SAMPLEFORMAT_INT:
      if (bits == 8) return static_cast<double>(static_cast<int8_t>(p[0]));
      if (bits == 16) {
        int16_t v;
        std::memcpy(&v, p, 2);
        return v;
      } else {
        int32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
    // Unsigned integers; this is also the defaulted format when the file has no SampleFormat tag.
    default:
      if (bits == 8) return p[0];
      if (bits == 16) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
      } else {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
  }
}

// What the first bytes say before libtiff reads them: whether the file
// starts as a TIFF does, and the size its first directory declares (0 where
// it cannot be read: a big TIFF, a truncated header), so that a size no atlas
// has is named as such.
struct HeaderLook {
  bool tiff = false;
  uint64_t width = 0, height = 0;
};

HeaderLook LookAtHeader(const std::string& path) {
  HeaderLook look;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // An unreadable file yields tiff false and size 0, and the later open reports why.
  if (f == nullptr) return look;
  unsigned char h[8];
  const bool read = std::fread(h, 1, 8, f) == 8;
  // "II" marks little-endian byte order and "MM" big-endian; the u16 and u32 lambdas decode with
  // whichever applies.
  const bool little = read && h[0] == 'I' && h[1] == 'I';
  const bool big = read && h[0] == 'M' && h[1] == 'M';
  const auto u16 = [&](const unsigned char* p) {
    return little ? static_cast<uint32_t>(p[0] | p[1] << 8)
                  : static_cast<uint32_t>(p[0] << 8 | p[1]);
  };
  const auto u32 = [&](const unsigned char* p) {
    return little ? (static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24)
                  : (static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                     static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]));
  };
  // Version 42 is classic TIFF and 43 is BigTIFF. Both count as TIFF, but only classic offsets are
  // followed below.
  if ((little || big) && (u16(h + 2) == 42 || u16(h + 2) == 43)) look.tiff = true;
  if (look.tiff && u16(h + 2) == 42 &&
      std::fseek(f, static_cast<long>(u32(h + 4)), SEEK_SET) == 0) {
    unsigned char n[2];
    if (std::fread(n, 1, 2, f) == 2) {
      // The entry count is capped at 512 so that a corrupt count cannot drive a long read loop.
      const uint32_t entries = std::min<uint32_t>(u16(n), 512);
      unsigned char e[12];
      for (uint32_t i = 0; i < entries && std::fread(e, 1, 12, f) == 12; ++i) {
        const uint32_t tag = u16(e);
        const uint32_t type = u16(e + 2);
        // Each 12-byte entry holds tag, type, count and value. A SHORT (type 3) value occupies the
        // first two bytes of the value field; other types are read as 32 bits. Tags 256 and 257
        // are image width and length.
        const uint32_t value = type == 3 ? u16(e + 8) : u32(e + 8);
        if (tag == 256) look.width = value;
        if (tag == 257) look.height = value;
      }
    }
  }
  std::fclose(f);
  return look;
}

}  // namespace

namespace {

// A path that is a regular file, else AtlasError naming what it is.
void RequireRegularFile(const std::string& path) {
  struct stat st {};
  // The message carries stat's errno text, for example a missing file or a denied permission.
  if (stat(path.c_str(), &st) != 0) {
    throw AtlasError("cannot read " + path + ": " + std::strerror(errno));
  }
  if (S_ISDIR(st.st_mode)) throw AtlasError(path + " is a folder, not a GeoTIFF file");
  if (!S_ISREG(st.st_mode)) {
    throw AtlasError(path + " is not a regular file (a pipe or a device), not a GeoTIFF file");
  }
}

[[noreturn]] void TooLarge(const std::string& path, uint64_t width, uint64_t height) {
  throw AtlasError(path + " declares " + std::to_string(width) + " x " + std::to_string(height) +
                   " pixels, more than any atlas of the Earth (at most " +
                   std::to_string(kMaxAtlasWidth) + " x " + std::to_string(kMaxAtlasHeight) + ")");
}

// The image's size and samples, checked to be one brightness a pixel.
struct Raster {
  uint32_t width = 0, height = 0;
  uint16_t bits = 0, format = SAMPLEFORMAT_UINT;
};

// A missing width or length tag leaves the field at 0, which is reported as an empty image. The
// size is checked again here because the header look covers only classic TIFF.
Raster ReadRaster(TIFF* tif, const std::string& path) {
  Raster r;
  uint16_t samples = 1, planar = PLANARCONFIG_CONTIG;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &r.width);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &r.height);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &r.bits);
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &r.format);
  TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
  if (r.width == 0 || r.height == 0) throw AtlasError(path + " holds an empty image");
  if (r.width > kMaxAtlasWidth || r.height > kMaxAtlasHeight) TooLarge(path, r.width, r.height);
  if (samples != 1) {
    throw AtlasError(path + " has " + std::to_string(samples) +
                     " samples a pixel (a picture?), not one brightness");
  }
  // Accepted combinations are 32- or 64-bit floats and 8-, 16- or 32-bit signed or unsigned
  // integers; Sample relies on this.
  const bool numeric = (r.format == SAMPLEFORMAT_IEEEFP && (r.bits == 32 || r.bits == 64)) ||
                       ((r.format == SAMPLEFORMAT_INT || r.format == SAMPLEFORMAT_UINT) &&
                        (r.bits == 8 || r.bits == 16 || r.bits == 32));
  if (!numeric) {
    throw AtlasError(path + " holds samples of " + std::to_string(r.bits) +
                     " bits that are no brightness (8 to 32-bit integers or floats)");
  }
  return r;
}

// The georeference: the outer edges of the first pixel and the pixel scale,
// degrees.
struct Georeference {
  double west = 0.0, north = 0.0, sx = 0.0, sy = 0.0;
};

Georeference ReadGeoreference(TIFF* tif, const std::string& path) {
  // A tie point and a pixel scale, in degrees.
  uint16_t count = 0;
  double* scale = nullptr;
  double* tie = nullptr;
  uint16_t tieCount = 0;
  // The scale needs x and y values, and the tie point needs the six values (i, j, k, x, y, z).
  const bool hasScale = TIFFGetField(tif, kModelPixelScaleTag, &count, &scale) && count >= 2;
  const bool hasTie = TIFFGetField(tif, kModelTiepointTag, &tieCount, &tie) && tieCount >= 6;
  if (!hasScale || !hasTie || scale == nullptr || tie == nullptr) {
    throw AtlasError(path + " has no georeference (no GeoTIFF tie point and pixel scale)");
  }
  uint16_t keyCount = 0;
  uint16_t* keys = nullptr;
  if (!TIFFGetField(tif, kGeoKeyDirectoryTag, &keyCount, &keys)) keyCount = 0;
  // An absent key gives nullopt, which is not equal to geographic, so an unstated model is
  // rejected as well.
  if (ShortGeoKey(keys, keyCount, kGTModelTypeGeoKey) != kModelTypeGeographic) {
    throw AtlasError(path +
                     " is not in degrees of longitude and latitude (its georeference is "
                     "projected or unstated)");
  }
  const uint16_t rasterType =
      ShortGeoKey(keys, keyCount, kGTRasterTypeGeoKey).value_or(kRasterPixelIsArea);
  Georeference g;
  g.sx = scale[0];
  g.sy = scale[1];
  if (!(std::isfinite(g.sx) && std::isfinite(g.sy) && g.sx > 0.0 && g.sy > 0.0 && g.sx <= 10.0 &&
        g.sy <= 10.0)) {
    throw AtlasError(path + " has a pixel scale that is no size in degrees");
  }
  // The tie point maps pixel (i, j) to (x, y). With tie (0, 0, 0, -180, 90, 0) and a scale of 0.5,
  // west is -180 and north is 90.
  g.west = tie[3] - tie[0] * g.sx;
  g.north = tie[4] + tie[1] * g.sy;
  // For PixelIsPoint the tie point is a pixel centre, so the edges move half a pixel outward: a
  // point at (-179.75, 89.75) with a scale of 0.5 gives (-180, 90).
  if (rasterType == kRasterPixelIsPoint) {
    g.west -= 0.5 * g.sx;
    g.north += 0.5 * g.sy;
  }
  // The negated form also rejects NaN. North may exceed 90 by up to one pixel to allow for the
  // half-pixel shift above.
  if (!(std::isfinite(g.west) && std::isfinite(g.north) && g.west >= -540.0 && g.west <= 540.0 &&
        g.north >= -90.0 && g.north <= 90.0 + g.sy)) {
    throw AtlasError(path + " has a tie point outside the Earth's longitudes and latitudes");
  }
  return g;
}

// GDAL's no-data value (tag 42113), when the file names one.
std::optional<double> ReadNoData(TIFF* tif) {
  constexpr ttag_t kGdalNoData = 42113;
  const TIFFField* field = TIFFFindField(tif, kGdalNoData, TIFF_ANY);
  if (field == nullptr || TIFFFieldDataType(field) != TIFF_ASCII) return std::nullopt;
  std::string text;
  char* data = nullptr;
  // How the value is fetched depends on how libtiff registered the field: with no count, with a
  // 32-bit count (TIFF_VARIABLE2), or with a 16-bit count.
  if (!TIFFFieldPassCount(field)) {
    if (TIFFGetField(tif, kGdalNoData, &data) && data != nullptr) text = data;
  } else if (TIFFFieldReadCount(field) == TIFF_VARIABLE2) {
    uint32_t n = 0;
    if (TIFFGetField(tif, kGdalNoData, &n, &data) && data != nullptr) text.assign(data, n);
  } else {
    uint16_t n = 0;
    if (TIFFGetField(tif, kGdalNoData, &n, &data) && data != nullptr) text.assign(data, n);
  }
  // The text is cut at its first zero. Text with no leading number gives nullopt, while "nan"
  // parses to NaN, which operator() then matches.
  text = text.c_str();  // up to its terminating zero
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str()) return v;
  return std::nullopt;
}

// A sample as the grid takes it: cd/m^2 of artificial light, NaN where the
// file has no data; AtlasError for a value no such map holds.
class SampleReader {
 public:
  SampleReader(const std::string& path, const Raster& raster, AtlasUnits units,
               std::optional<double> noData)
      : path_(path), raster_(raster), units_(units), noData_(noData) {}

  double operator()(const unsigned char* p) const {
    const double v = Sample(p, raster_.format, raster_.bits);
    // No-data is matched exactly, and a NaN sample matches a NaN no-data value. Either way the
    // result is NaN, an empty cell.
    if (noData_ && (v == *noData_ || (std::isnan(v) && std::isnan(*noData_)))) {
      return std::nan("");
    }
    // A NaN that is not declared as no-data also passes through as an empty cell instead of
    // failing the range checks.
    if (std::isnan(v)) return v;
    if (units_ == AtlasUnits::kMilliCandelas) {
      if (!(v >= 0.0 && v <= 1e7)) {
        throw AtlasError(path_ + " holds " + std::to_string(v) +
                         ", no artificial brightness in mcd/m^2 (0 to 10^7); give --units "
                         "mag for a map in mag/arcsec^2");
      }
      // mcd/m^2 becomes cd/m^2: a sample of 250 becomes 0.25.
      return v * 1e-3;
    }
    if (!(v >= 5.0 && v <= 40.0)) {
      throw AtlasError(path_ + " holds " + std::to_string(v) +
                       ", no sky brightness in mag/arcsec^2 (5 to 40); give --units mcd for a "
                       "map in mcd/m^2");
    }
    return CandelasFromMagArcsec2(v);
  }

 private:
  // This is a reference, so the path string passed to the constructor must outlive the reader.
  // ReduceAtlasGeoTiff's own parameter does.
  const std::string& path_;
  Raster raster_;
  AtlasUnits units_;
  std::optional<double> noData_;
};

AtlasError Damaged(const std::string& path) {
  return AtlasError(path + " is truncated or damaged" + Why());
}

// A tiled file, one band of tiles at a time (tileLength rows of the whole
// width), into builder.
void ReadTiles(TIFF* tif, const std::string& path, const Raster& raster, const SampleReader& take,
               AtlasGridBuilder& builder) {
  const size_t bytes = raster.bits / 8u;
  const uint32_t width = raster.width;
  uint32_t tileWidth = 0, tileLength = 0;
  TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
  TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength);
  // The check makes sure TIFFReadTile fills exactly the buffer allocated below, with no room for
  // an overrun and no leftover bytes.
  if (tileWidth == 0 || tileLength == 0 || tileWidth > 65536 || tileLength > 65536 ||
      static_cast<uint64_t>(TIFFTileSize64(tif)) !=
          static_cast<uint64_t>(tileWidth) * tileLength * bytes) {
    throw AtlasError(path + " declares tiles of a size no atlas has");
  }
  std::vector<unsigned char> tile(static_cast<size_t>(tileWidth) * tileLength * bytes);
  std::vector<double> band(static_cast<size_t>(width) * tileLength);
  std::vector<double> row(width);
  // Each band is tileLength rows of the full width. For a width of 1000 with 256-pixel tiles, a
  // band reads tiles at x0 = 0, 256, 512 and 768, and the last one contributes 232 columns.
  for (uint32_t y0 = 0; y0 < raster.height; y0 += tileLength) {
    const uint32_t rows = std::min(tileLength, raster.height - y0);
    for (uint32_t x0 = 0; x0 < width; x0 += tileWidth) {
      if (TIFFReadTile(tif, tile.data(), x0, y0, 0, 0) < 0) throw Damaged(path);
      const uint32_t cols = std::min(tileWidth, width - x0);
      for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < cols; ++c) {
          // Edge tiles are padded to the full tile size. Only rows × cols samples are taken, and
          // the source stride stays tileWidth.
          band[static_cast<size_t>(r) * width + x0 + c] =
              take(tile.data() + (static_cast<size_t>(r) * tileWidth + c) * bytes);
        }
      }
    }
    // Rows go to the builder top to bottom and one at a time, in the same order ReadRows uses.
    for (uint32_t r = 0; r < rows; ++r) {
      std::copy_n(band.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(r) * width), width,
                  row.begin());
      builder.AddRow(row);
    }
  }
}

// A file of rows (strips), one row at a time, into builder.
void ReadRows(TIFF* tif, const std::string& path, const Raster& raster, const SampleReader& take,
              AtlasGridBuilder& builder) {
  const size_t bytes = raster.bits / 8u;
  // As with tiles, the declared scanline must match one sample per pixel, so that the read fits
  // the line buffer.
  if (static_cast<uint64_t>(TIFFScanlineSize64(tif)) !=
      static_cast<uint64_t>(raster.width) * bytes) {
    throw AtlasError(path + " declares rows of a size no atlas has");
  }
  std::vector<unsigned char> line(static_cast<size_t>(raster.width) * bytes);
  std::vector<double> row(raster.width);
  for (uint32_t y = 0; y < raster.height; ++y) {
    // A negative return means libtiff failed, and its message is appended through Damaged.
    if (TIFFReadScanline(tif, line.data(), y, 0) < 0) throw Damaged(path);
    for (uint32_t x = 0; x < raster.width; ++x) row[x] = take(line.data() + x * bytes);
    builder.AddRow(row);
  }
}

}  // namespace

// The header size check comes before TIFFOpen, so an oversized file is named as too large rather
// than failing inside libtiff. The error handlers are set process-wide on each call.
std::string ReduceAtlasGeoTiff(const std::string& path, AtlasUnits units) {
  RequireRegularFile(path);
  const HeaderLook look = LookAtHeader(path);
  if (look.width > kMaxAtlasWidth || look.height > kMaxAtlasHeight) {
    TooLarge(path, look.width, look.height);
  }
  // tiffError is cleared before opening so that Why reports this file's first error and not one
  // left over from an earlier file on this thread.
  tiffError.clear();
  TIFFSetErrorHandler(KeepError);
  TIFFSetWarningHandler(IgnoreWarning);
  std::unique_ptr<TIFF, TiffCloser> tif(OpenGeoTiff(path));
  if (!tif) {
    // The header look tells an unreadable TIFF apart from a file that is not a TIFF at all.
    throw AtlasError(path + (look.tiff ? " is truncated or damaged" : " is not a TIFF file") +
                     Why());
  }
  const Raster raster = ReadRaster(tif.get(), path);
  const Georeference g = ReadGeoreference(tif.get(), path);
  const SampleReader take(path, raster, units, ReadNoData(tif.get()));
  AtlasGridBuilder builder(raster.width, raster.height, g.west, g.north, g.sx, g.sy);
  // Tiled files are read in tile bands and all others as strips; both paths give the builder the
  // same rows.
  if (TIFFIsTiled(tif.get())) {
    ReadTiles(tif.get(), path, raster, take, builder);
  } else {
    ReadRows(tif.get(), path, raster, take, builder);
  }
  return builder.Finish();
}
