// The season chart, drawn with QPainter.
#include "season_chart.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "chart_file.h"
#include "chart_style.h"
#include "iso_date.h"

namespace {
// Laid out in a frame kFrameHeight units high and as wide as the target's
// shape asks, then scaled uniformly onto the target, as the night chart.
constexpr double kFrameHeight = 600.0;
constexpr double kSeasonChartPi = 3.14159265358979323846;

const QColor kInk(30, 30, 30);
const QColor kRateColour(27, 120, 55);     // the night chart's rate green
const QColor kBarColour(116, 196, 118);    // lighter green: the other nights
const QColor kMoonColour(33, 102, 172);    // the night chart's Moon blue
const QColor kDarkColour(182, 189, 203);   // the night chart's "night" grey
const QColor kMaximumColour(178, 24, 43);  // the night chart's radiant red
const QColor kMoonLit(250, 236, 170);
const QColor kMoonDark(70, 74, 88);


QString DateText(const SeasonChartNight& n) {
  return QString::fromStdString(calendar::IsoDateText(n.year, n.month, n.day));
}

const char* MonthName(int month) {
  static const char* const kNames[] = {
      QT_TRANSLATE_NOOP("SeasonChart", "Jan"),
      QT_TRANSLATE_NOOP("SeasonChart", "Feb"),
      QT_TRANSLATE_NOOP("SeasonChart", "Mar"),
      QT_TRANSLATE_NOOP("SeasonChart", "Apr"),
      QT_TRANSLATE_NOOP("SeasonChart", "May"),
      QT_TRANSLATE_NOOP("SeasonChart", "Jun"),
      QT_TRANSLATE_NOOP("SeasonChart", "Jul"),
      QT_TRANSLATE_NOOP("SeasonChart", "Aug"),
      QT_TRANSLATE_NOOP("SeasonChart", "Sep"),
      QT_TRANSLATE_NOOP("SeasonChart", "Oct"),
      QT_TRANSLATE_NOOP("SeasonChart", "Nov"),
      QT_TRANSLATE_NOOP("SeasonChart", "Dec"),
  };
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}
}  // namespace

void DrawMoonPhase(QPainter& p, const QPointF& centre, double radius, double illuminatedFraction,
                   bool waxing) {
  const double k = std::clamp(illuminatedFraction, 0.0, 1.0);
  p.save();
  p.setPen(QPen(kInk, std::max(0.4, radius * 0.08)));
  p.setBrush(kMoonDark);
  p.drawEllipse(centre, radius, radius);
  // The lit part: the limb's half on the lit side, then back along the
  // terminator, a half ellipse of horizontal semi-axis (1 - 2k) r on the
  // same side (k < 1/2: a crescent) or the other (k > 1/2: gibbous).
  const double side = waxing ? 1.0 : -1.0;
  const double t = 1.0 - 2.0 * k;
  QPainterPath lit;
  constexpr int kPoints = 24;
  for (int i = 0; i <= kPoints; ++i) {
    const double a = (-90.0 + 180.0 * i / kPoints) * kSeasonChartPi / 180.0;
    const QPointF pt(centre.x() + side * radius * std::cos(a), centre.y() + radius * std::sin(a));
    if (i == 0) {
      lit.moveTo(pt);
    } else {
      lit.lineTo(pt);
    }
  }
  for (int i = kPoints; i >= 0; --i) {
    const double a = (-90.0 + 180.0 * i / kPoints) * kSeasonChartPi / 180.0;
    lit.lineTo(centre.x() + side * t * radius * std::cos(a), centre.y() + radius * std::sin(a));
  }
  lit.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kMoonLit);
  p.drawPath(lit);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, std::max(0.4, radius * 0.08)));
  p.drawEllipse(centre, radius, radius);
  p.restore();
}

namespace {

// The chart's places and scales: the totals' panel above, the Moon's row and
// the dates in a strip, the dark hours' panel below; one slot per night.
struct SeasonLayout {
  double left = 72;
  QRectF totals;
  double moonRowY = 0.0;
  QRectF hours;
  double slot = 0.0;
  double barWidth = 0.0;
  double totalStep = 0.0, totalTop = 0.0;  // meteors
  double hoursStep = 0.0, hoursTop = 0.0;  // hours
  double SlotCentre(size_t i) const {
    return totals.left() + (static_cast<double>(i) + 0.5) * slot;
  }
  double YTotal(double v) const { return totals.bottom() - v / totalTop * totals.height(); }
  double YHours(double v) const { return hours.bottom() - v / hoursTop * hours.height(); }
};

// Title, subtitle, the best night and its best hour.
void DrawSeasonHeading(QPainter& p, double W, const SeasonChartInput& in) {
  const std::vector<SeasonChartNight>& nights = in.nights;
  p.setPen(kInk);
  const QString best =
      in.bestNight && *in.bestNight < nights.size()
          ? QCoreApplication::translate("SeasonChart", "Best night: %1, %2 meteors")
                .arg(DateText(nights[*in.bestNight]))
                .arg(nights[*in.bestNight].expectedTotal, 0, 'f', 0)
          : QCoreApplication::translate("SeasonChart", "No meteors expected this season");
  // The title keeps clear of the best night on its right: in a smaller type
  // (down to 15 units) where the chart is narrow, cut with "…" at the last.
  const double titleRoom = W - 48 - QFontMetricsF(ChartFont(17, true)).horizontalAdvance(best) - 16;
  QFont titleFont = ChartFont(21, true);
  for (int px = 20; px >= 15 && QFontMetricsF(titleFont).horizontalAdvance(in.title) > titleRoom;
       --px) {
    titleFont = ChartFont(px, true);
  }
  p.setFont(titleFont);
  p.drawText(
      QRectF(24, 10, W - 48, 28), Qt::AlignLeft | Qt::AlignVCenter,
      QFontMetricsF(titleFont).elidedText(in.title, Qt::ElideRight, std::max(0.0, titleRoom)));
  p.setFont(ChartFont(13));
  p.drawText(QRectF(24, 38, W - 48, 20), Qt::AlignLeft | Qt::AlignVCenter, in.subtitle);
  p.setFont(ChartFont(17, true));
  p.drawText(QRectF(24, 10, W - 48, 28), Qt::AlignRight | Qt::AlignVCenter, best);
  p.setFont(ChartFont(13));
  if (in.bestNight && *in.bestNight < nights.size() &&
      !nights[*in.bestNight].bestHourLocal.isEmpty()) {
    p.drawText(QRectF(24, 38, W - 48, 20), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("SeasonChart", "best hour around %1, %2 per hour")
                   .arg(nights[*in.bestNight].bestHourLocal)
                   .arg(nights[*in.bestNight].bestHourRate, 0, 'f', 0));
  }
}

SeasonLayout LayoutOf(double W, double H, const std::vector<SeasonChartNight>& nights) {
  SeasonLayout l;
  const double right = W - 40;
  l.totals = QRectF(QPointF(l.left, 96), QPointF(right, H - 250));
  l.moonRowY = l.totals.bottom() + 22;
  l.hours = QRectF(QPointF(l.left, l.totals.bottom() + 78), QPointF(right, H - 62));
  if (nights.empty()) return l;
  l.slot = l.totals.width() / static_cast<double>(nights.size());
  l.barWidth = std::max(0.6, l.slot * 0.72);
  double totalMax = 0.0;
  double hoursMax = 0.0;
  for (const SeasonChartNight& n : nights) {
    totalMax = std::max(totalMax, n.expectedTotal);
    hoursMax = std::max(hoursMax, n.darkHours);
  }
  l.totalStep = NiceStep(std::max(totalMax, 5.0) * 1.12);
  l.totalTop = l.totalStep * std::ceil(std::max(totalMax, 5.0) * 1.12 / l.totalStep);
  l.hoursStep = hoursMax > 12.0 ? 4.0 : 2.0;
  l.hoursTop = l.hoursStep * std::max(1.0, std::ceil(std::max(hoursMax, 1.0) / l.hoursStep));
  return l;
}

// The grids and the scales of both panels.
void DrawSeasonGrids(QPainter& p, const SeasonLayout& l) {
  const QRectF& totals = l.totals;
  const QRectF& hours = l.hours;
  p.setFont(ChartFont(12));
  for (double v = 0.0; v <= l.totalTop + 1e-9; v += l.totalStep) {
    const double y = l.YTotal(v);
    p.setPen(QPen(v == 0.0 ? kInk : QColor(120, 120, 120, 70), v == 0.0 ? 1.2 : 0.7));
    p.drawLine(QPointF(totals.left(), y), QPointF(totals.right(), y));
    p.setPen(kInk);
    p.drawText(QRectF(totals.left() - 56, y - 8, 50, 16), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(v, 'g', 6));
  }
  for (double v = 0.0; v <= l.hoursTop + 1e-9; v += l.hoursStep) {
    const double y = l.YHours(v);
    p.setPen(QPen(v == 0.0 ? kInk : QColor(120, 120, 120, 70), v == 0.0 ? 1.2 : 0.7));
    p.drawLine(QPointF(hours.left(), y), QPointF(hours.right(), y));
    p.setPen(kInk);
    p.drawText(QRectF(hours.left() - 56, y - 8, 50, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 h").arg(v, 0, 'f', 0));
  }
}

// The night of the maximum: a red dashed line through both panels.
void DrawSeasonMaximum(QPainter& p, const SeasonLayout& l, const SeasonChartInput& in) {
  if (!in.maximumNight || *in.maximumNight >= in.nights.size()) return;
  const double x = l.SlotCentre(*in.maximumNight);
  p.setPen(QPen(kMaximumColour, 1.6, Qt::DashLine));
  p.drawLine(QPointF(x, l.totals.top()), QPointF(x, l.totals.bottom()));
  p.drawLine(QPointF(x, l.hours.top()), QPointF(x, l.hours.bottom()));
  p.setFont(ChartFont(12, true));
  p.setPen(kMaximumColour);
  p.drawText(QRectF(x - 60, l.totals.top() - 18, 120, 16), Qt::AlignCenter,
             QCoreApplication::translate("SeasonChart", "maximum"));
}

// Bars: the expected totals, the best night dark and hatched; below, the dark
// hours, the part under the Moon in blue.
void DrawSeasonBars(QPainter& p, const SeasonLayout& l, const SeasonChartInput& in) {
  for (size_t i = 0; i < in.nights.size(); ++i) {
    const SeasonChartNight& n = in.nights[i];
    const bool isBest = in.bestNight && *in.bestNight == i;
    const double x0 = l.SlotCentre(i) - 0.5 * l.barWidth, x1 = l.SlotCentre(i) + 0.5 * l.barWidth;
    const QRectF bar(QPointF(x0, l.YTotal(n.expectedTotal)), QPointF(x1, l.totals.bottom()));
    p.setPen(l.slot > 6.0 ? QPen(kRateColour, 0.8) : QPen(Qt::NoPen));
    p.setBrush(isBest ? kRateColour : kBarColour);
    p.drawRect(bar);
    if (isBest) {
      p.setBrush(QBrush(QColor(255, 255, 255, 110), Qt::BDiagPattern));
      p.drawRect(bar);
      p.setFont(ChartFont(12, true));
      p.setPen(kInk);
      const QRectF label(l.SlotCentre(i) - 60, bar.top() - 20, 120, 16);
      p.drawText(label, Qt::AlignCenter, QCoreApplication::translate("SeasonChart", "best night"));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kDarkColour);
    p.drawRect(QRectF(QPointF(x0, l.YHours(n.darkHours)), QPointF(x1, l.hours.bottom())));
    p.setBrush(QColor(kMoonColour.red(), kMoonColour.green(), kMoonColour.blue(), 170));
    p.drawRect(QRectF(QPointF(x0, l.YHours(n.moonUpDarkHours)), QPointF(x1, l.hours.bottom())));
  }
}

// The Moon's phase beside each night, and the dates below: every night's day
// of month where there is room, else every k-th; the month at its first
// labelled day.
void DrawSeasonDates(QPainter& p, const SeasonLayout& l,
                     const std::vector<SeasonChartNight>& nights) {
  const double moonRadius = std::clamp(l.slot * 0.42, 1.5, 10.0);
  for (size_t i = 0; i < nights.size(); ++i) {
    DrawMoonPhase(p, QPointF(l.SlotCentre(i), l.moonRowY), moonRadius,
                  nights[i].moonIlluminatedFraction, nights[i].moonWaxing);
  }
  p.setFont(ChartFont(11));
  const QFontMetricsF fm(p.font());
  const size_t every = std::max<size_t>(
      1,
      static_cast<size_t>(std::ceil((fm.horizontalAdvance(QStringLiteral("30")) + 8.0) / l.slot)));
  int labelledMonth = 0;
  for (size_t i = 0; i < nights.size(); i += every) {
    const SeasonChartNight& n = nights[i];
    const double x = l.SlotCentre(i);
    p.setPen(kInk);
    p.drawText(QRectF(x - 20, l.moonRowY + moonRadius + 2, 40, 14), Qt::AlignCenter,
               QString::number(n.day));
    if (n.month != labelledMonth) {
      labelledMonth = n.month;
      p.drawText(QRectF(x - 30, l.moonRowY + moonRadius + 15, 60, 14), Qt::AlignCenter,
                 QStringLiteral("%1 %2")
                     .arg(QCoreApplication::translate("SeasonChart", MonthName(n.month)))
                     .arg(n.year));
    }
  }
}

// The panels' frames and the axis titles.
void DrawSeasonFrames(QPainter& p, const SeasonLayout& l, const SeasonChartInput& in) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.2));
  p.drawRect(l.totals);
  p.drawRect(l.hours);
  p.setFont(ChartFont(13, true));
  p.save();
  p.translate(16, l.totals.center().y());
  p.rotate(-90);
  p.setPen(kRateColour);
  p.drawText(QRectF(-160, -10, 320, 20), Qt::AlignCenter,
             in.rateUnit == QLatin1String("% of ZHR")
                 ? QCoreApplication::translate("SeasonChart", "Night's sum (% of ZHR × h)")
                 : QCoreApplication::translate("SeasonChart", "Meteors expected per night"));
  p.restore();
  p.save();
  p.translate(16, l.hours.center().y());
  p.rotate(-90);
  p.setPen(kInk);
  p.drawText(QRectF(-80, -10, 160, 20), Qt::AlignCenter,
             QCoreApplication::translate("SeasonChart", "Dark hours"));
  p.restore();
}

// The legend along the bottom.
void DrawSeasonLegend(QPainter& p, double left, double W, double H) {
  struct Swatch {
    QColor fill;
    QString text;
  };
  const Swatch swatches[] = {
      {kBarColour, QCoreApplication::translate("SeasonChart", "Expected meteors in the night")},
      {kRateColour, QCoreApplication::translate("SeasonChart", "Best night")},
      {kDarkColour, QCoreApplication::translate("SeasonChart", "Dark (Sun below −12°)")},
      {QColor(kMoonColour.red(), kMoonColour.green(), kMoonColour.blue(), 170),
       QCoreApplication::translate("SeasonChart", "of it with the Moon up")},
  };
  p.setFont(ChartFont(12));
  const QFontMetricsF lfm(p.font());
  const QString maximum = QCoreApplication::translate("SeasonChart", "Maximum");
  const QString moon = QCoreApplication::translate("SeasonChart", "Moon's phase mid-night");
  // The gap between the entries: 22 units, narrower where the chart is
  // narrow (a language's longer words, a taller page), so the last entry
  // stays within the frame.
  double texts = 28.0 * static_cast<double>(std::size(swatches)) + 8.0 + 20.0 +
                 lfm.horizontalAdvance(maximum) + lfm.horizontalAdvance(moon);
  for (const Swatch& s : swatches) texts += lfm.horizontalAdvance(s.text);
  const double gap = std::clamp((W - 24.0 - left - texts) / 5.0, 6.0, 22.0);
  double x = left;
  const double y = H - 28;
  for (const Swatch& s : swatches) {
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(s.fill);
    p.drawRect(QRectF(x, y - 7, 22, 14));
    p.setPen(kInk);
    p.drawText(QPointF(x + 28, y + 4.5), s.text);
    x += 28 + lfm.horizontalAdvance(s.text) + gap;
  }
  p.setPen(QPen(kMaximumColour, 1.6, Qt::DashLine));
  p.drawLine(QPointF(x, y - 7), QPointF(x, y + 7));
  p.setPen(kInk);
  p.drawText(QPointF(x + 8, y + 4.5), maximum);
  x += 8 + lfm.horizontalAdvance(maximum) + gap;
  DrawMoonPhase(p, QPointF(x + 7, y), 7.0, 0.35, true);
  p.setPen(kInk);
  p.drawText(QPointF(x + 20, y + 4.5), moon);
}

}  // namespace

void DrawSeasonChart(QPainter& p, const QRectF& area, const SeasonChartInput& in) {
  const QSizeF frame = BeginChartFrame(p, area, kFrameHeight);
  const double W = frame.width();
  const double H = frame.height();
  DrawSeasonHeading(p, W, in);
  const SeasonLayout l = LayoutOf(W, H, in.nights);
  if (in.nights.empty()) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(l.totals);
    p.drawText(l.totals, Qt::AlignCenter,
               QCoreApplication::translate("SeasonChart", "No nights to draw"));
    p.restore();
    return;
  }
  DrawSeasonGrids(p, l);
  DrawSeasonMaximum(p, l, in);
  DrawSeasonBars(p, l, in);
  DrawSeasonDates(p, l, in.nights);
  DrawSeasonFrames(p, l, in);
  DrawSeasonLegend(p, l.left, W, H);
  p.restore();
}

QString SaveSeasonChart(const QString& path, const SeasonChartInput& input, int width, int height) {
  return SaveChartFile(
      path, input.title, input.subtitle, width, height,
      [&input](QPainter& painter, const QRectF& area) { DrawSeasonChart(painter, area, input); });
}
