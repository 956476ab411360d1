#pragma once
// The "Night" window: the night chart for one place, opened by a click on the
// main window's map or filled in by hand (latitude, longitude, time zone).

#include <QWidget>
#include <memory>
#include <optional>

#include "catalogue.h"
#include "night_setup.h"

class ObservationsWindow;
class PlaceField;
class QCompleter;
class QLabel;
class WhereView;
class QTabWidget;
class SeasonView;
class QLineEdit;
class QPushButton;

// Shows a NightChartInput, redrawn at the widget's size.
class NightChartView : public QWidget {
 public:
  explicit NightChartView(QWidget* parent = nullptr);
  void SetChart(std::shared_ptr<const NightSetup> night);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::shared_ptr<const NightSetup> night_;
};

class NightForm : public QWidget {
 public:
  // catalogue: the showers that a request's code names.
  NightForm(ShowerCatalogue catalogue, QWidget* parent = nullptr);

  // Computes and shows the night of request; the place fields show its place
  // and zone. A request that cannot be computed leaves the chart as it was
  // and shows the reason in the message line.
  void ShowNight(const NightRequest& request);

  // "Show": the current request with the typed latitude, longitude and zone
  // (empty: local mean solar time; a number: hours ahead of UT; else an IANA
  // name such as Europe/Berlin).
  void ShowClick();
  // The clock of the typed time zone (empty: local mean solar time; a
  // number: hours ahead of UT; else an IANA name); none, with the reason in
  // why, when it does not read.
  std::optional<LocalClock> TypedClock(QString* why) const;
  // The request "Show" completes with the typed place and zone: its date,
  // shower and sky kept, nothing computed; the place fields are emptied.
  void PrepareRequest(const NightRequest& request);
  // A place picked elsewhere (the main window's map) when the typed zone
  // does not read: the place fields show it, the message line the reason,
  // the chart stays as it was.
  void ShowPlaceWithMessage(double latDeg, double lonEastDeg, const QString& message);
  // The typed place (PlaceEdit) looked up in the gazetteer by the rule of
  // typed names (places/place_query.h): a clear name fills latitude,
  // longitude and time zone and shows the night there; an unclear one lists
  // its candidates under the field to choose from; an unknown one names the
  // nearest names in the message line. Returns whether a place was found.
  bool PlaceClick();
  // "Save chart…" and "Save report…": ask for a file and write it.
  void SaveChartClick();
  void SaveReportClick();
  // "Observations…": the "Observations" window for the place and night last
  // shown (one window, refilled by each press).
  void ObservationsClick();
  ObservationsWindow* Observations() const { return observations_; }

  const NightRequest& Request() const { return request_; }
  // The night last shown, or null.
  std::shared_ptr<const NightSetup> Night() const { return night_; }

  QLineEdit* PlaceEdit;
  // The names the place field completes: the gazetteer's places of at least
  // 15 000 people, then an unclear name's candidates.
  QCompleter* PlaceCompleter;
  QLineEdit* LatEdit;
  QLineEdit* LonEdit;
  QLineEdit* ZoneEdit;
  QPushButton* ShowButton;
  QPushButton* SaveChartButton;
  QPushButton* SaveReportButton;
  QPushButton* observationsButton;
  QLabel* MessageLabel;
  NightChartView* ChartView;
  // "Night" and "Season": the night chart, or the season of the night's
  // shower at its place (computed when the view is first shown for a night).
  QTabWidget* ViewTabs;
  SeasonView* Season;
  // "Where to go": the sites around the night's place (where_view.h); a
  // site's row shows its night in the "Night" view.
  WhereView* Where;
  // Shows the "Season" view, its season computed for the night last shown.
  void SeasonClick();

  // Writes the report of the night last shown to path (.pdf); returns an
  // empty string or the reason it failed. Set by the main window, whose
  // overlay controls choose what the report's map shows.
  std::function<QString(const NightSetup&, const NightRequest&, const QString& path)> WriteReport;

 private:
  ShowerCatalogue catalogue_;
  NightRequest request_;
  std::shared_ptr<const NightSetup> night_;
  ObservationsWindow* observations_ = nullptr;
  bool seasonStale_ = true;  // the season view shows another night's season
  PlaceField* placeField_ = nullptr;  // PlaceEdit's completion and lookup
  void MakeFields();
  void MakeViews();
  void LayOut();
  void ConnectActions();
  void RefreshSeason();
};
