// The local map of "where to go", drawn with QPainter.
#include "where_map.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "chart_file.h"
#include "chart_style.h"
#include "cloud_forecast.h"

namespace {
constexpr double kFrameHeight = 720.0;
constexpr double kDegToRad = 3.141592653589793 / 180.0;
const QColor kInk(30, 30, 30);
const QColor kHomeColour(33, 102, 172);
const QColor kSiteColour(27, 120, 55);

// A site's point on the map: distance and bearing from home, kilometres
// scaled to the plot's radius.
QPointF PointOf(const QPointF& centre, double scale, double distanceKm, double bearingDeg) {
  return {centre.x() + scale * distanceKm * std::sin(bearingDeg * kDegToRad),
          centre.y() - scale * distanceKm * std::cos(bearingDeg * kDegToRad)};
}

// The title, the night's line and the sources' lines.
void DrawWhereHeading(QPainter& p, double W, double H, const WhereResult& r) {
  p.setPen(kInk);
  p.setFont(ChartFont(22, true));
  p.drawText(QRectF(24, 10, W - 48, 30), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("WhereMap", "Where to go: %1, night of %2")
                 .arg(r.homeNight.showerLabel, r.homeNight.dateLabel));
  p.setFont(ChartFont(14));
  p.drawText(
      QRectF(24, 40, W - 48, 20), Qt::AlignLeft | Qt::AlignVCenter,
      QCoreApplication::translate("WhereMap", "Home %1: %2 meteors expected; %3 sites ranked")
          .arg(QString::fromStdString(r.home.name))
          .arg(r.home.expectedTotal, 0, 'f', 0)
          .arg(static_cast<qulonglong>(r.sitesRanked)));
  QString sources = QCoreApplication::translate("WhereMap", "Places: GeoNames, CC BY 4.0.");
  if (!r.homeNight.cloudCover.empty()) {
    sources += QStringLiteral(" ") + r.homeNight.chart.cloudAttribution + QStringLiteral(".");
  }
  p.setFont(ChartFont(12));
  p.drawText(QRectF(24, H - 26, W - 48, 18), Qt::AlignLeft | Qt::AlignVCenter, sources);
}

// The rings every third of the radius with their distances, and north.
void DrawRings(QPainter& p, const QPointF& centre, double plotRadius, double radiusKm) {
  p.setFont(ChartFont(12));
  for (int k = 1; k <= 3; ++k) {
    const double ring = plotRadius * k / 3.0;
    p.setPen(
        QPen(QColor(120, 120, 120), k == 3 ? 1.4 : 0.8, k == 3 ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, ring, ring);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(centre.x() + ring * 0.7071 + 2, centre.y() + ring * 0.7071 - 2, 90, 16),
               Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("%1 km").arg(radiusKm * k / 3.0, 0, 'f', 0));
  }
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(centre.x(), centre.y() - plotRadius - 4),
             QPointF(centre.x(), centre.y() - plotRadius - 18));
  p.setFont(ChartFont(14, true));
  p.drawText(QRectF(centre.x() - 20, centre.y() - plotRadius - 40, 40, 20), Qt::AlignCenter,
             QCoreApplication::translate("WhereMap", "N"));
}

bool DiscMeetsRect(const QPointF& centre, double radius, const QRectF& rect) {
  const double nx = std::clamp(centre.x(), rect.left(), rect.right());
  const double ny = std::clamp(centre.y(), rect.top(), rect.bottom());
  return std::hypot(centre.x() - nx, centre.y() - ny) < radius + kDiscGap;
}

// "Eldena (195)": a site's first name and its total.
QString SiteLabel(const WhereSite& s) {
  return QStringLiteral("%1 (%2)")
      .arg(QString::fromStdString(s.name).section(QLatin1Char(','), 0, 0))
      .arg(s.expectedTotal, 0, 'f', 0);
}

// Home and each listed site: a disc with its rank (the best larger, drawn
// last), joined by a leader line to its true point when it had to be moved
// clear of another; then the sites' names and totals, the best always, the
// others where their label finds room clear of every disc and label.
void DrawSites(QPainter& p, const QPointF& centre, double scale, const WhereResult& r,
               const QRectF& limits) {
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(kHomeColour);
  p.drawRect(QRectF(centre.x() - 7, centre.y() - 7, 14, 14));
  p.setPen(kHomeColour);
  p.setFont(ChartFont(13, true));
  const QString homeText = QCoreApplication::translate("WhereMap", "home");
  p.drawText(QPointF(centre.x() + 10, centre.y() + 18), homeText);
  const QRectF homeMark(centre.x() - 7, centre.y() - 7, 14, 14);
  const QRectF homeLabel(centre.x() + 10, centre.y() + 4,
                         QFontMetricsF(p.font()).horizontalAdvance(homeText), 18);
  std::vector<QPointF> points;
  for (const WhereSite& s : r.sites)
    points.push_back(PointOf(centre, scale, s.distanceKm, s.bearingDeg));
  const std::vector<WhereDisc> discs =
      PlaceWhereDiscs(points, centre, {homeMark, homeLabel}, limits);

  for (const WhereDisc& d : discs) {
    const double moved = std::hypot(d.centre.x() - d.truePoint.x(), d.centre.y() - d.truePoint.y());
    if (moved < 0.5) continue;
    p.setPen(QPen(kSiteColour, 1.0));
    p.drawLine(d.truePoint, d.centre);
    p.setPen(Qt::NoPen);
    p.setBrush(kSiteColour);
    p.drawEllipse(d.truePoint, 2.0, 2.0);
  }
  for (size_t i = discs.size(); i-- > 0;) {
    const WhereDisc& d = discs[i];
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kSiteColour);
    p.drawEllipse(d.centre, d.radius, d.radius);
    p.setPen(Qt::white);
    p.setFont(ChartFont(i == 0 ? 13 : 11, true));
    p.drawText(QRectF(d.centre.x() - d.radius, d.centre.y() - d.radius, 2 * d.radius, 2 * d.radius),
               Qt::AlignCenter, QString::number(i + 1));
  }

  p.setFont(ChartFont(12));
  const QFontMetricsF metrics(p.font());
  std::vector<QRectF> labels{homeLabel, homeMark};
  for (size_t i = 0; i < discs.size(); ++i) {
    const WhereDisc& d = discs[i];
    const QString label = SiteLabel(r.sites[i]);
    const double w = metrics.horizontalAdvance(label) + 6, h = 16;
    const QRectF tries[] = {
        {d.centre.x() + d.radius + 3, d.centre.y() - h / 2, w, h},
        {d.centre.x() - d.radius - 3 - w, d.centre.y() - h / 2, w, h},
        {d.centre.x() - w / 2, d.centre.y() - d.radius - 2 - h, w, h},
        {d.centre.x() - w / 2, d.centre.y() + d.radius + 2, w, h},
    };
    std::optional<QRectF> box;
    for (const QRectF& t : tries) {
      bool clear = limits.contains(t);
      for (const WhereDisc& other : discs)
        clear = clear && !DiscMeetsRect(other.centre, other.radius, t);
      for (const QRectF& taken : labels) clear = clear && !t.intersects(taken);
      if (clear) {
        box = t;
        break;
      }
    }
    // The best site is named even where nothing is free.
    if (!box && i == 0) box = tries[0];
    if (!box) continue;
    labels.push_back(*box);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(*box);
    p.setPen(kInk);
    p.drawText(*box, Qt::AlignCenter, label);
  }
}

// The list beside the map: rank, name, distance and direction, total.
void DrawList(QPainter& p, double x, double y, const WhereResult& r) {
  p.setPen(kInk);
  p.setFont(ChartFont(14, true));
  p.drawText(QPointF(x, y), QCoreApplication::translate("WhereMap", "Best sites"));
  y += 24;
  p.setFont(ChartFont(12));
  for (size_t i = 0; i < r.sites.size(); ++i) {
    const WhereSite& s = r.sites[i];
    p.drawText(QPointF(x, y),
               QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(s.name)));
    y += 16;
    p.drawText(QPointF(x + 18, y),
               QCoreApplication::translate("WhereMap", "%1 km, %2°, %3 mag/arcsec², %4 meteors")
                   .arg(s.distanceKm, 0, 'f', 0)
                   .arg(s.bearingDeg, 0, 'f', 0)
                   .arg(s.sky.zenithMagArcsec2, 0, 'f', 2)
                   .arg(s.expectedTotal, 0, 'f', 0));
    y += 22;
  }
}

void DrawWhereMap(QPainter& p, const QRectF& area, const WhereResult& r, double radiusKm) {
  const QSizeF frame = BeginChartFrame(p, area, kFrameHeight);
  const double W = frame.width(), H = frame.height();
  DrawWhereHeading(p, W, H, r);
  const double plotRadius = std::max(50.0, std::min(H - 150.0, W * 0.55 - 60.0) / 2.0);
  const QPointF centre(40.0 + plotRadius, 82.0 + 20.0 + plotRadius);
  DrawRings(p, centre, plotRadius, radiusKm);
  const double listX = centre.x() + plotRadius + 60.0;
  // The discs and names stay between the heading, the sources' line and
  // the list.
  DrawSites(p, centre, plotRadius / std::max(radiusKm, 1e-3), r,
            QRectF(12.0, 64.0, listX - 24.0, H - 64.0 - 30.0));
  DrawList(p, listX, 110.0, r);
  p.restore();
}
}  // namespace

std::vector<WhereDisc> PlaceWhereDiscs(const std::vector<QPointF>& truePoints, const QPointF& home,
                                       const std::vector<QRectF>& obstacles, const QRectF& limits) {
  std::vector<WhereDisc> placed;
  for (size_t i = 0; i < truePoints.size(); ++i) {
    WhereDisc disc;
    disc.truePoint = truePoints[i];
    disc.radius = i == 0 ? 11.0 : i >= 9 ? 9.0 : 8.0;  // room for two digits
    const auto free = [&](const QPointF& at) {
      if (!limits.contains(at)) return false;
      for (const WhereDisc& other : placed) {
        if (std::hypot(at.x() - other.centre.x(), at.y() - other.centre.y()) <
            disc.radius + other.radius + kDiscGap)
          return false;
      }
      for (const QRectF& rect : obstacles) {
        if (DiscMeetsRect(at, disc.radius, rect)) return false;
      }
      return true;
    };
    disc.centre = disc.truePoint;
    if (!free(disc.centre)) {
      const double outward =
          std::atan2(disc.truePoint.y() - home.y(), disc.truePoint.x() - home.x());
      bool found = false;
      for (double d = 3.0; d <= 240.0 && !found; d += 3.0) {
        for (int k = 0; k < 24 && !found; ++k) {
          // 0, +15, -15, +30, -30, ... degrees from the outward direction.
          const double turn = ((k + 1) / 2) * (k % 2 == 1 ? 1.0 : -1.0) * 15.0 * kDegToRad;
          const QPointF at(disc.truePoint.x() + d * std::cos(outward + turn),
                           disc.truePoint.y() + d * std::sin(outward + turn));
          if (free(at)) {
            disc.centre = at;
            found = true;
          }
        }
      }
    }
    placed.push_back(disc);
  }
  return placed;
}

QString SaveWhereMap(const QString& path, const WhereResult& result, double radiusKm) {
  const QString title = QCoreApplication::translate("WhereMap", "Where to go: %1, night of %2")
                            .arg(result.homeNight.showerLabel, result.homeNight.dateLabel);
  return SaveChartFile(path, title, QString::fromStdString(result.home.name), 1200, 720,
                       [&](QPainter& painter, const QRectF& area) {
                         DrawWhereMap(painter, area, result, radiusKm);
                       });
}
