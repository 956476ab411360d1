#include "profile_chart.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "chart_file.h"
#include "chart_style.h"

namespace {

// The plot's box and scales: solar longitude lo..hi (degrees) across, ZHR
// 0..top up, gridded every `step`.
struct ProfileScale {
  QRectF plot;
  double lo = 0.0, hi = 1.0, top = 10.0, step = 1.0;
  double X(double sl) const { return plot.left() + (sl - lo) / (hi - lo) * plot.width(); }
  double Y(double zhr) const { return plot.bottom() - zhr / top * plot.height(); }
};

// The ranges: every bin with its error bar, and the forecast within them.
ProfileScale ScaleOf(double W, double H, const ProfileChartInput& input) {
  ProfileScale s;
  s.plot = QRectF(78.0, 118.0, W - 78.0 - 28.0, H - 118.0 - 78.0);
  if (!input.bins.empty()) {
    s.lo = input.bins.front().solarLongitudeDeg;
    s.hi = input.bins.back().solarLongitudeDeg;
    for (const ProfileChartBin& b : input.bins) s.top = std::max(s.top, b.zhr + b.sigma);
  }
  const double pad = std::max(0.2, 0.05 * (s.hi - s.lo));
  s.lo -= pad;
  s.hi += pad;
  for (const QPointF& f : input.forecast) {
    if (f.x() >= s.lo && f.x() <= s.hi) s.top = std::max(s.top, f.y());
  }
  s.step = NiceStep(s.top * 1.08);
  s.top = std::ceil(s.top * 1.08 / s.step) * s.step;
  return s;
}

// The grid, the ZHR axis, solar longitude below, the dates above, the frame.
void DrawProfileAxes(QPainter& p, const ProfileScale& s, const ProfileChartInput& input) {
  // Grid and the ZHR axis.
  p.setFont(ChartFont(14.0));
  const QFontMetricsF metrics(p.font());
  for (double v = 0.0; v <= s.top + 1e-9; v += s.step) {
    p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 1.0));
    p.drawLine(QPointF(s.plot.left(), s.Y(v)), QPointF(s.plot.right(), s.Y(v)));
    p.setPen(Qt::black);
    p.drawText(QRectF(0.0, s.Y(v) - 10.0, s.plot.left() - 8.0, 20.0),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 6));
  }
  // Solar longitude below.
  const double slStep = NiceStep(s.hi - s.lo);
  for (double v = std::ceil(s.lo / slStep) * slStep; v <= s.hi + 1e-9; v += slStep) {
    p.setPen(QPen(QColor(0xEE, 0xEE, 0xEE), 1.0));
    p.drawLine(QPointF(s.X(v), s.plot.top()), QPointF(s.X(v), s.plot.bottom()));
    p.setPen(Qt::black);
    p.drawLine(QPointF(s.X(v), s.plot.bottom()), QPointF(s.X(v), s.plot.bottom() + 5.0));
    const double shown = std::fmod(std::fmod(v, 360.0) + 360.0, 360.0);
    p.drawText(QRectF(s.X(v) - 40.0, s.plot.bottom() + 6.0, 80.0, 20.0),
               Qt::AlignHCenter | Qt::AlignTop,
               QString::number(shown, 'f',
                               slStep < 0.1   ? 2
                               : slStep < 1.0 ? 1
                                              : 0));
  }
  p.drawText(QRectF(s.plot.left(), s.plot.bottom() + 30.0, s.plot.width(), 22.0),
             Qt::AlignHCenter | Qt::AlignTop,
             QCoreApplication::translate("ProfileChart", "Solar longitude (J2000), degrees"));
  // Dates above: a tick per day at 0 h UT, labelled where there is room.
  double lastLabel = -1e9;
  for (const auto& [sl, label] : input.dateTicks) {
    if (sl < s.lo || sl > s.hi) continue;
    p.setPen(Qt::black);
    p.drawLine(QPointF(s.X(sl), s.plot.top()), QPointF(s.X(sl), s.plot.top() - 5.0));
    if (s.X(sl) - lastLabel < metrics.horizontalAdvance(label) + 8.0) continue;
    p.drawText(QRectF(s.X(sl) - 40.0, s.plot.top() - 26.0, 80.0, 20.0),
               Qt::AlignHCenter | Qt::AlignBottom, label);
    lastLabel = s.X(sl);
  }
  p.drawText(QRectF(s.plot.left(), s.plot.top() - 50.0, s.plot.width(), 22.0),
             Qt::AlignHCenter | Qt::AlignBottom,
             QCoreApplication::translate("ProfileChart", "Date (0 h UT)"));
  p.save();
  p.translate(18.0, s.plot.center().y());
  p.rotate(-90.0);
  p.drawText(QRectF(-s.plot.height() / 2.0, -10.0, s.plot.height(), 22.0), Qt::AlignCenter,
             QStringLiteral("ZHR"));
  p.restore();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(s.plot);
}

// The forecast, the observed bins with their error bars and the peak, clipped
// to the plot.
void DrawProfileData(QPainter& p, const ProfileScale& s, const ProfileChartInput& input,
                     const QColor& observed) {
  p.save();
  p.setClipRect(s.plot);
  // The forecast.
  if (input.forecast.size() > 1) {
    QPainterPath path;
    bool started = false;
    for (const QPointF& f : input.forecast) {
      const QPointF at(s.X(f.x()), s.Y(f.y()));
      if (!started)
        path.moveTo(at);
      else
        path.lineTo(at);
      started = true;
    }
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 2.0, Qt::DashLine));
    p.drawPath(path);
  }
  // The observed bins.
  for (const ProfileChartBin& b : input.bins) {
    const double x = s.X(b.solarLongitudeDeg);
    p.setPen(QPen(observed, 1.5));
    p.drawLine(QPointF(x, s.Y(std::max(0.0, b.zhr - b.sigma))), QPointF(x, s.Y(b.zhr + b.sigma)));
    p.drawLine(QPointF(x - 3.0, s.Y(b.zhr + b.sigma)), QPointF(x + 3.0, s.Y(b.zhr + b.sigma)));
    p.drawLine(QPointF(x - 3.0, s.Y(std::max(0.0, b.zhr - b.sigma))),
               QPointF(x + 3.0, s.Y(std::max(0.0, b.zhr - b.sigma))));
    p.setBrush(observed);
    p.drawEllipse(QPointF(x, s.Y(b.zhr)), 3.5, 3.5);
  }
  // The peak.
  if (input.peak && *input.peak < input.bins.size()) {
    const ProfileChartBin& b = input.bins[*input.peak];
    p.setPen(QPen(QColor(0xB2, 0x18, 0x2B), 1.5, Qt::DotLine));
    p.drawLine(QPointF(s.X(b.solarLongitudeDeg), s.plot.top()),
               QPointF(s.X(b.solarLongitudeDeg), s.plot.bottom()));
    p.setPen(QPen(QColor(0xB2, 0x18, 0x2B), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s.X(b.solarLongitudeDeg), s.Y(b.zhr)), 8.0, 8.0);
  }
  p.restore();
}

// Legend and the peak's text, above the plot on the left.
void DrawProfileLegend(QPainter& p, const ProfileScale& s, const ProfileChartInput& input,
                       const QColor& observed) {
  p.setFont(ChartFont(14.0));
  const QFontMetricsF metrics(p.font());
  const double ly = 72.0;
  p.setPen(QPen(observed, 1.5));
  p.setBrush(observed);
  p.drawEllipse(QPointF(s.plot.left() + 8.0, ly + 8.0), 3.5, 3.5);
  p.setPen(Qt::black);
  p.drawText(QPointF(s.plot.left() + 18.0, ly + 13.0), input.observedLabel);
  const double after = s.plot.left() + 30.0 + metrics.horizontalAdvance(input.observedLabel);
  p.setPen(QPen(QColor(0x99, 0x99, 0x99), 2.0, Qt::DashLine));
  p.drawLine(QPointF(after, ly + 8.0), QPointF(after + 26.0, ly + 8.0));
  p.setPen(Qt::black);
  p.drawText(QPointF(after + 32.0, ly + 13.0), input.forecastLabel);
  if (!input.peakText.isEmpty()) {
    p.setPen(QColor(0xB2, 0x18, 0x2B));
    p.drawText(QRectF(s.plot.left(), ly, s.plot.width(), 20.0), Qt::AlignRight | Qt::AlignVCenter,
               input.peakText);
  }
}

}  // namespace

void DrawProfileChart(QPainter& p, const QRectF& area, const ProfileChartInput& input) {
  const QSizeF size = BeginChartFrame(p, area, 700.0);
  const double W = size.width(), H = size.height();
  const ProfileScale s = ScaleOf(W, H, input);

  // Title.
  p.setPen(Qt::black);
  p.setFont(ChartFont(24.0, true));
  p.drawText(QRectF(0.0, 8.0, W, 32.0), Qt::AlignHCenter | Qt::AlignVCenter, input.title);
  p.setFont(ChartFont(15.0));
  p.drawText(QRectF(0.0, 40.0, W, 22.0), Qt::AlignHCenter | Qt::AlignVCenter, input.subtitle);

  DrawProfileAxes(p, s, input);
  const QColor observed(0x1F, 0x5A, 0xA6);
  DrawProfileData(p, s, input, observed);
  DrawProfileLegend(p, s, input, observed);
  if (input.bins.empty()) {
    p.setPen(Qt::black);
    p.drawText(s.plot, Qt::AlignCenter,
               QCoreApplication::translate("ProfileChart", "No period passes the rules"));
  }
  p.restore();
}

QString SaveProfileChart(const QString& path, const ProfileChartInput& input, int width,
                         int height) {
  return SaveChartFile(
      path, input.title, input.subtitle, width, height,
      [&input](QPainter& painter, const QRectF& area) { DrawProfileChart(painter, area, input); });
}
