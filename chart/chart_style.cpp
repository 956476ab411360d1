#include "chart_style.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>

QFont ChartFont(double pixelSize, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  return font;
}

double NiceStep(double top) {
  const double raw = top / 5.0;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (raw <= m * magnitude) return m * magnitude;
  }
  return 10.0 * magnitude;
}

QSizeF BeginChartFrame(QPainter& p, const QRectF& area, double frameHeight) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const double aspect = area.width() / std::max(1.0, area.height());
  const double H = aspect <= 1.8 ? frameHeight : std::max(420.0, frameHeight * 1.8 / aspect);
  const double scale = area.height() / H;
  const double W = area.width() / scale;
  p.translate(area.topLeft());
  p.scale(scale, scale);
  p.fillRect(QRectF(0, 0, W, H), Qt::white);
  return QSizeF(W, H);
}
