#include "projection.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(MapX, ColumnsOfTheRule) {
  const struct {
    float lonWestDeg;
    int32_t column;
  } cases[] = {
      {0.0f, 264},  {90.0f, 132},   {-90.0f, 396},  {45.0f, 198}, {-45.0f, 330},
      {180.0f, 0},  {-180.0f, 528}, {0.5f, 263},    {-0.5f, 264}, {180.5f, 0},
      {181.0f, -1}, {-181.0f, 529}, {540.0f, -528},
  };
  for (const auto& c : cases) EXPECT_EQ(MapX(c.lonWestDeg), c.column) << c.lonWestDeg;
}

TEST(MapX, MeridiansOfTheGraticuleLandOnTheirProjectedColumns) {
  // 180 W to 180 E every 30 degrees: 0, 44, ..., 528. With double instead of
  // extended intermediates 120 W would come out at 87.
  for (int k = 0; k <= 12; ++k) {
    const float lonWestDeg = static_cast<float>(180 - 30 * k);
    EXPECT_EQ(MapX(lonWestDeg), 44 * k) << lonWestDeg;
  }
}

TEST(MapX, MultiplesOf22Point5DegreesAreExactColumns) {
  // 22.5 degrees are exactly 33 columns.
  for (int k = -8; k <= 8; ++k) {
    EXPECT_EQ(MapX(22.5f * static_cast<float>(k)), 264 - 33 * k) << k;
  }
}

TEST(MapX, EveryWholeDegreeOfTheMapTruncatesTheExactValueTowardZero) {
  // x = (264 * (180 - lon)) / 180 exactly, truncated toward zero by the
  // integer division. (Beyond the map, at -360 for example, the rounding of
  // 264/180 can leave the product just below a whole column.)
  for (int lon = -180; lon <= 180; ++lon) {
    EXPECT_EQ(MapX(static_cast<float>(lon)), 264 * (180 - lon) / 180) << lon;
  }
}

TEST(MapY, RowsOfTheRule) {
  const struct {
    float latDeg;
    int32_t row;
  } cases[] = {
      {0.0f, 256},   {90.0f, 88},   {-90.0f, 424}, {45.0f, 172}, {-45.0f, 340},
      {0.5f, 255},   {-0.5f, 256},  {60.0f, 144},  {30.0f, 200}, {-30.0f, 312},
      {-60.0f, 368}, {-77.6f, 400}, {-77.7f, 401}, {137.2f, 0},  {138.0f, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(MapY(c.latDeg), c.row) << c.latDeg;
}

TEST(MapY, EveryWholeDegreeOfTheMapTruncatesTheExactValueTowardZero) {
  // y = (256 * 90 - 168 * lat) / 90 exactly, truncated toward zero.
  for (int lat = -90; lat <= 90; ++lat) {
    EXPECT_EQ(MapY(static_cast<float>(lat)), (256 * 90 - 168 * lat) / 90) << lat;
  }
}

}  // namespace

TEST(InverseProjection, EveryPixelCentreProjectsBackOntoItsPixel) {
  for (int32_t x = 0; x < 550; ++x) {
    EXPECT_EQ(MapX(static_cast<float>(LonWestOfColumnCentre(x))), x) << "column " << x;
  }
  for (int32_t y = 0; y < 500; ++y) {
    EXPECT_EQ(MapY(static_cast<float>(LatOfRowCentre(y))), y) << "row " << y;
  }
}

TEST(InverseProjection, CentresLieHalfAPixelFromTheGraticule) {
  // Column 264 begins at Greenwich, so its centre lies half a column east of
  // it (a negative west longitude); row 256 begins at the equator, so its
  // centre lies half a row south of it.
  const struct {
    int32_t pixel;
    double expectedDeg;
    bool column;
  } cases[] = {
      {264, -0.5 * 180.0 / 264.0, true},  {0, 180.0 - 0.5 * 180.0 / 264.0, true},
      {527, -180.0 + 0.5 * 180.0 / 264.0, true}, {256, -0.5 * 90.0 / 168.0, false},
      {88, 90.0 - 0.5 * 90.0 / 168.0, false},    {423, -90.0 + 0.5 * 90.0 / 168.0, false},
  };
  for (const auto& c : cases) {
    const double deg = c.column ? LonWestOfColumnCentre(c.pixel) : LatOfRowCentre(c.pixel);
    EXPECT_NEAR(deg, c.expectedDeg, 1e-12) << c.pixel;
  }
}
