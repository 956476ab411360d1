#include "season_view.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "season_section.h"
#include "window_messages.h"

SeasonChartView::SeasonChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SeasonChartView"));
  setMinimumSize(600, 340);
}

void SeasonChartView::SetChart(std::optional<SeasonChartInput> chart) {
  chart_ = std::move(chart);
  update();
}

void SeasonChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (chart_) DrawSeasonChart(painter, QRectF(rect()), *chart_);
}

SeasonView::SeasonView(QWidget* parent)
    : QWidget(parent), chartView(new SeasonChartView(this)), summaryLabel(new QLabel(this)) {
  setObjectName(QStringLiteral("SeasonView"));
  summaryLabel->setObjectName(QStringLiteral("SeasonSummaryLabel"));
  summaryLabel->setTextFormat(Qt::PlainText);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(chartView, 1);
  column->addWidget(summaryLabel);
}

void SeasonView::ShowSeasonOf(const NightRequest& night, const ShowerCatalogue& catalogue) {
  season_.reset();
  chartView->SetChart(std::nullopt);
  const std::optional<SeasonRequest> request = SeasonRequestOfNight(night, catalogue);
  if (!request) {
    summaryLabel->setText(
        QCoreApplication::translate("SeasonView", "The season needs a shower from the catalogue, not a radiant typed by hand."));
    return;
  }
  try {
    auto season = std::make_shared<const Season>(ComputeSeason(*request, catalogue));
    chartView->SetChart(SeasonChartOf(*season));
    summaryLabel->setText(SeasonSummary(*season));
    season_ = std::move(season);
  } catch (const NightInputError& e) {
    summaryLabel->setText(WindowMessage(e.what()));
  }
}
