#pragma once
// The "Season" view of the "Night" window: the season chart of the night's
// shower at the night's place, with its summary line, computed by the same
// path as "skyvane season" (report/season.h).

#include <QWidget>
#include <memory>
#include <optional>

#include "catalogue.h"
#include "night_setup.h"
#include "season.h"

class QLabel;

// Paints a season chart at the widget's size; white without one.
class SeasonChartView : public QWidget {
 public:
  explicit SeasonChartView(QWidget* parent = nullptr);
  void SetChart(std::optional<SeasonChartInput> chart);
  const std::optional<SeasonChartInput>& Chart() const { return chart_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<SeasonChartInput> chart_;
};

// The chart over its summary line.
class SeasonView : public QWidget {
 public:
  explicit SeasonView(QWidget* parent = nullptr);

  // The season of night: computed (ComputeSeason of SeasonRequestOfNight)
  // and shown; the summary line says why when there is none (a radiant
  // typed by hand, a season that cannot be computed).
  void ShowSeasonOf(const NightRequest& night, const ShowerCatalogue& catalogue);
  // The season shown, or null.
  std::shared_ptr<const Season> Shown() const { return season_; }

  SeasonChartView* chartView;
  QLabel* summaryLabel;

 private:
  std::shared_ptr<const Season> season_;
};
