#pragma once
// The "Observations" window: one night's counts typed in by the observer (a
// session form and a table of periods), the ZHR of each period as it is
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

// How far (degrees of latitude and of longitude) a stored session may lie
// from a place and still count as observed there: a pixel of the main
// window's map is about 0.6 degrees wide.
inline constexpr double kSamePlaceDeg = 0.5;

// The periods of shower `code` stored in the database at databasePath whose
// middle lies in [startJdUt, endJdUt] and whose session lies within
// kSamePlaceDeg of (latDeg, lonEastDeg), as observed rates N / Teff with
// Poisson errors sqrt(N) / Teff. Empty when there is no database file; a
// database that cannot be read gives no points and *fault the reason.
std::vector<ObservedRatePoint> StoredObservedRates(const std::string& databasePath, const std::string& code,
                                                   double latDeg, double lonEastDeg, double startJdUt,
                                                   double endJdUt, QString* fault);

class QLabel;
class QLineEdit;
class QPushButton;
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
  static constexpr int kFirstCountColumn = 5;

  // catalogue: the showers of the count columns and of the ZHRs (their r and
  // radiants). databasePath: the observation database of "Save" and
  // "Import…" (created with its folder on the first save).
  ObservationsWindow(ShowerCatalogue catalogue, std::string databasePath, QWidget* parent = nullptr);

  // Fills the site's latitude and longitude and the night (the civil date on
  // which it begins), and sets the count columns for that night.
  void SetPlaceAndNight(double latDeg, double lonEastDeg, const QDate& night);

  // The column of the counts of code ("PER", "SPO"), or -1.
  int CountColumn(const QString& code) const;
  int ZhrColumn() const;
  int WarningsColumn() const;

  // "Save": the typed session and its periods into the database in one
  // transaction, under new ids. False (with the reason in the message line,
  // the typed values kept) when a cell is wrong or the database refuses.
  bool Save();
  // Writes Session-, Rate- and Magnitude-skyvane-NIGHT.csv into folder, the
  // rows as "Save" stores them (with the ids of the last save, or from 1).
  bool ExportTo(const QString& folder);
  // Reads VMDB files into the database (sessions first), each file in one
  // transaction; the refused rows are listed in the message line.
  bool ImportFiles(const QStringList& paths);

  // Re-evaluates every row: ZHRs and warnings.
  void Recompute();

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
  QPushButton* SaveButton;
  QPushButton* ExportButton;
  QPushButton* ImportButton;
  QLabel* MessageLabel;

 private:
  // The session and its Rate rows as typed; false with the first fault.
  bool ReadSession(VmdbSession* session, std::vector<VmdbRate>* rates, QString* fault) const;
  // Sets the count columns for the typed night and place, keeping every
  // column that holds a count.
  void RebuildColumns();
  void ShowMessage(const QString& text, bool fault);
  std::vector<QString> CountCodes() const;

  ShowerCatalogue catalogue_;
  std::string databasePath_;
  std::optional<int64_t> savedSessionId_;
  std::vector<int64_t> savedRateIds_;
  bool recomputing_ = false;
};
