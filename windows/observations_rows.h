#pragma once
// The Observations window's tables read row by row under the rules of every
// front end (log_rules.h): the periods with their counts, and the magnitude
// distributions against the periods they cover.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "observations_window.h"
#include "vmdb_csv.h"

class QTableWidget;

namespace observations {

// One row of the periods table as read.
struct RowRead {
  bool empty = true;
  std::optional<int64_t> start, end;
  std::optional<double> teff, f, lm;
  std::optional<double> raDeg, decDeg;              // the field centre, both or neither
  std::vector<std::pair<QString, int64_t>> counts;  // shower code, meteors
  QStringList faults;                               // the row cannot be stored
  QStringList warnings;                             // stored, but mind this
  std::vector<int> faultColumns;
  std::vector<int> warningColumns;
};

// One row of the magnitude table as read, against the periods as read.
struct MagnitudeRead {
  bool empty = true;
  int firstPeriod = 0;  // rows of the periods table, from 0
  int lastPeriod = 0;
  QString shower;
  std::array<int64_t, ObservationsWindow::kClassCount> halfCounts{};  // classes -6 ... +7
  int64_t totalHalves = 0;
  int64_t startUt = 0;
  int64_t endUt = 0;
  QStringList faults;    // the distribution cannot be stored
  QStringList warnings;  // stored, but mind this
  std::vector<int> faultColumns;
  std::vector<int> warningColumns;
};

// A number typed with a decimal point or comma; nullopt for anything else
// (empty, NaN, infinity included).
std::optional<double> ReadNumber(const QString& typed);

// The trimmed text of a cell; empty when the cell has no item.
QString CellText(const QTableWidget* table, int row, int column);

// A count of halves as the table shows it: "12" or "12.5".
QString HalvesText(int64_t halves);

// Reads row `row` of the periods table: `night` the date on which the night
// begins (for times typed without a date), `codes` the count columns' showers.
RowRead ReadRow(const QTableWidget* table, int row, const QDate& night,
                const std::vector<QString>& codes);

// Reads row `row` of the magnitude table. periods: every row of the periods
// table as read; codes: the count columns' showers.
MagnitudeRead ReadMagnitudeRow(const QTableWidget* table, int row,
                               const std::vector<RowRead>& periods,
                               const std::vector<QString>& codes);

// A period read without faults as Rate rows of session 1, one per shower
// counted, numbered on from those before.
void AppendRates(const RowRead& read, std::vector<VmdbRate>* rates);

}  // namespace observations
