#include "season_section.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <vector>

#include "season_chart.h"

namespace {

QString IsoText(const options::IsoDate& d) {
  return QString::fromStdString(options::IsoDateText(d));
}

bool Holds(const options::IsoDate& first, const options::IsoDate& last, const options::IsoDate& d) {
  const auto key = [](const options::IsoDate& x) { return (x.year * 100 + x.month) * 100 + x.day; };
  return key(first) <= key(d) && key(d) <= key(last);
}

}  // namespace

std::optional<SeasonRequest> SeasonRequestOfNight(const NightRequest& night,
                                                  const ShowerCatalogue& catalogue) {
  if (!night.showerCode) return std::nullopt;
  const Shower* shower = catalogue.Find(*night.showerCode);
  if (shower == nullptr) return std::nullopt;
  SeasonRequest q;
  q.showerCode = shower->code;
  q.year = night.date.year;
  q.latDeg = night.latDeg;
  q.lonEastDeg = night.lonEastDeg;
  q.clock = night.clock;
  q.darkSkyLm = night.darkSkyLm;
  q.stepMinutes = night.stepMinutes;
  for (const int32_t year : {night.date.year, night.date.year + 1, night.date.year - 1}) {
    if (year < 1000 || year > 9999) continue;
    options::IsoDate first, last;
    try {
      SeasonPeriod(*shower, year, &first, &last);
    } catch (const NightInputError&) {
      continue;
    }
    if (Holds(first, last, night.date)) {
      q.year = year;
      break;
    }
  }
  return q;
}

QString SeasonSummary(const Season& s) {
  if (!s.bestNight)
    return QCoreApplication::translate("SeasonSection",
                                       "No night of the season expects a meteor here.");
  const SeasonNight& best = s.nights[*s.bestNight];
  QString text =
      s.percentOfZhr
          ? QCoreApplication::translate("SeasonSection", "Best night: %1, %2 (% of ZHR × hours)")
                .arg(IsoText(best.date))
                .arg(best.expectedTotal, 0, 'f', 0)
          : QCoreApplication::translate("SeasonSection", "Best night: %1, %2 meteors")
                .arg(IsoText(best.date))
                .arg(best.expectedTotal, 0, 'f', 0);
  if (best.bestHourJdUt) {
    text += QCoreApplication::translate("SeasonSection", ", best hour %1")
                .arg(LocalClockText(s.seasonZone, *best.bestHourJdUt));
  }
  if (s.maximumNight) {
    text += QCoreApplication::translate("SeasonSection", " · maximum in the night of %1")
                .arg(IsoText(s.nights[*s.maximumNight].date));
  }
  return text;
}

namespace {

// The chart page's heading; returns the height (points) it takes.
double DrawSeasonHeading(QPainter& p, const Season& season, double left, double top, double width) {
  QFont heading(QStringLiteral("Liberation Sans"));
  heading.setPointSizeF(15);
  heading.setBold(true);
  p.setPen(Qt::black);
  p.setFont(heading);
  p.drawText(QRectF(left, top, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate("SeasonSection", "The season at one place: %1")
                 .arg(season.showerLabel));
  return 26;
}

// The table page's summary and its note; returns the height (points) they
// take from `top`.
double DrawSeasonSummary(QPainter& p, const Season& season, double left, double top, double width) {
  double y = top;
  QFont body(QStringLiteral("Liberation Sans"));
  body.setPointSizeF(10);
  body.setBold(true);
  p.setPen(Qt::black);
  p.setFont(body);
  p.drawText(QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignVCenter, SeasonSummary(season));
  y += 16;
  body.setPointSizeF(8.5);
  body.setBold(false);
  p.setFont(body);
  p.drawText(QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignVCenter,
             QCoreApplication::translate(
                 "SeasonSection",
                 "Every night computed as the night above: the same place, clock, limiting "
                 "magnitude and steps."));
  y += 24;
  return y - top;
}

using SeasonRow = std::array<QString, 7>;

// The table's heads and one row of texts per night.
std::vector<SeasonRow> SeasonRows(const Season& season) {
  std::vector<SeasonRow> rows = {{QCoreApplication::translate("SeasonSection", "Night of"),
                                  QCoreApplication::translate("SeasonSection", "Expected total"),
                                  QCoreApplication::translate("SeasonSection", "Best hour"),
                                  QCoreApplication::translate("SeasonSection", "Best-hour rate"),
                                  QCoreApplication::translate("SeasonSection", "Moon lit"),
                                  QCoreApplication::translate("SeasonSection", "Moon up, dark (h)"),
                                  QCoreApplication::translate("SeasonSection", "Dark (h)")}};
  for (size_t i = 0; i < season.nights.size(); ++i) {
    const SeasonNight& n = season.nights[i];
    rows.push_back(
        {IsoText(n.date) + (season.maximumNight == i
                                ? QCoreApplication::translate("SeasonSection", " (maximum)")
                                : QString()),
         QString::number(n.expectedTotal, 'f', 0),
         n.bestHourJdUt ? LocalClockText(season.seasonZone, *n.bestHourJdUt) : QStringLiteral("–"),
         QString::number(n.bestHourRate, 'f', 1),
         QStringLiteral("%1 %").arg(n.moonIlluminatedFraction * 100.0, 0, 'f', 0),
         QString::number(n.moonUpDarkHours, 'f', 1), QString::number(n.darkHours, 'f', 1)});
  }
  return rows;
}

constexpr double kGapPt = 6.0;

// Each column as wide as its widest text (heads in bold, cells in bold where
// a row is the best night's) and a gap; the room left over is shared out.
// Where the texts need more than the page's width, the font shrinks until
// they fit. Returns the font's size in points.
double FitColumns(const QPainter& p, const std::vector<SeasonRow>& rows, double rowHeight,
                  double width, std::array<double, 7>* colW) {
  QFont body(QStringLiteral("Liberation Sans"));
  double points = std::min(8.0, rowHeight * 0.75);
  for (int attempt = 0; attempt < 8; ++attempt) {
    body.setPointSizeF(points);
    QFont bold = body;
    bold.setBold(true);
    const QFontMetricsF boldMetrics(bold, p.device());
    for (size_t c = 0; c < 7; ++c) (*colW)[c] = 0.0;
    for (const SeasonRow& row : rows) {
      for (size_t c = 0; c < 7; ++c)
        (*colW)[c] = std::max((*colW)[c], boldMetrics.horizontalAdvance(row[c]) + kGapPt);
    }
    double need = 0.0;
    for (const double w : *colW) need += w;
    if (need <= width || points <= 4.0) {
      const double share = std::max(0.0, width - need) / 7.0;
      for (double& w : *colW) w += share;
      break;
    }
    points = std::max(4.0, points * width / need);
  }
  return points;
}

// The nights as a table from `top` down, rows as high as the room down to
// `bottom` allows (points); nothing where a row would be under 6 points.
void DrawSeasonTable(QPainter& p, const Season& season, double left, double top, double width,
                     double bottom) {
  double y = top;
  const double rowHeight =
      std::min(11.0, (bottom - y) / static_cast<double>(season.nights.size() + 1));
  if (rowHeight < 6.0) return;
  const std::vector<SeasonRow> rows = SeasonRows(season);
  std::array<double, 7> colW{};
  const double points = FitColumns(p, rows, rowHeight, width, &colW);
  QFont body(QStringLiteral("Liberation Sans"));
  std::array<double, 7> colX{};
  for (size_t c = 1; c < 7; ++c) colX[c] = colX[c - 1] + colW[c - 1];
  body.setPointSizeF(points);
  for (size_t i = 0; i < rows.size(); ++i) {
    // The heads in bold and a rule under them; the best night in bold.
    body.setBold(i == 0 || season.bestNight == i - 1);
    p.setFont(body);
    for (size_t c = 0; c < 7; ++c) {
      p.drawText(QRectF(left + colX[c], y, colW[c] - kGapPt, rowHeight),
                 static_cast<int>((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter),
                 rows[i][c]);
    }
    y += rowHeight;
    if (i == 0) {
      p.setPen(QPen(Qt::black, 0.5));
      p.drawLine(QPointF(left, y), QPointF(left + width, y));
    }
  }
}

}  // namespace

void DrawSeasonPage(QPagedPaintDevice& pdf, QPainter& p, const NightRequest& night,
                    const ShowerCatalogue& catalogue, double marginPt) {
  const std::optional<SeasonRequest> request = SeasonRequestOfNight(night, catalogue);
  if (!request) return;
  Season season;
  try {
    season = ComputeSeason(*request, catalogue);
  } catch (const NightInputError&) {
    return;
  }
  if (season.nights.empty()) return;
  // The chart on a landscape page of its own, under the heading: its frame
  // is 600 units high (chart/season_chart.cpp), its smallest text 11 units;
  // on A4's 497 points left under the heading (Letter's 514) that text is
  // 9.1 (9.4) points, none below 8 at print size. The page orientation is
  // set just before each page begins, as the PDF writer asks.
  pdf.setPageOrientation(QPageLayout::Landscape);
  if (!pdf.newPage()) return;
  QSizeF pagePt = pdf.pageLayout().fullRect(QPageLayout::Point).size();
  double left = marginPt, width = pagePt.width() - 2 * marginPt;
  const double top = marginPt;
  const double chartTop = top + DrawSeasonHeading(p, season, left, top, width);
  DrawSeasonChart(p, QRectF(left, chartTop, width, pagePt.height() - marginPt - chartTop),
                  SeasonChartOf(season));
  // Then the summary and the table of the nights, portrait.
  pdf.setPageOrientation(QPageLayout::Portrait);
  if (!pdf.newPage()) return;
  pagePt = pdf.pageLayout().fullRect(QPageLayout::Point).size();
  width = pagePt.width() - 2 * marginPt;
  const double y = top + DrawSeasonSummary(p, season, left, top, width);
  DrawSeasonTable(p, season, left, y, width, pagePt.height() - marginPt);
}
