#include "picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "exceptions.h"

namespace {

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(CleanMapPicture, IsThe550By500MapIn24BitColour) {
  const QImage picture = CleanMapPicture();
  EXPECT_EQ(picture.width(), 550);
  EXPECT_EQ(picture.height(), 500);
  EXPECT_EQ(picture.format(), QImage::Format_RGB888);
  // White background in the blank strip below the map.
  EXPECT_EQ(picture.pixelColor(540, 490), QColor(Qt::white));
}

TEST(LoadPicture, ReportsTheFileAndTheReason) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString text = dir.filePath("text.bmp");
  WriteBytes(text, "this is not a picture");
  const QString png = dir.filePath("png.bmp");
  {
    QImage image(4, 4, QImage::Format_RGB888);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png, "PNG"));
  }
  const QString truncated = dir.filePath("truncated.bmp");
  WriteBytes(truncated, QByteArray("BM\x10\x00\x00\x00", 6));
  const QString empty = dir.filePath("empty.bmp");
  WriteBytes(empty, QByteArray());
  // The map picture cut after its headers and ten of its 500 rows.
  const QString cutMap = dir.filePath("cut.bmp");
  {
    QFile map(":/Skyvane.bmp");
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    WriteBytes(cutMap, map.readAll().left(54 + 10 * 1652));
  }

  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir.filePath("missing.bmp").toStdString(), "the file does not exist"},
      {dir.path().toStdString(), "it is a folder, not a file"},
      {text.toStdString(), "not a bitmap (no BM signature)"},
      {png.toStdString(), "not a bitmap (no BM signature)"},
      {empty.toStdString(), "not a bitmap (no BM signature)"},
      {truncated.toStdString(), "the file is cut short (its pixel rows are incomplete)"},
      {cutMap.toStdString(), "the file is cut short (its pixel rows are incomplete)"},
  };
  for (const auto& c : cases) {
    try {
      LoadPicture(c.path);
      ADD_FAILURE() << c.path << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Cannot load picture \"" + c.path + "\": " + c.reason);
    }
  }
}

TEST(LoadPicture, ReadsBitmapsOfOtherKindsAsTwentyFourBitPictures) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage source(7, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) source.setPixelColor(x, y, QColor(30 * x, 70 * y, 200));
  }
  const struct {
    const char* name;
    QImage::Format format;
  } kinds[] = {{"rgb32.bmp", QImage::Format_RGB32}, {"rgb888.bmp", QImage::Format_RGB888}};
  for (const auto& kind : kinds) {
    const QString path = dir.filePath(kind.name);
    ASSERT_TRUE(source.convertToFormat(kind.format).save(path, "BMP"));
    const QImage loaded = LoadPicture(path.toStdString());
    EXPECT_EQ(loaded.format(), QImage::Format_RGB888) << kind.name;
    EXPECT_EQ(loaded, source.convertToFormat(QImage::Format_RGB888)) << kind.name;
  }
}

TEST(LoadPicture, ReadsRowsTopDownWhenTheHeightIsNegative) {
  // A 2 x 2 24-bit bitmap stored top row first: red, green / blue, white.
  QByteArray bytes(54, '\0');
  const auto put32 = [&](int at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54 + 16);
  put32(10, 54);
  put32(14, 40);
  put32(18, 2);
  put32(22, -2);
  bytes[26] = 1;
  bytes[28] = 24;
  bytes.append(QByteArray("\x00\x00\xff\x00\xff\x00\x00\x00", 8));  // red, green, padding
  bytes.append(QByteArray("\xff\x00\x00\xff\xff\xff\x00\x00", 8));  // blue, white, padding
  QTemporaryDir dir;
  const QString path = dir.filePath("topdown.bmp");
  WriteBytes(path, bytes);
  const QImage picture = LoadPicture(path.toStdString());
  ASSERT_EQ(picture.size(), QSize(2, 2));
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(1, 0), QColor(0, 255, 0));
  EXPECT_EQ(picture.pixelColor(0, 1), QColor(0, 0, 255));
  EXPECT_EQ(picture.pixelColor(1, 1), QColor(255, 255, 255));
}

// A bitmap's 54 bytes of headers: uncompressed, one plane.
QByteArray BitmapHeaders(int32_t width, int32_t height, uint16_t bitsPerPixel) {
  QByteArray bytes(54, '\0');
  const auto put32 = [&](int at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<char>(bitsPerPixel & 0xFF);
  bytes[29] = static_cast<char>(bitsPerPixel >> 8);
  return bytes;
}

// Hostile files: each refused with a message naming it, without blocking,
// without reading without limit and without taking the pixel memory.
TEST(LoadPicture, RefusesHostileFilesBeforeReadingOrAllocating) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string fifo = dir.filePath("fifo.bmp").toStdString();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zero = dir.filePath("zero.bmp").toStdString();
  ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
  // A 2 GB file, sparse: the headers of a 32768 x 32768 picture, then a hole.
  const QString hugePath = dir.filePath("huge.bmp");
  WriteBytes(hugePath, BitmapHeaders(32768, 32768, 24));
  ASSERT_EQ(truncate(hugePath.toLocal8Bit().constData(), int64_t{2} << 30), 0);
  const struct {
    const char* name;
    QByteArray bytes;
  } headers[] = {
      {"side.bmp", BitmapHeaders(0x7fffffff, 0x7fffffff, 24)},
      {"minside.bmp", BitmapHeaders(1, INT32_MIN, 24)},
      {"wide.bmp", BitmapHeaders(32769, 1, 24)},
      {"memory.bmp", BitmapHeaders(32768, 32768, 24)},
      {"memory32.bmp", BitmapHeaders(16384, 8193, 32)},
      {"depth.bmp", BitmapHeaders(32768, 32768, 0xffff)},
  };
  for (const auto& h : headers) WriteBytes(dir.filePath(h.name), h.bytes);
  const auto at = [&dir](const char* name) { return dir.filePath(name).toStdString(); };

  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {fifo, "it is not a regular file (a device, pipe or socket is never read)"},
      {zero, "it is not a regular file (a device, pipe or socket is never read)"},
      {"/dev/null", "it is not a regular file (a device, pipe or socket is never read)"},
      {hugePath.toStdString(), "the file is larger than 256 MB"},
      {at("side.bmp"),
       "the picture is too large (2147483647 x 2147483647 pixels; at most 32768 on a side)"},
      {at("minside.bmp"),
       "the picture is too large (1 x 2147483648 pixels; at most 32768 on a side)"},
      {at("wide.bmp"), "the picture is too large (32769 x 1 pixels; at most 32768 on a side)"},
      {at("memory.bmp"), "the picture is too large (32768 x 32768 pixels; at most 256 MB of pixels)"},
      {at("memory32.bmp"), "the picture is too large (16384 x 8193 pixels; at most 256 MB of pixels)"},
      {at("depth.bmp"), "the picture is too large (32768 x 32768 pixels; at most 256 MB of pixels)"},
  };
  for (const auto& c : cases) {
    try {
      LoadPicture(c.path);
      ADD_FAILURE() << c.path << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Cannot load picture \"" + c.path + "\": " + c.reason);
    }
  }
}

TEST(LoadPicture, AFileWithoutReadPermissionGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  QTemporaryDir dir;
  const QString path = dir.filePath("locked.bmp");
  WriteBytes(path, BitmapHeaders(1, 1, 24));
  ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0);
  try {
    LoadPicture(path.toStdString());
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Cannot load picture \"" + path.toStdString() + "\": Permission denied");
  }
}

// Sizes near the limits that overflow no arithmetic: the largest accepted
// sides reach the cut-short test, which sees the missing rows.
TEST(DecodeBitmap, HeadersAtTheLimitsAreCheckedWithoutOverflow) {
  const struct {
    QByteArray bytes;
    const char* reason;
  } cases[] = {
      {BitmapHeaders(32768, 2048, 24), "the file is cut short (its pixel rows are incomplete)"},
      {BitmapHeaders(8192, -8192, 24), "the file is cut short (its pixel rows are incomplete)"},
      {BitmapHeaders(2048, 2048, 0xffff), "the file is cut short (its pixel rows are incomplete)"},
      {QByteArray("BM"), "the file is cut short (its pixel rows are incomplete)"},
  };
  for (const auto& c : cases) {
    try {
      DecodeBitmap(c.bytes, "x.bmp");
      ADD_FAILURE() << c.reason << ": no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), std::string("Cannot load picture \"x.bmp\": ") + c.reason);
    }
  }
}

}  // namespace
