#include "observations_window.h"

#include <QBrush>
#include <QColor>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "observation_store.h"
#include "output.h"
#include "period_analysis.h"
#include "ut_time.h"
#include "zhr.h"
#include "language.h"

namespace {

// The longest period the VMDB takes: 0.49 days (the importer's rule).
constexpr int64_t kLongestPeriodSeconds = 42336;
// A typed Teff may exceed the period's length by this much (rounding of
// decimal hours typed to three places) before it is a fault.
constexpr double kTeffSlackHours = 0.001;

const QColor kFaultColour(0xF4, 0xC7, 0xC3);
const QColor kWarningColour(0xFF, 0xE8, 0xB0);

// A number typed with a decimal point or comma; nullopt for anything else
// (empty, NaN, infinity included).
std::optional<double> ReadNumber(const QString& typed) {
  QString text = typed.trimmed();
  text.replace(QChar(','), QChar('.'));
  bool ok = false;
  const double v = QLocale::c().toDouble(text, &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A UT instant typed as "YYYY-MM-DD HH:MM[:SS]" or as "HH:MM[:SS]" alone:
// then on the night's date from 12 h on, on the next day before 12 h.
std::optional<int64_t> ReadInstant(const QString& typed, const QDate& night) {
  QString text = typed.trimmed();
  if (text.isEmpty()) return std::nullopt;
  if (!text.contains(QChar('-'))) {
    if (!night.isValid()) return std::nullopt;
    const int hour = text.section(QChar(':'), 0, 0).toInt();
    const QDate day = hour >= 12 ? night : night.addDays(1);
    text = day.toString(Qt::ISODate) + QChar(' ') + text;
  }
  if (text.count(QChar(':')) == 1) text += QStringLiteral(":00");
  return ParseUtSeconds(text.toStdString());
}

// A whole number of meteors >= 0; nullopt otherwise.
std::optional<int64_t> ReadCount(const QString& typed) {
  bool ok = false;
  const qlonglong v = typed.trimmed().toLongLong(&ok);
  if (!ok || v < 0) return std::nullopt;
  return static_cast<int64_t>(v);
}

QString OneDecimal(double v) { return QString::number(v, 'f', 1); }

// One row of the table as read.
struct RowRead {
  bool empty = true;
  std::optional<int64_t> start, end;
  std::optional<double> teff, f, lm;
  std::vector<std::pair<QString, int64_t>> counts;  // shower code, meteors
  QStringList faults;     // the row cannot be stored
  QStringList warnings;   // stored, but mind this
  std::vector<int> faultColumns;
  std::vector<int> warningColumns;
};

QString CellText(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item == nullptr ? QString() : item->text().trimmed();
}

}  // namespace

ObservationsWindow::ObservationsWindow(ShowerCatalogue catalogue, std::string databasePath,
                                       QWidget* parent)
    : QWidget(parent), catalogue_(std::move(catalogue)), databasePath_(std::move(databasePath)) {
  setWindowTitle(Translated("ObservationsWindow", "Observations"));
  setObjectName(QStringLiteral("ObservationsWindow"));
  if (parent != nullptr) setWindowFlag(Qt::Window);

  const auto edit = [this](const char* name, const QString& placeholder) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(placeholder);
    return e;
  };
  // Made in the order of the form's columns, which is the tab order.
  ObserverEdit = edit("ObserverEdit", Translated("ObservationsWindow", "name"));
  ImoCodeEdit = edit("ImoCodeEdit", Translated("ObservationsWindow", "e.g. SCHFR"));
  CountryEdit = edit("CountryEdit", QString());
  NightEdit = edit("NightEdit", Translated("ObservationsWindow", "YYYY-MM-DD (evening)"));
  SiteEdit = edit("SiteEdit", Translated("ObservationsWindow", "site name"));
  LatEdit = edit("LatEdit", Translated("ObservationsWindow", "north positive"));
  LonEdit = edit("LonEdit", Translated("ObservationsWindow", "east positive"));
  ElevationEdit = edit("ElevationEdit", Translated("ObservationsWindow", "metres"));

  PeriodsTable = new QTableWidget(0, kFirstCountColumn, this);
  PeriodsTable->setObjectName(QStringLiteral("PeriodsTable"));
  PeriodsTable->setHorizontalHeaderLabels({Translated("ObservationsWindow", "Start (UT)"), Translated("ObservationsWindow", "End (UT)"),
                                           Translated("ObservationsWindow", "Teff (h)"),
                                           Translated("ObservationsWindow", "Obstr. % or F"), QStringLiteral("lm")});
  PeriodsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  PeriodsTable->horizontalHeader()->setStretchLastSection(true);

  AddPeriodButton = new QPushButton(Translated("ObservationsWindow", "Add period"), this);
  AddPeriodButton->setObjectName(QStringLiteral("AddPeriodButton"));
  RemovePeriodButton = new QPushButton(Translated("ObservationsWindow", "Remove period"), this);
  RemovePeriodButton->setObjectName(QStringLiteral("RemovePeriodButton"));
  SaveButton = new QPushButton(Translated("ObservationsWindow", "Save"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  ExportButton = new QPushButton(Translated("ObservationsWindow", "Export for IMO…"), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ImportButton = new QPushButton(Translated("ObservationsWindow", "Import…"), this);
  ImportButton->setObjectName(QStringLiteral("ImportButton"));
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);
  MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* observer = new QFormLayout;
  observer->addRow(Translated("ObservationsWindow", "Observer"), ObserverEdit);
  observer->addRow(Translated("ObservationsWindow", "IMO code"), ImoCodeEdit);
  observer->addRow(Translated("ObservationsWindow", "Country"), CountryEdit);
  observer->addRow(Translated("ObservationsWindow", "Night of"), NightEdit);
  auto* site = new QFormLayout;
  site->addRow(Translated("ObservationsWindow", "Site"), SiteEdit);
  site->addRow(Translated("ObservationsWindow", "Latitude °N"), LatEdit);
  site->addRow(Translated("ObservationsWindow", "Longitude °E"), LonEdit);
  site->addRow(Translated("ObservationsWindow", "Elevation m"), ElevationEdit);
  auto* form = new QHBoxLayout;
  form->addLayout(observer);
  form->addLayout(site);

  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(AddPeriodButton);
  rowButtons->addWidget(RemovePeriodButton);
  rowButtons->addStretch(1);
  rowButtons->addWidget(SaveButton);
  rowButtons->addWidget(ExportButton);
  rowButtons->addWidget(ImportButton);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(PeriodsTable, 1);
  column->addLayout(rowButtons);
  column->addWidget(MessageLabel);

  connect(AddPeriodButton, &QPushButton::clicked, this, [this] {
    PeriodsTable->insertRow(PeriodsTable->rowCount());
    Recompute();
  });
  connect(RemovePeriodButton, &QPushButton::clicked, this, [this] {
    const int row = PeriodsTable->currentRow();
    if (row >= 0) PeriodsTable->removeRow(row);
    savedSessionId_.reset();
    Recompute();
  });
  connect(SaveButton, &QPushButton::clicked, this, [this] { Save(); });
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, Translated("ObservationsWindow", "Export for IMO"));
    if (!folder.isEmpty()) ExportTo(folder);
  });
  connect(ImportButton, &QPushButton::clicked, this, [this] {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, Translated("ObservationsWindow", "Import VMDB files"), QString(),
        Translated("ObservationsWindow", "VMDB files (*.csv);;All files (*)"));
    if (!files.isEmpty()) ImportFiles(files);
  });
  connect(PeriodsTable, &QTableWidget::itemChanged, this, [this] {
    if (recomputing_) return;
    savedSessionId_.reset();
    Recompute();
  });
  for (QLineEdit* e : {ObserverEdit, ImoCodeEdit, SiteEdit, ElevationEdit, CountryEdit}) {
    connect(e, &QLineEdit::textEdited, this, [this] { savedSessionId_.reset(); });
  }
  for (QLineEdit* e : {LatEdit, LonEdit, NightEdit}) {
    connect(e, &QLineEdit::textEdited, this, [this] { savedSessionId_.reset(); });
    connect(e, &QLineEdit::editingFinished, this, [this] {
      RebuildColumns();
      Recompute();
    });
  }

  RebuildColumns();
  PeriodsTable->insertRow(0);
  Recompute();
  resize(900, 420);
}

void ObservationsWindow::SetPlaceAndNight(double latDeg, double lonEastDeg, const QDate& night) {
  LatEdit->setText(QString::number(latDeg, 'f', 4));
  LonEdit->setText(QString::number(lonEastDeg, 'f', 4));
  NightEdit->setText(night.toString(Qt::ISODate));
  savedSessionId_.reset();
  RebuildColumns();
  Recompute();
}

std::vector<QString> ObservationsWindow::CountCodes() const {
  std::vector<QString> codes;
  for (int c = kFirstCountColumn; c < PeriodsTable->columnCount() - 2; ++c) {
    codes.push_back(PeriodsTable->horizontalHeaderItem(c)->text());
  }
  return codes;
}

int ObservationsWindow::CountColumn(const QString& code) const {
  const std::vector<QString> codes = CountCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == code) return kFirstCountColumn + static_cast<int>(i);
  }
  return -1;
}

int ObservationsWindow::ZhrColumn() const { return PeriodsTable->columnCount() - 2; }
int ObservationsWindow::WarningsColumn() const { return PeriodsTable->columnCount() - 1; }

void ObservationsWindow::RebuildColumns() {
  // The counts typed so far, by code.
  std::unordered_map<std::string, std::vector<QString>> kept;
  const bool built = PeriodsTable->columnCount() > kFirstCountColumn;
  if (built) {
    for (const QString& code : CountCodes()) {
      const int c = CountColumn(code);
      std::vector<QString> values;
      bool any = false;
      for (int r = 0; r < PeriodsTable->rowCount(); ++r) {
        values.push_back(CellText(PeriodsTable, r, c));
        any = any || !values.back().isEmpty();
      }
      if (any) kept.emplace(code.toStdString(), std::move(values));
    }
  }

  // The showers active at the night's local midnight (mean solar time).
  std::vector<QString> codes;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  if (night.isValid()) {
    const double lonDeg = lon && std::fabs(*lon) <= 180.0 ? *lon : 0.0;
    const double latDeg = lat && std::fabs(*lat) <= 90.0 ? *lat : 0.0;
    const int64_t midnight =
        DaysFromCivil(night.year(), night.month(), night.day()) * 86400 + 86400 -
        static_cast<int64_t>(std::lround(lonDeg / 15.0 * 3600.0));
    for (const Shower& s : catalogue_.All()) {
      if (SkyOfPeriod(s, midnight, midnight, latDeg, lonDeg).active) {
        codes.push_back(QString::fromStdString(s.code));
      }
    }
  }
  for (const auto& [code, values] : kept) {
    const QString c = QString::fromStdString(code);
    if (c != QStringLiteral("SPO") && std::find(codes.begin(), codes.end(), c) == codes.end()) {
      codes.push_back(c);
    }
  }
  codes.push_back(QStringLiteral("SPO"));

  recomputing_ = true;
  PeriodsTable->setColumnCount(kFirstCountColumn + static_cast<int>(codes.size()) + 2);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = kFirstCountColumn + static_cast<int>(i);
    PeriodsTable->setHorizontalHeaderItem(c, new QTableWidgetItem(codes[i]));
    const auto found = kept.find(codes[i].toStdString());
    for (int r = 0; r < PeriodsTable->rowCount(); ++r) {
      const QString value = found == kept.end() ? QString() : found->second[static_cast<std::size_t>(r)];
      PeriodsTable->setItem(r, c, new QTableWidgetItem(value));
    }
  }
  PeriodsTable->setHorizontalHeaderItem(ZhrColumn(), new QTableWidgetItem(Translated("ObservationsWindow", "ZHR ± σ")));
  PeriodsTable->setHorizontalHeaderItem(WarningsColumn(), new QTableWidgetItem(Translated("ObservationsWindow", "Warnings")));
  recomputing_ = false;
}

namespace {

RowRead ReadRow(const QTableWidget* table, int row, const QDate& night,
                const std::vector<QString>& codes) {
  RowRead out;
  const auto fault = [&](int column, const QString& text) {
    out.faults << text;
    out.faultColumns.push_back(column);
  };
  const QString start = CellText(table, row, ObservationsWindow::kStartColumn);
  const QString end = CellText(table, row, ObservationsWindow::kEndColumn);
  const QString teff = CellText(table, row, ObservationsWindow::kTeffColumn);
  const QString obstruction = CellText(table, row, ObservationsWindow::kObstructionColumn);
  const QString lm = CellText(table, row, ObservationsWindow::kLmColumn);
  out.empty = start.isEmpty() && end.isEmpty() && teff.isEmpty() && obstruction.isEmpty() && lm.isEmpty();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out.empty = out.empty && CellText(table, row, ObservationsWindow::kFirstCountColumn + static_cast<int>(i)).isEmpty();
  }
  if (out.empty) return out;

  out.start = ReadInstant(start, night);
  if (!out.start) fault(ObservationsWindow::kStartColumn, Translated("ObservationsWindow", "start: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  out.end = ReadInstant(end, night);
  if (!out.end) fault(ObservationsWindow::kEndColumn, Translated("ObservationsWindow", "end: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  if (out.start && out.end) {
    if (*out.end <= *out.start) {
      fault(ObservationsWindow::kEndColumn,
            Translated("ObservationsWindow", "ends before it starts: a period running past 0 h UT ends on the next day's date"));
    } else if (*out.end - *out.start > kLongestPeriodSeconds) {
      fault(ObservationsWindow::kEndColumn, Translated("ObservationsWindow", "longer than 0.49 days"));
    }
  }
  out.teff = ReadNumber(teff);
  if (!out.teff || *out.teff <= 0.0) {
    out.teff.reset();
    fault(ObservationsWindow::kTeffColumn, Translated("ObservationsWindow", "Teff: hours, more than 0"));
  } else if (out.start && out.end && *out.end > *out.start &&
             *out.teff > static_cast<double>(*out.end - *out.start) / 3600.0 + kTeffSlackHours) {
    fault(ObservationsWindow::kTeffColumn, Translated("ObservationsWindow", "Teff longer than the period"));
  }
  if (obstruction.isEmpty()) {
    out.f = 1.0;
  } else if (obstruction.endsWith(QChar('%'))) {
    if (const std::optional<double> percent = ReadNumber(obstruction.chopped(1))) {
      out.f = ObstructionFactor(*percent);
    }
    if (!out.f) fault(ObservationsWindow::kObstructionColumn, Translated("ObservationsWindow", "obstruction: 0 % to below 100 %"));
  } else {
    out.f = ReadNumber(obstruction);
    if (!out.f || *out.f < 1.0) {
      out.f.reset();
      fault(ObservationsWindow::kObstructionColumn,
            Translated("ObservationsWindow", "obstruction: a factor F of at least 1, or a percentage such as 20 %"));
    }
  }
  out.lm = ReadNumber(lm);
  if (!out.lm || *out.lm < 0.0 || *out.lm > 8.0) {
    out.lm.reset();
    fault(ObservationsWindow::kLmColumn, Translated("ObservationsWindow", "lm: 0 to 8"));
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = ObservationsWindow::kFirstCountColumn + static_cast<int>(i);
    const QString text = CellText(table, row, c);
    if (text.isEmpty()) continue;  // not watched for
    if (const std::optional<int64_t> n = ReadCount(text)) {
      out.counts.emplace_back(codes[i], *n);
    } else {
      fault(c, codes[i] + Translated("ObservationsWindow", ": a whole number of meteors"));
    }
  }
  return out;
}

}  // namespace

void ObservationsWindow::Recompute() {
  recomputing_ = true;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::vector<QString> codes = CountCodes();
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  const bool placeKnown = lat && lon && std::fabs(*lat) <= 90.0 && std::fabs(*lon) <= 180.0;
  VmdbSession site;
  site.id = 1;
  if (placeKnown) {
    site.latitudeDeg = *lat;
    site.longitudeDeg = *lon;
  }
  const std::unordered_map<int64_t, const VmdbSession*> sites{{1, &site}};

  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    for (int c = 0; c < PeriodsTable->columnCount(); ++c) {
      if (PeriodsTable->item(row, c) == nullptr) PeriodsTable->setItem(row, c, new QTableWidgetItem);
      PeriodsTable->item(row, c)->setBackground(QBrush());
    }
    for (int c : {ZhrColumn(), WarningsColumn()}) {
      QTableWidgetItem* item = PeriodsTable->item(row, c);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    RowRead read = ReadRow(PeriodsTable, row, night, codes);
    QStringList zhrs;
    if (!read.empty && read.faults.isEmpty()) {
      if (!placeKnown) read.warnings << Translated("ObservationsWindow", "no ZHR without the site's latitude and longitude");
      for (const auto& [code, n] : read.counts) {
        const Shower* shower = catalogue_.Find(code.toStdString());
        if (shower == nullptr || !placeKnown) continue;  // SPO: no radiant
        VmdbRate rate;
        rate.id = 1;
        rate.sessionId = 1;
        rate.startUt = *read.start;
        rate.endUt = *read.end;
        rate.teffHours = *read.teff;
        rate.f = *read.f;
        rate.lm = *read.lm;
        rate.shower = shower->code;
        rate.number = n;
        const PeriodZhrResult result = EvaluatePeriods(*shower, shower->r, {rate}, sites).front();
        if (result.zhr) {
          // sigma as for a bin of one period: sqrt(0.5 + N) C / Teff.
          const double sigma = CombineZhr({result.period}, shower->r).sigma;
          zhrs << code + QChar(' ') + OneDecimal(*result.zhr) + QStringLiteral(" ± ") + OneDecimal(sigma);
        } else {
          zhrs << code + QStringLiteral(" –");
        }
        const int c = CountColumn(code);
        if (result.sky.radiantAltitudeDeg < kMinRadiantAltitudeDeg) {
          read.warnings << code + Translated("ObservationsWindow", ": radiant ") + OneDecimal(result.sky.radiantAltitudeDeg) +
                               Translated("ObservationsWindow", "° high, below 20°");
          read.warningColumns.push_back(c);
        }
        if (result.sky.sunAltitudeDeg > kMaxSunAltitudeDeg) {
          read.warnings << code + Translated("ObservationsWindow", ": Sun at ") + OneDecimal(result.sky.sunAltitudeDeg) +
                               Translated("ObservationsWindow", "°, above −12°");
          read.warningColumns.push_back(c);
        }
        if (!result.sky.active) {
          read.warnings << code + Translated("ObservationsWindow", ": outside its activity period");
          read.warningColumns.push_back(c);
        }
      }
    }
    PeriodsTable->item(row, ZhrColumn())->setText(zhrs.join(QStringLiteral("; ")));
    QStringList notes = read.faults;
    notes << read.warnings;
    QTableWidgetItem* warnings = PeriodsTable->item(row, WarningsColumn());
    warnings->setText(notes.join(QStringLiteral("; ")));
    warnings->setToolTip(notes.join(QChar('\n')));
    for (int c : read.warningColumns) PeriodsTable->item(row, c)->setBackground(kWarningColour);
    for (int c : read.faultColumns) PeriodsTable->item(row, c)->setBackground(kFaultColour);
    if (!read.faults.isEmpty()) warnings->setBackground(kFaultColour);
    else if (!read.warnings.isEmpty()) warnings->setBackground(kWarningColour);
  }
  recomputing_ = false;
}

bool ObservationsWindow::ReadSession(VmdbSession* session, std::vector<VmdbRate>* rates,
                                     QString* fault) const {
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  if (!night.isValid()) {
    *fault = Translated("ObservationsWindow", "Night of: a date YYYY-MM-DD (the evening's)");
    return false;
  }
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  if (!lat || std::fabs(*lat) > 90.0) {
    *fault = Translated("ObservationsWindow", "Latitude: a number from -90 to 90 (north positive)");
    return false;
  }
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  if (!lon || std::fabs(*lon) > 180.0) {
    *fault = Translated("ObservationsWindow", "Longitude: a number from -180 to 180 (east positive)");
    return false;
  }
  std::optional<double> elevation;
  if (!ElevationEdit->text().trimmed().isEmpty()) {
    elevation = ReadNumber(ElevationEdit->text());
    if (!elevation) {
      *fault = Translated("ObservationsWindow", "Elevation: metres, a number");
      return false;
    }
  }
  *session = VmdbSession{};
  session->id = 1;
  session->observerId = ImoCodeEdit->text().trimmed().toStdString();
  session->observerName = ObserverEdit->text().trimmed().toStdString();
  session->latitudeDeg = *lat;
  session->longitudeDeg = *lon;
  session->elevationM = elevation;
  session->city = SiteEdit->text().trimmed().toStdString();
  session->country = CountryEdit->text().trimmed().toStdString();

  rates->clear();
  const std::vector<QString> codes = CountCodes();
  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    const RowRead read = ReadRow(PeriodsTable, row, night, codes);
    if (read.empty) continue;
    if (!read.faults.isEmpty()) {
      *fault = Translated("ObservationsWindow", "Period %1: %2").arg(row + 1).arg(read.faults.front());
      return false;
    }
    if (read.counts.empty()) {
      *fault = Translated("ObservationsWindow", "Period %1: no count typed (type 0 for a shower watched and not seen)")
                   .arg(row + 1);
      return false;
    }
    for (const auto& [code, n] : read.counts) {
      VmdbRate rate;
      rate.id = static_cast<int64_t>(rates->size()) + 1;
      rate.sessionId = 1;
      rate.startUt = *read.start;
      rate.endUt = *read.end;
      rate.teffHours = *read.teff;
      rate.f = *read.f;
      rate.lm = *read.lm;
      rate.shower = code.toStdString();
      rate.method = "C";
      rate.number = n;
      rates->push_back(std::move(rate));
    }
  }
  if (rates->empty()) {
    *fault = Translated("ObservationsWindow", "No period typed");
    return false;
  }
  return true;
}

void ObservationsWindow::ShowMessage(const QString& text, bool fault) {
  MessageLabel->setStyleSheet(fault ? QStringLiteral("color: #b2182b") : QString());
  MessageLabel->setText(text);
}

bool ObservationsWindow::Save() {
  VmdbSession session;
  std::vector<VmdbRate> rates;
  QString fault;
  if (!ReadSession(&session, &rates, &fault)) {
    ShowMessage(Translated("ObservationsWindow", "Not saved: ") + fault, true);
    return false;
  }
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(databasePath_).parent_path(), ec);
    ObservationStore store(databasePath_, ObservationStore::Mode::kCreate);
    savedSessionId_ = store.AddSession(session, rates);
  } catch (const std::exception& e) {
    ShowMessage(Translated("ObservationsWindow", "Not saved: ") + QString::fromUtf8(e.what()), true);
    return false;
  }
  ShowMessage(Translated("ObservationsWindow", "Saved as session %1 (%2 rate rows) in %3")
                  .arg(*savedSessionId_)
                  .arg(rates.size())
                  .arg(QString::fromStdString(databasePath_)),
              false);
  return true;
}

bool ObservationsWindow::ExportTo(const QString& folder) {
  VmdbSession session;
  std::vector<VmdbRate> rates;
  QString fault;
  if (!ReadSession(&session, &rates, &fault)) {
    ShowMessage(Translated("ObservationsWindow", "Not exported: ") + fault, true);
    return false;
  }
  QString note = Translated("ObservationsWindow", " (not saved: ids from 1)");
  try {
    if (savedSessionId_) {
      // Unchanged since it was saved: the rows as stored, with their ids.
      ObservationStore store(databasePath_, ObservationStore::Mode::kExisting);
      const std::vector<VmdbSession> stored = store.Sessions({*savedSessionId_});
      if (stored.size() == 1) {
        session = stored.front();
        rates = store.Rates({*savedSessionId_}, std::nullopt);
        note = Translated("ObservationsWindow", " (session %1 as saved)").arg(*savedSessionId_);
      }
    }
  } catch (const std::exception& e) {
    ShowMessage(Translated("ObservationsWindow", "Not exported: ") + QString::fromUtf8(e.what()), true);
    return false;
  }
  const QString stem = QStringLiteral("-skyvane-") + NightEdit->text().trimmed() + QStringLiteral(".csv");
  const std::string dir = folder.toStdString();
  const std::vector<std::pair<std::string, std::string>> files = {
      {dir + "/Session" + stem.toStdString(), WriteVmdbSessions({session})},
      {dir + "/Rate" + stem.toStdString(), WriteVmdbRates(rates)},
      {dir + "/Magnitude" + stem.toStdString(), WriteVmdbMagnitudes({}, false)},
  };
  for (const auto& [path, bytes] : files) {
    if (const std::string error = ReplaceFile(path, bytes); !error.empty()) {
      ShowMessage(Translated("ObservationsWindow", "Not exported: cannot write ") + QString::fromStdString(path) +
                      QStringLiteral(": ") + QString::fromStdString(error),
                  true);
      return false;
    }
  }
  ShowMessage(Translated("ObservationsWindow", "Exported the Session, Rate and Magnitude files to ") + folder + note, false);
  return true;
}

bool ObservationsWindow::ImportFiles(const QStringList& paths) {
  const auto known = [this](std::string_view code) { return catalogue_.Find(code) != nullptr; };
  QStringList lines;
  struct Parsed {
    QString path;
    VmdbFile file;
  };
  std::vector<Parsed> parsed;
  for (const QString& path : paths) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad() || std::filesystem::is_directory(path.toStdString())) {
      lines << path + Translated("ObservationsWindow", ": cannot be read");
      continue;
    }
    try {
      parsed.push_back(Parsed{path, ReadVmdbCsv(bytes.str(), known)});
    } catch (const VmdbFileError& e) {
      lines << QStringLiteral("%1:%2: %3").arg(path).arg(e.line()).arg(QString::fromUtf8(e.what()));
    }
  }
  std::stable_sort(parsed.begin(), parsed.end(), [](const Parsed& a, const Parsed& b) {
    return static_cast<int>(a.file.kind) < static_cast<int>(b.file.kind);
  });
  ImportCounts total;
  int64_t refusedRows = 0;
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(databasePath_).parent_path(), ec);
    ObservationStore store(databasePath_, ObservationStore::Mode::kCreate);
    for (const Parsed& p : parsed) {
      std::vector<VmdbRefusal> refused = p.file.refused;
      const ImportCounts added = store.Import(p.file, &refused);
      std::stable_sort(refused.begin(), refused.end(),
                       [](const VmdbRefusal& a, const VmdbRefusal& b) { return a.line < b.line; });
      for (const VmdbRefusal& r : refused) {
        lines << QStringLiteral("%1:%2: %3").arg(p.path).arg(r.line).arg(QString::fromStdString(r.reason));
      }
      refusedRows += static_cast<int64_t>(refused.size());
      total.sessions += added.sessions;
      total.periods += added.periods;
      total.distributions += added.distributions;
      total.alreadyStored += added.alreadyStored;
    }
  } catch (const std::exception& e) {
    lines << Translated("ObservationsWindow", "Not imported: ") + QString::fromUtf8(e.what());
    ShowMessage(lines.join(QChar('\n')), true);
    return false;
  }
  lines.prepend(Translated("ObservationsWindow",
                           "Imported %1 sessions, %2 periods, %3 distributions; %4 rows already stored, "
                           "%5 rows refused")
                    .arg(total.sessions)
                    .arg(total.periods)
                    .arg(total.distributions)
                    .arg(total.alreadyStored)
                    .arg(refusedRows));
  const bool clean = lines.size() == 1;
  ShowMessage(lines.join(QChar('\n')), !clean);
  return clean;
}

std::vector<ObservedRatePoint> StoredObservedRates(const std::string& databasePath, const std::string& code,
                                                   double latDeg, double lonEastDeg, double startJdUt,
                                                   double endJdUt, QString* fault) {
  std::vector<ObservedRatePoint> points;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(databasePath, ec)) return points;
  try {
    ObservationStore store(databasePath, ObservationStore::Mode::kExisting);
    std::vector<int64_t> near;
    for (const VmdbSession& s : store.Sessions({})) {
      double dLon = std::fabs(s.longitudeDeg - lonEastDeg);
      dLon = std::min(dLon, 360.0 - dLon);
      if (std::fabs(s.latitudeDeg - latDeg) <= kSamePlaceDeg && dLon <= kSamePlaceDeg) near.push_back(s.id);
    }
    if (near.empty()) return points;
    for (const VmdbRate& r : store.Rates(near, code)) {
      ObservedRatePoint o;
      o.startJdUt = JulianDayOfUtSeconds(static_cast<double>(r.startUt));
      o.endJdUt = JulianDayOfUtSeconds(static_cast<double>(r.endUt));
      const double middle = 0.5 * (o.startJdUt + o.endJdUt);
      if (middle < startJdUt || middle > endJdUt) continue;
      const double n = static_cast<double>(r.number);
      o.rate = n / r.teffHours;
      o.sigma = std::sqrt(n) / r.teffHours;
      points.push_back(o);
    }
  } catch (const std::exception& e) {
    *fault = QString::fromUtf8(e.what());
    points.clear();
  }
  return points;
}
