// The one-page report of a night.
#include "night_report.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTimeZone>
#include <cmath>
#include <utility>

#include "angles.h"
#include "ephemeris.h"
#include "exceptions.h"
#include "fp_guard.h"
#include "language.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "line_palette.h"
#include "map_shower.h"
#include "night_observations.h"
#include "output.h"
#include "overlay.h"
#include "picture.h"
#include "place_option.h"
#include "qt_color.h"
#include "season_section.h"
#include "shower_model.h"
#include "svg_canvas.h"
#include "svg_map_layers.h"
#include "time_scales.h"

namespace {
// Page layout in points (1/72 inch); the painter is scaled to them.
constexpr double kMarginPt = 36.0;

QFont ReportFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The instant the map shows: the best hour, else the middle of the night.
double MapInstant(const NightSetup& night) {
  const NightPlan& plan = night.chart.plan;
  if (plan.bestHourJdUt) return *plan.bestHourJdUt;
  if (!plan.steps.empty()) return 0.5 * (plan.steps.front().jdUt + plan.steps.back().jdUt);
  return 0.5 * (plan.events.window.startJdUt + plan.events.window.endJdUt);
}

QDateTime UtcOf(double jdUt) {
  return QDateTime::fromSecsSinceEpoch(
      static_cast<qint64>(std::llround((jdUt - time_scales::kUnixEpochJd) * 86400.0)),
      QTimeZone::utc());
}

// The press of the map at jdUt: the radiant there, the date and hour of UT.
QByteArray MapPicture(const NightSetup& night, const NightRequest& request,
                      const ShowerCatalogue& catalogue, const MapOverlayOptions& overlays,
                      double jdUt, std::optional<ColourBarLegend>* legend) {
  FpGuard guard;
  // The minute the report names (its clock texts round to the minute).
  const QDateTime utc = UtcOf(std::round(jdUt * 1440.0) / 1440.0);
  double raHours = request.raHours, decDeg = request.decDeg;
  std::optional<MapShower> mapShower;
  if (request.showerCode) {
    if (const Shower* s = catalogue.Find(*request.showerCode)) {
      const RadiantPlace p = RadiantAt(*s, jdUt);
      raHours = p.raHours;
      decDeg = p.decDeg;
      mapShower = MapShowerAt(*s, jdUt);
    }
  }
  MapInputs inputs = MapInputsAt(raHours, decDeg, utc.date().year(), utc.date().month(),
                                 utc.date().day(), utc.time().hour(), utc.time().minute());
  inputs.overlays = overlays;
  // The night-total shading counts, and its title names, the report's night.
  inputs.nightYear = request.date.year;
  inputs.nightMonth = request.date.month;
  inputs.nightDay = request.date.day;
  inputs.shower = mapShower;
  SvgMapLayers layers;
  DrawPress(layers, inputs);
  if (layers.CurrentShading()) *legend = layers.CurrentShading()->legend;
  static_cast<void>(night);
  const std::string document = layers.Document();
  return QByteArray(document.data(), static_cast<qsizetype>(document.size()));
}

QString ClockBoth(const NightSetup& night, const std::optional<double>& jd) {
  if (!jd) return Translated("NightReport", "none this night");
  return QStringLiteral("%1  (%2 UT)")
      .arg(LocalClockText(night.chart, *jd), LocalClockText(NightChartInput{}, *jd));
}

// The colour bar of the map's shading at (x, y), width points wide: the
// title on a line of its own, the ramp in a thin frame under it (the frame
// clear of the title's descenders), each tick's number under the ramp.
// Returns the height used, points.
double DrawReportColourBar(QPainter& p, double x, double y, double width,
                           const ColourBarLegend& legend) {
  if (legend.ramp.empty()) return 0.0;
  p.save();
  p.setFont(ReportFont(7.5));
  const QFontMetricsF fm(p.font(), p.device());
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  QString title = QString::fromStdString(legend.title);
  if (legend.hatchedLowRadiant) {
    title += Translated("NightReport", " · hatched: radiant under 20°");
  }
  p.drawText(QPointF(x, y + fm.ascent()), fm.elidedText(title, Qt::ElideRight, width));
  constexpr double kRampHeight = 8.0;
  const double rampTop = y + fm.height() + 2.0;
  const double margin = fm.horizontalAdvance(QStringLiteral("0000")) / 2.0;
  const double rampLeft = x + margin;
  const double rampWidth = std::max(2.0, width - 2.0 * margin);
  const double step = rampWidth / static_cast<double>(legend.ramp.size());
  for (std::size_t k = 0; k < legend.ramp.size(); ++k) {
    // Each piece a hair wider than its share, so that no seam shows.
    p.fillRect(QRectF(rampLeft + static_cast<double>(k) * step, rampTop, step + 0.3, kRampHeight),
               QColor::fromRgb(static_cast<QRgb>(0xFF000000u | legend.ramp[k])));
  }
  p.setPen(QPen(Qt::black, 0.5));
  p.drawRect(QRectF(rampLeft, rampTop, rampWidth, kRampHeight));
  const double tickTop = rampTop + kRampHeight;
  if (legend.maxValue > legend.minValue) {
    for (const double tick : legend.ticks) {
      const double tx = rampLeft + legend.Fraction(tick) * rampWidth;
      p.drawLine(QPointF(tx, tickTop), QPointF(tx, tickTop + 2.0));
      const QString label = QString::number(tick, 'g', 6);
      p.drawText(QPointF(tx - fm.horizontalAdvance(label) / 2.0, tickTop + 2.0 + fm.ascent()),
                 label);
    }
  }
  p.restore();
  return tickTop + 2.0 + fm.height() - y;
}

// Text rows of two columns, returns the height used.
double DrawRows(QPainter& p, double x, double y, double labelWidth,
                const std::vector<std::pair<QString, QString>>& rows, double lineHeight) {
  for (const auto& [label, value] : rows) {
    p.setFont(ReportFont(8.5, true));
    p.drawText(QPointF(x, y), label);
    p.setFont(ReportFont(8.5));
    p.drawText(QPointF(x + labelWidth, y), value);
    y += lineHeight;
  }
  return y;
}
}  // namespace

ReportPaper PaperOfLocale() {
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? ReportPaper::kLetter
                                                                            : ReportPaper::kA4;
}

namespace {
// The map at the best hour under the heading, cropped to the Earth, framed,
// with the overlays' legend, the colour bar and the map's instant below.
// Returns the height down to below that line.
double DrawReportMap(QPainter& p, QSvgRenderer& renderer, double left, double y, double mapWidth,
                     const NightSetup& night, const MapOverlayOptions& overlays,
                     const std::optional<ColourBarLegend>& legend, double jd) {
  const QRectF crop(0, 60, 550, 374);
  renderer.setViewBox(crop);
  const double mapHeight = mapWidth * crop.height() / crop.width();
  p.save();
  p.setClipRect(QRectF(left, y, mapWidth, mapHeight));
  renderer.render(&p, QRectF(left, y, mapWidth, mapHeight));
  p.restore();
  p.setPen(QPen(Qt::black, 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(left, y, mapWidth, mapHeight));
  // The map's legend: each overlay drawn, then the colour bar.
  double ly = y + mapHeight + 12;
  p.setFont(ReportFont(7.5));
  double lx = left;
  const QFontMetricsF fm(p.font());
  for (const Overlay* o : MapOverlays()) {
    if (!OverlayEnabled(*o, overlays) || o->label == nullptr || o->label[0] == '\0') continue;
    // The line as the map draws it: in the safe palette its colour and
    // pattern there.
    const QColor c = ToQColor(overlays.safeLines ? SafeLineColour(o->penColor) : o->penColor);
    const QString text = Translated("MapLegend", o->label);
    const double itemWidth = 20 + fm.horizontalAdvance(text) + 10;
    if (lx + itemWidth > left + mapWidth) {
      lx = left;
      ly += 11;
    }
    QPen sample(c, 2.0);
    if (overlays.safeLines) {
      const std::vector<double> pattern = DashPattern(SafeLineStyle(o->penColor));
      if (!pattern.empty()) {
        sample.setCapStyle(Qt::RoundCap);
        sample.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
      }
    }
    p.setPen(sample);
    p.drawLine(QPointF(lx, ly - 3), QPointF(lx + 16, ly - 3));
    p.setPen(Qt::black);
    p.drawText(QPointF(lx + 20, ly), text);
    lx += itemWidth;
  }
  ly += 6;
  if (legend) ly += DrawReportColourBar(p, left, ly, mapWidth, *legend) + 6;
  p.setFont(ReportFont(7.5));
  p.drawText(QPointF(left, ly + 4),
             Translated("NightReport", "Map at %1 UT (%2 local), the best hour")
                 .arg(UtcOf(jd).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                      LocalClockText(night.chart, jd)));

  return ly;
}

// The right column: the inputs (with the nearest place when the gazetteer
// reads; *nearShown says so), the data's source, the Sun's, the Moon's and
// the radiant's times, the best hour and the expected total. Returns the
// height down to below them.
double DrawInputsColumn(QPainter& p, double cx, double cw, double y, const NightSetup& night,
                        const NightRequest& request, bool* nearShown) {
  double ry = y + 8;
  p.setFont(ReportFont(10, true));
  p.drawText(QPointF(cx, ry), Translated("NightReport", "Inputs"));
  ry += 13;
  const NightPlan& plan = night.chart.plan;
  const NightEvents& e = plan.events;
  std::vector<std::pair<QString, QString>> inputs = {
      {Translated("NightReport", "Shower"), ShownLabel(night.showerLabel)},
      {Translated("NightReport", "Date"), night.dateLabel},
      {Translated("NightReport", "Place"), night.placeLabel}};
  // The nearest place of the gazetteer, when it can be read.
  const std::optional<QString> near = NearestPlaceText(request.latDeg, request.lonEastDeg);
  *nearShown = near.has_value();
  if (near) inputs.push_back({Translated("NightReport", "Near"), *near});
  inputs.push_back({Translated("NightReport", "Time zone"), ShownLabel(night.zoneLabel)});
  inputs.push_back(
      {Translated("NightReport", "Dark-sky lm"), QString::number(request.darkSkyLm, 'f', 1)});
  inputs.push_back({Translated("NightReport", "Rates"),
                    Translated("NightSetup", night.chart.rateUnit.toUtf8().constData())});
  ry = DrawRows(p, cx, ry, 62, inputs, 11);
  // The data source, wrapped in the column.
  p.setFont(ReportFont(6.5));
  const QRectF sourceBox(cx, ry - 7, cw, 60);
  QRectF used;
  p.drawText(sourceBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
             Translated("NightReport", "Data: ") + night.showerSource, &used);
  ry += used.height() + 8;
  p.setFont(ReportFont(10, true));
  p.drawText(QPointF(cx, ry), Translated("NightReport", "Sun, Moon and twilight"));
  ry += 13;
  ry = DrawRows(
      p, cx, ry, 92,
      {{Translated("NightReport", "Sunset"), ClockBoth(night, e.sunset)},
       {Translated("NightReport", "Civil dusk"), ClockBoth(night, e.civilDusk)},
       {Translated("NightReport", "Nautical dusk"), ClockBoth(night, e.nauticalDusk)},
       {Translated("NightReport", "Astronomical dusk"), ClockBoth(night, e.astronomicalDusk)},
       {Translated("NightReport", "Astronomical dawn"), ClockBoth(night, e.astronomicalDawn)},
       {Translated("NightReport", "Nautical dawn"), ClockBoth(night, e.nauticalDawn)},
       {Translated("NightReport", "Civil dawn"), ClockBoth(night, e.civilDawn)},
       {Translated("NightReport", "Sunrise"), ClockBoth(night, e.sunrise)},
       {Translated("NightReport", "Moonrise"), ClockBoth(night, e.moonrise)},
       {Translated("NightReport", "Moonset"), ClockBoth(night, e.moonset)},
       {Translated("NightReport", "Radiant transit"), ClockBoth(night, e.radiantTransit)}},
      11);
  ry += 4;
  p.setFont(ReportFont(10, true));
  p.drawText(
      QPointF(cx, ry),
      plan.bestHourJdUt
          ? Translated("NightReport", "Best hour: %1").arg(ClockBoth(night, plan.bestHourJdUt))
          : Translated("NightReport", "Best hour: none (no meteors expected)"));
  ry += 14;
  p.drawText(QPointF(cx, ry),
             night.percentOfZhr ? Translated("NightReport", "Expected total: %1 (% of ZHR × hours)")
                                      .arg(plan.expectedTotal, 0, 'f', 0)
                                : Translated("NightReport", "Expected total: %1 meteors")
                                      .arg(plan.expectedTotal, 0, 'f', 0));
  ry += 6;

  return ry;
}

// The ephemeris of the Sun, the Moon and the planets at the best hour, a
// table across the page from y.
void DrawEphemerisTable(QPainter& p, double left, double right, double y, double jd,
                        const NightRequest& request) {
  const double width = right - left;
  int32_t selected[BodyCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  EphemerisResults r;
  {
    FpGuard guard;
    ComputeEphemeris(jd, static_cast<float>(request.latDeg * angles::kPi / 180.0),
                     static_cast<float>(request.lonEastDeg * angles::kPi / 180.0), 0.0f, selected,
                     r);
  }
  p.setFont(ReportFont(10, true));
  p.drawText(
      QPointF(left, y),
      Translated("NightReport",
                 "Sun, Moon and planets at the best hour, %1 UT (compact ephemeris, epoch 1900)")
          .arg(UtcOf(jd).toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
  y += 13;
  const char* names[] = {
      QT_TRANSLATE_NOOP("NightReport", "Moon"),   QT_TRANSLATE_NOOP("NightReport", "Mercury"),
      QT_TRANSLATE_NOOP("NightReport", "Venus"),  QT_TRANSLATE_NOOP("NightReport", "Sun"),
      QT_TRANSLATE_NOOP("NightReport", "Mars"),   QT_TRANSLATE_NOOP("NightReport", "Jupiter"),
      QT_TRANSLATE_NOOP("NightReport", "Saturn"), QT_TRANSLATE_NOOP("NightReport", "Uranus"),
      QT_TRANSLATE_NOOP("NightReport", "Neptune")};
  const char* heads[] = {QT_TRANSLATE_NOOP("NightReport", "Body"),
                         QT_TRANSLATE_NOOP("NightReport", "RA (h)"),
                         QT_TRANSLATE_NOOP("NightReport", "Dec (°)"),
                         QT_TRANSLATE_NOOP("NightReport", "Altitude (°)"),
                         QT_TRANSLATE_NOOP("NightReport", "Azimuth (°)"),
                         QT_TRANSLATE_NOOP("NightReport", "Magnitude"),
                         QT_TRANSLATE_NOOP("NightReport", "Elongation (°)")};
  const double colW = width / 7.0;
  p.setFont(ReportFont(8, true));
  for (int c = 0; c < 7; ++c) {
    p.drawText(QRectF(left + c * colW, y - 9, colW - 4, 12),
               c == 0 ? Qt::AlignLeft : Qt::AlignRight, Translated("NightReport", heads[c]));
  }
  y += 4;
  p.setPen(QPen(Qt::black, 0.5));
  p.drawLine(QPointF(left, y), QPointF(right, y));
  y += 10;
  p.setFont(ReportFont(8));
  const auto deg = [](float rad) { return static_cast<double>(rad) * 180.0 / angles::kPi; };
  for (int b = 0; b < 9; ++b) {
    const QString cells[] = {Translated("NightReport", names[b]),
                             QString::number(deg(r.rightAscension[b]) / 15.0, 'f', 2),
                             QString::number(deg(r.declination[b]), 'f', 1),
                             QString::number(deg(r.altitude[b]), 'f', 1),
                             QString::number(deg(r.azimuth[b]), 'f', 1),
                             QString::number(static_cast<double>(r.magnitude[b]), 'f', 1),
                             QString::number(static_cast<double>(r.elongation[b]), 'f', 1)};
    for (int c = 0; c < 7; ++c) {
      p.drawText(QRectF(left + c * colW, y - 9, colW - 4, 12),
                 c == 0 ? Qt::AlignLeft : Qt::AlignRight, cells[c]);
    }
    y += 10.5;
  }
}
// The night's chart on a landscape page of its own, filling it within the
// margins. Its frame is 600 units high
// (chart/night_chart.cpp), its smallest text 10 units: on A4's 523 points
// (Letter's 540) that text is 8.7 (9) points, none below 8 at print size.
// False when the page could not be begun.
bool DrawChartPage(QPdfWriter& pdf, QPainter& p, const NightSetup& night) {
  pdf.setPageOrientation(QPageLayout::Landscape);
  if (!pdf.newPage()) return false;
  const QSizeF pagePt = pdf.pageLayout().fullRect(QPageLayout::Point).size();
  const QRectF area(kMarginPt, kMarginPt, pagePt.width() - 2.0 * kMarginPt,
                    pagePt.height() - 2.0 * kMarginPt);
  DrawNightChart(p, area, night.chart);
  return true;
}

// The page's heading: the shower, then the place, date and clock; returns the
// y (points) below it.
double DrawHeading(QPainter& p, double left, double width, double y, const NightSetup& night) {
  p.setPen(Qt::black);
  p.setFont(ReportFont(15, true));
  p.drawText(QRectF(left, y, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
             Translated("NightReport", "The night at one place: %1").arg(night.showerLabel));
  y += 22;
  p.setFont(ReportFont(9.5));
  p.drawText(QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter,
             Translated("NightReport", "%1, night beginning %2; times %3")
                 .arg(night.placeLabel, night.dateLabel, night.zoneLabel));
  return y + 20;
}

// The footer at y (points): the sources of the numbers, and the gazetteer's
// attribution when a place's name is shown.
void DrawFooter(QPainter& p, double left, double width, double y, bool nearShown) {
  p.setFont(ReportFont(6.5));
  p.drawText(QRectF(left, y, width, 10), Qt::AlignLeft,
             Translated("NightReport",
                        "Skyvane %1 · rise, set and twilight from liberfa (ERFA); rates from the "
                        "moonlit sky model; altitudes without refraction")
                 .arg(QStringLiteral("1.4")));
  if (nearShown) {
    p.drawText(QRectF(left, y, width, 10), Qt::AlignRight,
               Translated("NightReport", "Places: GeoNames, CC BY 4.0"));
  }
}
}  // namespace

QString WriteNightReport(const NightSetup& night, const NightRequest& request,
                         const ShowerCatalogue& catalogue, const MapOverlayOptions& overlays,
                         ReportPaper paper, const QString& path) {
  if (QFileInfo(path).suffix().toLower() != QLatin1String("pdf")) {
    return Translated("NightReport", "%1: the report is a PDF file; the name must end in .pdf")
        .arg(QString::fromStdString(QuotedValue(path.toStdString())));
  }
  const double jd = MapInstant(night);
  std::optional<ColourBarLegend> legend;
  QByteArray map;
  try {
    map = MapPicture(night, request, catalogue, overlays, jd, &legend);
  } catch (const Exception& e) {
    return Translated("NightReport", "the map could not be drawn: %1")
        .arg(QString::fromStdString(e.Message()));
  }

  QByteArray document;
  QBuffer buffer(&document);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter pdf(&buffer);
  pdf.setPageSize(QPageSize(paper == ReportPaper::kA4 ? QPageSize::A4 : QPageSize::Letter));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  // One device unit per point: text sizes in points are then what they say,
  // and every coordinate below is in points. Lines and text stay vectors; the
  // map picture keeps its own pixels.
  pdf.setResolution(72);
  pdf.setTitle(Translated("NightReport", "Skyvane night report: %1").arg(night.chart.title));
  pdf.setCreator(QStringLiteral("Skyvane"));
  QPainter p;
  if (!p.begin(&pdf))
    return Translated("NightReport", "cannot write %1: the PDF could not be drawn")
        .arg(QString::fromStdString(QuotedValue(path.toStdString())));
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Work in points.
  const QSizeF pagePt = pdf.pageLayout().fullRect(QPageLayout::Point).size();
  const double scale = p.viewport().width() / pagePt.width();
  p.scale(scale, scale);
  const double W = pagePt.width(), H = pagePt.height();
  const double left = kMarginPt, right = W - kMarginPt, width = right - left;
  double y = kMarginPt;

  y = DrawHeading(p, left, width, y, night);

  // Map (left) and the inputs and times (right).
  const double mapWidth = width * 0.56;
  // Only the rows of the projected Earth (88 to 423) and the strip above are
  // worth the room: the picture's rows 60 to 434. The picture's own colour
  // bar begins at row 436 (its title would show half cut under the map's
  // frame); the report draws the bar in points below the legend instead.
  QSvgRenderer renderer(map);
  if (!renderer.isValid()) {
    p.end();
    return Translated("NightReport", "the map could not be drawn");
  }
  const double ly = DrawReportMap(p, renderer, left, y, mapWidth, night, overlays, legend, jd);

  // Right column: inputs, times, best hour and total.
  const double cx = left + mapWidth + 14, cw = right - cx;
  bool nearShown = false;
  const double ry = DrawInputsColumn(p, cx, cw, y, night, request, &nearShown);

  // The observed periods and the ephemeris across the page.
  y = std::max(ly + 14, ry + 8) + 10;
  y = DrawObservedPeriods(p, left, y, width, night);

  DrawEphemerisTable(p, left, right, y, jd, request);
  DrawFooter(p, left, width, H - kMarginPt + 6, nearShown);
  if (!DrawChartPage(pdf, p, night)) {
    p.end();
    return Translated("NightReport", "cannot write %1: the PDF could not be drawn")
        .arg(QString::fromStdString(QuotedValue(path.toStdString())));
  }
  DrawSeasonPage(pdf, p, request, catalogue, kMarginPt);
  p.end();
  buffer.close();
  const std::string reason = ReplaceFile(
      path.toStdString(),
      std::string_view(document.constData(), static_cast<std::size_t>(document.size())));
  if (!reason.empty()) {
    return Translated("NightReport", "cannot write %1: %2")
        .arg(QString::fromStdString(QuotedValue(path.toStdString())),
             QString::fromStdString(reason));
  }
  return QString();
}
