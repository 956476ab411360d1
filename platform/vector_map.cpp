#include "vector_map.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <cmath>
#include <memory>

#include "canvas_font.h"
#include "exceptions.h"
#include "fp_guard.h"
#include "qt_color.h"

namespace {

// The world picture's geometry (tools/mapgen/README.md): 180 W at column 0,
// 180 E at column 528, 90 N at row 88, 90 S at row 424.
constexpr double kLeft = 0.0;
constexpr double kRight = 528.0;
constexpr double kTop = 88.0;
constexpr double kBottom = 424.0;
double XOfLonEast(double lonEastDeg) { return 264.0 + lonEastDeg * (264.0 / 180.0); }
double YOfLat(double latDeg) { return 256.0 - latDeg * (168.0 / 90.0); }

// The world picture's greys.
const QColor kCoastGrey(72, 72, 72);
const QColor kGridGrey(184, 184, 184);
const QColor kRuleGrey(64, 64, 64);

// The widest map, in device pixels from 180 W to 180 E, drawn with the
// coarsest coastlines (1:110m, as in the world picture, whose map is 528
// wide): up to here their corners stay under about two device pixels from
// the true coast; a wider map takes the finest level (1:50m).
constexpr double kCoarseUpToWidth = 1400.0;

// A hairline of the world picture (one picture pixel there): one device
// pixel wide at any size, so that the graticule and coastlines stay fine
// lines on a large map, and Qt draws it with its fast hairline stroker.
QPen Hairline(const QColor& colour, double devicePixelsPerPixel) {
  static_cast<void>(devicePixelsPerPixel);
  QPen pen(colour);
  pen.setCosmetic(true);
  pen.setWidthF(1.0);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QFont LabelFont(double pixelSize, bool bold = false) {
  QFont font = CanvasFont();
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

const Coastlines& EmbeddedCoastlines() {
  static const std::unique_ptr<const Coastlines> coastlines = [] {
    QFile file(QStringLiteral(":/coastlines.bin"));
    if (!file.open(QIODevice::ReadOnly))
      throw Exception("coastlines: the embedded data is missing");
    const QByteArray bytes = file.readAll();
    return std::make_unique<const Coastlines>(ParseCoastlines(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  }();
  return *coastlines;
}

const CoastlineLevel& CoastlineLevelFor(const Coastlines& coastlines, double devicePixelsPerPixel) {
  const double mapWidth = (kRight - kLeft) * devicePixelsPerPixel;
  return mapWidth <= kCoarseUpToWidth ? coastlines.levels.front() : coastlines.levels.back();
}

void PaintVectorWorld(QPainter& painter, double devicePixelsPerPixel) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(0.0, 0.0, 550.0, 500.0), Qt::white);
  painter.fillRect(QRectF(0.0, 0.0, 550.0, 1.0), kRuleGrey);

  // Graticule every 30 degrees, on the pixel centres as in the picture.
  painter.setPen(Hairline(kGridGrey, devicePixelsPerPixel));
  for (int lon = -180; lon <= 180; lon += 30) {
    const double x = XOfLonEast(lon) + 0.5;
    painter.drawLine(QPointF(x, kTop + 0.5), QPointF(x, kBottom + 0.5));
  }
  for (int lat = -90; lat <= 90; lat += 30) {
    const double y = YOfLat(lat) + 0.5;
    painter.drawLine(QPointF(kLeft + 0.5, y), QPointF(kRight + 0.5, y));
  }

  painter.setPen(Hairline(kCoastGrey, devicePixelsPerPixel));
  const CoastlineLevel& level = CoastlineLevelFor(EmbeddedCoastlines(), devicePixelsPerPixel);
  // Each line as a polyline of its own: a one-pixel cosmetic pen takes
  // Qt's fast hairline stroker, where one path of every line would be
  // stroked as a whole outline (seconds at 1:50m).
  std::vector<QPointF> points;
  for (const std::vector<CoastPoint>& line : level.lines) {
    points.clear();
    for (const CoastPoint& point : line) {
      points.emplace_back(XOfLonEast(point.lonEastDeg) + 0.5, YOfLat(point.latDeg) + 0.5);
    }
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  }

  // The frame's labels, black, where the world picture has them: "W" and
  // "E" over each half (rows 57 to 70), the longitudes over the meridians
  // (rows 75 to 81), the latitudes from column 532.
  painter.setPen(Qt::black);
  painter.setFont(LabelFont(14.0, true));
  painter.drawText(QRectF(kLeft, 55.0, 264.0, 17.0), Qt::AlignCenter, QStringLiteral("W"));
  painter.drawText(QRectF(264.0, 55.0, 264.0, 17.0), Qt::AlignCenter, QStringLiteral("E"));
  painter.setFont(LabelFont(9.0));
  for (int lon = -180; lon <= 180; lon += 30) {
    const double x = XOfLonEast(lon) + 0.5;
    const QString text = QString::number(std::abs(lon));
    const Qt::Alignment align = lon == -180 ? Qt::AlignLeft : Qt::AlignHCenter;
    const double left = lon == -180 ? 0.0 : x - 20.0;
    painter.drawText(QRectF(left, 73.0, 40.0, 10.0), align | Qt::AlignVCenter, text);
  }
  for (int lat = -90; lat <= 90; lat += 30) {
    const double y = YOfLat(lat) + 0.5;
    const QString text = lat == 0  ? QStringLiteral("0")
                         : lat > 0 ? QStringLiteral("%1N").arg(lat)
                                   : QStringLiteral("%1S").arg(-lat);
    painter.drawText(QRectF(532.0, y - 5.0, 18.0, 10.0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  painter.restore();
  FpClear();
}

VectorLineCanvas::VectorLineCanvas(QPainter& painter) : painter_(painter) {}

QPen VectorLineCanvas::Pen() const {
  QPen pen(ToQColor(penColor_));
  pen.setWidthF(std::max<int32_t>(1, penWidth_));
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void VectorLineCanvas::LineTo(int32_t x, int32_t y) {
  FpCheckpoint();
  const int32_t fromX = penX_;
  const int32_t fromY = penY_;
  penX_ = x;
  penY_ = y;
  if (inFine_) {
    fineDrawn_ = true;
    return;
  }
  painter_.setPen(Pen());
  // Pixel (x, y) of the picture is the square from (x, y) to (x + 1, y + 1):
  // its centre is where the line goes.
  painter_.drawLine(QPointF(fromX + 0.5, fromY + 0.5), QPointF(x + 0.5, y + 0.5));
  FpClear();
}

void VectorLineCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  FpCheckpoint();
  labels_.push_back(MapLabel{static_cast<double>(x), static_cast<double>(y), text, brushColor_});
  AdvancePast(x, y, MeasureText(CanvasFont(), QString::fromStdString(text)).width);
  FpClear();
}

void VectorLineCanvas::BeginFineCurve(const std::vector<FinePoint>& points) {
  fine_ = points;
  inFine_ = true;
  fineDrawn_ = false;
}

void VectorLineCanvas::EndFineCurve() {
  if (!inFine_) return;
  inFine_ = false;
  // Only a curve whose exact form was drawn, at least in part, is drawn.
  if (!fineDrawn_) return;
  QPainterPath path;
  bool open = false;
  for (const FinePoint& point : fine_) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      open = false;
      continue;
    }
    if (point.move || !open) {
      path.moveTo(point.x, point.y);
      open = true;
    } else {
      path.lineTo(point.x, point.y);
    }
  }
  painter_.setPen(Pen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  FpClear();
}

void PaintMapLabels(QPainter& painter, const std::vector<MapLabel>& labels,
                    const std::function<std::string(const std::string&)>& translate) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = LabelFont(11.0);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  for (const MapLabel& label : labels) {
    const QString text = QString::fromStdString(translate ? translate(label.text) : label.text);
    // The cell as on the picture: the text's advance by 13 pixels, the base
    // line 11 below its top; a little room either side of the text.
    const double width = std::ceil(metrics.horizontalAdvance(text)) + 2.0;
    const double height = 13.0;
    const double x = std::clamp(label.x, kEarthRect.left(),
                                std::max(kEarthRect.left(), kEarthRect.right() - width));
    const double y = std::clamp(label.y, kEarthRect.top(),
                                std::max(kEarthRect.top(), kEarthRect.bottom() - height));
    painter.fillRect(QRectF(x, y, width, height), ToQColor(label.brush));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x + 1.0, y + 11.0), text);
  }
  painter.restore();
  FpClear();
}
