// "Calculate" on the real map picture: the pixels that the recorded canvas
// operations name get their colours, and nothing else changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calculate.h"
#include "canvas_font.h"
#include "image_canvas.h"
#include "map_geometry.h"
#include "picture.h"
#include "recording_canvas.h"

namespace {

// Draws on a picture and records the same calls.
class TeeCanvas : public Canvas {
 public:
  explicit TeeCanvas(QImage* picture) : image_(picture) {}
  void SetPenColor(Color color) override {
    record_.SetPenColor(color);
    image_.SetPenColor(color);
  }
  void SetPenWidth(int32_t width) override {
    record_.SetPenWidth(width);
    image_.SetPenWidth(width);
  }
  void SetBrushColor(Color color) override {
    record_.SetBrushColor(color);
    image_.SetBrushColor(color);
  }
  void MoveTo(int32_t x, int32_t y) override {
    record_.MoveTo(x, y);
    image_.MoveTo(x, y);
  }
  void LineTo(int32_t x, int32_t y) override {
    record_.LineTo(x, y);
    image_.LineTo(x, y);
  }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    record_.TextOut(x, y, text);
    image_.TextOut(x, y, text);
  }
  void BeginOverlay(const std::string& name) override { record_.BeginOverlay(name); }
  const std::vector<std::string>& Lines() const { return record_.Lines(); }
  size_t OverlayStart(const std::string& name) const { return record_.OverlayStart(name); }

 private:
  RecordingCanvas record_;
  ImageCanvas image_;
};

Color PixelAt(const QImage& picture, int x, int y) {
  const uint8_t* p = picture.constScanLine(y) + 3 * x;
  return (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[1]) << 8) | p[2];
}

// What a recorded press must leave on the picture, pixel by pixel: lines by
// brute force (a pixel whose centre lies within half the pen width of the
// segment between the pen's centres takes the pen's colour), text cells as
// "brush or black".
struct Expected {
  std::vector<Color> color;  // the colour a pixel must have
  std::vector<bool> inCell;  // in a text cell: the brush colour or black
  std::vector<int> cells;    // number of text cells painted
};

Expected Render(const QImage& before, const std::vector<std::string>& lines) {
  const int w = before.width();
  const int h = before.height();
  Expected e{std::vector<Color>(static_cast<size_t>(w * h)),
             std::vector<bool>(static_cast<size_t>(w * h)),
             {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) e.color[static_cast<size_t>(y * w + x)] = PixelAt(before, x, y);
  }
  Color pen = clBlack, brush = clWhite;
  int width = 1, penX = 0, penY = 0;
  const QFont font = CanvasFont();
  for (const std::string& line : lines) {
    unsigned value = 0;
    int x = 0, y = 0;
    if (std::sscanf(line.c_str(), "SetPenColor %x", &value) == 1) {
      pen = value;
    } else if (std::sscanf(line.c_str(), "SetBrushColor %x", &value) == 1) {
      brush = value;
    } else if (std::sscanf(line.c_str(), "SetPenWidth %d", &width) == 1) {
    } else if (std::sscanf(line.c_str(), "MoveTo %d %d", &x, &y) == 2) {
      penX = x, penY = y;
    } else if (std::sscanf(line.c_str(), "LineTo %d %d", &x, &y) == 2) {
      const double o = width % 2 != 0 ? 0.5 : 0.0;
      const double ax = penX + o, ay = penY + o, bx = x + o, by = y + o;
      const double r = width / 2.0;
      const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
      const int left = std::max(0, static_cast<int>(std::min(ax, bx) - r) - 1);
      const int right = std::min(w - 1, static_cast<int>(std::max(ax, bx) + r) + 1);
      const int top = std::max(0, static_cast<int>(std::min(ay, by) - r) - 1);
      const int bottom = std::min(h - 1, static_cast<int>(std::max(ay, by) + r) + 1);
      for (int j = top; j <= bottom; ++j) {
        for (int i = left; i <= right; ++i) {
          const double px = i + 0.5 - ax, py = j + 0.5 - ay;
          const double t = len2 > 0.0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
          const double qx = px - t * dx, qy = py - t * dy;
          if (qx * qx + qy * qy < r * r) {
            e.color[static_cast<size_t>(j * w + i)] = pen;
            e.inCell[static_cast<size_t>(j * w + i)] = false;
          }
        }
      }
      penX = x, penY = y;
    } else if (std::sscanf(line.c_str(), "TextOut %d %d", &x, &y) == 2) {
      const std::string text = line.substr(line.find(' ', line.find(' ', 8) + 1) + 1);
      const TextCell cell = MeasureText(font, QString::fromStdString(text));
      EXPECT_EQ(cell.height, 13) << text;
      for (int j = std::max(0, y); j < std::min(h, y + cell.height); ++j) {
        for (int i = std::max(0, x); i < std::min(w, x + cell.width); ++i) {
          e.color[static_cast<size_t>(j * w + i)] = brush;
          e.inCell[static_cast<size_t>(j * w + i)] = true;
        }
      }
      e.cells.push_back(cell.width * cell.height);
      penX = x + cell.width, penY = y;
    } else {
      ADD_FAILURE() << "unknown operation " << line;
    }
  }
  return e;
}

// Compares a drawn picture with the expectation; returns how many pixels of
// text cells are black (the glyphs).
int ExpectPicture(const QImage& after, const Expected& e) {
  int blackInCells = 0;
  int mismatches = 0;
  for (int y = 0; y < after.height(); ++y) {
    for (int x = 0; x < after.width(); ++x) {
      const size_t k = static_cast<size_t>(y * after.width() + x);
      const Color actual = PixelAt(after, x, y);
      const bool ok =
          e.inCell[k] ? (actual == e.color[k] || actual == clBlack) : actual == e.color[k];
      if (e.inCell[k] && actual == clBlack) ++blackInCells;
      if (!ok && ++mismatches <= 10) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << actual << ", expected "
                      << e.color[k] << (e.inCell[k] ? " or black" : "");
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  return blackInCells;
}

TEST(CalculatePicture, ThePressSetsExactlyThePixelsOfItsLinesAndTexts) {
  const struct {
    CalculateTexts texts;
    char separator;
  } presses[] = {
      {{"57", "3,0", "22,5", "2002-08-12"}, ','},
      {{"-40", "12", "18", "2002-03-20"}, '.'},
  };
  for (const auto& press : presses) {
    const QImage clean = CleanMapPicture();
    QImage picture = clean;
    TeeCanvas canvas(&picture);
    Calculate(canvas, press.texts, press.separator);
    const Expected expected = Render(clean, canvas.Lines());
    ASSERT_EQ(expected.cells.size(), 2u);
    EXPECT_GT(ExpectPicture(picture, expected), 100) << "no glyphs in the text cells";
    EXPECT_EQ(clean, CleanMapPicture()) << "the clean map was drawn on";
  }
}

TEST(CalculatePicture, TheLinesHaveTheirColoursWhereTheirPointsAre) {
  // A few pixels by name, in the default press, where nothing later covers
  // them: the first point of the red line's second half, the last points of
  // the green and fuchsia lines, the first of the fuchsia line.
  QImage picture = CleanMapPicture();
  TeeCanvas canvas(&picture);
  Calculate(canvas, CalculateTexts{"57", "3,0", "22,5", "2002-08-12"}, ',');
  const std::vector<std::string>& lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 121u);
  // Each curve follows its overlay's pen settings and mark: 5 operations for
  // the red and the green, 3 for the fuchsia; then 2 halves of 18 points.
  const size_t redCurve = canvas.OverlayStart("radiant_30") + 5;
  const size_t greenCurve = canvas.OverlayStart("sun_twilight") + 5;
  const size_t fuchsiaCurve = canvas.OverlayStart("earth_grazers") + 3;
  const struct {
    size_t line;
    Color color;
  } points[] = {{redCurve + 18, clRed},
                {greenCurve + 35, clGreen},
                {fuchsiaCurve + 35, clFuchsia},
                {fuchsiaCurve, clFuchsia}};
  for (const auto& p : points) {
    map_test::PenPoint point{};
    ASSERT_TRUE(map_test::ParsePoint(lines[p.line], &point)) << lines[p.line];
    EXPECT_EQ(PixelAt(picture, point.x, point.y), p.color) << lines[p.line];
  }
  // The red text cell at the radiant's zenith point: its top-left pixel.
  map_test::PenPoint mark{};
  ASSERT_TRUE(map_test::ParsePoint(lines[canvas.OverlayStart("radiant_30") + 3], &mark));
  EXPECT_EQ(PixelAt(picture, mark.x, mark.y), clRed);
}

TEST(CalculatePicture, SuccessivePressesAccumulate) {
  const QImage clean = CleanMapPicture();
  QImage picture = clean;
  TeeCanvas canvas(&picture);
  Calculate(canvas, CalculateTexts{"57", "3,0", "22,5", "2002-08-12"}, ',');
  Calculate(canvas, CalculateTexts{"-40", "12", "6", "2002-12-22"}, ',');
  const Expected expected = Render(clean, canvas.Lines());
  EXPECT_EQ(expected.cells.size(), 4u);
  EXPECT_GT(ExpectPicture(picture, expected), 200);
}

TEST(CleanMapPicture, IsTheCommittedBitmapByteForByte) {
  std::ifstream file(SKYVANE_MAP_PICTURE_FILE, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  // 54 bytes of headers, 500 rows from the bottom up of 1650 bytes of blue,
  // green, red triples padded to 1652.
  ASSERT_EQ(bytes.size(), 826054u);
  ASSERT_EQ(bytes[0], 'B');
  ASSERT_EQ(bytes[1], 'M');
  const QImage picture = CleanMapPicture();
  ASSERT_EQ(picture.format(), QImage::Format_RGB888);
  ASSERT_EQ(picture.width(), 550);
  ASSERT_EQ(picture.height(), 500);
  int differences = 0;
  for (int y = 0; y < 500; ++y) {
    const uint8_t* row = bytes.data() + 54 + static_cast<size_t>(499 - y) * 1652;
    const uint8_t* pixel = picture.constScanLine(y);
    for (int x = 0; x < 550; ++x) {
      if (pixel[3 * x] != row[3 * x + 2] || pixel[3 * x + 1] != row[3 * x + 1] ||
          pixel[3 * x + 2] != row[3 * x]) {
        ++differences;
      }
    }
  }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(LoadPicture(SKYVANE_MAP_PICTURE_FILE), picture);
}

}  // namespace
