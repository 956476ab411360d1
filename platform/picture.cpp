#include "picture.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include "exceptions.h"

namespace {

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
// header of at least 40 bytes (the format of the map picture). Returns a null
// image for any other kind, which Qt's reader then takes.
QImage ReadUncompressed24BitBitmap(const QByteArray& bytes) {
  constexpr qsizetype kHeaders = 54;
  if (bytes.size() < kHeaders) return {};
  const uint32_t pixelOffset = LittleEndian32(bytes, 10);
  const uint32_t infoSize = LittleEndian32(bytes, 14);
  const int32_t width = static_cast<int32_t>(LittleEndian32(bytes, 18));
  const int32_t height = static_cast<int32_t>(LittleEndian32(bytes, 22));
  const uint16_t planes = LittleEndian16(bytes, 26);
  const uint16_t bitsPerPixel = LittleEndian16(bytes, 28);
  const uint32_t compression = LittleEndian32(bytes, 30);
  constexpr int32_t kMaxSide = 1 << 15;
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
  QImage picture(width, rows, QImage::Format_RGB888);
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
// with blanks and report success.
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
  const int64_t rows = height < 0 ? -height : height;
  const int64_t stride = (width * bitsPerPixel + 31) / 32 * 4;
  return static_cast<int64_t>(pixelOffset) + stride * rows > static_cast<int64_t>(bytes.size());
}

}  // namespace

QImage LoadPicture(const std::string& path) {
  const QString name = QString::fromStdString(path);
  QFile file(name);
  if (!QFileInfo::exists(name)) Fail(path, "the file does not exist");
  if (QFileInfo(name).isDir()) Fail(path, "it is a folder, not a file");
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) Fail(path, file.errorString().toStdString());
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
    Fail(path, "not a bitmap (no BM signature)");
  }
  if (IsCutShort(bytes)) Fail(path, "the file is cut short (its pixel rows are incomplete)");
  QImage picture = ReadUncompressed24BitBitmap(bytes);
  if (picture.isNull() && (!picture.loadFromData(bytes, "BMP") || picture.isNull())) {
    Fail(path, "not a valid bitmap");
  }
  if (picture.format() != QImage::Format_RGB888) {
    picture = picture.convertToFormat(QImage::Format_RGB888);
  }
  return picture;
}

QImage CleanMapPicture() { return LoadPicture(":/Skyvane.bmp"); }
