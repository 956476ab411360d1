// The night chart on every surface: PNG pixels, SVG text, PDF text.
#include "night_chart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>
#include <cmath>
#include <utility>
#include <vector>

#include "chart_style.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// A plausible night at Berlin (the Perseids' maximum in 2026): the Sun and the
// Moon from the night's own routines, the radiant from the mean sidereal time,
// a rate of 100 sin(h) while the Sun is below -12 degrees.
NightChartInput NightAt(double lat, double lon);
NightChartInput BerlinNight() { return NightAt(52.5, 13.4); }

NightChartInput NightAt(double lat, double lon) {
  const double raH = 3.21, dec = 58.1;
  const NightEvents events = ComputeNightEvents(2026, 8, 12, lat, lon, raH, dec);
  const auto at = [=](double jd) {
    NightStep s;
    const double gmstDeg = 280.46061837 + 360.98564736629 * (jd - 2451545.0);
    const double h = (gmstDeg + lon - raH * 15.0) * kPi / 180.0;
    const double phi = lat * kPi / 180.0, d = dec * kPi / 180.0;
    const double sinAlt = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h);
    s.radiantAltitudeDeg = std::asin(sinAlt) * 180.0 / kPi;
    s.sunAltitudeDeg = SunAltitudeDeg(jd, lat, lon);
    s.moonAltitudeDeg = MoonUpperLimbAltitudeDeg(jd, lat, lon);
    s.moonIlluminatedFraction = 0.02;
    s.limitingMagnitude = 6.5;
    s.hourlyRate = s.sunAltitudeDeg < -12.0 && sinAlt > 0.0 ? 100.0 * sinAlt : 0.0;
    return s;
  };
  NightChartInput in;
  in.plan = PlanNight(events, 10.0, 120.0, at);
  in.title = QStringLiteral("Perseids (PER) at 52.50° N, 13.40° E, night of 2026-08-12");
  in.subtitle = QStringLiteral("Europe/Berlin · limiting magnitude 6.5");
  in.rateUnit = QStringLiteral("meteors per hour");
  in.zoneName = QStringLiteral("Europe/Berlin");
  in.utcOffsetSecondsAt = [](double) { return 7200.0; };
  return in;
}

TEST(NightChart, LocalClockFollowsTheOffset) {
  NightChartInput in;
  struct Case {
    double jdUt, offsetSeconds;
    const char* text;
  };
  // JD 2461265.0 is 2026-08-12 12:00 UT.
  const Case cases[] = {{2461265.0, 0.0, "12:00"},     {2461265.0, 7200.0, "14:00"},
                        {2461265.5, 7200.0, "02:00"},  {2461265.5, -18000.0, "19:00"},
                        {2461265.25, 3216.0, "18:54"}, {2461265.0 + 0.5 / 1440.0, 0.0, "12:01"}};
  for (const Case& c : cases) {
    in.utcOffsetSecondsAt = [&](double) { return c.offsetSeconds; };
    EXPECT_EQ(LocalClockText(in, c.jdUt), QString::fromLatin1(c.text))
        << c.jdUt << " " << c.offsetSeconds;
  }
}

TEST(NightChart, PngShowsEveryCurveAndTheNightShade) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("night.png"));
  ASSERT_EQ(SaveNightChart(path, BerlinNight(), 1200, 720), QString());
  QImage image(path);
  ASSERT_EQ(image.size(), QSize(1200, 720));
  // Count pixels near each curve's colour and the darkest shade.
  struct Colour {
    const char* what;
    QColor colour;
  };
  const Colour colours[] = {{"radiant", QColor(178, 24, 43)},
                            {"moon", QColor(33, 102, 172)},
                            {"sun", QColor(224, 130, 20)},
                            {"rate", QColor(27, 120, 55)},
                            {"night shade", QColor(182, 189, 203)}};
  for (const Colour& c : colours) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (std::abs(p.red() - c.colour.red()) + std::abs(p.green() - c.colour.green()) +
                std::abs(p.blue() - c.colour.blue()) <
            12) {
          ++count;
        }
      }
    }
    EXPECT_GT(count, 200) << c.what;
  }
}

TEST(NightChart, SvgAndPdfCarryTheTexts) {
  QTemporaryDir dir;
  const NightChartInput in = BerlinNight();
  const QString svgPath = dir.filePath(QStringLiteral("night.svg"));
  ASSERT_EQ(SaveNightChart(svgPath, in), QString());
  QFile svg(svgPath);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString svgText = QString::fromUtf8(svg.readAll());
  EXPECT_TRUE(svgText.contains(QStringLiteral("<svg")));
  EXPECT_TRUE(svgText.contains(QStringLiteral("Expected total")));
  EXPECT_TRUE(svgText.contains(QStringLiteral("Perseids (PER)")));

  const QString pdfPath = dir.filePath(QStringLiteral("night.pdf"));
  ASSERT_EQ(SaveNightChart(pdfPath, in), QString());
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
  ASSERT_TRUE(pdftotext.waitForFinished(30000));
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Perseids"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Expected total"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Local time: Europe/Berlin"))) << text.toStdString();
}

// Inked pixels (the observed points' colour, 30 30 30) of a PNG chart.
int InkPixels(const QByteArray& png) {
  QImage image;
  image.loadFromData(png, "PNG");
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(30, 30, 30) ? 1 : 0;
  }
  return count;
}

// Observed rates are drawn over the forecast only when given: a square of
// 8 x 8 px and its bars per period, and a legend entry.
TEST(NightChart, ObservedRatesAreDrawnOnlyWhenGiven) {
  const NightChartInput plain = BerlinNight();
  NightChartInput observed = BerlinNight();
  // JD 2461265.0 is 2026-08-12 12:00 UT: periods 22:00-23:00 and 23:00-00:30 UT.
  observed.observed = {{2461265.0 + 10.0 / 24.0, 2461265.0 + 11.0 / 24.0, 21.0, std::sqrt(21.0)},
                       {2461265.0 + 11.0 / 24.0, 2461265.0 + 12.5 / 24.0, 32.1, 4.8}};
  QByteArray a, b;
  ASSERT_EQ(RenderNightChart(QStringLiteral("png"), plain, &a), QString());
  ASSERT_EQ(RenderNightChart(QStringLiteral("png"), observed, &b), QString());
  EXPECT_NE(a, b);
  // Two squares (8 x 8 px, most of them clear of other ink) and the legend's.
  EXPECT_GE(InkPixels(b) - InkPixels(a), 3 * 48);
  QByteArray svgPlain, svgObserved;
  ASSERT_EQ(RenderNightChart(QStringLiteral("svg"), plain, &svgPlain), QString());
  ASSERT_EQ(RenderNightChart(QStringLiteral("svg"), observed, &svgObserved), QString());
  EXPECT_FALSE(QString::fromUtf8(svgPlain).contains(QStringLiteral("Observed")));
  EXPECT_TRUE(QString::fromUtf8(svgObserved).contains(QStringLiteral("Observed (N/Teff")));
}

// The affine matrix of an SVG transform attribute "matrix(a,b,c,d,e,f)";
// identity for none.
QTransform SvgTransform(const QString& attribute) {
  static const QRegularExpression number(
      QStringLiteral("[-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?"));
  if (!attribute.startsWith(QLatin1String("matrix("))) return QTransform();
  std::vector<double> v;
  for (auto it = number.globalMatch(attribute); it.hasNext();)
    v.push_back(it.next().captured().toDouble());
  if (v.size() != 6) return QTransform();
  return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The points of a path's d or a polyline's points attribute (every
// coordinate pair, whatever the command letters).
std::vector<QPointF> SvgPoints(const QString& data) {
  static const QRegularExpression number(
      QStringLiteral("[-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?"));
  std::vector<double> v;
  for (auto it = number.globalMatch(data); it.hasNext();)
    v.push_back(it.next().captured().toDouble());
  std::vector<QPointF> points;
  for (std::size_t i = 0; i + 1 < v.size(); i += 2) points.emplace_back(v[i], v[i + 1]);
  return points;
}

struct SvgStroke {
  QString colour;               // the stroke colour in force, "#2166ac"
  std::vector<QPointF> points;  // in the document's coordinates (a rectangle's corners)
};

// Every path, polyline and rectangle of an SVG document with the stroke colour in force
// (its own or its group's), its points through the groups' transforms; read
// with Qt's XML reader.
std::vector<SvgStroke> SvgStrokes(const QByteArray& document) {
  std::vector<SvgStroke> strokes;
  QXmlStreamReader xml(document);
  struct Group {
    QTransform transform;
    QString stroke;
  };
  std::vector<Group> stack{{QTransform(), QString()}};
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QXmlStreamAttributes a = xml.attributes();
      Group g = stack.back();
      if (a.hasAttribute(QLatin1String("transform"))) {
        g.transform =
            SvgTransform(a.value(QLatin1String("transform")).toString()) * stack.back().transform;
      }
      if (a.hasAttribute(QLatin1String("stroke")))
        g.stroke = a.value(QLatin1String("stroke")).toString();
      const QStringView name = xml.name();
      if (name == QLatin1String("rect")) {
        const auto number = [&a](const char* key) {
          return a.value(QLatin1String(key)).toDouble();
        };
        const QRectF r(number("x"), number("y"), number("width"), number("height"));
        strokes.push_back({g.stroke.toLower(),
                           {g.transform.map(r.topLeft()), g.transform.map(r.topRight()),
                            g.transform.map(r.bottomRight()), g.transform.map(r.bottomLeft())}});
      } else if (name == QLatin1String("path") || name == QLatin1String("polyline")) {
        SvgStroke s;
        s.colour = g.stroke.toLower();
        for (const QPointF& p :
             SvgPoints(a.value(name == QLatin1String("path") ? QLatin1String("d")
                                                             : QLatin1String("points"))
                           .toString())) {
          s.points.push_back(g.transform.map(p));
        }
        strokes.push_back(std::move(s));
      }
      stack.push_back(g);
    } else if (token == QXmlStreamReader::EndElement) {
      stack.pop_back();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return strokes;
}

// An SVG chart keeps its curves inside the plot, as PNG and PDF do with the
// painter's clip (which an SVG of Qt 6.4 drops): at the equator the Sun and
// the Moon go far below the lowest altitude of the plot. The plot is the
// largest frame stroked in the chart's ink.
TEST(NightChart, SvgCurvesStayInsideThePlot) {
  for (const auto& [lat, lon] :
       {std::pair{0.0, 0.0}, std::pair{-33.9, 151.2}, std::pair{52.5, 13.4}}) {
    QByteArray svg;
    ASSERT_EQ(RenderNightChart(QStringLiteral("svg"), NightAt(lat, lon), &svg, 1200, 720),
              QString());
    const std::vector<SvgStroke> strokes = SvgStrokes(svg);
    QRectF plot;
    for (const SvgStroke& s : strokes) {
      if (s.colour != QLatin1String("#1e1e1e") || s.points.size() < 4) continue;
      QPolygonF polygon;
      for (const QPointF& p : s.points) polygon << p;
      const QRectF box = polygon.boundingRect();
      if (box.width() * box.height() > plot.width() * plot.height()) plot = box;
    }
    ASSERT_GT(plot.width(), 600.0);
    ASSERT_GT(plot.height(), 300.0);
    int curves = 0;
    for (const SvgStroke& s : strokes) {
      const bool curve =
          s.colour == QLatin1String("#2166ac") || s.colour == QLatin1String("#e08214") ||
          s.colour == QLatin1String("#b2182b") || s.colour == QLatin1String("#1b7837");
      // Curves have a point a step; the legend's samples and the marks two.
      if (!curve || s.points.size() < 5) continue;
      ++curves;
      for (const QPointF& p : s.points) {
        ASSERT_TRUE(plot.adjusted(-0.01, -0.01, 0.01, 0.01).contains(p))
            << lat << " " << s.colour.toStdString() << " (" << p.x() << ", " << p.y()
            << ") outside (" << plot.left() << ", " << plot.top() << ")-(" << plot.right() << ", "
            << plot.bottom() << ")";
      }
    }
    EXPECT_GE(curves, 4) << lat;
  }
}

// The cut of polylines to a rectangle: segment by segment, subpaths broken
// where they leave it.
TEST(ClippedPolylines, CutsEachSegmentToTheRectangle) {
  const QRectF box(0, 0, 10, 10);
  struct Case {
    const char* what;
    std::vector<QPointF> line;
    std::vector<std::vector<QPointF>> expected;  // the subpaths
  };
  const Case cases[] = {
      {"inside", {{1, 1}, {5, 5}, {9, 1}}, {{{1, 1}, {5, 5}, {9, 1}}}},
      {"leaves at the bottom", {{2, 5}, {2, 15}}, {{{2, 5}, {2, 10}}}},
      {"enters from the left", {{-10, 5}, {10, 5}}, {{{0, 5}, {10, 5}}}},
      {"goes out and comes back",
       {{1, 5}, {5, 20}, {9, 5}},
       {{{1, 5}, {1 + 4.0 / 3.0, 10}}, {{9 - 4.0 / 3.0, 10}, {9, 5}}}},
      {"crosses a corner region outside", {{-5, 2}, {2, -5}}, {}},
      {"passes through", {{-5, 5}, {15, 5}}, {{{0, 5}, {10, 5}}}},
      {"diagonal through two edges", {{-5, -5}, {15, 15}}, {{{0, 0}, {10, 10}}}},
  };
  for (const Case& c : cases) {
    QPainterPath path;
    path.moveTo(c.line.front());
    for (std::size_t i = 1; i < c.line.size(); ++i) path.lineTo(c.line[i]);
    const QPainterPath cut = ClippedPolylines(path, box);
    std::vector<std::vector<QPointF>> subpaths;
    for (int i = 0; i < cut.elementCount(); ++i) {
      const QPainterPath::Element e = cut.elementAt(i);
      if (e.isMoveTo()) subpaths.emplace_back();
      ASSERT_FALSE(subpaths.empty()) << c.what;
      subpaths.back().emplace_back(e.x, e.y);
    }
    ASSERT_EQ(subpaths.size(), c.expected.size()) << c.what;
    for (std::size_t k = 0; k < subpaths.size(); ++k) {
      ASSERT_EQ(subpaths[k].size(), c.expected[k].size()) << c.what;
      for (std::size_t j = 0; j < subpaths[k].size(); ++j) {
        EXPECT_NEAR(subpaths[k][j].x(), c.expected[k][j].x(), 1e-9) << c.what;
        EXPECT_NEAR(subpaths[k][j].y(), c.expected[k][j].y(), 1e-9) << c.what;
      }
    }
  }
}

TEST(NightChart, RefusesUnknownExtensionsAndUnwritablePaths) {
  const NightChartInput in = BerlinNight();
  EXPECT_NE(SaveNightChart(QStringLiteral("/tmp/night.bmpx"), in), QString());
  EXPECT_NE(SaveNightChart(QStringLiteral("/nonexistent-dir/night.png"), in), QString());
  EXPECT_NE(SaveNightChart(QStringLiteral("/nonexistent-dir/night.svg"), in), QString());
  EXPECT_NE(SaveNightChart(QStringLiteral("/nonexistent-dir/night.pdf"), in), QString());
}

TEST(NightChart, DrawsAnEmptyNightWithoutFailing) {
  NightChartInput in;
  QImage image(600, 360, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  DrawNightChart(painter, QRectF(0, 0, 600, 360), in);
  painter.end();
  // The plot's frame is drawn and the note stands in it.
  int dark = 0;
  for (int x = 0; x < image.width(); ++x) {
    dark += image.pixelColor(x, image.height() / 2).lightness() < 200 ? 1 : 0;
  }
  EXPECT_GE(dark, 2);
}
}  // namespace

// A cloud forecast's cover is a band along the plot's top, white where clear
// and dark grey where overcast, with its attribution; without one the chart
// is as before.
TEST(NightChart, CloudCoverIsABandAlongThePlotsTop) {
  const NightChartInput plain = BerlinNight();
  NightChartInput cloudy = BerlinNight();
  const size_t n = cloudy.plan.steps.size();
  ASSERT_GT(n, 4u);
  for (size_t i = 0; i < n; ++i) cloudy.cloudCover.push_back(i < n / 2 ? 0.0 : 1.0);
  cloudy.cloudAttribution = QStringLiteral("clouds: test forecast, CC BY 4.0");
  QByteArray a, b;
  ASSERT_EQ(RenderNightChart(QStringLiteral("png"), plain, &a), QString());
  ASSERT_EQ(RenderNightChart(QStringLiteral("png"), cloudy, &b), QString());
  const QImage before = QImage::fromData(a), after = QImage::fromData(b);
  // 1200 x 720 pixels for a frame 600 high: 1.2 pixels a unit; the plot
  // spans 72 to 916 units across and begins 104 down; the band is 16 high.
  const int y = static_cast<int>((104 + 8) * 1.2);
  const int clearX = static_cast<int>((72 + 0.3 * 844) * 1.2);
  const int overcastX = static_cast<int>((72 + 0.8 * 844) * 1.2);
  EXPECT_EQ(QColor(after.pixel(clearX, y)), QColor(255, 255, 255));
  EXPECT_EQ(QColor(after.pixel(overcastX, y)), QColor(80, 80, 80));
  EXPECT_NE(QColor(before.pixel(overcastX, y)), QColor(80, 80, 80));
  // Cover of another length than the steps': nothing drawn.
  NightChartInput wrong = BerlinNight();
  wrong.cloudCover = {1.0, 1.0};
  QByteArray c;
  ASSERT_EQ(RenderNightChart(QStringLiteral("png"), wrong, &c), QString());
  EXPECT_EQ(c, a);
  QByteArray svg;
  ASSERT_EQ(RenderNightChart(QStringLiteral("svg"), cloudy, &svg), QString());
  EXPECT_TRUE(QString::fromUtf8(svg).contains(QStringLiteral("clouds: test forecast, CC BY 4.0")));
}
