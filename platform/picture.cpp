#include "picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

#include "exceptions.h"

namespace {

// The largest picture the loader takes: a side of 32768 pixels, 256 MB of
// pixel memory, and a file of 256 MB (a 24-bit bitmap of 256 MB of pixels is
// 192 MB). Checked before any memory for the pixels is taken.
constexpr int32_t kMaxSide = 1 << 15;
constexpr int64_t kMaxPictureBytes = int64_t{256} << 20;
constexpr int64_t kMaxFileBytes = int64_t{256} << 20;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw Exception("Cannot load picture \"" + path + "\": " + reason);
}

uint32_t LittleEndian32(const QByteArray& bytes, qsizetype at) {
  uint32_t value = 0;
  for (qsizetype i = 3; i >= 0; --i) {
    value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
  }
  return value;
}

uint16_t LittleEndian16(const QByteArray& bytes, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) |
                               (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// Reads the common case directly: an uncompressed 24-bit bitmap with a
// header of at least 40 bytes (the format of the map picture), and sets
// *taken. For any other kind returns a null image with *taken false, and Qt's
// reader takes it. A null image with *taken true: no memory for the picture.
QImage ReadUncompressed24BitBitmap(const QByteArray& bytes, bool* taken) {
  *taken = false;
  constexpr qsizetype kHeaders = 54;
  if (bytes.size() < kHeaders) return {};
  const uint32_t pixelOffset = LittleEndian32(bytes, 10);
  const uint32_t infoSize = LittleEndian32(bytes, 14);
  const int32_t width = static_cast<int32_t>(LittleEndian32(bytes, 18));
  const int32_t height = static_cast<int32_t>(LittleEndian32(bytes, 22));
  const uint16_t planes = LittleEndian16(bytes, 26);
  const uint16_t bitsPerPixel = LittleEndian16(bytes, 28);
  const uint32_t compression = LittleEndian32(bytes, 30);
  if (infoSize < 40 || planes != 1 || bitsPerPixel != 24 || compression != 0 || width <= 0 ||
      width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) {
    return {};
  }
  const int32_t rows = height > 0 ? height : -height;
  const qsizetype stride = (static_cast<qsizetype>(width) * 3 + 3) / 4 * 4;
  if (pixelOffset < kHeaders ||
      static_cast<qsizetype>(pixelOffset) + stride * rows > bytes.size()) {
    return {};
  }
  *taken = true;
  QImage picture(width, rows, QImage::Format_RGB888);
  if (picture.isNull()) return picture;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.constData()) + pixelOffset;
  for (int32_t row = 0; row < rows; ++row) {
    // Rows are stored from the bottom up unless the height is negative.
    const uint8_t* source = data + stride * (height > 0 ? rows - 1 - row : row);
    uint8_t* target = picture.scanLine(row);
    for (int32_t column = 0; column < width; ++column) {
      target[0] = source[2];
      target[1] = source[1];
      target[2] = source[0];
      source += 3;
      target += 3;
    }
  }
  return picture;
}

// True when an uncompressed bitmap holds fewer bytes than its headers
// promise: too short for its headers, or for the pixel rows that its size,
// bit depth and pixel offset call for. Qt's reader would fill the missing rows
// with blanks and report success. Any header values are safe here: the sizes
// are formed in unsigned 64-bit arithmetic with every product checked.
bool IsCutShort(const QByteArray& bytes) {
  constexpr qsizetype kFileHeader = 14;
  if (bytes.size() < kFileHeader + 4) return true;
  const uint32_t infoSize = LittleEndian32(bytes, 14);
  if (infoSize < 40) return false;  // old OS/2 headers: left to Qt's reader
  if (bytes.size() < kFileHeader + 40) return true;
  const uint32_t pixelOffset = LittleEndian32(bytes, 10);
  const int64_t width = static_cast<int32_t>(LittleEndian32(bytes, 18));
  const int64_t height = static_cast<int32_t>(LittleEndian32(bytes, 22));
  const uint16_t bitsPerPixel = LittleEndian16(bytes, 28);
  const uint32_t compression = LittleEndian32(bytes, 30);
  // Uncompressed (0) or bit-field (3) pixels have a fixed size; compressed
  // ones are checked by Qt's reader.
  if ((compression != 0 && compression != 3) || width <= 0 || bitsPerPixel == 0) return false;
  const uint64_t rows = static_cast<uint64_t>(height < 0 ? -height : height);
  // At most 2^31 * 65535 bits per row: no overflow.
  const uint64_t rowBits = static_cast<uint64_t>(width) * bitsPerPixel;
  const uint64_t stride = (rowBits + 31) / 32 * 4;
  uint64_t pixelBytes = 0;
  if (__builtin_mul_overflow(stride, rows, &pixelBytes)) return true;
  return static_cast<uint64_t>(pixelOffset) + pixelBytes > static_cast<uint64_t>(bytes.size());
}

// The size that a bitmap's headers give, checked against kMaxSide and
// kMaxPictureBytes before any pixel memory is taken. Returns an empty text
// when the size is acceptable (or the headers are too short to tell; the
// readers refuse those), otherwise the reason.
std::string SizeRefusal(const QByteArray& bytes) {
  if (bytes.size() < 18) return {};
  const uint32_t infoSize = LittleEndian32(bytes, 14);
  int64_t width = 0;
  int64_t height = 0;
  if (infoSize == 12) {  // OS/2 1.x header: unsigned 16-bit sides
    if (bytes.size() < 22) return {};
    width = LittleEndian16(bytes, 18);
    height = LittleEndian16(bytes, 20);
  } else {
    if (bytes.size() < 26) return {};
    width = static_cast<int32_t>(LittleEndian32(bytes, 18));
    height = static_cast<int32_t>(LittleEndian32(bytes, 22));
  }
  width = width < 0 ? -width : width;
  height = height < 0 ? -height : height;
  const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > kMaxSide || height > kMaxSide) {
    return "the picture is too large (" + size + "; at most " + std::to_string(kMaxSide) +
           " on a side)";
  }
  // Sides of at most 2^15: the product cannot overflow. The picture is held
  // in 24-bit colour, 4 bytes per pixel while Qt converts it.
  if (width * height * 4 > kMaxPictureBytes) {
    return "the picture is too large (" + size + "; at most " +
           std::to_string(kMaxPictureBytes >> 20) + " MB of pixels)";
  }
  return {};
}

// Reads the whole regular file at path, at most kMaxFileBytes. Opens without
// blocking (a FIFO or a device never holds the caller) and refuses anything
// but a regular file before reading from it.
QByteArray ReadRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT) Fail(path, "the file does not exist");
    Fail(path, std::strerror(error));
  }
  struct FileCloser {
    int fd;
    ~FileCloser() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) Fail(path, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) Fail(path, "it is a folder, not a file");
  if (!S_ISREG(status.st_mode)) {
    Fail(path, "it is not a regular file (a device, pipe or socket is never read)");
  }
  const auto tooLarge = [&path]() {
    Fail(path, "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
  };
  if (status.st_size > kMaxFileBytes) tooLarge();
  // The regular file is read in blocking mode; its size may change while it
  // is read, so the limit is kept on what arrives, not on st_size alone.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  QByteArray bytes;
  try {
    bytes.reserve(static_cast<qsizetype>(status.st_size));
    constexpr qsizetype kChunk = 1 << 16;
    for (;;) {
      const qsizetype used = bytes.size();
      if (used > kMaxFileBytes) tooLarge();
      bytes.resize(used + kChunk);
      const ssize_t got = ::read(fd, bytes.data() + used, static_cast<size_t>(kChunk));
      if (got < 0) {
        const int error = errno;
        bytes.resize(used);
        if (error == EINTR) continue;
        Fail(path, std::strerror(error));
      }
      bytes.resize(used + static_cast<qsizetype>(got));
      if (got == 0) break;
    }
  } catch (const std::bad_alloc&) {
    Fail(path, "not enough memory to read the file");
  }
  return bytes;
}

}  // namespace

QImage DecodeBitmap(const QByteArray& bytes, const std::string& path) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(path, "not a bitmap (no BM signature)");
  }
  if (const std::string refusal = SizeRefusal(bytes); !refusal.empty()) Fail(path, refusal);
  if (IsCutShort(bytes)) Fail(path, "the file is cut short (its pixel rows are incomplete)");
  const auto noMemory = [&path]() { Fail(path, "not enough memory for the picture"); };
  QImage picture;
  try {
    bool fastPath = false;
    picture = ReadUncompressed24BitBitmap(bytes, &fastPath);
    if (fastPath && picture.isNull()) noMemory();
    if (!fastPath && (!picture.loadFromData(bytes, "BMP") || picture.isNull())) {
      Fail(path, "not a valid bitmap");
    }
    if (picture.format() != QImage::Format_RGB888) {
      picture = picture.convertToFormat(QImage::Format_RGB888);
      if (picture.isNull()) noMemory();
    }
  } catch (const std::bad_alloc&) {
    noMemory();
  }
  return picture;
}

QImage LoadPicture(const std::string& path) {
  if (path.starts_with(":/")) {
    // A resource embedded in the program.
    QFile resource(QString::fromStdString(path));
    if (!resource.open(QIODevice::ReadOnly)) Fail(path, "the file does not exist");
    return DecodeBitmap(resource.readAll(), path);
  }
  return DecodeBitmap(ReadRegularFile(path), path);
}

QImage CleanMapPicture() { return LoadPicture(":/Skyvane.bmp"); }
