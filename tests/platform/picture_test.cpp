#include "picture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>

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

}  // namespace
