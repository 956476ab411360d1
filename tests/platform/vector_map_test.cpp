// The coastline data's reader, the embedded coastlines, and the layers drawn
// anew at another size (LayeredPicture::RenderView).
#include "vector_map.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "coastlines.h"
#include "exceptions.h"
#include "image_canvas.h"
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

// The cell of a label's brush colour in the rows from top to bottom of the
// image: its bounding box in device pixels (empty where there is none).
QRect CellOf(const QImage& image, const QColor& brush, int top, int bottom) {
  QRect box;
  for (int y = top; y <= bottom; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) == brush) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// Pixels of the colour inside the rectangle.
int CountIn(const QImage& image, const QRect& rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y) == colour) ++count;
    }
  }
  return count;
}

// A smooth curve traced at fine steps (a circle of 100 picture pixels in
// 3600 points, broken by a point that is not a number and by a move) drawn
// three times the picture's size with a pen of 3: the ring of 300 device
// pixels, 9 wide, inked within 0.6 pixel of its true edges and nothing
// beyond, every piece kept for the labels.
TEST(VectorLineCanvas, SmoothCurveIsDrawnWhereItsPointsLie) {
  constexpr double kPi = 3.141592653589793;
  std::vector<FinePoint> points;
  for (int i = 0; i <= 3600; ++i) {
    const double a = i * kPi / 1800.0;
    points.push_back({275.0 + 100.0 * std::cos(a), 250.0 + 100.0 * std::sin(a), i == 2000});
  }
  points[1000].x = std::nan("");
  QImage image(1650, 1500, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(3.0, 3.0);
    VectorLineCanvas canvas(painter);
    canvas.SetPenColor(0xFF0000);
    canvas.SetPenWidth(3);
    canvas.BeginFineCurve(points);
    canvas.MoveTo(0, 0);
    canvas.LineTo(1, 1);
    canvas.EndFineCurve();
    // 3600 pieces less the two beside the gap and the one into the move.
    EXPECT_EQ(canvas.Strokes().size(), 3597u);
  }
  int64_t missing = 0, stray = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Device pixel centres; the ring's axis at 300 from (825, 750).
      const double off = std::abs(std::hypot(x + 0.5 - 825.0, y + 0.5 - 750.0) - 300.0);
      const int green = image.pixelColor(x, y).green();
      if (off < 4.5 - 0.6 && green > 64) ++missing;
      if (off > 4.5 + 0.6 && green < 240) ++stray;
    }
  }
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(stray, 0);
}

// A label at the Earth's bottom-right corner, then a wide line of another
// colour drawn over where it stands, as the earth-grazers line covers the
// Sun's label on the picture: drawn anew, the label is moved inside the
// Earth and off the line, while the picture at its own size stays as drawn.
TEST(RenderView, LabelsStayInsideTheEarthAndOffLinesOfAnotherColour) {
  LayeredPicture layers(CleanMapPicture());
  Canvas& lines = layers.Lines();
  lines.SetPenColor(0x00FF00);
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
    // Rows 88 to 416: the Earth down to the line's lower edge, above the dot
    // that marks the anchor (row 420) when the label is moved.
    const QRect cell = CellOf(image, QColor(0x00, 0xFF, 0x00), static_cast<int>(88 * scale),
                              static_cast<int>(416 * scale));
    ASSERT_FALSE(cell.isEmpty()) << "scale " << scale;
    // Wholly inside the Earth (columns 0 to 528, rows 88 to 424).
    EXPECT_LE(cell.right(), static_cast<int>(529 * scale)) << "scale " << scale;
    EXPECT_LE(cell.bottom(), static_cast<int>(425 * scale)) << "scale " << scale;
    EXPECT_GE(cell.top(), static_cast<int>(88 * scale)) << "scale " << scale;
    // The line runs from row 407 to 417 under x 400..528; the cell is
    // clear of it, and as a whole of about 13 rows it lies above it
    // (there is no room below it inside the Earth).
    EXPECT_LE(cell.bottom(), static_cast<int>(407 * scale)) << "scale " << scale;
    EXPECT_GE(cell.height(), static_cast<int>(12 * scale)) << "scale " << scale;
    EXPECT_EQ(CountIn(image, cell, QColor(0xFF, 0x00, 0xFF)), 0) << "scale " << scale;
    // Still near its anchor, tied to it by a leader: at most the search's
    // reach away.
    EXPECT_GE(cell.bottom(), static_cast<int>((420 - kLabelSearchRadius) * scale));
  }
}

// The placement among many lines: a label stays at its anchor when no line
// of another colour passes under it (its own line may), goes to the
// nearest free place otherwise, and two labels at one anchor do not cover
// each other.
TEST(PlaceMapLabels, NearestFreePlaceClearOfOtherColours) {
  const QSizeF size(80.0, 13.0);
  const std::vector<MapStroke> strokes = {
      // A horizontal red line 4 wide along row 200 from column 100 to 400.
      {QPointF(100.0, 200.0), QPointF(400.0, 200.0), 0xFF0000, 2.0},
      // A green line (the labels' own) through everything.
      {QPointF(0.0, 150.0), QPointF(528.0, 300.0), 0x00FF00, 1.0},
  };
  const auto label = [](double x, double y) { return MapLabel{x, y, "X", 0x00FF00, 0x00FF00}; };
  struct Case {
    const char* name;
    std::vector<MapLabel> labels;
    std::vector<QRectF> expected;
  };
  const Case cases[] = {
      {"free at its anchor", {label(200.0, 100.0)}, {QRectF(QPointF(200.0, 100.0), size)}},
      // Under the red line (rows 198 to 202) with a pixel's gap: its top
      // below row 203 or its bottom above row 197, in steps of 2 from row
      // 195: down by 10 is nearer than up by 12.
      {"off the line", {label(200.0, 195.0)}, {QRectF(QPointF(200.0, 205.0), size)}},
      {"moved inside the Earth", {label(500.0, 420.0)}, {QRectF(QPointF(448.0, 411.0), size)}},
      {"two at one place",
       {label(200.0, 100.0), label(200.0, 100.0)},
       // Up by 14 would leave the Earth (row 88), so down by 14.
       {QRectF(QPointF(200.0, 100.0), size), QRectF(QPointF(200.0, 114.0), size)}},
  };
  for (const Case& c : cases) {
    const std::vector<QSizeF> sizes(c.labels.size(), size);
    const std::vector<QRectF> placed = PlaceMapLabels(c.labels, sizes, strokes);
    ASSERT_EQ(placed.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i], c.expected[i]) << c.name << " #" << i;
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

// A dashed pen's line in the three surfaces: the picture at its own size
// draws it solid (the first program's rasteriser ignores the style), the
// map drawn anew larger shows its dashes, the pattern going on from piece
// to piece of a line drawn in short LineTo steps (as the map's polylines
// are); a solid pen shows none.
TEST(PenStyle, DashesShowOnlyWhereTheMapIsDrawnAnew) {
  const QColor blue(0x00, 0x72, 0xB2);
  // The runs of pixels along row y of the image, from column x0 to x1, that
  // are not of the line's colour (within antialiasing's reach of it).
  const auto gaps = [&](const QImage& image, int y, int x0, int x1) {
    std::vector<int> runs;
    int run = 0;
    for (int x = x0; x <= x1; ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool line = std::abs(c.red() - blue.red()) + std::abs(c.green() - blue.green()) +
                            std::abs(c.blue() - blue.blue()) <
                        90;
      if (!line) {
        ++run;
      } else if (run > 0) {
        runs.push_back(run);
        run = 0;
      }
    }
    if (run > 0) runs.push_back(run);
    return runs;
  };
  for (const PenStyle style : {PenStyle::kSolid, PenStyle::kDash, PenStyle::kDot}) {
    LayeredPicture layers(CleanMapPicture());
    QImage direct = CleanMapPicture();
    ImageCanvas solid(&direct);
    for (Canvas* canvas : {static_cast<Canvas*>(&layers.Lines()), static_cast<Canvas*>(&solid)}) {
      canvas->SetPenColor(0x0072B2);
      canvas->SetPenWidth(2);
      if (canvas == &layers.Lines()) canvas->SetPenStyle(style);
      // Along row 380 (66 degrees south), in steps of 10 pixels.
      canvas->MoveTo(30, 380);
      for (int x = 40; x <= 250; x += 10) canvas->LineTo(x, 380);
    }
    EXPECT_EQ(layers.Composed(), direct) << static_cast<int>(style);
    const QImage large = layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0), QSize(1100, 1000), 1.0);
    // The line's axis is row 380.5 of the picture, row 761 of the image;
    // away from its round ends.
    const std::vector<int> runs = gaps(large, 761, 2 * 40, 2 * 240);
    if (style == PenStyle::kSolid) {
      EXPECT_TRUE(runs.empty()) << runs.size();
      continue;
    }
    // 200 picture pixels: a dash and its gap are 14 pixels long (dashes of
    // 4 and gaps of 3 widths), a dot and its gap 5; each gap shows one width
    // shorter than it is, 4 and 2 picture pixels, 8 and 4 of the image.
    const std::vector<double> pattern = DashPattern(style);
    const double period = 2.0 * (pattern[0] + pattern[1]);
    const double shown = 2.0 * 2.0 * (pattern[1] - 1.0);
    EXPECT_GE(static_cast<double>(runs.size()), 200.0 / period - 2.0) << static_cast<int>(style);
    EXPECT_LE(static_cast<double>(runs.size()), 200.0 / period + 2.0) << static_cast<int>(style);
    for (const int run : runs) {
      EXPECT_GE(run, shown - 3.0) << static_cast<int>(style);
      EXPECT_LE(run, shown + 3.0) << static_cast<int>(style);
    }
  }
}

// The colour bar's title stands clear of the bar's frame: at the window's
// size of the bar (274 x 36) and the picture's (330 x 52), under a title
// with descenders, a white row lies between the title's last inked row and
// the frame's top line.
TEST(PaintColourBar, TheFrameStaysClearOfTheTitle) {
  ColourBarLegend legend;
  legend.title = "Rate now, % of ZHR (gjpqy)";
  legend.minValue = 0.0;
  legend.maxValue = 100.0;
  legend.ticks = {0.0, 50.0, 100.0};
  for (int k = 0; k < 16; ++k) legend.ramp.push_back(0x404040u + 0x0A0A0Au * static_cast<Color>(k));
  for (const QSize size : {QSize(274, 36), QSize(330, 52)}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PaintColourBar(painter, 0, 0, size.width(), size.height(), legend);
    }
    const auto inked = [&](int y) {
      int count = 0;
      for (int x = 0; x < size.width(); ++x) count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
      return count;
    };
    // The frame's top: the first row inked across most of the width.
    int frameTop = -1;
    for (int y = 0; y < size.height() && frameTop < 0; ++y) {
      if (inked(y) > size.width() / 2) frameTop = y;
    }
    ASSERT_GT(frameTop, 2) << size.width();
    int titleBottom = -1;
    for (int y = 0; y < frameTop; ++y) {
      if (inked(y) > 0) titleBottom = y;
    }
    ASSERT_GE(titleBottom, 0) << size.width();
    EXPECT_LT(titleBottom, frameTop - 1) << size.width();
    // The numbers still fit under the bar.
    int numbers = 0;
    for (int y = frameTop + 4; y < size.height(); ++y)
      numbers += inked(y) < size.width() / 2 ? inked(y) : 0;
    EXPECT_GT(numbers, 10) << size.width();
  }
}

}  // namespace
