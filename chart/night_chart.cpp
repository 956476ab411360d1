// The night chart, drawn with QPainter.
#include "night_chart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "chart_file.h"
#include "chart_style.h"

namespace {
// The chart is laid out in a frame kFrameHeight units high and as wide as the
// target's shape asks, then scaled uniformly onto the target.
constexpr double kFrameHeight = 600.0;
constexpr double kAltitudeMinDeg = -20.0;
constexpr double kAltitudeMaxDeg = 90.0;

// Twilight stages by the Sun's altitude (degrees), lightest first; greys so
// that they print alike in black and white, faintly blue on screen.
struct Stage {
  double aboveDeg;  // the stage holds while the Sun is above this altitude
  QColor fill;
  const char* name;
};
const std::array<Stage, 5> kStages = {{
    {-0.833, QColor(255, 255, 255), QT_TRANSLATE_NOOP("NightChart", "day")},
    {-6.0, QColor(238, 241, 246), QT_TRANSLATE_NOOP("NightChart", "civil twilight")},
    {-12.0, QColor(221, 225, 233), QT_TRANSLATE_NOOP("NightChart", "nautical twilight")},
    {-18.0, QColor(202, 208, 219), QT_TRANSLATE_NOOP("NightChart", "astronomical twilight")},
    {-90.0, QColor(182, 189, 203), QT_TRANSLATE_NOOP("NightChart", "night")},
}};

size_t StageOf(double sunAltitudeDeg) {
  for (size_t i = 0; i < kStages.size(); ++i) {
    if (sunAltitudeDeg > kStages[i].aboveDeg) {
      return i;
    }
  }
  return kStages.size() - 1;
}

const QColor kRadiantColour(178, 24, 43);
const QColor kMoonColour(33, 102, 172);
const QColor kSunColour(224, 130, 20);
const QColor kRateColour(27, 120, 55);
const QColor kInk(30, 30, 30);


QString ClockText(double jdUt, double offsetSeconds) {
  const double minutes = std::round(jdUt * 1440.0 + offsetSeconds / 60.0 + 720.0);
  const double ofDay = minutes - 1440.0 * std::floor(minutes / 1440.0);
  const int m = static_cast<int>(ofDay);
  return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10,
                                                                           QLatin1Char('0'));
}

class Frame {
 public:
  Frame(const QRectF& plot, double t0, double t1, double rateTop)
      : plot_(plot), t0_(t0), t1_(t1), rateTop_(rateTop) {}
  double X(double jd) const { return plot_.left() + (jd - t0_) / (t1_ - t0_) * plot_.width(); }
  double YAlt(double deg) const {
    return plot_.bottom() -
           (deg - kAltitudeMinDeg) / (kAltitudeMaxDeg - kAltitudeMinDeg) * plot_.height();
  }
  double YRate(double rate) const { return plot_.bottom() - rate / rateTop_ * plot_.height(); }
  const QRectF& Plot() const { return plot_; }

 private:
  QRectF plot_;
  double t0_, t1_, rateTop_;
};

void DrawShading(QPainter& p, const Frame& f, const std::vector<NightStep>& steps) {
  // Cut each step at the stages' altitudes (the Sun's altitude is linear
  // within a step to well under a minute), then fill runs of one stage.
  struct Piece {
    double t0, t1;
    size_t stage;
  };
  std::vector<Piece> runs;
  const auto add = [&](double a, double b, size_t stage) {
    if (!runs.empty() && runs.back().stage == stage) {
      runs.back().t1 = b;
    } else {
      runs.push_back({a, b, stage});
    }
  };
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const NightStep& s0 = steps[i];
    const NightStep& s1 = steps[i + 1];
    std::vector<double> cuts = {s0.jdUt, s1.jdUt};
    for (const Stage& stage : kStages) {
      const double h = stage.aboveDeg;
      if ((s0.sunAltitudeDeg - h) * (s1.sunAltitudeDeg - h) < 0.0) {
        const double u = (h - s0.sunAltitudeDeg) / (s1.sunAltitudeDeg - s0.sunAltitudeDeg);
        cuts.push_back(s0.jdUt + u * (s1.jdUt - s0.jdUt));
      }
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
      const double mid = 0.5 * (cuts[k] + cuts[k + 1]);
      const double u = (mid - s0.jdUt) / (s1.jdUt - s0.jdUt);
      add(cuts[k], cuts[k + 1],
          StageOf(s0.sunAltitudeDeg + u * (s1.sunAltitudeDeg - s0.sunAltitudeDeg)));
    }
  }
  p.setPen(Qt::NoPen);
  for (const Piece& r : runs) {
    p.setBrush(kStages[r.stage].fill);
    p.drawRect(QRectF(QPointF(f.X(r.t0), f.Plot().top()), QPointF(f.X(r.t1), f.Plot().bottom())));
  }
}

QPainterPath CurveOf(const Frame& f, const std::vector<NightStep>& steps,
                     double (*value)(const NightStep&), bool rate) {
  QPainterPath path;
  for (size_t i = 0; i < steps.size(); ++i) {
    const double v = value(steps[i]);
    const QPointF pt(f.X(steps[i].jdUt), rate ? f.YRate(v) : f.YAlt(v));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  return path;
}

QPen LinePen(const QColor& colour, double width, Qt::PenStyle style) {
  QPen pen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
  return pen;
}

}  // namespace

QString LocalClockText(const NightChartInput& input, double jdUt) {
  return ClockText(jdUt, input.utcOffsetSecondsAt ? input.utcOffsetSecondsAt(jdUt) : 0.0);
}

namespace {
// The title, the subtitle, the expected total and the best hour above the plot.
void DrawHeading(QPainter& p, double W, const NightChartInput& in) {
  const NightPlan& plan = in.plan;
  p.setPen(kInk);
  p.setFont(ChartFont(21, true));
  p.drawText(QRectF(24, 10, W - 48, 28), Qt::AlignLeft | Qt::AlignVCenter, in.title);
  p.setFont(ChartFont(13));
  p.drawText(QRectF(24, 38, W - 48, 20), Qt::AlignLeft | Qt::AlignVCenter, in.subtitle);
  const QString total =
      QCoreApplication::translate("NightChart", "Expected total: %1 meteors").arg(plan.expectedTotal, 0, 'f', 0);
  p.setFont(ChartFont(17, true));
  p.drawText(QRectF(24, 10, W - 48, 28), Qt::AlignRight | Qt::AlignVCenter, total);
  p.setFont(ChartFont(13));
  const QString best =
      plan.bestHourJdUt
          ? QCoreApplication::translate("NightChart", "Best hour around %1 (%2 UT), %3 per hour")
                .arg(LocalClockText(in, *plan.bestHourJdUt), ClockText(*plan.bestHourJdUt, 0.0))
                .arg(plan.bestHourlyRate, 0, 'f', 0)
          : QCoreApplication::translate("NightChart", "No meteors expected this night");
  p.drawText(QRectF(24, 38, W - 48, 20), Qt::AlignRight | Qt::AlignVCenter, best);
}

// The rate axis's top and its tick step: a round step above the highest
// rate (forecast or observed) by a tenth, at least 5.
struct RateScale {
  double top;
  double step;
};
RateScale RateScaleOf(const NightChartInput& in) {
  double rateMax = 0.0;
  for (const NightStep& s : in.plan.steps) {
    rateMax = std::max(rateMax, s.hourlyRate);
  }
  for (const ObservedRatePoint& o : in.observed) rateMax = std::max(rateMax, o.rate + o.sigma);
  const double rateStep = NiceStep(std::max(rateMax, 5.0) * 1.1);
  const double rateTop = rateStep * std::ceil(std::max(rateMax, 5.0) * 1.1 / rateStep);
  return {rateTop, rateStep};
}

// The cloud band's height at the plot's top, frame units.
constexpr double kCloudBandHeight = 16.0;

// Whether the chart has a cloud band: a cover for every step.
bool HasCloudBand(const NightChartInput& in) {
  return !in.cloudCover.empty() && in.cloudCover.size() == in.plan.steps.size();
}

// The best hour: a hatched band one hour wide centred on the best row. Its
// label sits below the cloud band when there is one.
void DrawBestHour(QPainter& p, const Frame& f, double t0, double t1, const NightChartInput& in) {
  const NightPlan& plan = in.plan;
  if (!plan.bestHourJdUt) return;
  const QRectF& plot = f.Plot();
  const double a = std::max(t0, *plan.bestHourJdUt - 1.0 / 48.0);
  const double b = std::min(t1, *plan.bestHourJdUt + 1.0 / 48.0);
  const QRectF band(QPointF(f.X(a), plot.top()), QPointF(f.X(b), plot.bottom()));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 236, 139, 150));
  p.drawRect(band);
  p.setBrush(QBrush(QColor(120, 100, 0, 90), Qt::BDiagPattern));
  p.save();
  p.setClipRect(band);
  p.drawRect(band);
  p.restore();
  p.setPen(QPen(QColor(120, 100, 0), 1.2));
  p.drawLine(QPointF(f.X(*plan.bestHourJdUt), plot.top()),
             QPointF(f.X(*plan.bestHourJdUt), plot.bottom()));
  p.setFont(ChartFont(12, true));
  p.setPen(kInk);
  const double labelTop = plot.top() + 4 + (HasCloudBand(in) ? kCloudBandHeight : 0.0);
  p.drawText(QRectF(band.center().x() - 60, labelTop, 120, 16), Qt::AlignCenter,
             QCoreApplication::translate("NightChart", "best hour"));
}

// The altitude grid, the horizon and the radiant's 20 and 30 degree marks.
void DrawAltitudeGrid(QPainter& p, const Frame& f) {
  const QRectF& plot = f.Plot();
  p.setFont(ChartFont(12));
  for (double deg = kAltitudeMinDeg; deg <= kAltitudeMaxDeg + 1e-9; deg += 10.0) {
    const double y = f.YAlt(deg);
    const bool horizon = deg == 0.0;
    p.setPen(QPen(horizon ? kInk : QColor(120, 120, 120, 70), horizon ? 1.4 : 0.7));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setPen(kInk);
    p.drawText(QRectF(plot.left() - 48, y - 8, 42, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1°").arg(deg, 0, 'f', 0));
  }
  for (double deg : {20.0, 30.0}) {
    const double y = f.YAlt(deg);
    p.setPen(QPen(kRadiantColour, 1.0, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    p.setFont(ChartFont(11));
    p.drawText(QRectF(plot.right() - 266, y - 15, 260, 14), Qt::AlignRight | Qt::AlignBottom,
               deg == 20.0 ? QCoreApplication::translate("NightChart", "radiant 20°: low, few meteors")
                           : QCoreApplication::translate("NightChart", "radiant 30°: half the ZHR"));
  }
}

// The rate as a filled area on its own axis, then the altitudes of the Sun,
// the Moon and the radiant, cut to the plot.
void DrawCurves(QPainter& p, const Frame& f, double t0, double t1,
                const std::vector<NightStep>& steps) {
  const QRectF& plot = f.Plot();
  QPainterPath rate = CurveOf(f, steps, [](const NightStep& s) { return s.hourlyRate; }, true);
  QPainterPath under = rate;
  under.lineTo(f.X(t1), plot.bottom());
  under.lineTo(f.X(t0), plot.bottom());
  under.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kRateColour.red(), kRateColour.green(), kRateColour.blue(), 60));
  p.drawPath(under);
  p.setBrush(Qt::NoBrush);
  p.setPen(LinePen(kRateColour, 2.6, Qt::SolidLine));
  p.drawPath(ClippedPolylines(rate, plot));
  // The altitude curves leave the plot below its lowest altitude: cut to it
  // here as well as by the clip, which an SVG file does not keep.
  const auto altitudes = [&](double (*value)(const NightStep&)) {
    return ClippedPolylines(CurveOf(f, steps, value, false), plot);
  };
  p.setPen(LinePen(kSunColour, 2.2, Qt::DotLine));
  p.drawPath(altitudes([](const NightStep& s) { return s.sunAltitudeDeg; }));
  p.setPen(LinePen(kMoonColour, 2.4, Qt::DashLine));
  p.drawPath(altitudes([](const NightStep& s) { return s.moonAltitudeDeg; }));
  p.setPen(LinePen(kRadiantColour, 3.2, Qt::SolidLine));
  p.drawPath(altitudes([](const NightStep& s) { return s.radiantAltitudeDeg; }));
}

// The observed rates: error bars, the period's span, a filled square.
void DrawObserved(QPainter& p, const Frame& f, const std::vector<ObservedRatePoint>& observed) {
  for (const ObservedRatePoint& o : observed) {
    const double xm = f.X(0.5 * (o.startJdUt + o.endJdUt));
    const double y = f.YRate(o.rate);
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(xm, f.YRate(std::max(0.0, o.rate - o.sigma))), QPointF(xm, f.YRate(o.rate + o.sigma)));
    p.drawLine(QPointF(xm - 4, f.YRate(o.rate + o.sigma)), QPointF(xm + 4, f.YRate(o.rate + o.sigma)));
    p.drawLine(QPointF(xm - 4, f.YRate(std::max(0.0, o.rate - o.sigma))),
               QPointF(xm + 4, f.YRate(std::max(0.0, o.rate - o.sigma))));
    p.drawLine(QPointF(f.X(o.startJdUt), y), QPointF(f.X(o.endJdUt), y));
    p.setBrush(kInk);
    p.drawRect(QRectF(xm - 4, y - 4, 8, 8));
  }
}

// The forecast's cloud cover as a band along the plot's top: each row's
// stretch grey from white (clear) to dark grey (overcast), framed, named.
void DrawCloudBand(QPainter& p, const Frame& f, const NightChartInput& in) {
  const std::vector<NightStep>& steps = in.plan.steps;
  if (!HasCloudBand(in)) return;
  const QRectF& plot = f.Plot();
  const QRectF band(plot.left(), plot.top(), plot.width(), kCloudBandHeight);
  p.setPen(Qt::NoPen);
  for (size_t i = 0; i < steps.size(); ++i) {
    // Each row's cover holds from halfway to the row before to halfway to
    // the row after.
    const double a = i == 0 ? steps[i].jdUt : 0.5 * (steps[i - 1].jdUt + steps[i].jdUt);
    const double b =
        i + 1 == steps.size() ? steps[i].jdUt : 0.5 * (steps[i].jdUt + steps[i + 1].jdUt);
    const int grey =
        static_cast<int>(std::lround(255.0 - 175.0 * std::clamp(in.cloudCover[i], 0.0, 1.0)));
    // Outlined in its own grey: no seams of the background between rows.
    p.setPen(QPen(QColor(grey, grey, grey), 0.8));
    p.setBrush(QColor(grey, grey, grey));
    p.drawRect(QRectF(QPointF(f.X(a), band.top()), QPointF(f.X(b), band.bottom())));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 0.8));
  p.drawRect(band);
  p.setFont(ChartFont(11));
  const QString name = QCoreApplication::translate("NightChart", "clouds");
  const QRectF label(band.left() + 4, band.top(),
                     QFontMetricsF(p.font()).horizontalAdvance(name) + 6, band.height());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawRect(label.adjusted(0, 2, 0, -2));
  p.setPen(kInk);
  p.drawText(label, Qt::AlignCenter, name);
}

// Moonrise, moonset and the radiant's transit as marks on the plot's bottom.
void DrawEventMarks(QPainter& p, const Frame& f, double t0, double t1, const NightChartInput& in) {
  const QRectF& plot = f.Plot();
  struct Mark {
    std::optional<double> jd;
    const char* name;
    QColor colour;
  };
  const NightEvents& e = in.plan.events;
  const Mark marks[] = {{e.moonrise, QT_TRANSLATE_NOOP("NightChart", "moonrise"), kMoonColour},
                        {e.moonset, QT_TRANSLATE_NOOP("NightChart", "moonset"), kMoonColour},
                        {e.radiantTransit, QT_TRANSLATE_NOOP("NightChart", "radiant transit"), kRadiantColour}};
  p.setFont(ChartFont(11));
  for (const Mark& m : marks) {
    if (m.jd && *m.jd >= t0 && *m.jd <= t1) {
      const double x = f.X(*m.jd);
      p.setPen(QPen(m.colour, 1.6));
      p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() - 10));
      p.setPen(kInk);
      const QString text = QStringLiteral("%1 %2").arg(QCoreApplication::translate("NightChart", m.name),
                                                       LocalClockText(in, *m.jd));
      p.save();
      p.translate(x, plot.bottom() - 14);
      p.rotate(-90);
      const QRectF box(0, -7, QFontMetricsF(p.font()).horizontalAdvance(text) + 6, 14);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 200));
      p.drawRect(box);
      p.setPen(kInk);
      p.drawText(box, Qt::AlignCenter, text);
      p.restore();
    }
  }
}

// The plot's frame, the rate axis's ticks and both axes' titles.
void DrawFrameAndRateAxis(QPainter& p, const Frame& f, double W, const RateScale& scale,
                          const NightChartInput& in) {
  const QRectF& plot = f.Plot();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.2));
  p.drawRect(plot);
  p.setFont(ChartFont(12));
  for (double v = 0.0; v <= scale.top + 1e-9; v += scale.step) {
    const double y = f.YRate(v);
    p.setPen(QPen(kRateColour, 1.2));
    p.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 5, y));
    p.drawText(QRectF(plot.right() + 8, y - 8, 60, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QString::number(v, 'g', 4));
  }
  // Axis titles, turned along the axes.
  p.setFont(ChartFont(13, true));
  p.save();
  p.translate(20, plot.center().y());
  p.rotate(-90);
  p.setPen(kInk);
  p.drawText(QRectF(-150, -10, 300, 20), Qt::AlignCenter, QCoreApplication::translate("NightChart", "Altitude"));
  p.restore();
  p.save();
  p.translate(W - 14, plot.center().y());
  p.rotate(90);
  p.setPen(kRateColour);
  p.drawText(QRectF(-150, -10, 300, 20), Qt::AlignCenter,
             QCoreApplication::translate("NightChart", "Hourly rate (%1)")
                 .arg(QCoreApplication::translate("NightSetup", in.rateUnit.toUtf8().constData())));
  p.restore();
}

// The time axes: the local clock below, UT above, ticks at whole hours of
// each (every second hour over a night longer than 14 hours).
void DrawTimeAxes(QPainter& p, const Frame& f, double t0, double t1, const NightChartInput& in) {
  const QRectF& plot = f.Plot();
  const double spanHours = (t1 - t0) * 24.0;
  const double tickHours = spanHours <= 14.0 ? 1.0 : 2.0;
  p.setFont(ChartFont(12));
  const auto drawTicks = [&](double offsetSecondsAtStart, bool below) {
    const double firstHour =
        std::ceil((t0 * 24.0 + offsetSecondsAtStart / 3600.0 + 12.0) / tickHours) * tickHours;
    for (double h = firstHour;; h += tickHours) {
      const double jd = (h - 12.0 - offsetSecondsAtStart / 3600.0) / 24.0;
      if (jd > t1 + 1e-9) {
        break;
      }
      const double x = f.X(jd);
      p.setPen(QPen(kInk, 1.0));
      const double y = below ? plot.bottom() : plot.top();
      p.drawLine(QPointF(x, y), QPointF(x, below ? y + 5 : y - 5));
      const QString label = below ? LocalClockText(in, jd) : ClockText(jd, 0.0);
      p.drawText(QRectF(x - 30, below ? y + 6 : y - 22, 60, 16), Qt::AlignCenter, label);
    }
  };
  drawTicks(in.utcOffsetSecondsAt ? in.utcOffsetSecondsAt(t0) : 0.0, true);
  drawTicks(0.0, false);
  p.setFont(ChartFont(12, true));
  p.setPen(kInk);
  p.drawText(QRectF(plot.left(), plot.top() - 40, plot.width(), 16), Qt::AlignCenter,
             QCoreApplication::translate("NightChart", "Universal Time (UT)"));
  p.drawText(QRectF(plot.left(), plot.bottom() + 22, plot.width(), 16), Qt::AlignCenter,
             QCoreApplication::translate("NightChart", "Local time: %1").arg(in.zoneName));
}

// The legend: line samples, the observed rates' mark, the twilight shades,
// and with a cloud forecast its shade and attribution.
void DrawLegend(QPainter& p, const QRectF& plot, double H, const NightChartInput& in) {
  const std::vector<NightStep>& steps = in.plan.steps;
  double moonFraction = 0.0;
  moonFraction = steps[steps.size() / 2].moonIlluminatedFraction;
  struct Item {
    QString text;
    QPen pen;
  };
  const Item items[] = {
      {QCoreApplication::translate("NightChart", "Radiant altitude"), LinePen(kRadiantColour, 3.2, Qt::SolidLine)},
      {QCoreApplication::translate("NightChart", "Moon altitude (%1% illuminated)").arg(moonFraction * 100.0, 0, 'f', 0),
       LinePen(kMoonColour, 2.4, Qt::DashLine)},
      {QCoreApplication::translate("NightChart", "Sun altitude"), LinePen(kSunColour, 2.2, Qt::DotLine)},
      {QCoreApplication::translate("NightChart", "Hourly rate"), LinePen(kRateColour, 2.6, Qt::SolidLine)},
  };
  p.setFont(ChartFont(12));
  const QFontMetricsF fm(p.font());
  double x = plot.left();
  double y = H - 52;
  for (const Item& it : items) {
    p.setPen(it.pen);
    p.drawLine(QPointF(x, y), QPointF(x + 30, y));
    p.setPen(kInk);
    p.drawText(QPointF(x + 36, y + 4.5), it.text);
    x += 36 + fm.horizontalAdvance(it.text) + 22;
  }
  if (!in.observed.empty()) {
    const QString text = QCoreApplication::translate("NightChart", "Observed (N/Teff \u00B1 \u221AN/Teff)");
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(kInk);
    p.drawLine(QPointF(x, y), QPointF(x + 30, y));
    p.drawRect(QRectF(x + 11, y - 4, 8, 8));
    p.drawText(QPointF(x + 36, y + 4.5), text);
  }
  x = plot.left();
  y = H - 26;
  for (size_t i = 1; i < kStages.size(); ++i) {
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(kStages[i].fill);
    p.drawRect(QRectF(x, y - 7, 22, 14));
    p.setPen(kInk);
    const QString text = QCoreApplication::translate("NightChart", kStages[i].name);
    p.drawText(QPointF(x + 28, y + 4.5), text);
    x += 28 + fm.horizontalAdvance(text) + 22;
  }
  if (HasCloudBand(in)) {
    // The cover's shades, clear to overcast, and the data's source.
    QLinearGradient shade(QPointF(x, 0), QPointF(x + 22, 0));
    shade.setColorAt(0.0, QColor(255, 255, 255));
    shade.setColorAt(1.0, QColor(80, 80, 80));
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(shade);
    p.drawRect(QRectF(x, y - 7, 22, 14));
    p.setPen(kInk);
    const QString text = QCoreApplication::translate("NightChart", "cloud cover 0–100 %");
    p.drawText(QPointF(x + 28, y + 4.5), text);
    p.setFont(ChartFont(10));
    p.drawText(QRectF(plot.left(), H - 16, plot.width(), 14), Qt::AlignLeft | Qt::AlignVCenter,
               in.cloudAttribution);
  }
}
}  // namespace

void DrawNightChart(QPainter& p, const QRectF& area, const NightChartInput& in) {
  const QSizeF frame = BeginChartFrame(p, area, kFrameHeight);
  const double W = frame.width();
  const double H = frame.height();
  const std::vector<NightStep>& steps = in.plan.steps;

  DrawHeading(p, W, in);
  const QRectF plot(QPointF(72, 104), QPointF(W - 84, H - 112));
  if (steps.size() < 2) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawText(plot, Qt::AlignCenter,
               QCoreApplication::translate("NightChart", "No steps to draw"));
    p.restore();
    return;
  }
  const RateScale scale = RateScaleOf(in);
  const double t0 = steps.front().jdUt, t1 = steps.back().jdUt;
  const Frame f(plot, t0, t1, scale.top);

  DrawShading(p, f, steps);
  DrawBestHour(p, f, t0, t1, in);
  DrawAltitudeGrid(p, f);
  p.save();
  p.setClipRect(plot);
  DrawCurves(p, f, t0, t1, steps);
  DrawObserved(p, f, in.observed);
  p.restore();
  DrawCloudBand(p, f, in);
  DrawEventMarks(p, f, t0, t1, in);
  DrawFrameAndRateAxis(p, f, W, scale, in);
  DrawTimeAxes(p, f, t0, t1, in);
  DrawLegend(p, plot, H, in);
  p.restore();
}

QString RenderNightChart(const QString& kind, const NightChartInput& input, QByteArray* bytes,
                         int width, int height) {
  return RenderChart(kind, input.title, input.subtitle, width, height,
                     [&input](QPainter& painter, const QRectF& area) {
                       DrawNightChart(painter, area, input);
                     },
                     bytes);
}

QString SaveNightChart(const QString& path, const NightChartInput& input, int width,
                       int height) {
  return SaveChartFile(path, input.title, input.subtitle, width, height,
                       [&input](QPainter& painter, const QRectF& area) {
                         DrawNightChart(painter, area, input);
                       });
}
