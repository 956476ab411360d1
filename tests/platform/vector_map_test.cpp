// The coastline data's reader, the embedded coastlines, and the layers drawn
// anew at another size (LayeredPicture::RenderView).
#include "vector_map.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "coastlines.h"
#include "exceptions.h"
#include "layered_picture.h"
#include "picture.h"

namespace {

void PutU32(std::string* bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

void PutI16(std::string* bytes, int32_t value) {
  const auto raw = static_cast<uint16_t>(value);
  bytes->push_back(static_cast<char>(raw & 0xFFu));
  bytes->push_back(static_cast<char>(raw >> 8));
}

// One level of one line through the points (hundredths of a degree).
std::string OneLine(const std::vector<std::pair<int32_t, int32_t>>& points) {
  std::string bytes = "SKYCOAST";
  PutU32(&bytes, 1);
  PutU32(&bytes, 1);
  PutU32(&bytes, static_cast<uint32_t>(points.size()));
  for (const auto& [lon, lat] : points) {
    PutI16(&bytes, lon);
    PutI16(&bytes, lat);
  }
  return bytes;
}

TEST(Coastlines, ReadsLevelsLinesAndPointsInDegrees) {
  const Coastlines read =
      ParseCoastlines(OneLine({{-18000, 9000}, {12345, -4567}, {18000, -9000}}));
  ASSERT_EQ(read.levels.size(), 1u);
  ASSERT_EQ(read.levels[0].lines.size(), 1u);
  EXPECT_EQ(read.levels[0].pointCount, 3u);
  const std::vector<CoastPoint>& line = read.levels[0].lines[0];
  ASSERT_EQ(line.size(), 3u);
  EXPECT_FLOAT_EQ(line[0].lonEastDeg, -180.0f);
  EXPECT_FLOAT_EQ(line[0].latDeg, 90.0f);
  EXPECT_FLOAT_EQ(line[1].lonEastDeg, 123.45f);
  EXPECT_FLOAT_EQ(line[1].latDeg, -45.67f);
  EXPECT_FLOAT_EQ(line[2].latDeg, -90.0f);
}

TEST(Coastlines, RefusesEveryFaultWithItsReason) {
  const std::string good = OneLine({{0, 0}, {100, 100}});
  std::string tooManyLevels = "SKYCOAST";
  PutU32(&tooManyLevels, 9);
  std::string hugeLineCount = "SKYCOAST";
  PutU32(&hugeLineCount, 1);
  PutU32(&hugeLineCount, 0xFFFFFFFFu);
  std::string hugePointCount = "SKYCOAST";
  PutU32(&hugePointCount, 1);
  PutU32(&hugePointCount, 1);
  PutU32(&hugePointCount, 0x40000000u);
  PutU32(&hugePointCount, 0);
  PutU32(&hugePointCount, 0);
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "no \"SKYCOAST\" signature"},
      {"another signature", "SKYCOASX" + good.substr(8), "no \"SKYCOAST\" signature"},
      {"no level count", "SKYCOAST", "ends inside the number of levels"},
      {"no levels", OneLine({{0, 0}, {1, 1}}).replace(8, 4, std::string(4, '\0')), "0 levels"},
      {"nine levels", tooManyLevels, "9 levels"},
      {"more lines than bytes", hugeLineCount, "more than the data holds"},
      {"more points than bytes", hugePointCount, "ends inside a line's points"},
      {"a line of one point", OneLine({{0, 0}}) + std::string(8, '\0'), "fewer than two points"},
      {"longitude 180.01", OneLine({{18001, 0}, {0, 0}}), "beyond 180 degrees"},
      {"latitude -90.01", OneLine({{0, -9001}, {0, 0}}), "beyond 180 degrees"},
      {"a byte left over", good + "x", "bytes left over"},
      {"cut inside a point", OneLine({{0, 0}, {1, 1}, {2, 2}}).substr(0, good.size() + 3),
       "ends inside a line's points"},
  };
  for (const auto& c : cases) {
    try {
      static_cast<void>(ParseCoastlines(c.bytes));
      ADD_FAILURE() << c.name << ": read";
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(c.reason), std::string::npos) << c.name << ": " << e.Message();
      EXPECT_EQ(e.Message().rfind("coastlines: ", 0), 0u) << c.name << ": " << e.Message();
    }
  }
}

// The embedded data: two levels, the first coarser, every point on the globe
// and no line stepping across the antimeridian (which would draw a line
// across the whole map).
TEST(Coastlines, EmbeddedLevelsAreCoarseThenFineWithoutJumps) {
  const Coastlines& coastlines = EmbeddedCoastlines();
  ASSERT_EQ(coastlines.levels.size(), 2u);
  EXPECT_LT(coastlines.levels[0].pointCount * 5, coastlines.levels[1].pointCount);
  for (const CoastlineLevel& level : coastlines.levels) {
    ASSERT_GT(level.lines.size(), 100u);
    for (const std::vector<CoastPoint>& line : level.lines) {
      for (std::size_t i = 1; i < line.size(); ++i) {
        ASSERT_LT(std::abs(line[i].lonEastDeg - line[i - 1].lonEastDeg), 20.0f)
            << "a step from " << line[i - 1].lonEastDeg << " to " << line[i].lonEastDeg;
      }
    }
  }
  EXPECT_EQ(&CoastlineLevelFor(coastlines, 1.0), &coastlines.levels[0]);
  EXPECT_EQ(&CoastlineLevelFor(coastlines, 2.6), &coastlines.levels[0]);
  EXPECT_EQ(&CoastlineLevelFor(coastlines, 2.7), &coastlines.levels[1]);
}

QColor At(const QImage& image, double x, double y) {
  return image.pixelColor(static_cast<int>(x), static_cast<int>(y));
}

// A label at the Earth's bottom-right corner, then a wide line of another
// colour drawn over where it stands, as the earth-grazers line covers the
// Sun's label on the picture: drawn anew, the label is moved inside the
// Earth and lies over the line.
TEST(RenderView, LabelsStayInsideTheEarthAndOverOtherLines) {
  LayeredPicture layers(CleanMapPicture());
  Canvas& lines = layers.Lines();
  lines.SetBrushColor(0x00FF00);
  lines.TextOut(520, 420, "X Sun in zenith");
  lines.SetPenColor(0xFF00FF);
  lines.SetPenWidth(10);
  lines.MoveTo(400, 412);
  lines.LineTo(528, 412);
  // On the picture the line covers the label's cell.
  EXPECT_EQ(layers.Composed().pixelColor(525, 412), QColor(0xFF, 0x00, 0xFF));

  for (const double scale : {2.0, 3.0, 1.5}) {
    const QImage image =
        layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0),
                          QSize(static_cast<int>(550 * scale), static_cast<int>(500 * scale)), 1.0);
    ASSERT_EQ(image.width(), static_cast<int>(550 * scale));
    // The cell's left edge moved left so that it ends by column 528, its
    // bottom up to row 424: a point just inside its left end, at the line's
    // row, shows the label's colour.
    int green = 0;
    for (int x = static_cast<int>(400 * scale); x < static_cast<int>(528 * scale); ++x) {
      if (At(image, x, 415 * scale) == QColor(0x00, 0xFF, 0x00)) ++green;
    }
    EXPECT_GT(green, static_cast<int>(30 * scale)) << "scale " << scale;
    // Nothing of the label beyond the Earth's right edge.
    for (int x = static_cast<int>(530 * scale); x < image.width(); ++x) {
      ASSERT_NE(At(image, x, 415 * scale), QColor(0x00, 0xFF, 0x00)) << "column " << x;
    }
  }
}

// The world drawn anew: the graticule and coastlines where the projection
// puts them at that size, antialiased and sharp (a hairline, not the
// picture's pixels enlarged).
TEST(RenderView, WorldIsDrawnAnewAtTheSize) {
  const LayeredPicture layers(CleanMapPicture());
  const double scale = 3.0;
  const QImage image = layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0), QSize(1650, 1500), 1.0);
  // The equator (row 256) through row 256.5 * 3 = 769.5: its grey only on
  // rows 768 to 770 of the open Pacific.
  int grey = 0;
  for (int y = 740; y < 800; ++y) {
    if (At(image, 100 * scale, y).red() < 240) {
      ++grey;
      EXPECT_GE(y, 768);
      EXPECT_LE(y, 770);
    }
  }
  EXPECT_GE(grey, 1);
  // A place on land far from any coast (central Sahara, 20 N 10 E) and one
  // on the open Pacific (5 N 155 W) are white; the coast of the Gulf of
  // Guinea crossed along 5 N has a dark pixel.
  // (150 W is a meridian of the graticule: 155 W is open sea.)
  const auto x = [&](double lonEast) { return (264.0 + lonEast * 264.0 / 180.0 + 0.5) * scale; };
  const auto y = [&](double lat) { return (256.0 - lat * 168.0 / 90.0 + 0.5) * scale; };
  EXPECT_EQ(At(image, x(10.0), y(21.0)), QColor(Qt::white));
  EXPECT_EQ(At(image, x(-155.0), y(5.0)), QColor(Qt::white));
  int coast = 0;
  for (double lon = -12.0; lon < -2.0; lon += 0.05) {
    if (At(image, x(lon), y(5.0)).red() < 160) ++coast;
  }
  EXPECT_GT(coast, 0);
  // No size, no picture.
  EXPECT_TRUE(layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0), QSize(0, 10), 1.0).isNull());
}

}  // namespace
