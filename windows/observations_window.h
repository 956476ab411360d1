#pragma once
// The "Observations" window: one night's counts typed in by the observer (a
// session form, a table of periods with their field centres, and a table of
// magnitude distributions with half meteors), the ZHR of each period as it is
// typed, warnings in place for the IMO's classic faults, and the observation
// log's three actions: "Save" into the database, "Export for IMO…" (the
// VMDB Session, Rate and Magnitude files) and "Import…" (VMDB files into the
// database).

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "night_chart.h"
#include "vmdb_csv.h"

class QLabel;
class PlaceField;
class QLineEdit;
class ProfileView;
class QPushButton;
class QTabBar;
class QTableWidget;

class ObservationsWindow : public QWidget {
 public:
  // The table's fixed columns; the count columns (one per shower active that
  // night, then SPO) follow, then the ZHR and the warnings.
  static constexpr int kStartColumn = 0;
  static constexpr int kEndColumn = 1;
  static constexpr int kTeffColumn = 2;
  static constexpr int kObstructionColumn = 3;
  static constexpr int kLmColumn = 4;
  // The field centre, degrees (J2000): both or neither.
  static constexpr int kRaColumn = 5;
  static constexpr int kDecColumn = 6;
  static constexpr int kFirstCountColumn = 7;

  // The magnitude table's columns: the period (a number of the periods
  // table, "2", or a run of them, "2-3"), the shower (a count column's code),
  // the meteors of each class -6 ... +7 (halves allowed), their total and the
  // warnings.
  static constexpr int kMagnitudePeriodColumn = 0;
  static constexpr int kMagnitudeShowerColumn = 1;
  static constexpr int kFirstClassColumn = 2;
  static constexpr int kFaintestClass = 7;
  static constexpr int kBrightestClass = -6;
  static constexpr int kClassCount = kFaintestClass - kBrightestClass + 1;
  static constexpr int kMagnitudeTotalColumn = kFirstClassColumn + kClassCount;
  static constexpr int kMagnitudeWarningsColumn = kMagnitudeTotalColumn + 1;
  // The column of magnitude class m, -6 to +7.
  static constexpr int ClassColumn(int m) { return kFirstClassColumn + m - kBrightestClass; }

  // catalogue: the showers of the count columns and of the ZHRs (their r and
  // radiants). databasePath: the observation database of "Save" and
  // "Import…" (created with its folder on the first save).
  ObservationsWindow(ShowerCatalogue catalogue, std::string databasePath,
                     QWidget* parent = nullptr);

  // Fills the site's latitude and longitude and the night (the civil date on
  // which it begins), and sets the count columns for that night.
  void SetPlaceAndNight(double latDeg, double lonEastDeg, const QDate& night);

  // The column of the counts of code ("PER", "SPO"), or -1.
  int CountColumn(const QString& code) const;
  int ZhrColumn() const;
  int WarningsColumn() const;

  // "Save": the typed session, its periods and its magnitude distributions
  // into the database in one transaction, under new ids. False (with the reason in the message
  // line, the typed values kept) when a cell is wrong or the database refuses.
  bool Save();
  // Writes Session-, Rate- and Magnitude-skyvane-NIGHT.csv into folder, the
  // rows as "Save" stores them (with the ids of the last save, or from 1).
  bool ExportTo(const QString& folder);
  // Reads VMDB files into the database (sessions first), each file in one
  // transaction; the refused rows are listed in the message line.
  bool ImportFiles(const QStringList& paths);

  // Re-evaluates every row of both tables: ZHRs, totals and warnings.
  void Recompute();

  // True when something was typed since the last save (or since the window
  // opened) and a period holds a value: closing the program would lose it.
  bool HasUnsavedSession() const;
  // Asks (Save / Discard / Cancel) when HasUnsavedSession(); true when the
  // window may go: nothing unsaved, saved, or discarded. The question box
  // is named "UnsavedSessionBox".
  bool ConfirmClose();

  QLineEdit* ObserverEdit;
  QLineEdit* ImoCodeEdit;
  QLineEdit* SiteEdit;
  QLineEdit* LatEdit;
  QLineEdit* LonEdit;
  QLineEdit* ElevationEdit;
  QLineEdit* CountryEdit;
  QLineEdit* NightEdit;  // YYYY-MM-DD, the date on which the night begins
  QTableWidget* PeriodsTable;
  QPushButton* AddPeriodButton;
  QPushButton* RemovePeriodButton;
  QTableWidget* MagnitudesTable;
  QPushButton* AddDistributionButton;
  QPushButton* RemoveDistributionButton;
  QPushButton* SaveButton;
  QPushButton* ExportButton;
  QPushButton* ImportButton;
  QLabel* MessageLabel;
  QTabBar* Tabs;            // "Session" (all of the above) and "Profile"
  ProfileView* ProfileTab;  // the activity profile of a shower from the database

 protected:
  // Closing the window that holds this one (the main window, the Night
  // window), or this one when it stands alone, asks first (ConfirmClose).
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // The constructor's steps, in this order: the fields, the tables and the
  // buttons (their tab order), the layouts and tabs, the actions.
  void MakeForm();
  QLabel* MakeTables();
  void LayOut(QLabel* magnitudesTitle);
  void ConnectActions();
  void MarkEdited();
  // The session, its Rate rows and its magnitude distributions as typed;
  // false with the first fault.
  bool ReadSession(VmdbSession* session, std::vector<VmdbRate>* rates,
                   std::vector<VmdbMagnitude>* magnitudes, QString* fault) const;
  // Totals and warnings of the magnitude table against the periods.
  void RecomputeMagnitudes();
  // Sets the count columns for the typed night and place, keeping every
  // column that holds a count.
  void RebuildColumns();
  void ShowMessage(const QString& text, bool fault);
  // The site's name looked up in the gazetteer (place_field.h).
  PlaceField* sitePlace_ = nullptr;
  std::vector<QString> CountCodes() const;

  ShowerCatalogue catalogue_;
  std::string databasePath_;
  std::optional<int64_t> savedSessionId_;
  std::vector<int64_t> savedRateIds_;
  bool recomputing_ = false;
  bool edited_ = false;        // typed into since the last save
  QWidget* holder_ = nullptr;  // the top-level window this one belongs to, watched for its close
};
