// The night chart on every surface: PNG pixels, SVG text, PDF text.
#include "night_chart.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

// A plausible night at Berlin (the Perseids' maximum in 2026): the Sun and the
// Moon from the night's own routines, the radiant from the mean sidereal time,
// a rate of 100 sin(h) while the Sun is below -12 degrees.
NightChartInput BerlinNight() {
  const double lat = 52.5, lon = 13.4, raH = 3.21, dec = 58.1;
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
  const Case cases[] = {{2461265.0, 0.0, "12:00"},       {2461265.0, 7200.0, "14:00"},
                        {2461265.5, 7200.0, "02:00"},    {2461265.5, -18000.0, "19:00"},
                        {2461265.25, 3216.0, "18:54"}, {2461265.0 + 0.5 / 1440.0, 0.0, "12:01"}};
  for (const Case& c : cases) {
    in.utcOffsetSecondsAt = [&](double) { return c.offsetSeconds; };
    EXPECT_EQ(LocalClockText(in, c.jdUt), QString::fromLatin1(c.text)) << c.jdUt << " " << c.offsetSeconds;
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
