#pragma once
// The "Where to go" view of the "Night" window: the sites within a radius of
// the window's place ranked by the meteors expected over its night, computed
// by the same path as "skyvane where" (report/where.h) on a thread of its
// own, so that the window stays responsive while it runs.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "catalogue.h"
#include "night_setup.h"
#include "where.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QThread;

class WhereView : public QWidget {
 public:
  explicit WhereView(QWidget* parent = nullptr);
  ~WhereView() override;
  WhereView(const WhereView&) = delete;
  WhereView& operator=(const WhereView&) = delete;

  // The catalogue a home's shower is found in.
  void SetCatalogue(ShowerCatalogue catalogue) { catalogue_ = std::move(catalogue); }
  // The home whose surroundings "Find" ranks, asked for when it is pressed:
  // the night shown in the window (its place, date, clock, shower and sky),
  // or nothing before one is shown.
  std::function<std::optional<NightRequest>()> Home;

  // "Find": checks the radius (1 to 500 km), then ranks the sites on a
  // thread; the button is disabled until the result is shown. Without a
  // home the message line says what to do.
  void FindClick();
  // Whether a search runs.
  bool Busy() const { return worker_ != nullptr; }

  // The sites listed, best first (empty before a search ends).
  const std::vector<WhereSite>& Sites() const { return sites_; }
  // Home as the last search saw it (its sky and night), if any.
  const std::optional<WhereSite>& HomeSite() const { return homeSite_; }

  // Called with a listed site when its row is activated (double click or
  // Enter): the window shows that site's night.
  std::function<void(const WhereSite&)> SiteChosen;

  QLineEdit* RadiusEdit;
  QPushButton* FindButton;
  QLabel* MessageLabel;
  QTableWidget* SiteTable;

 private:
  void ShowResult();

  ShowerCatalogue catalogue_;
  std::vector<WhereSite> sites_;
  std::optional<WhereSite> homeSite_;
  QThread* worker_ = nullptr;
  // What the worker leaves: the result, or the reason there is none.
  struct Outcome {
    std::optional<WhereResult> result;
    std::string error;  // the engine's message, translated when shown
  };
  std::shared_ptr<Outcome> outcome_;
};
