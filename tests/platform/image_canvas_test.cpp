#include "image_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <cfenv>
#include <limits>
#include <set>

#include "canvas_font.h"
#include "exceptions.h"
#include "fp_guard.h"
#include "pen_raster.h"

namespace {

QImage WhitePicture() {
  QImage picture(550, 500, QImage::Format_RGB888);
  picture.fill(Qt::white);
  return picture;
}

Color PixelAt(const QImage& picture, int x, int y) {
  const uint8_t* p = picture.constScanLine(y) + 3 * x;
  return (static_cast<Color>(p[0]) << 16) | (static_cast<Color>(p[1]) << 8) | p[2];
}

TEST(ImageCanvas, AFreshCanvasHasABlackPenOfWidth1AWhiteBrushAndPosition00) {
  QImage picture = WhitePicture();
  const ImageCanvas canvas(&picture);
  EXPECT_EQ(canvas.PenColor(), clBlack);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), clWhite);
  EXPECT_EQ(canvas.PenX(), 0);
  EXPECT_EQ(canvas.PenY(), 0);
}

TEST(ImageCanvas, LinesCopyThePenColourOntoExactlyTheRasterisedPixels) {
  const struct {
    Color color;
    int32_t width;
  } pens[] = {{clRed, 3}, {clGreen, 2}, {clFuchsia, 10}, {clBlack, 1}};
  for (const auto& pen : pens) {
    QImage picture = WhitePicture();
    ImageCanvas canvas(&picture);
    canvas.SetPenColor(pen.color);
    canvas.SetPenWidth(pen.width);
    canvas.MoveTo(100, 100);
    canvas.LineTo(180, 140);
    canvas.LineTo(180, 140);
    canvas.LineTo(60, 300);
    EXPECT_EQ(canvas.PenX(), 60);
    EXPECT_EQ(canvas.PenY(), 300);
    std::set<std::pair<int, int>> expected;
    const auto collect = [&](int32_t y, int32_t first, int32_t last) {
      for (int32_t x = first; x <= last; ++x) expected.insert({x, y});
    };
    RasterizeLine(100, 100, 180, 140, pen.width, 550, 500, collect);
    RasterizeLine(180, 140, 180, 140, pen.width, 550, 500, collect);
    RasterizeLine(180, 140, 60, 300, pen.width, 550, 500, collect);
    for (int y = 0; y < 500; ++y) {
      for (int x = 0; x < 550; ++x) {
        EXPECT_EQ(PixelAt(picture, x, y), expected.count({x, y}) ? pen.color : clWhite)
            << pen.width << " at " << x << "," << y;
      }
    }
  }
}

TEST(ImageCanvas, MoveToDrawsNothing) {
  QImage picture = WhitePicture();
  const QImage before = picture;
  ImageCanvas canvas(&picture);
  canvas.SetPenWidth(10);
  canvas.MoveTo(200, 200);
  canvas.MoveTo(-5, 7);
  EXPECT_EQ(picture, before);
  EXPECT_EQ(canvas.PenX(), -5);
  EXPECT_EQ(canvas.PenY(), 7);
}

TEST(CanvasFont, IsLiberationSansAt11PixelsIn13PixelCells) {
  const QFont font = CanvasFont();
  const QFontInfo info(font);
  EXPECT_EQ(info.family().toStdString(), "Liberation Sans");
  EXPECT_EQ(info.pixelSize(), 11);
  // The font's own ascent and descent fit the original's 13-pixel cell with
  // its base line 11 pixels down.
  const QFontMetrics metrics(font);
  EXPECT_LE(metrics.ascent(), 11);
  EXPECT_LE(metrics.descent(), 2);
  const TextCell cell = MeasureText(font, QStringLiteral("X Radiant in zenith"));
  EXPECT_EQ(cell.height, 13);
  EXPECT_EQ(cell.ascent, 11);
  EXPECT_EQ(cell.width, metrics.horizontalAdvance(QStringLiteral("X Radiant in zenith")));
  // Metrically like Arial at 11 pixels: about 5 pixels per character.
  EXPECT_GT(cell.width, 80);
  EXPECT_LT(cell.width, 110);
}

TEST(ImageCanvas, TextGoesOnACellFilledWithTheBrushAndMovesThePositionPastIt) {
  QImage picture = WhitePicture();
  ImageCanvas canvas(&picture);
  canvas.SetBrushColor(clRed);
  const std::string text = "X Radiant in zenith";
  canvas.TextOut(100, 50, text);
  const TextCell cell = MeasureText(CanvasFont(), QString::fromStdString(text));
  EXPECT_EQ(canvas.PenX(), 100 + cell.width);
  EXPECT_EQ(canvas.PenY(), 50);
  int red = 0, black = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 550; ++x) {
      const Color c = PixelAt(picture, x, y);
      const bool inCell = x >= 100 && x < 100 + cell.width && y >= 50 && y < 50 + cell.height;
      if (!inCell) {
        EXPECT_EQ(c, clWhite) << x << "," << y;
        continue;
      }
      EXPECT_TRUE(c == clRed || c == clBlack) << x << "," << y << " " << std::hex << c;
      red += c == clRed;
      black += c == clBlack;
    }
  }
  EXPECT_GT(black, 60);
  EXPECT_GT(red, black);
  // Deterministic: the same text draws the same pixels again.
  QImage again = WhitePicture();
  ImageCanvas second(&again);
  second.SetBrushColor(clRed);
  second.TextOut(100, 50, text);
  EXPECT_EQ(again, picture);
}

TEST(ImageCanvas, FarCoordinatesAreAccepted) {
  QImage picture = WhitePicture();
  ImageCanvas canvas(&picture);
  const int32_t max = std::numeric_limits<int32_t>::max();
  const int32_t min = std::numeric_limits<int32_t>::min();
  canvas.TextOut(max - 5, 10, "far away");
  EXPECT_EQ(canvas.PenX(), max);
  canvas.TextOut(min, min, "far away");
  canvas.SetPenWidth(10);
  canvas.MoveTo(min, min);
  canvas.LineTo(max, max);
  EXPECT_EQ(PixelAt(picture, 250, 250), clBlack);
  EXPECT_EQ(PixelAt(picture, 0, 499), clWhite);
  // A cell partly inside the picture is drawn where it is inside.
  canvas.SetBrushColor(clGreen);
  canvas.TextOut(-20, -5, "X Sun in zenith");
  EXPECT_TRUE(PixelAt(picture, 1, 1) == clGreen || PixelAt(picture, 1, 1) == clBlack);
}

TEST(ImageCanvas, APendingFloatingPointFaultStopsEveryOperationBeforeItActs) {
  QImage picture = WhitePicture();
  ImageCanvas canvas(&picture);
  canvas.SetPenWidth(3);
  canvas.MoveTo(10, 10);
  const QImage before = picture;
  const struct {
    const char* name;
    void (*operation)(ImageCanvas&);
  } operations[] = {
      {"SetPenColor", [](ImageCanvas& c) { c.SetPenColor(clRed); }},
      {"SetPenWidth", [](ImageCanvas& c) { c.SetPenWidth(7); }},
      {"SetBrushColor", [](ImageCanvas& c) { c.SetBrushColor(clRed); }},
      {"MoveTo", [](ImageCanvas& c) { c.MoveTo(1, 1); }},
      {"LineTo", [](ImageCanvas& c) { c.LineTo(100, 100); }},
      {"TextOut", [](ImageCanvas& c) { c.TextOut(50, 50, "text"); }},
  };
  for (const auto& op : operations) {
    std::feraiseexcept(FE_DIVBYZERO);
    EXPECT_THROW(op.operation(canvas), EZeroDivide) << op.name;
    EXPECT_EQ(picture, before) << op.name;
    EXPECT_EQ(canvas.PenColor(), clBlack) << op.name;
    EXPECT_EQ(canvas.PenWidth(), 3) << op.name;
    EXPECT_EQ(canvas.BrushColor(), clWhite) << op.name;
    EXPECT_EQ(canvas.PenX(), 10) << op.name;
    EXPECT_EQ(canvas.PenY(), 10) << op.name;
  }
  // With no fault pending the canvas goes on.
  canvas.LineTo(100, 100);
  EXPECT_EQ(PixelAt(picture, 50, 50), clBlack);
}

}  // namespace
