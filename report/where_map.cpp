// The local map of "where to go", drawn with QPainter.
#include "where_map.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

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

// Home and each listed site, the best drawn last: a dot with its rank, and
// the best one's name and total.
void DrawSites(QPainter& p, const QPointF& centre, double scale, const WhereResult& r) {
  p.setPen(QPen(Qt::white, 1.5));
  p.setBrush(kHomeColour);
  p.drawRect(QRectF(centre.x() - 7, centre.y() - 7, 14, 14));
  p.setPen(kHomeColour);
  p.setFont(ChartFont(13, true));
  p.drawText(QPointF(centre.x() + 10, centre.y() + 18),
             QCoreApplication::translate("WhereMap", "home"));
  for (size_t i = r.sites.size(); i-- > 0;) {
    const WhereSite& s = r.sites[i];
    const QPointF at = PointOf(centre, scale, s.distanceKm, s.bearingDeg);
    const double size = i == 0 ? 11.0 : 8.0;
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kSiteColour);
    p.drawEllipse(at, size, size);
    p.setPen(Qt::white);
    p.setFont(ChartFont(i == 0 ? 13 : 11, true));
    p.drawText(QRectF(at.x() - size, at.y() - size, 2 * size, 2 * size), Qt::AlignCenter,
               QString::number(i + 1));
    // The best site named on the map; every site's name stands in the list
    // (sites cluster where the sky is darkest, and their names would overlap).
    if (i != 0) continue;
    const QString label = QStringLiteral("%1 (%2)")
                              .arg(QString::fromStdString(s.name).section(QLatin1Char(','), 0, 0))
                              .arg(s.expectedTotal, 0, 'f', 0);
    p.setFont(ChartFont(12));
    const QRectF box(at.x() + size + 3, at.y() - 8,
                     QFontMetricsF(p.font()).horizontalAdvance(label) + 6, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawRect(box);
    p.setPen(kInk);
    p.drawText(box, Qt::AlignCenter, label);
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
  DrawSites(p, centre, plotRadius / std::max(radiusKm, 1e-3), r);
  DrawList(p, centre.x() + plotRadius + 60.0, 110.0, r);
  p.restore();
}
}  // namespace

QString SaveWhereMap(const QString& path, const WhereResult& result, double radiusKm) {
  const QString title = QCoreApplication::translate("WhereMap", "Where to go: %1, night of %2")
                            .arg(result.homeNight.showerLabel, result.homeNight.dateLabel);
  return SaveChartFile(path, title, QString::fromStdString(result.home.name), 1200, 720,
                       [&](QPainter& painter, const QRectF& area) {
                         DrawWhereMap(painter, area, result, radiusKm);
                       });
}
