#include "pen_raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

Pixels Raster(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t penWidth,
              int32_t width = 550, int32_t height = 500) {
  Pixels pixels;
  RasterizeLine(x0, y0, x1, y1, penWidth, width, height, [&](int32_t y, int32_t first, int32_t last) {
    EXPECT_LE(first, last);
    EXPECT_GE(first, 0);
    EXPECT_LT(last, width);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, height);
    for (int32_t x = first; x <= last; ++x) {
      EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel set twice " << x << "," << y;
    }
  });
  return pixels;
}

// The definition of the wide pen, by brute force: pixel centres strictly
// within half the width of the segment between the pen centres (pixel
// centres for odd widths, top-left corners for even ones).
Pixels SweptDisc(int x0, int y0, int x1, int y1, int penWidth) {
  const double o = penWidth % 2 != 0 ? 0.5 : 0.0;
  const long double ax = x0 + o, ay = y0 + o, bx = x1 + o, by = y1 + o;
  const long double r = penWidth / 2.0L;
  const long double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  Pixels pixels;
  for (int y = std::min(y0, y1) - penWidth; y <= std::max(y0, y1) + penWidth; ++y) {
    for (int x = std::min(x0, x1) - penWidth; x <= std::max(x0, x1) + penWidth; ++x) {
      const long double px = x + 0.5L - ax, py = y + 0.5L - ay;
      const long double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0L, 1.0L) : 0.0L;
      const long double qx = px - t * dx, qy = py - t * dy;
      if (qx * qx + qy * qy < r * r) pixels.insert({x, y});
    }
  }
  return pixels;
}

TEST(ThinPen, OnePixelPerStepWithoutTheLastPoint) {
  const struct {
    int x0, y0, x1, y1;
    Pixels pixels;
  } cases[] = {
      {10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
      {14, 10, 10, 10, {{14, 10}, {13, 10}, {12, 10}, {11, 10}}},
      {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      // Slope 3/10: rows 0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1, 2.4, 2.7
      // rounded half up.
      {0, 0, 10, 3,
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 2}, {9, 3}}},
      {7, 7, 7, 7, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Raster(c.x0, c.y0, c.x1, c.y1, 1), c.pixels) << c.x0 << "," << c.y0 << " " << c.x1
                                                         << "," << c.y1;
  }
  // Widths below 2 are the thin pen.
  EXPECT_EQ(Raster(0, 0, 10, 3, 0), Raster(0, 0, 10, 3, 1));
  EXPECT_EQ(Raster(0, 0, 10, 3, -4), Raster(0, 0, 10, 3, 1));
}

TEST(WidePen, DotsAreRoundAndAsWideAsThePen) {
  // Width 2: the 2 x 2 pixels around the point's top-left corner; width 3:
  // the 3 x 3 around its centre.
  EXPECT_EQ(Raster(100, 100, 100, 100, 2), (Pixels{{99, 99}, {100, 99}, {99, 100}, {100, 100}}));
  Pixels square3;
  for (int y = 99; y <= 101; ++y) {
    for (int x = 99; x <= 101; ++x) square3.insert({x, y});
  }
  EXPECT_EQ(Raster(100, 100, 100, 100, 3), square3);
  const Pixels dot10 = Raster(200, 200, 200, 200, 10);
  EXPECT_EQ(dot10, SweptDisc(200, 200, 200, 200, 10));
  // Ten pixels across on both axes, symmetric, corners cut.
  EXPECT_TRUE(dot10.count({195, 200}) && dot10.count({204, 200}));
  EXPECT_FALSE(dot10.count({194, 200}) || dot10.count({205, 200}));
  EXPECT_FALSE(dot10.count({195, 195}) || dot10.count({204, 204}));
}

TEST(WidePen, LinesHaveRoundEndsAndTheirWidth) {
  // Width 10 from (100, 100) to (150, 100): rows 95 to 104; the end is round:
  // row 100 reaches column 154, row 95 only 151 (a square end would reach
  // 154 on every row).
  const Pixels line = Raster(100, 100, 150, 100, 10);
  for (int y = 90; y <= 110; ++y) EXPECT_EQ(line.count({125, y}) == 1, y >= 95 && y <= 104) << y;
  EXPECT_TRUE(line.count({154, 100}));
  EXPECT_FALSE(line.count({155, 100}));
  EXPECT_TRUE(line.count({151, 95}));
  EXPECT_FALSE(line.count({152, 95}));
}

TEST(WidePen, EveryPixelWhoseCentreTheDiscSweepsAndNoOther) {
  const struct {
    int x0, y0, x1, y1, width;
  } cases[] = {
      {10, 10, 60, 30, 10},  {60, 30, 10, 10, 10}, {100, 100, 103, 180, 3}, {5, 200, 5, 260, 2},
      {300, 300, 340, 299, 10}, {0, 0, 37, 41, 2},  {400, 20, 380, 90, 3},  {200, 200, 201, 201, 10},
      {-5, -5, 20, 10, 10},  {540, 490, 560, 510, 10}, {250, 250, 250, 250, 7},
  };
  for (const auto& c : cases) {
    Pixels expected;
    for (const auto& p : SweptDisc(c.x0, c.y0, c.x1, c.y1, c.width)) {
      if (p.first >= 0 && p.first < 550 && p.second >= 0 && p.second < 500) expected.insert(p);
    }
    EXPECT_EQ(Raster(c.x0, c.y0, c.x1, c.y1, c.width), expected)
        << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " width " << c.width;
  }
}

TEST(Pens, FarCoordinatesDrawOnlyWhatCrossesThePicture) {
  const int32_t far = 2000000000;
  Pixels row250;
  for (int x = 0; x < 550; ++x) row250.insert({x, 250});
  EXPECT_EQ(Raster(-far, 250, far, 250, 1), row250);
  const Pixels wide = Raster(-far, 250, far, 250, 3);
  EXPECT_EQ(wide.size(), 3u * 550u);
  EXPECT_TRUE(Raster(-far, -far, -far + 5, -far, 10).empty());
  EXPECT_TRUE(Raster(far, far, -far, far, 1).empty());
  EXPECT_EQ(Raster(0, 0, 1, 1, 10, 0, 0).size(), 0u);
}

}  // namespace
