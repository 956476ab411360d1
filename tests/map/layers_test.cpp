// The layered map picture and its shading: the world picture, one shading
// replaced by each press, the lines accumulated on top.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculate.h"
#include "image_canvas.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_inputs.h"
#include "picture.h"
#include "projection.h"
#include "shading.h"

namespace {

const CalculateTexts kPerseids{"57", "3,0", "22,5", "2002-08-12"};
const CalculateTexts kSouthern{"-40", "12", "6", "2002-12-22"};

Color PixelAt(const QImage& picture, int x, int y) {
  return static_cast<Color>(picture.pixel(x, y) & 0xFFFFFFu);
}

// A synthetic layer over the projected Earth: a ramp from 0 at the left to
// 100 at the right, with the western half of the rows north of the equator
// marked as low radiant.
struct RampGrid {
  GridPlacement placement{kEarthFirstRow, kEarthFirstColumn, kEarthRows, kEarthColumns, 550, 500};
  std::vector<float> values;
  std::vector<uint8_t> low;
  RampGrid() {
    for (int32_t r = 0; r < kEarthRows; ++r) {
      for (int32_t c = 0; c < kEarthColumns; ++c) {
        values.push_back(static_cast<float>(100.0 * c / (kEarthColumns - 1)));
        low.push_back(r < kEarthRows / 2 && c < kEarthColumns / 2 ? 1 : 0);
      }
    }
  }
};

TEST(LayeredPicture, WithoutShadingItIsTheWorldWithTheLinesDrawnOnIt) {
  QImage direct = CleanMapPicture();
  ImageCanvas canvas(&direct);
  LayeredPicture layers(CleanMapPicture());
  for (const CalculateTexts& texts : {kPerseids, kSouthern}) {
    Calculate(canvas, texts, ',');
    Calculate(layers.Lines(), texts, ',');
  }
  EXPECT_EQ(layers.Composed(), direct);
  layers.ReplaceShading(std::nullopt);
  EXPECT_EQ(layers.Composed(), direct);
  EXPECT_EQ(layers.Background(), CleanMapPicture());
}

TEST(LayeredPicture, TheShadingLiesUnderTheLinesAndIsReplacedByEachPress) {
  QImage direct = CleanMapPicture();
  ImageCanvas canvas(&direct);
  Calculate(canvas, kPerseids, ',');

  const RampGrid grid;
  const Shading shading =
      ShadeGrid(grid.values.data(), grid.low.data(), grid.placement, 100.0, "% of ZHR");
  LayeredPicture layers(CleanMapPicture());
  Calculate(layers.Lines(), kPerseids, ',');
  layers.ReplaceShading(shading);

  // Every pixel the lines set keeps the pen's colour over the shading; the
  // shaded pixels elsewhere change; outside the grid nothing changes.
  const QImage clean = CleanMapPicture();
  int linePixels = 0, shadedPixels = 0;
  for (int y = 0; y < 424; ++y) {
    for (int x = 0; x < 550; ++x) {
      const bool drawn = PixelAt(direct, x, y) != PixelAt(clean, x, y);
      const Color composed = PixelAt(layers.Composed(), x, y);
      if (drawn) {
        ++linePixels;
        EXPECT_EQ(composed, PixelAt(direct, x, y)) << x << "," << y;
      } else if (x >= 528 || y < kEarthFirstRow) {
        EXPECT_EQ(composed, PixelAt(clean, x, y)) << x << "," << y;
      } else if (x > 0 && composed != PixelAt(clean, x, y)) {
        ++shadedPixels;
      }
    }
  }
  EXPECT_GT(linePixels, 1000);
  EXPECT_GT(shadedPixels, 100000);

  // The background of an SVG: the world and the shading, no lines.
  const QImage background = layers.Background();
  for (int y = kEarthFirstRow; y < 424; y += 7) {
    for (int x = 0; x < 528; x += 7) {
      if (PixelAt(direct, x, y) == PixelAt(clean, x, y)) {
        EXPECT_EQ(PixelAt(background, x, y), PixelAt(layers.Composed(), x, y)) << x << "," << y;
      }
    }
  }

  // The next press without a shading takes it away; its lines join the others.
  Calculate(canvas, kSouthern, ',');
  layers.ReplaceShading(std::nullopt);
  Calculate(layers.Lines(), kSouthern, ',');
  EXPECT_EQ(layers.Composed(), direct);
}

TEST(ShadeGrid, RampOpacityHatchingAndLegend) {
  const RampGrid grid;
  const Shading shading =
      ShadeGrid(grid.values.data(), grid.low.data(), grid.placement, 100.0, "% of ZHR");
  const auto at = [&](int x, int y) { return shading.picture.argb[static_cast<size_t>(y * 550 + x)]; };
  ASSERT_EQ(shading.picture.argb.size(), 550u * 500u);
  const int south = kEarthFirstRow + kEarthRows - 2;  // not low radiant
  const int north = kEarthFirstRow + 3;               // low radiant in the west
  const struct {
    int x, y;
    uint32_t argb;
  } cases[] = {
      {0, south, 0u},                                          // value 0: nothing seen
      {527, south, (kShadingAlpha << 24) | ViridisColour(1.0)},  // the top of the scale
      {264, 40, 0u},                                           // above the Earth
      {540, south, 0u},                                        // right of the Earth
      {264, 450, 0u},                                          // under the Earth
      {100, north, ((kShadingAlpha / 2) << 24) | ViridisColour(std::round(static_cast<double>(grid.values[100]) * 1023.0 / 100.0) / 1023.0)},
      {101, north, 0xB0FFFFFFu},                               // (x + y) % 6 == 0: hatch
  };
  for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.argb) << c.x << "," << c.y;
  EXPECT_EQ(shading.legend.title, "% of ZHR");
  EXPECT_EQ(shading.legend.ticks, (std::vector<double>{0.0, 25.0, 50.0, 75.0, 100.0}));
  EXPECT_TRUE(shading.legend.hatchedLowRadiant);
  EXPECT_EQ(shading.legend.ramp.front(), ViridisColour(0.5 / 64));
}

TEST(ViridisColour, RunsFromDarkPurpleToYellowGettingLighter) {
  EXPECT_EQ(ViridisColour(0.0), 0x440154u);
  EXPECT_EQ(ViridisColour(0.5), 0x21918Cu);
  EXPECT_EQ(ViridisColour(1.0), 0xFDE725u);
  EXPECT_EQ(ViridisColour(-1.0), 0x440154u);
  EXPECT_EQ(ViridisColour(std::nan("")), 0x440154u);
  EXPECT_EQ(ViridisColour(2.0), 0xFDE725u);
  // Readable in grey: the luma (ITU-R BT.601) rises along the ramp.
  double previous = -1.0;
  for (int i = 0; i <= 100; ++i) {
    const Color c = ViridisColour(i / 100.0);
    const double luma =
        0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
    EXPECT_GT(luma, previous) << i;
    previous = luma;
  }
}

TEST(NiceScaleMax, OneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
  const struct {
    double value, scale;
  } cases[] = {{0.0, 1.0}, {-3.0, 1.0}, {1.0, 1.0},   {1.2, 2.0},   {2.1, 2.5},
               {3.0, 5.0}, {7.0, 10.0}, {47.0, 50.0}, {100.0, 100.0}, {0.03, 0.05}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NiceScaleMax(c.value), c.scale) << c.value;
}

}  // namespace

#include "exceptions.h"
#include "layered_press.h"

namespace {

// Whatever the window's fields hold, a press with a shading either draws or
// reports an error of the program's family and leaves the map as it was.
TEST(LayeredPress, OddInputsDrawOrFailWithTheMapUnchanged) {
  const CalculateTexts cases[] = {
      {"57", "3", "0", "not a date"},      // date fields 0
      {"57", "3", "-30", "2002-08-12"},    // an hour before the date
      {"-90", "3", "0", "2002-08-12"},     // radiant at the south pole
      {"90", "0", "12", "2002-06-21"},     // at the north pole
      {"57", "-5", "0", "2002-08-12"},     // right ascension below 0 h
      {"57", "3", "0", "9999-12-31"},      // far future
  };
  for (const bool night : {false, true}) {
    for (const CalculateTexts& texts : cases) {
      MapOverlayOptions options;
      options.rateNow = !night;
      options.nightTotal = night;
      options.Choose("moon");
      LayeredPicture layers(CleanMapPicture());
      try {
        const PressReport report = Calculate(layers, texts, '.', options);
        EXPECT_EQ(report.nightTotal, night) << texts.date;
        EXPECT_TRUE(layers.CurrentShading().has_value()) << texts.date;
      } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().empty());
        EXPECT_EQ(layers.Composed(), CleanMapPicture()) << texts.declination << " " << texts.date;
      }
    }
  }
}

// A press whose shading fails keeps the shading and lines of the one before.
TEST(LayeredPress, AFailedPressKeepsTheLayersOfThePressBefore) {
  MapOverlayOptions options;
  options.rateNow = true;
  LayeredPicture layers(CleanMapPicture());
  Calculate(layers, kPerseids, ',', options);
  const QImage before = layers.Composed().copy();
  options.darkSkyLm = 8.0;  // beyond the faintest dark sky
  EXPECT_THROW(Calculate(layers, kSouthern, ',', options), Exception);
  EXPECT_EQ(layers.Composed(), before);
}

}  // namespace

namespace {

// With a shower, the rate is its own hourly rate on a scale that fits it,
// and the shower's numbers at the instant are those the layer is asked for.
TEST(LayeredPress, APickedShowerGivesItsOwnRatesAndTitle) {
  MapOverlayOptions options;
  options.rateNow = true;
  int asked = 0;
  const MapShower shower{"PER", [&asked](double jdUt) {
                           ++asked;
                           EXPECT_NEAR(jdUt, 2452499.4375, 1e-9);  // 2002-08-12 22:30 UT
                           return ShowerRateInputs{3.2, 58.0, 40.0, 2.2};
                         }};
  LayeredPicture typed(CleanMapPicture());
  Calculate(typed, kPerseids, ',', options);
  LayeredPicture picked(CleanMapPicture());
  Calculate(picked, kPerseids, ',', options, shower);
  EXPECT_EQ(asked, 1);
  ASSERT_TRUE(picked.CurrentShading().has_value());
  EXPECT_EQ(picked.CurrentShading()->legend.title, "PER meteors per hour now (ZHR 40)");
  // At most ZHR 40 (under a dark sky, radiant at the zenith): the scale is 50 or less.
  EXPECT_LE(picked.CurrentShading()->legend.maxValue, 50.0);
  EXPECT_EQ(typed.CurrentShading()->legend.title, "Rate now, % of ZHR (r 2.5)");
  EXPECT_EQ(typed.CurrentShading()->legend.maxValue, 100.0);
}

// The zenith sky's shading: dark sky deep blue, bright sky yellow, NaN
// (daylight) clear; the colour bar from 16 to 22.5 mag/arcsec^2 with the
// Bortle classes (9 from 17 down, 8 from 17, ..., 1 from 22.0).
TEST(ShadeZenithSky, DarkToBrightColoursAndBortleBands) {
  const GridPlacement placement{0, 0, 1, 6, 6, 1};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float values[] = {22.5f, 16.0f, 23.5f, 14.0f, nan, 19.25f};
  const Shading shading = ShadeZenithSky(values, placement, "sky");
  const uint32_t alpha = kShadingAlpha << 24;
  const uint32_t expected[] = {alpha | ViridisColour(0.0),
                               alpha | ViridisColour(1.0),
                               alpha | ViridisColour(0.0),
                               alpha | ViridisColour(1.0),
                               0u,
                               alpha | ViridisColour(512.0 / 1023.0)};
  ASSERT_EQ(shading.picture.argb.size(), 6u);
  for (size_t k = 0; k < 6; ++k) EXPECT_EQ(shading.picture.argb[k], expected[k]) << k;
  const ColourBarLegend& legend = shading.legend;
  EXPECT_EQ(legend.minValue, 16.0);
  EXPECT_EQ(legend.maxValue, 22.5);
  EXPECT_EQ(legend.ticks, (std::vector<double>{16, 17, 18, 19, 20, 21, 22}));
  // The bright end (left) yellow, the dark end deep blue.
  EXPECT_EQ(legend.ramp.front(), ViridisColour(1.0 - 0.5 / 64));
  EXPECT_EQ(legend.ramp.back(), ViridisColour(0.5 / 64));
  const double bounds[] = {16.0, 17.0, 18.0, 19.1, 20.0, 20.8, 21.3, 21.7, 22.0, 22.5};
  ASSERT_EQ(legend.bands.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(legend.bands[i].name, std::to_string(9 - i));
    EXPECT_DOUBLE_EQ(legend.bands[i].from, bounds[i]);
    EXPECT_DOUBLE_EQ(legend.bands[i].to, bounds[i + 1]);
  }
  EXPECT_DOUBLE_EQ(legend.Fraction(19.25), 0.5);
}

// The pixel of a place on the map picture.
uint32_t ShadingAt(const LayeredPicture& layers, double latDeg, double lonEastDeg) {
  const int32_t x = MapX(static_cast<float>(-lonEastDeg));
  const int32_t y = MapY(static_cast<float>(latDeg));
  return layers.CurrentShading()->picture.argb[static_cast<size_t>(y * 550 + x)];
}

// 2002-08-12 22:30 UT: midnight in Europe with the young Moon set, noon in
// the Pacific.
TEST(LayeredPress, SkyBrightnessShadesTheNightAndRatesWinOverIt) {
  MapOverlayOptions options;
  options.skyBrightness = true;
  const auto colourOf = [](double mag) {
    const double t = (22.5 - mag) / 6.5;
    return (kShadingAlpha << 24) | ViridisColour(std::floor(t * 1023.0 + 0.5) / 1023.0);
  };
  LayeredPicture natural(CleanMapPicture());
  Calculate(natural, kPerseids, ',', options);
  ASSERT_TRUE(natural.CurrentShading().has_value());
  EXPECT_EQ(natural.CurrentShading()->legend.title, kZenithSkyTitleNatural);
  const double candelas22 = 174e-6;  // the natural sky (Falchi et al. 2016)
  EXPECT_EQ(ShadingAt(natural, 45.0, 20.0), colourOf(12.58 - 2.5 * std::log10(candelas22)));
  EXPECT_EQ(ShadingAt(natural, 15.0, -160.0), 0u);  // daylight
  // An atlas of 18.0 mag/arcsec^2 of artificial light everywhere.
  const double candelas18 = 10.8e4 * std::pow(10.0, -0.4 * 18.0);
  const auto atlas = std::make_shared<const std::vector<float>>(
      static_cast<size_t>(kEarthRows) * kEarthColumns, static_cast<float>(candelas18));
  LayeredPicture lit(CleanMapPicture());
  Calculate(lit, kPerseids, ',', options, std::nullopt, atlas);
  EXPECT_EQ(lit.CurrentShading()->legend.title, kZenithSkyTitleAtlas);
  EXPECT_EQ(ShadingAt(lit, 45.0, 20.0),
            colourOf(12.58 - 2.5 * std::log10(candelas18 + candelas22)));
  // One shading at a time: a rate shading wins.
  options.rateNow = true;
  LayeredPicture rates(CleanMapPicture());
  Calculate(rates, kPerseids, ',', options);
  EXPECT_EQ(rates.CurrentShading()->legend.title, "Rate now, % of ZHR (r 2.5)");
}

}  // namespace

namespace {

// The layers of a LayeredPicture whose lines canvas keeps the smooth form of
// every curve (BeginFineCurve) by the overlay that drew it.
class CurvesKept : public MapLayers, public Canvas {
 public:
  explicit CurvesKept(LayeredPicture& layers) : layers_(layers) {}
  Canvas& Lines() override { return *this; }
  void ReplaceShading(std::optional<Shading> shading) override {
    layers_.ReplaceShading(std::move(shading));
  }
  void SetPenColor(Color color) override { layers_.Lines().SetPenColor(color); }
  void SetPenWidth(int32_t width) override { layers_.Lines().SetPenWidth(width); }
  void SetBrushColor(Color color) override { layers_.Lines().SetBrushColor(color); }
  void SetPenStyle(PenStyle style) override { layers_.Lines().SetPenStyle(style); }
  void MoveTo(int32_t x, int32_t y) override { layers_.Lines().MoveTo(x, y); }
  void LineTo(int32_t x, int32_t y) override { layers_.Lines().LineTo(x, y); }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    layers_.Lines().TextOut(x, y, text);
  }
  void BeginOverlay(const std::string& name) override {
    overlay_ = name;
    layers_.Lines().BeginOverlay(name);
  }
  void BeginFineCurve(const std::vector<FinePoint>& points) override {
    curves[overlay_].push_back(points);
    layers_.Lines().BeginFineCurve(points);
  }
  void EndFineCurve() override { layers_.Lines().EndFineCurve(); }

  std::map<std::string, std::vector<std::vector<FinePoint>>> curves;

 private:
  LayeredPicture& layers_;
  std::string overlay_;
};

// The astronomical-darkness line of a press drawn anew at twice the size,
// with the colour-blind safe lines and without: followed along its smooth
// form inside the Earth, its pixels show the dashes' gaps (one a dash
// period, 14 pixels of the picture) with them and none without, but where
// another line crosses it. At the picture's own size the pen is solid either
// way: the darkness line's pixels there are those of the exact tracing.
TEST(LayeredPress, SafeLinesDashTheDarknessLineWhereTheMapIsDrawnAnew) {
  for (const bool safe : {false, true}) {
    LayeredPicture layers(CleanMapPicture());
    CurvesKept kept(layers);
    MapInputs inputs = MapInputsAt(3.0, 57.0, 2002, 8, 12, 22, 30);
    inputs.overlays.Choose("astronomical_darkness");
    inputs.overlays.safeLines = safe;
    DrawPress(static_cast<MapLayers&>(kept), inputs);
    ASSERT_EQ(kept.curves.count("astronomical_darkness"), 1u);
    const double scale = 2.0;
    const QImage large = layers.RenderView(QRectF(0.0, 0.0, 550.0, 500.0), QSize(1100, 1000), 1.0);
    const QColor blue(0x00, 0x72, 0xB2);
    const auto onLine = [&](double x, double y) {
      const QColor c = large.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale));
      return std::abs(c.red() - blue.red()) + std::abs(c.green() - blue.green()) +
                 std::abs(c.blue() - blue.blue()) <
             90;
    };
    // Samples every half pixel of the picture; a gap is a run of at least
    // two samples off the line's colour.
    double length = 0.0;
    int gaps = 0;
    for (const std::vector<FinePoint>& curve : kept.curves["astronomical_darkness"]) {
      int off = 0;
      for (std::size_t i = 1; i < curve.size(); ++i) {
        const FinePoint& a = curve[i - 1];
        const FinePoint& b = curve[i];
        if (b.move || !std::isfinite(a.x) || !std::isfinite(b.x)) {
          off = 0;
          continue;
        }
        const double piece = std::hypot(b.x - a.x, b.y - a.y);
        for (double t = 0.0; t < piece; t += 0.5) {
          const double x = a.x + (b.x - a.x) * t / piece;
          const double y = a.y + (b.y - a.y) * t / piece;
          // Inside the Earth, a little away from its edges.
          if (x < 4.0 || x > 524.0 || y < 92.0 || y > 420.0) {
            off = 0;
            continue;
          }
          length += 0.5;
          if (onLine(x, y)) {
            if (off >= 2) ++gaps;
            off = 0;
          } else {
            ++off;
          }
        }
      }
    }
    ASSERT_GT(length, 500.0);
    if (safe) {
      EXPECT_GE(gaps, static_cast<int>(0.8 * length / 14.0)) << length;
      EXPECT_LE(gaps, static_cast<int>(1.2 * length / 14.0) + 8) << length;
    } else {
      EXPECT_LE(gaps, 8) << length;
    }
  }
}

// The exact rasteriser draws a dashed pen as a solid one: a press with the
// safe lines on the picture at its own size is the same press drawn through
// a canvas that never hears of the styles, pixel for pixel.
TEST(LayeredPress, SafeLinesAreSolidOnThePictureAtItsOwnSize) {
  // Passes every call on but the pen's style.
  class NoStyles : public MapLayers, public Canvas {
   public:
    explicit NoStyles(LayeredPicture& layers) : layers_(layers) {}
    Canvas& Lines() override { return *this; }
    void ReplaceShading(std::optional<Shading> shading) override {
      layers_.ReplaceShading(std::move(shading));
    }
    void SetPenColor(Color color) override { layers_.Lines().SetPenColor(color); }
    void SetPenWidth(int32_t width) override { layers_.Lines().SetPenWidth(width); }
    void SetBrushColor(Color color) override { layers_.Lines().SetBrushColor(color); }
    void MoveTo(int32_t x, int32_t y) override { layers_.Lines().MoveTo(x, y); }
    void LineTo(int32_t x, int32_t y) override { layers_.Lines().LineTo(x, y); }
    void TextOut(int32_t x, int32_t y, const std::string& text) override {
      layers_.Lines().TextOut(x, y, text);
    }

   private:
    LayeredPicture& layers_;
  };
  MapInputs inputs = MapInputsAt(3.0, 57.0, 2002, 8, 12, 22, 30);
  inputs.overlays.Choose("astronomical_darkness");
  inputs.overlays.Choose("moon");
  inputs.overlays.safeLines = true;
  LayeredPicture styled(CleanMapPicture());
  DrawPress(styled, inputs);
  LayeredPicture unstyled(CleanMapPicture());
  NoStyles plain(unstyled);
  DrawPress(static_cast<MapLayers&>(plain), inputs);
  EXPECT_EQ(styled.Composed(), unstyled.Composed());
  // And the safe palette did draw: its vermillion radiant line is there.
  int vermillion = 0;
  for (int y = 0; y < 500; ++y) {
    for (int x = 0; x < 550; ++x) vermillion += PixelAt(styled.Composed(), x, y) == 0xD55E00;
  }
  EXPECT_GT(vermillion, 100);
}

}  // namespace
