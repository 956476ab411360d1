#include "observations_window.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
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
  std::optional<double> raDeg, decDeg;  // the field centre, both or neither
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

// The most meteors one magnitude class takes: far above any night's count,
// and small enough that the halves of 14 classes add up exactly.
constexpr double kMostMeteorsPerClass = 1.0e6;

// A number of meteors in halves typed into a magnitude class ("2", "2.5",
// "2,5"; empty is 0): the count of halves, or nullopt for anything but a
// multiple of 0.5 from 0 to kMostMeteorsPerClass.
std::optional<int64_t> ReadHalves(const QString& typed) {
  if (typed.trimmed().isEmpty()) return int64_t{0};
  const std::optional<double> v = ReadNumber(typed);
  if (!v || *v < 0.0 || *v > kMostMeteorsPerClass) return std::nullopt;
  const double twice = 2.0 * *v;
  if (twice != std::floor(twice)) return std::nullopt;
  return static_cast<int64_t>(twice);
}

// A count of halves as the table shows it: "12" or "12.5".
QString HalvesText(int64_t halves) {
  if (halves % 2 == 0) return QString::number(halves / 2);
  return QString::number(static_cast<double>(halves) / 2.0, 'f', 1);
}

// "period 2" or "periods 2-3" (numbers of the periods table, from 1).
QString PeriodsText(int first, int last) {
  if (first == last) return QCoreApplication::translate("ObservationsWindow", "period %1").arg(first + 1);
  return QCoreApplication::translate("ObservationsWindow", "periods %1-%2").arg(first + 1).arg(last + 1);
}

}  // namespace

ObservationsWindow::ObservationsWindow(ShowerCatalogue catalogue, std::string databasePath,
                                       QWidget* parent)
    : QWidget(parent), catalogue_(std::move(catalogue)), databasePath_(std::move(databasePath)) {
  setWindowTitle(QStringLiteral("Observations"));
  setObjectName(QStringLiteral("ObservationsWindow"));
  if (parent != nullptr) setWindowFlag(Qt::Window);

  const auto edit = [this](const char* name, const QString& placeholder) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(placeholder);
    return e;
  };
  // Made in the order of the form's columns, which is the tab order.
  ObserverEdit = edit("ObserverEdit", QStringLiteral("name"));
  ImoCodeEdit = edit("ImoCodeEdit", QStringLiteral("e.g. SCHFR"));
  CountryEdit = edit("CountryEdit", QString());
  NightEdit = edit("NightEdit", QStringLiteral("YYYY-MM-DD (evening)"));
  SiteEdit = edit("SiteEdit", QStringLiteral("site name"));
  LatEdit = edit("LatEdit", QStringLiteral("north positive"));
  LonEdit = edit("LonEdit", QStringLiteral("east positive"));
  ElevationEdit = edit("ElevationEdit", QStringLiteral("metres"));

  PeriodsTable = new QTableWidget(0, kFirstCountColumn, this);
  PeriodsTable->setObjectName(QStringLiteral("PeriodsTable"));
  PeriodsTable->setHorizontalHeaderLabels({QStringLiteral("Start (UT)"), QStringLiteral("End (UT)"),
                                           QStringLiteral("Teff (h)"),
                                           QStringLiteral("Obstr. % or F"), QStringLiteral("lm"),
                                           QCoreApplication::translate("ObservationsWindow", "Field RA (°)"),
                                           QCoreApplication::translate("ObservationsWindow", "Field Dec (°)")});
  PeriodsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  PeriodsTable->horizontalHeader()->setStretchLastSection(true);

  AddPeriodButton = new QPushButton(QStringLiteral("Add period"), this);
  AddPeriodButton->setObjectName(QStringLiteral("AddPeriodButton"));
  RemovePeriodButton = new QPushButton(QStringLiteral("Remove period"), this);
  RemovePeriodButton->setObjectName(QStringLiteral("RemovePeriodButton"));
  SaveButton = new QPushButton(QStringLiteral("Save"), this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  ExportButton = new QPushButton(QStringLiteral("Export for IMO…"), this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ImportButton = new QPushButton(QStringLiteral("Import…"), this);
  ImportButton->setObjectName(QStringLiteral("ImportButton"));
  // The magnitude distributions, made after the buttons above so that their
  // places in the tab order are set below.
  auto* magnitudesTitle = new QLabel(
      QCoreApplication::translate("ObservationsWindow",
                                  "Magnitude distributions: meteors per class of the period (or periods, "
                                  "e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each"),
      this);
  magnitudesTitle->setWordWrap(true);
  MagnitudesTable = new QTableWidget(0, kMagnitudeWarningsColumn + 1, this);
  MagnitudesTable->setObjectName(QStringLiteral("MagnitudesTable"));
  {
    QStringList heads{QCoreApplication::translate("ObservationsWindow", "Period"),
                      QCoreApplication::translate("ObservationsWindow", "Shower")};
    for (int m = kBrightestClass; m <= kFaintestClass; ++m) {
      // A true minus sign, and a plus on the faint classes, as the IMO's form writes them.
      heads << (m < 0 ? QStringLiteral("\u2212%1").arg(-m) : m == 0 ? QStringLiteral("0") : QStringLiteral("+%1").arg(m));
    }
    heads << QCoreApplication::translate("ObservationsWindow", "Total")
          << QCoreApplication::translate("ObservationsWindow", "Warnings");
    MagnitudesTable->setHorizontalHeaderLabels(heads);
  }
  MagnitudesTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  MagnitudesTable->horizontalHeader()->setStretchLastSection(true);
  AddDistributionButton =
      new QPushButton(QCoreApplication::translate("ObservationsWindow", "Add distribution"), this);
  AddDistributionButton->setObjectName(QStringLiteral("AddDistributionButton"));
  RemoveDistributionButton =
      new QPushButton(QCoreApplication::translate("ObservationsWindow", "Remove distribution"), this);
  RemoveDistributionButton->setObjectName(QStringLiteral("RemoveDistributionButton"));
  setTabOrder(RemovePeriodButton, MagnitudesTable);
  setTabOrder(MagnitudesTable, AddDistributionButton);
  setTabOrder(AddDistributionButton, RemoveDistributionButton);
  setTabOrder(RemoveDistributionButton, SaveButton);

  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);
  MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* observer = new QFormLayout;
  observer->addRow(QStringLiteral("Observer"), ObserverEdit);
  observer->addRow(QStringLiteral("IMO code"), ImoCodeEdit);
  observer->addRow(QStringLiteral("Country"), CountryEdit);
  observer->addRow(QStringLiteral("Night of"), NightEdit);
  auto* site = new QFormLayout;
  site->addRow(QStringLiteral("Site"), SiteEdit);
  site->addRow(QStringLiteral("Latitude °N"), LatEdit);
  site->addRow(QStringLiteral("Longitude °E"), LonEdit);
  site->addRow(QStringLiteral("Elevation m"), ElevationEdit);
  auto* form = new QHBoxLayout;
  form->addLayout(observer);
  form->addLayout(site);

  auto* periodButtons = new QHBoxLayout;
  periodButtons->addWidget(AddPeriodButton);
  periodButtons->addWidget(RemovePeriodButton);
  periodButtons->addStretch(1);

  auto* rowButtons = new QHBoxLayout;
  rowButtons->addWidget(AddDistributionButton);
  rowButtons->addWidget(RemoveDistributionButton);
  rowButtons->addStretch(1);
  rowButtons->addWidget(SaveButton);
  rowButtons->addWidget(ExportButton);
  rowButtons->addWidget(ImportButton);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(PeriodsTable, 3);
  column->addLayout(periodButtons);
  column->addWidget(magnitudesTitle);
  column->addWidget(MagnitudesTable, 2);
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
  connect(AddDistributionButton, &QPushButton::clicked, this, [this] {
    MagnitudesTable->insertRow(MagnitudesTable->rowCount());
    RecomputeMagnitudes();
  });
  connect(RemoveDistributionButton, &QPushButton::clicked, this, [this] {
    const int row = MagnitudesTable->currentRow();
    if (row >= 0) MagnitudesTable->removeRow(row);
    savedSessionId_.reset();
    RecomputeMagnitudes();
  });
  connect(MagnitudesTable, &QTableWidget::itemChanged, this, [this] {
    if (recomputing_) return;
    savedSessionId_.reset();
    RecomputeMagnitudes();
  });
  connect(SaveButton, &QPushButton::clicked, this, [this] { Save(); });
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Export for IMO"));
    if (!folder.isEmpty()) ExportTo(folder);
  });
  connect(ImportButton, &QPushButton::clicked, this, [this] {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Import VMDB files"), QString(),
        QStringLiteral("VMDB files (*.csv);;All files (*)"));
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
  MagnitudesTable->insertRow(0);
  Recompute();
  resize(1000, 620);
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
  PeriodsTable->setHorizontalHeaderItem(ZhrColumn(), new QTableWidgetItem(QStringLiteral("ZHR ± σ")));
  PeriodsTable->setHorizontalHeaderItem(WarningsColumn(), new QTableWidgetItem(QStringLiteral("Warnings")));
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
  const QString ra = CellText(table, row, ObservationsWindow::kRaColumn);
  const QString dec = CellText(table, row, ObservationsWindow::kDecColumn);
  out.empty = start.isEmpty() && end.isEmpty() && teff.isEmpty() && obstruction.isEmpty() && lm.isEmpty() &&
              ra.isEmpty() && dec.isEmpty();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    out.empty = out.empty && CellText(table, row, ObservationsWindow::kFirstCountColumn + static_cast<int>(i)).isEmpty();
  }
  if (out.empty) return out;

  out.start = ReadInstant(start, night);
  if (!out.start) fault(ObservationsWindow::kStartColumn, QStringLiteral("start: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  out.end = ReadInstant(end, night);
  if (!out.end) fault(ObservationsWindow::kEndColumn, QStringLiteral("end: HH:MM or YYYY-MM-DD HH:MM (UT)"));
  if (out.start && out.end) {
    if (*out.end <= *out.start) {
      fault(ObservationsWindow::kEndColumn,
            QStringLiteral("ends before it starts: a period running past 0 h UT ends on the next day's date"));
    } else if (*out.end - *out.start > kLongestPeriodSeconds) {
      fault(ObservationsWindow::kEndColumn, QStringLiteral("longer than 0.49 days"));
    }
  }
  out.teff = ReadNumber(teff);
  if (!out.teff || *out.teff <= 0.0) {
    out.teff.reset();
    fault(ObservationsWindow::kTeffColumn, QStringLiteral("Teff: hours, more than 0"));
  } else if (out.start && out.end && *out.end > *out.start &&
             *out.teff > static_cast<double>(*out.end - *out.start) / 3600.0 + kTeffSlackHours) {
    fault(ObservationsWindow::kTeffColumn, QStringLiteral("Teff longer than the period"));
  }
  if (obstruction.isEmpty()) {
    out.f = 1.0;
  } else if (obstruction.endsWith(QChar('%'))) {
    if (const std::optional<double> percent = ReadNumber(obstruction.chopped(1))) {
      out.f = ObstructionFactor(*percent);
    }
    if (!out.f) fault(ObservationsWindow::kObstructionColumn, QStringLiteral("obstruction: 0 % to below 100 %"));
  } else {
    out.f = ReadNumber(obstruction);
    if (!out.f || *out.f < 1.0) {
      out.f.reset();
      fault(ObservationsWindow::kObstructionColumn,
            QStringLiteral("obstruction: a factor F of at least 1, or a percentage such as 20 %"));
    }
  }
  out.lm = ReadNumber(lm);
  if (!out.lm || *out.lm < 0.0 || *out.lm > 8.0) {
    out.lm.reset();
    fault(ObservationsWindow::kLmColumn, QStringLiteral("lm: 0 to 8"));
  }
  // The field centre, as the VMDB takes it: degrees, both or neither.
  if (!ra.isEmpty()) {
    out.raDeg = ReadNumber(ra);
    if (!out.raDeg || *out.raDeg < 0.0 || *out.raDeg > 360.0) {
      out.raDeg.reset();
      fault(ObservationsWindow::kRaColumn,
            QCoreApplication::translate("ObservationsWindow", "field centre: RA in degrees, 0 to 360"));
    }
  }
  if (!dec.isEmpty()) {
    out.decDeg = ReadNumber(dec);
    if (!out.decDeg || std::fabs(*out.decDeg) > 90.0) {
      out.decDeg.reset();
      fault(ObservationsWindow::kDecColumn,
            QCoreApplication::translate("ObservationsWindow", "field centre: Dec in degrees, -90 to 90"));
    }
  }
  if (ra.isEmpty() != dec.isEmpty()) {
    fault(ra.isEmpty() ? ObservationsWindow::kRaColumn : ObservationsWindow::kDecColumn,
          QCoreApplication::translate("ObservationsWindow", "field centre: both RA and Dec, or neither"));
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = ObservationsWindow::kFirstCountColumn + static_cast<int>(i);
    const QString text = CellText(table, row, c);
    if (text.isEmpty()) continue;  // not watched for
    if (const std::optional<int64_t> n = ReadCount(text)) {
      out.counts.emplace_back(codes[i], *n);
    } else {
      fault(c, codes[i] + QStringLiteral(": a whole number of meteors"));
    }
  }
  return out;
}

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

// Reads row `row` of the magnitude table. periods: every row of the periods
// table as read; codes: the count columns' showers.
MagnitudeRead ReadMagnitudeRow(const QTableWidget* table, int row, const std::vector<RowRead>& periods,
                               const std::vector<QString>& codes) {
  MagnitudeRead out;
  const auto fault = [&](int column, const QString& text) {
    out.faults << text;
    out.faultColumns.push_back(column);
  };
  const QString periodText = CellText(table, row, ObservationsWindow::kMagnitudePeriodColumn);
  out.shower = CellText(table, row, ObservationsWindow::kMagnitudeShowerColumn).toUpper();
  out.empty = periodText.isEmpty() && out.shower.isEmpty();
  for (int k = 0; k < ObservationsWindow::kClassCount; ++k) {
    out.empty = out.empty && CellText(table, row, ObservationsWindow::kFirstClassColumn + k).isEmpty();
  }
  if (out.empty) return out;

  // The classes: halves, and their total.
  for (int k = 0; k < ObservationsWindow::kClassCount; ++k) {
    const int c = ObservationsWindow::kFirstClassColumn + k;
    if (const std::optional<int64_t> halves = ReadHalves(CellText(table, row, c))) {
      out.halfCounts[static_cast<std::size_t>(k)] = *halves;
      out.totalHalves += *halves;
    } else {
      fault(c, QCoreApplication::translate("ObservationsWindow",
                                           "mag %1: meteors in halves (0, 0.5, 1, 1.5 ...)")
                   .arg(k + ObservationsWindow::kBrightestClass));
    }
  }
  // The IMO's classic fault: halves that do not pair up.
  if (out.totalHalves % 2 != 0) {
    fault(ObservationsWindow::kMagnitudeTotalColumn,
          QCoreApplication::translate("ObservationsWindow",
                                      "total %1 is not a whole number: a meteor between two classes "
                                      "counts 0.5 in each of them")
              .arg(HalvesText(out.totalHalves)));
  }

  // The periods it covers.
  static const QRegularExpression kRun(QStringLiteral("^(\\d{1,6})(?:\\s*[-\u2013]\\s*(\\d{1,6}))?$"));
  const QRegularExpressionMatch run = kRun.match(periodText);
  const int rows = static_cast<int>(periods.size());
  bool periodsKnown = false;
  if (run.hasMatch()) {
    out.firstPeriod = run.captured(1).toInt() - 1;
    out.lastPeriod = run.captured(2).isEmpty() ? out.firstPeriod : run.captured(2).toInt() - 1;
    periodsKnown = out.firstPeriod >= 0 && out.firstPeriod <= out.lastPeriod && out.lastPeriod < rows;
  }
  if (!periodsKnown) {
    fault(ObservationsWindow::kMagnitudePeriodColumn,
          QCoreApplication::translate("ObservationsWindow",
                                      "period: a row of the periods table, 1 to %1, or a run such as 1-2")
              .arg(rows));
  } else {
    for (int p = out.firstPeriod; p <= out.lastPeriod && periodsKnown; ++p) {
      const RowRead& period = periods[static_cast<std::size_t>(p)];
      if (period.empty || !period.faults.isEmpty()) {
        fault(ObservationsWindow::kMagnitudePeriodColumn,
              period.empty ? QCoreApplication::translate("ObservationsWindow", "period %1 is empty").arg(p + 1)
                           : QCoreApplication::translate("ObservationsWindow", "period %1 has a fault").arg(p + 1));
        periodsKnown = false;
      }
    }
  }
  if (periodsKnown) {
    out.startUt = *periods[static_cast<std::size_t>(out.firstPeriod)].start;
    out.endUt = *periods[static_cast<std::size_t>(out.lastPeriod)].end;
    for (int p = out.firstPeriod; p <= out.lastPeriod; ++p) {
      out.startUt = std::min(out.startUt, *periods[static_cast<std::size_t>(p)].start);
      out.endUt = std::max(out.endUt, *periods[static_cast<std::size_t>(p)].end);
    }
    if (out.endUt - out.startUt > kLongestPeriodSeconds) {
      fault(ObservationsWindow::kMagnitudePeriodColumn,
            QCoreApplication::translate("ObservationsWindow", "%1 span more than 0.49 days")
                .arg(PeriodsText(out.firstPeriod, out.lastPeriod)));
      periodsKnown = false;
    }
  }

  const bool showerKnown = std::find(codes.begin(), codes.end(), out.shower) != codes.end();
  if (!showerKnown) {
    QStringList list;
    for (const QString& code : codes) list << code;
    fault(ObservationsWindow::kMagnitudeShowerColumn,
          QCoreApplication::translate("ObservationsWindow", "shower: one of %1").arg(list.join(QStringLiteral(", "))));
  }

  // The total against the meteors counted: a warning, not a fault (an
  // observer may have missed a magnitude); only for a row without faults.
  if (periodsKnown && showerKnown && out.faults.isEmpty()) {
    int64_t counted = 0;
    bool any = false;
    for (int p = out.firstPeriod; p <= out.lastPeriod; ++p) {
      for (const auto& [code, n] : periods[static_cast<std::size_t>(p)].counts) {
        if (code != out.shower) continue;
        counted += n;
        any = true;
      }
    }
    if (!any) {
      out.warnings << QCoreApplication::translate("ObservationsWindow", "no %1 count typed in %2")
                          .arg(out.shower, PeriodsText(out.firstPeriod, out.lastPeriod));
      out.warningColumns.push_back(ObservationsWindow::kMagnitudeShowerColumn);
    } else if (2 * counted != out.totalHalves) {
      out.warnings << QCoreApplication::translate("ObservationsWindow",
                                                  "total %1 is not the %2 %3 meteors counted in %4")
                          .arg(HalvesText(out.totalHalves))
                          .arg(counted)
                          .arg(out.shower, PeriodsText(out.firstPeriod, out.lastPeriod));
      out.warningColumns.push_back(ObservationsWindow::kMagnitudeTotalColumn);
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
      if (!placeKnown) read.warnings << QStringLiteral("no ZHR without the site's latitude and longitude");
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
          read.warnings << code + QStringLiteral(": radiant ") + OneDecimal(result.sky.radiantAltitudeDeg) +
                               QStringLiteral("° high, below 20°");
          read.warningColumns.push_back(c);
        }
        if (result.sky.sunAltitudeDeg > kMaxSunAltitudeDeg) {
          read.warnings << code + QStringLiteral(": Sun at ") + OneDecimal(result.sky.sunAltitudeDeg) +
                               QStringLiteral("°, above −12°");
          read.warningColumns.push_back(c);
        }
        if (!result.sky.active) {
          read.warnings << code + QStringLiteral(": outside its activity period");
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
  RecomputeMagnitudes();
  recomputing_ = false;
}

void ObservationsWindow::RecomputeMagnitudes() {
  const bool outer = recomputing_;
  recomputing_ = true;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::vector<QString> codes = CountCodes();
  std::vector<RowRead> periods;
  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    periods.push_back(ReadRow(PeriodsTable, row, night, codes));
  }
  for (int row = 0; row < MagnitudesTable->rowCount(); ++row) {
    for (int c = 0; c < MagnitudesTable->columnCount(); ++c) {
      if (MagnitudesTable->item(row, c) == nullptr) MagnitudesTable->setItem(row, c, new QTableWidgetItem);
      MagnitudesTable->item(row, c)->setBackground(QBrush());
    }
    for (int c : {kMagnitudeTotalColumn, kMagnitudeWarningsColumn}) {
      QTableWidgetItem* item = MagnitudesTable->item(row, c);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    const MagnitudeRead read = ReadMagnitudeRow(MagnitudesTable, row, periods, codes);
    MagnitudesTable->item(row, kMagnitudeTotalColumn)->setText(read.empty ? QString() : HalvesText(read.totalHalves));
    QStringList notes = read.faults;
    notes << read.warnings;
    QTableWidgetItem* warnings = MagnitudesTable->item(row, kMagnitudeWarningsColumn);
    warnings->setText(notes.join(QStringLiteral("; ")));
    warnings->setToolTip(notes.join(QChar('\n')));
    for (int c : read.warningColumns) MagnitudesTable->item(row, c)->setBackground(kWarningColour);
    for (int c : read.faultColumns) MagnitudesTable->item(row, c)->setBackground(kFaultColour);
    if (!read.faults.isEmpty()) warnings->setBackground(kFaultColour);
    else if (!read.warnings.isEmpty()) warnings->setBackground(kWarningColour);
  }
  recomputing_ = outer;
}

bool ObservationsWindow::ReadSession(VmdbSession* session, std::vector<VmdbRate>* rates,
                                     std::vector<VmdbMagnitude>* magnitudes, QString* fault) const {
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  if (!night.isValid()) {
    *fault = QStringLiteral("Night of: a date YYYY-MM-DD (the evening's)");
    return false;
  }
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  if (!lat || std::fabs(*lat) > 90.0) {
    *fault = QStringLiteral("Latitude: a number from -90 to 90 (north positive)");
    return false;
  }
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  if (!lon || std::fabs(*lon) > 180.0) {
    *fault = QStringLiteral("Longitude: a number from -180 to 180 (east positive)");
    return false;
  }
  std::optional<double> elevation;
  if (!ElevationEdit->text().trimmed().isEmpty()) {
    elevation = ReadNumber(ElevationEdit->text());
    if (!elevation) {
      *fault = QStringLiteral("Elevation: metres, a number");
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
  magnitudes->clear();
  const std::vector<QString> codes = CountCodes();
  std::vector<RowRead> periods;
  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    periods.push_back(ReadRow(PeriodsTable, row, night, codes));
    const RowRead& read = periods.back();
    if (read.empty) continue;
    if (!read.faults.isEmpty()) {
      *fault = QStringLiteral("Period %1: %2").arg(row + 1).arg(read.faults.front());
      return false;
    }
    if (read.counts.empty()) {
      *fault = QStringLiteral("Period %1: no count typed (type 0 for a shower watched and not seen)")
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
      rate.raDeg = read.raDeg;
      rate.decDeg = read.decDeg;
      rate.shower = code.toStdString();
      rate.method = "C";
      rate.number = n;
      rates->push_back(std::move(rate));
    }
  }
  if (rates->empty()) {
    *fault = QStringLiteral("No period typed");
    return false;
  }
  for (int row = 0; row < MagnitudesTable->rowCount(); ++row) {
    const MagnitudeRead read = ReadMagnitudeRow(MagnitudesTable, row, periods, codes);
    if (read.empty) continue;
    if (!read.faults.isEmpty()) {
      *fault = QCoreApplication::translate("ObservationsWindow", "Distribution %1: %2")
                   .arg(row + 1)
                   .arg(read.faults.front());
      return false;
    }
    VmdbMagnitude m;
    m.id = static_cast<int64_t>(magnitudes->size()) + 1;
    m.sessionId = 1;
    m.shower = read.shower.toStdString();
    m.startUt = read.startUt;
    m.endUt = read.endUt;
    m.halfCounts = read.halfCounts;
    magnitudes->push_back(std::move(m));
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
  std::vector<VmdbMagnitude> magnitudes;
  QString fault;
  if (!ReadSession(&session, &rates, &magnitudes, &fault)) {
    ShowMessage(QStringLiteral("Not saved: ") + fault, true);
    return false;
  }
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(databasePath_).parent_path(), ec);
    ObservationStore store(databasePath_, ObservationStore::Mode::kCreate);
    savedSessionId_ = store.AddSession(session, rates, magnitudes);
  } catch (const std::exception& e) {
    ShowMessage(QStringLiteral("Not saved: ") + QString::fromUtf8(e.what()), true);
    return false;
  }
  QString saved = QStringLiteral("Saved as session %1 (%2 rate rows) in %3")
                      .arg(*savedSessionId_)
                      .arg(rates.size())
                      .arg(QString::fromStdString(databasePath_));
  if (!magnitudes.empty()) {
    saved += QCoreApplication::translate("ObservationsWindow", "; %1 magnitude distributions")
                 .arg(magnitudes.size());
  }
  ShowMessage(saved, false);
  return true;
}

bool ObservationsWindow::ExportTo(const QString& folder) {
  VmdbSession session;
  std::vector<VmdbRate> rates;
  std::vector<VmdbMagnitude> magnitudes;
  QString fault;
  if (!ReadSession(&session, &rates, &magnitudes, &fault)) {
    ShowMessage(QStringLiteral("Not exported: ") + fault, true);
    return false;
  }
  QString note = QStringLiteral(" (not saved: ids from 1)");
  try {
    if (savedSessionId_) {
      // Unchanged since it was saved: the rows as stored, with their ids.
      ObservationStore store(databasePath_, ObservationStore::Mode::kExisting);
      const std::vector<VmdbSession> stored = store.Sessions({*savedSessionId_});
      if (stored.size() == 1) {
        session = stored.front();
        rates = store.Rates({*savedSessionId_}, std::nullopt);
        magnitudes = store.Magnitudes({*savedSessionId_}, std::nullopt);
        note = QStringLiteral(" (session %1 as saved)").arg(*savedSessionId_);
      }
    }
  } catch (const std::exception& e) {
    ShowMessage(QStringLiteral("Not exported: ") + QString::fromUtf8(e.what()), true);
    return false;
  }
  const QString stem = QStringLiteral("-skyvane-") + NightEdit->text().trimmed() + QStringLiteral(".csv");
  const std::string dir = folder.toStdString();
  const std::vector<std::pair<std::string, std::string>> files = {
      {dir + "/Session" + stem.toStdString(), WriteVmdbSessions({session})},
      {dir + "/Rate" + stem.toStdString(), WriteVmdbRates(rates)},
      {dir + "/Magnitude" + stem.toStdString(), WriteVmdbMagnitudes(magnitudes, false)},
  };
  for (const auto& [path, bytes] : files) {
    if (const std::string error = ReplaceFile(path, bytes); !error.empty()) {
      ShowMessage(QStringLiteral("Not exported: cannot write ") + QString::fromStdString(path) +
                      QStringLiteral(": ") + QString::fromStdString(error),
                  true);
      return false;
    }
  }
  ShowMessage(QStringLiteral("Exported the Session, Rate and Magnitude files to ") + folder + note, false);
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
      lines << path + QStringLiteral(": cannot be read");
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
    lines << QStringLiteral("Not imported: ") + QString::fromUtf8(e.what());
    ShowMessage(lines.join(QChar('\n')), true);
    return false;
  }
  lines.prepend(QStringLiteral("Imported %1 sessions, %2 periods, %3 distributions; %4 rows already stored, "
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
