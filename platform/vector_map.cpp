#include "vector_map.h"

#include <QFile>
#include <QFontMetricsF>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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
  const std::vector<double> pattern = DashPattern(penStyle_);
  if (!pattern.empty()) pen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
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
  // Pixel (x, y) of the picture is the square from (x, y) to (x + 1, y + 1):
  // its centre is where the line goes.
  const QPointF from(fromX + 0.5, fromY + 0.5);
  const QPointF to(x + 0.5, y + 0.5);
  QPen pen = Pen();
  if (penStyle_ != PenStyle::kSolid) {
    // A dashed line of many short pieces keeps its pattern going from one
    // piece to the next, as along a path.
    const double width = pen.widthF();
    if (!dashGoesOn_ || dashEnd_ != from || dashStyle_ != penStyle_ || dashWidth_ != width) {
      dashOffset_ = 0.0;
    }
    pen.setDashOffset(dashOffset_);
    dashOffset_ += QLineF(from, to).length() / width;
    dashGoesOn_ = true;
    dashEnd_ = to;
    dashStyle_ = penStyle_;
    dashWidth_ = width;
  }
  painter_.setPen(pen);
  painter_.drawLine(from, to);
  KeepStroke(from, to);
  FpClear();
}

void VectorLineCanvas::KeepStroke(QPointF a, QPointF b) {
  strokes_.push_back(
      MapStroke{a, b, penColor_, 0.5 * static_cast<double>(std::max<int32_t>(1, penWidth_))});
}

void VectorLineCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
  FpCheckpoint();
  labels_.push_back(
      MapLabel{static_cast<double>(x), static_cast<double>(y), text, brushColor_, penColor_});
  AdvancePast(x, y, MeasureText(CanvasFont(), QString::fromStdString(text)).width);
  FpClear();
}

void VectorLineCanvas::BeginFineCurve(const std::vector<FinePoint>& points) {
  fine_ = points;
  inFine_ = true;
  fineDrawn_ = false;
}

namespace {

// How far, device pixels, a smooth curve's drawn form may stray from its
// points: a twentieth of a pixel, under what antialiasing shows (an edge
// moved by it changes a pixel's coverage by 5 %, a few levels of 255).
constexpr double kCurveToleranceDevicePixels = 0.05;

// Appends to out the points of run (all finite, drawn as one polyline) that
// keep every other point within tolerance of the polyline through them
// (Douglas and Peucker): the first and last always. A smooth curve traced
// at fine steps keeps one point in several, and the stroker's work (joins
// and the outline's edges) falls with the count.
void AppendSimplified(const std::vector<QPointF>& run, double tolerance,
                      std::vector<QPointF>* out) {
  const std::size_t n = run.size();
  if (n <= 2) {
    out->insert(out->end(), run.begin(), run.end());
    return;
  }
  std::vector<uint8_t> keep(n, 0);
  keep[0] = 1;
  keep[n - 1] = 1;
  const double tolerance2 = tolerance * tolerance;
  std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
  while (!spans.empty()) {
    const auto [first, last] = spans.back();
    spans.pop_back();
    if (last <= first + 1) continue;
    const QPointF a = run[first];
    const QPointF d = run[last] - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double worst = -1.0;
    std::size_t worstAt = first;
    for (std::size_t i = first + 1; i < last; ++i) {
      const QPointF v = run[i] - a;
      double distance2 = 0.0;
      if (length2 > 0.0) {
        // The distance from the chord's segment: past its ends, from the end.
        const double t = std::clamp((v.x() * d.x() + v.y() * d.y()) / length2, 0.0, 1.0);
        const QPointF off = v - t * d;
        distance2 = off.x() * off.x() + off.y() * off.y();
      } else {
        distance2 = v.x() * v.x() + v.y() * v.y();
      }
      if (distance2 > worst) {
        worst = distance2;
        worstAt = i;
      }
    }
    if (worst > tolerance2) {
      keep[worstAt] = 1;
      spans.emplace_back(first, worstAt);
      spans.emplace_back(worstAt, last);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (keep[i] != 0) out->push_back(run[i]);
  }
}

}  // namespace

void VectorLineCanvas::EndFineCurve() {
  if (!inFine_) return;
  inFine_ = false;
  // Only a curve whose exact form was drawn, at least in part, is drawn.
  if (!fineDrawn_) return;
  // The tolerance in picture pixels: the painter's scale turns device
  // pixels into them.
  const QTransform& transform = painter_.worldTransform();
  const double scale = std::sqrt(std::fabs(transform.determinant()));
  const double tolerance = kCurveToleranceDevicePixels / (scale > 0.0 ? scale : 1.0);
  // Every piece is kept as a stroke (the labels' placement reads them all);
  // the path is drawn through the simplified runs.
  QPainterPath path;
  std::vector<QPointF> run;
  std::vector<QPointF> drawn;
  const auto flush = [&] {
    if (run.size() >= 2) {
      drawn.clear();
      AppendSimplified(run, tolerance, &drawn);
      path.moveTo(drawn.front());
      for (std::size_t i = 1; i < drawn.size(); ++i) path.lineTo(drawn[i]);
    } else if (run.size() == 1) {
      path.moveTo(run.front());
    }
    run.clear();
  };
  for (const FinePoint& point : fine_) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
      flush();
      continue;
    }
    const QPointF here(point.x, point.y);
    if (point.move || run.empty()) {
      flush();
    } else {
      KeepStroke(run.back(), here);
    }
    run.push_back(here);
  }
  flush();
  painter_.setPen(Pen());
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  FpClear();
}

namespace {

// Whether the segment from a to b meets the rectangle (Liang and Barsky's
// clipping of the segment's parameter to the rectangle's four sides).
bool SegmentMeetsRect(QPointF a, QPointF b, const QRectF& rect) {
  // Both ends beyond one side: surely apart (most strokes from most cells).
  if ((a.x() < rect.left() && b.x() < rect.left()) ||
      (a.x() > rect.right() && b.x() > rect.right()) ||
      (a.y() < rect.top() && b.y() < rect.top()) ||
      (a.y() > rect.bottom() && b.y() > rect.bottom())) {
    return false;
  }
  double t0 = 0.0;
  double t1 = 1.0;
  const double dx = b.x() - a.x();
  const double dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(),
                       rect.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  return t0 <= t1;
}

// The rectangle moved by the least amount to lie inside the Earth (its
// top-left corner kept where it is larger than the Earth).
QRectF InsideEarth(QRectF rect) {
  const double x = std::clamp(rect.left(), kEarthRect.left(),
                              std::max(kEarthRect.left(), kEarthRect.right() - rect.width()));
  const double y = std::clamp(rect.top(), kEarthRect.top(),
                              std::max(kEarthRect.top(), kEarthRect.bottom() - rect.height()));
  rect.moveTopLeft(QPointF(x, y));
  return rect;
}

// The offsets of a label from its anchor tried in turn: none first, then
// every point of a grid of 2 by 2 picture pixels within kLabelSearchRadius,
// nearest first (ties: up before down, left before right).
const std::vector<QPointF>& CandidateOffsets() {
  static const std::vector<QPointF> offsets = [] {
    std::vector<QPointF> out;
    const int reach = static_cast<int>(kLabelSearchRadius / 2.0);
    for (int j = -reach; j <= reach; ++j) {
      for (int i = -reach; i <= reach; ++i) {
        if (i * i + j * j <= reach * reach) out.emplace_back(2.0 * i, 2.0 * j);
      }
    }
    std::stable_sort(out.begin(), out.end(), [](const QPointF& p, const QPointF& q) {
      return p.x() * p.x() + p.y() * p.y() < q.x() * q.x() + q.y() * q.y();
    });
    return out;
  }();
  return offsets;
}

}  // namespace

std::vector<QRectF> PlaceMapLabels(const std::vector<MapLabel>& labels,
                                   const std::vector<QSizeF>& sizes,
                                   const std::vector<MapStroke>& strokes) {
  std::vector<QRectF> placed;
  placed.reserve(labels.size());
  // A cell is kept a little apart from what it must not cover: a pixel of
  // the cell's edge antialiased into a line reads as touching it.
  constexpr double kGap = 1.0;
  std::vector<const MapStroke*> near;
  for (std::size_t i = 0; i < labels.size() && i < sizes.size(); ++i) {
    const MapLabel& label = labels[i];
    const QRectF anchor = InsideEarth(QRectF(QPointF(label.x, label.y), sizes[i]));
    // Only the strokes of another colour within the search's reach.
    const QRectF reach = anchor.adjusted(-kLabelSearchRadius - kGap, -kLabelSearchRadius - kGap,
                                         kLabelSearchRadius + kGap, kLabelSearchRadius + kGap);
    near.clear();
    for (const MapStroke& stroke : strokes) {
      if (stroke.colour == label.pen) continue;
      const double grow = stroke.halfWidth;
      if (SegmentMeetsRect(stroke.a, stroke.b, reach.adjusted(-grow, -grow, grow, grow))) {
        near.push_back(&stroke);
      }
    }
    const auto free = [&](const QRectF& cell) {
      const QRectF kept = cell.adjusted(-kGap, -kGap, kGap, kGap);
      for (const MapStroke* stroke : near) {
        const double grow = stroke->halfWidth;
        if (SegmentMeetsRect(stroke->a, stroke->b, kept.adjusted(-grow, -grow, grow, grow))) {
          return false;
        }
      }
      for (const QRectF& other : placed) {
        if (other.intersects(kept)) return false;
      }
      return true;
    };
    QRectF chosen = anchor;
    for (const QPointF& offset : CandidateOffsets()) {
      const QRectF cell = InsideEarth(anchor.translated(offset));
      if (free(cell)) {
        chosen = cell;
        break;
      }
    }
    placed.push_back(chosen);
  }
  return placed;
}

void PaintMapLabels(QPainter& painter, const std::vector<MapLabel>& labels,
                    const std::vector<MapStroke>& strokes,
                    const std::function<std::string(const std::string&)>& translate) {
  painter.save();
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QFont font = LabelFont(11.0);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  std::vector<QString> texts;
  std::vector<QSizeF> sizes;
  for (const MapLabel& label : labels) {
    texts.push_back(QString::fromStdString(translate ? translate(label.text) : label.text));
    // The cell as on the picture: the text's advance by 13 pixels, the base
    // line 11 below its top; a little room either side of the text.
    sizes.emplace_back(std::ceil(metrics.horizontalAdvance(texts.back())) + 2.0, 13.0);
  }
  const std::vector<QRectF> cells = PlaceMapLabels(labels, sizes, strokes);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QRectF& cell = cells[i];
    const QPointF anchor(labels[i].x, labels[i].y);
    if (std::abs(cell.left() - anchor.x()) + std::abs(cell.top() - anchor.y()) > 2.0) {
      // The leader from the anchor to the nearest point of the cell.
      const QPointF to(std::clamp(anchor.x(), cell.left(), cell.right()),
                       std::clamp(anchor.y(), cell.top(), cell.bottom()));
      painter.setPen(QPen(Qt::black, 0.75));
      painter.drawLine(anchor, to);
      painter.setBrush(ToQColor(labels[i].brush));
      painter.drawEllipse(anchor, 2.0, 2.0);
    }
    painter.fillRect(cell, ToQColor(labels[i].brush));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(cell.left() + 1.0, cell.top() + 11.0), texts[i]);
  }
  painter.restore();
  FpClear();
}
