/*
 * Runs the Observations window: a form for the observer and site, a periods table whose count
 * columns follow the showers active that night, a magnitude table, and a Profile tab. Every edit
 * re-reads the tables through observations_rows and colours faults and warnings in place.
 * Recompute also fills each period's ZHR and then calls RecomputeMagnitudes, which checks
 * distributions against the periods. The recomputing_ flag keeps the window's own writes to the
 * tables from counting as edits. Save, export and the close check go through ReadSession, which
 * stops at the first fault. savedSessionId_ ties an export to the stored rows until the next edit.
 */
#include "observations_window.h"

#include <QBrush>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "language.h"
#include "log_import.h"
#include "log_rules.h"
#include "observation_store.h"
#include "observations_rows.h"
#include "options.h"
#include "output.h"
#include "period_analysis.h"
#include "place_field.h"
#include "profile_view.h"
#include "ut_time.h"
#include "window_messages.h"
#include "zhr.h"

namespace {

using observations::AppendRates;
using observations::CellText;
using observations::HalvesText;
using observations::MagnitudeRead;
using observations::ReadMagnitudeRow;
using observations::ReadNumber;
using observations::ReadRow;
using observations::RowRead;

// Background colours: faults mark a row that cannot be stored; warnings mark rows stored but worth
// a look.
const QColor kFaultColour(0xF4, 0xC7, 0xC3);
const QColor kWarningColour(0xFF, 0xE8, 0xB0);

// ZHR, sigma, radiant and Sun altitudes are all shown to one decimal.
QString OneDecimal(double v) { return QString::number(v, 'f', 1); }

// Shows or hides every widget of a layout and of the layouts in it.
void SetLayoutVisible(QLayout* layout, bool visible) {
  // Layouts are not widgets, so hiding a part means walking its items and nested layouts down to
  // the widgets.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) w->setVisible(visible);
    if (QLayout* inner = item->layout()) SetLayoutVisible(inner, visible);
  }
}

}  // namespace

ObservationsWindow::ObservationsWindow(ShowerCatalogue catalogue, std::string databasePath,
                                       QWidget* parent)
    : QWidget(parent), catalogue_(std::move(catalogue)), databasePath_(std::move(databasePath)) {
  setWindowTitle(Translated("ObservationsWindow", "Observations"));
  setObjectName(QStringLiteral("ObservationsWindow"));
  // The Qt::Window flag gives the window its own frame while the parent still owns it.
  if (parent != nullptr) setWindowFlag(Qt::Window);

  // The widgets are made before the layout that places them, and connected last, so no signal
  // reaches a half-built window.
  MakeForm();
  QLabel* magnitudesTitle = MakeTables();
  LayOut(magnitudesTitle);
  ConnectActions();

  // The count columns come first so the first rows get them. Recompute then fills every cell with
  // an item and reads the empty rows.
  RebuildColumns();
  PeriodsTable->insertRow(0);
  MagnitudesTable->insertRow(0);
  Recompute();
  resize(1000, 620);
  if (parent != nullptr) {
    // holder_ is the parent's top-level window. Its close is filtered, so an unsaved session is
    // asked about when that window closes.
    holder_ = parent->window();
    holder_->installEventFilter(this);
  }
}

// The session's fields, made in the order of the form's columns, which is
// the tab order.
void ObservationsWindow::MakeForm() {
  // Widgets join the focus chain in creation order, so making these in column order sets the
  // form's tab order.
  const auto edit = [this](const char* name, const QString& placeholder) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setPlaceholderText(placeholder);
    return e;
  };
  ObserverEdit = edit("ObserverEdit", Translated("ObservationsWindow", "name"));
  ImoCodeEdit = edit("ImoCodeEdit", Translated("ObservationsWindow", "e.g. SCHFR"));
  CountryEdit = edit("CountryEdit", QString());
  NightEdit = edit("NightEdit", Translated("ObservationsWindow", "YYYY-MM-DD (evening)"));
  SiteEdit = edit("SiteEdit", Translated("ObservationsWindow", "site name"));
  LatEdit = edit("LatEdit", Translated("ObservationsWindow", "north positive"));
  LonEdit = edit("LonEdit", Translated("ObservationsWindow", "east positive"));
  ElevationEdit = edit("ElevationEdit", Translated("ObservationsWindow", "metres"));
  // The site's name completes from the gazetteer: a clear name fills the
  // coordinates, the elevation and an empty country.
  SiteEdit->setToolTip(Translated("ObservationsWindow",
                                  "A place by name (GeoNames, CC BY 4.0): Enter fills latitude, "
                                  "longitude and elevation"));
  sitePlace_ = new PlaceField(SiteEdit, this);
  // setText does not emit textEdited, so MarkEdited is called here. The columns are rebuilt
  // because the active showers depend on latitude and longitude.
  sitePlace_->Found = [this](const places::Place& place) {
    SiteEdit->setText(
        QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size())));
    LatEdit->setText(QString::number(place.latDeg, 'f', 4));
    LonEdit->setText(QString::number(place.lonEastDeg, 'f', 4));
    ElevationEdit->setText(QString::number(place.heightM));
    // A country already typed is kept; only an empty field takes the gazetteer's country.
    if (CountryEdit->text().trimmed().isEmpty()) {
      CountryEdit->setText(QString::fromUtf8(place.countryName.data(),
                                             static_cast<qsizetype>(place.countryName.size())));
    }
    ShowMessage(QString(), false);
    MarkEdited();
    RebuildColumns();
    Recompute();
  };
  sitePlace_->Message = [this](const QString& message) { ShowMessage(message, true); };
}

// The periods' table, its buttons and the actions', the magnitude
// distributions' table and the message line; returns the distributions'
// title.
QLabel* ObservationsWindow::MakeTables() {
  // The table starts with only the fixed columns up to kFirstCountColumn; RebuildColumns adds the
  // count, ZHR and warnings columns.
  PeriodsTable = new QTableWidget(0, kFirstCountColumn, this);
  PeriodsTable->setObjectName(QStringLiteral("PeriodsTable"));
  PeriodsTable->setHorizontalHeaderLabels(
      {Translated("ObservationsWindow", "Start (UT)"), Translated("ObservationsWindow", "End (UT)"),
       Translated("ObservationsWindow", "Teff (h)"),
       Translated("ObservationsWindow", "Obstr. % or F"), QStringLiteral("lm"),
       Translated("ObservationsWindow", "Field RA (°)"),
       Translated("ObservationsWindow", "Field Dec (°)")});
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
  // The magnitude distributions, made after the buttons above so that their
  // places in the tab order are set below.
  auto* magnitudesTitle =
      new QLabel(QCoreApplication::translate(
                     "ObservationsWindow",
                     "Magnitude distributions: meteors per class of the period (or periods, "
                     "e.g. 1-2) and shower; a meteor between two classes counts 0.5 in each"),
                 this);
  magnitudesTitle->setWordWrap(true);
  // The columns are Period, Shower, one per magnitude class, Total and Warnings, the last at
  // kMagnitudeWarningsColumn.
  MagnitudesTable = new QTableWidget(0, kMagnitudeWarningsColumn + 1, this);
  MagnitudesTable->setObjectName(QStringLiteral("MagnitudesTable"));
  {
    QStringList heads{QCoreApplication::translate("ObservationsWindow", "Period"),
                      QCoreApplication::translate("ObservationsWindow", "Shower")};
    // Classes from kBrightestClass to kFaintestClass: -2 shows as "−2" with a true minus sign, and
    // 3 as "+3".
    for (int m = kBrightestClass; m <= kFaintestClass; ++m) {
      // A true minus sign, and a plus on the faint classes, as the IMO's form writes them.
      heads << (m < 0    ? QStringLiteral("\u2212%1").arg(-m)
                : m == 0 ? QStringLiteral("0")
                         : QStringLiteral("+%1").arg(m));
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
  RemoveDistributionButton = new QPushButton(
      QCoreApplication::translate("ObservationsWindow", "Remove distribution"), this);
  RemoveDistributionButton->setObjectName(QStringLiteral("RemoveDistributionButton"));
  // These calls move the magnitude table and its buttons between the period buttons and Save in
  // the tab order, overriding their creation order.
  setTabOrder(RemovePeriodButton, MagnitudesTable);
  setTabOrder(MagnitudesTable, AddDistributionButton);
  setTabOrder(AddDistributionButton, RemoveDistributionButton);
  setTabOrder(RemoveDistributionButton, SaveButton);

  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  // Plain text, so a message with a '<' from a file name or a reason is not read as markup.
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);
  MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return magnitudesTitle;
}

// The form above the tables, the buttons under them, and the two tabs: the
// night's session, and the profile of a shower from every observer in the
// database.
void ObservationsWindow::LayOut(QLabel* magnitudesTitle) {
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

  // Two tabs: the night's session, and the profile of a shower from every
  // observer in the database. The tab bar shows one part and hides the other;
  // the session's layouts stay in the window's own, so that its controls
  // have their places before the window is first shown.
  Tabs = new QTabBar(this);
  Tabs->setObjectName(QStringLiteral("ObservationsTabs"));
  Tabs->addTab(QCoreApplication::translate("ObservationsWindow", "Session"));
  Tabs->addTab(QCoreApplication::translate("ObservationsWindow", "Profile"));
  Tabs->setDrawBase(true);
  auto* session = new QVBoxLayout;
  session->addLayout(form);
  session->addWidget(PeriodsTable, 3);
  session->addLayout(periodButtons);
  session->addWidget(magnitudesTitle);
  session->addWidget(MagnitudesTable, 2);
  session->addLayout(rowButtons);
  session->addWidget(MessageLabel);
  ProfileTab = new ProfileView(catalogue_, databasePath_, this);
  ProfileTab->hide();
  // The window's column holds the tab bar, the session part and the profile; only the stretch
  // factors decide which one gets the room.
  auto* column = new QVBoxLayout(this);
  column->addWidget(Tabs);
  column->addLayout(session, 1);
  column->addWidget(ProfileTab, 0);
  // Index 0 is Session and 1 is Profile, in the order of the addTab calls above.
  connect(Tabs, &QTabBar::currentChanged, this, [this, session, column](int index) {
    SetLayoutVisible(session, index == 0);
    ProfileTab->setVisible(index == 1);
    // The part shown takes the room.
    column->setStretchFactor(session, index == 0 ? 1 : 0);
    column->setStretchFactor(ProfileTab, index == 1 ? 1 : 0);
  });
}

// What the buttons, the tables' edits and the fields do.
void ObservationsWindow::ConnectActions() {
  connect(AddPeriodButton, &QPushButton::clicked, this, [this] {
    // The new row is appended at the end; Recompute gives it items and clears its colours.
    PeriodsTable->insertRow(PeriodsTable->rowCount());
    Recompute();
  });
  connect(RemovePeriodButton, &QPushButton::clicked, this, [this] {
    // currentRow is -1 when no row is current, and then nothing is removed.
    const int row = PeriodsTable->currentRow();
    if (row >= 0) PeriodsTable->removeRow(row);
    MarkEdited();
    Recompute();
  });
  connect(AddDistributionButton, &QPushButton::clicked, this, [this] {
    MagnitudesTable->insertRow(MagnitudesTable->rowCount());
    RecomputeMagnitudes();
  });
  connect(RemoveDistributionButton, &QPushButton::clicked, this, [this] {
    const int row = MagnitudesTable->currentRow();
    if (row >= 0) MagnitudesTable->removeRow(row);
    MarkEdited();
    RecomputeMagnitudes();
  });
  // itemChanged also fires when the window writes cells. recomputing_ drops those, so only a
  // user's edit marks the session and re-reads it.
  connect(MagnitudesTable, &QTableWidget::itemChanged, this, [this] {
    if (recomputing_) return;
    MarkEdited();
    RecomputeMagnitudes();
  });
  connect(SaveButton, &QPushButton::clicked, this, [this] { Save(); });
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    const QString folder =
        QFileDialog::getExistingDirectory(this, Translated("ObservationsWindow", "Export for IMO"));
    // A cancelled folder dialog returns an empty string, and nothing is exported.
    if (!folder.isEmpty()) ExportTo(folder);
  });
  connect(ImportButton, &QPushButton::clicked, this, [this] {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, Translated("ObservationsWindow", "Import VMDB files"), QString(),
        Translated("ObservationsWindow", "VMDB files (*.csv);;All files (*)"));
    if (!files.isEmpty()) ImportFiles(files);
  });
  // Any periods cell changed by the user re-reads every period and, through Recompute, every
  // distribution.
  connect(PeriodsTable, &QTableWidget::itemChanged, this, [this] {
    if (recomputing_) return;
    MarkEdited();
    Recompute();
  });
  // These fields do not change which showers are active, so an edit only marks the session.
  for (QLineEdit* e : {ObserverEdit, ImoCodeEdit, SiteEdit, ElevationEdit, CountryEdit}) {
    connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
  }
  for (QLineEdit* e : {LatEdit, LonEdit, NightEdit}) {
    connect(e, &QLineEdit::textEdited, this, [this] { MarkEdited(); });
    // Latitude, longitude and night decide the active showers, so the columns are rebuilt when
    // editing finishes, not at each keystroke.
    connect(e, &QLineEdit::editingFinished, this, [this] {
      RebuildColumns();
      Recompute();
    });
  }
}

void ObservationsWindow::MarkEdited() {
  // savedSessionId_ is cleared, so an export after any edit writes the typed rows, not the stored
  // ones.
  savedSessionId_.reset();
  edited_ = true;
}

bool ObservationsWindow::HasUnsavedSession() const {
  // True only when the session was edited since it was last saved or discarded and some period
  // cell other than ZHR and warnings has text. The form fields and the magnitude table are not
  // looked at.
  if (!edited_) return false;
  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    for (int c = 0; c < PeriodsTable->columnCount() - 2; ++c) {
      if (!CellText(PeriodsTable, row, c).isEmpty()) return true;
    }
  }
  return false;
}

bool ObservationsWindow::ConfirmClose() {
  if (!HasUnsavedSession()) return true;
  // The window is shown and raised first, so the question appears over the session it is about.
  show();
  raise();
  QMessageBox box(
      QMessageBox::Question, QCoreApplication::translate("ObservationsWindow", "Observations"),
      QCoreApplication::translate("ObservationsWindow",
                                  "The typed session has not been saved. Save it before closing?"),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box.setObjectName(QStringLiteral("UnsavedSessionBox"));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save:
      // A failed Save puts its reason in the message line and returns false, which keeps the
      // holder's or this window's close from going through.
      return Save();  // a session that cannot be saved keeps the window open, with the reason
    case QMessageBox::Discard:
      // edited_ is cleared so the next close does not ask again; the typed rows stay in the table.
      edited_ = false;
      return true;
    default:
      return false;
  }
}

bool ObservationsWindow::eventFilter(QObject* watched, QEvent* event) {
  // Returning true with the event ignored keeps the holder window open when the user cancels or
  // the save fails.
  if (watched == holder_ && event->type() == QEvent::Close && !ConfirmClose()) {
    event->ignore();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ObservationsWindow::closeEvent(QCloseEvent* event) {
  // Held by another window, closing this one only hides it: nothing is lost.
  if (holder_ == nullptr && !ConfirmClose()) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

// setText does not count as an edit, but the session no longer matches a stored one, so
// savedSessionId_ is cleared. The columns are rebuilt for the new night and place.
void ObservationsWindow::SetPlaceAndNight(double latDeg, double lonEastDeg, const QDate& night) {
  LatEdit->setText(QString::number(latDeg, 'f', 4));
  LonEdit->setText(QString::number(lonEastDeg, 'f', 4));
  NightEdit->setText(night.toString(Qt::ISODate));
  savedSessionId_.reset();
  RebuildColumns();
  Recompute();
}

// The count columns are everything between kFirstCountColumn and the ZHR and warnings columns,
// named by their header text.
std::vector<QString> ObservationsWindow::CountCodes() const {
  std::vector<QString> codes;
  for (int c = kFirstCountColumn; c < PeriodsTable->columnCount() - 2; ++c) {
    codes.push_back(PeriodsTable->horizontalHeaderItem(c)->text());
  }
  return codes;
}

// Returns -1 for a code without a column.
int ObservationsWindow::CountColumn(const QString& code) const {
  const std::vector<QString> codes = CountCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == code) return kFirstCountColumn + static_cast<int>(i);
  }
  return -1;
}

// ZHR and warnings are always the last two columns, whatever number of count columns lies before
// them.
int ObservationsWindow::ZhrColumn() const { return PeriodsTable->columnCount() - 2; }
int ObservationsWindow::WarningsColumn() const { return PeriodsTable->columnCount() - 1; }

void ObservationsWindow::RebuildColumns() {
  // The counts typed so far, by code.
  std::unordered_map<std::string, std::vector<QString>> kept;
  // built is false on the first call, when only the fixed columns exist and there are no counts to
  // keep.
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
      // Only columns with some typed value are kept; an empty column of a shower no longer active
      // disappears.
      if (any) kept.emplace(code.toStdString(), std::move(values));
    }
  }

  // The showers active at the night's local midnight (mean solar time).
  std::vector<QString> codes;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  if (night.isValid()) {
    // An unread or out-of-range place falls back to 0, so the columns still follow the night.
    const double lonDeg = lon && std::fabs(*lon) <= 180.0 ? *lon : 0.0;
    const double latDeg = lat && std::fabs(*lat) <= 90.0 ? *lat : 0.0;
    // This is the night's date plus one day in seconds, less 240 s per degree east. At 15° E,
    // local mean midnight falls 3600 s before 0 h UT of the next day.
    const int64_t midnight = DaysFromCivil(night.year(), night.month(), night.day()) * 86400 +
                             86400 - static_cast<int64_t>(std::lround(lonDeg / 15.0 * 3600.0));
    for (const Shower& s : catalogue_.All()) {
      // SkyOfPeriod is asked about the single instant of midnight, as a period starting and ending
      // there.
      if (SkyOfPeriod(s, midnight, midnight, latDeg, lonDeg).active) {
        codes.push_back(QString::fromStdString(s.code));
      }
    }
  }
  // Codes with typed counts that are no longer active are appended after the active ones, so no
  // typed count is lost. Their order follows the map's iteration.
  for (const auto& [code, values] : kept) {
    const QString c = QString::fromStdString(code);
    if (c != QStringLiteral("SPO") && std::find(codes.begin(), codes.end(), c) == codes.end()) {
      codes.push_back(c);
    }
  }
  // SPO is always the last count column, whether or not counts were kept for it.
  codes.push_back(QStringLiteral("SPO"));

  recomputing_ = true;
  // The column count is the fixed columns, one per code, and the ZHR and warnings columns.
  PeriodsTable->setColumnCount(kFirstCountColumn + static_cast<int>(codes.size()) + 2);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = kFirstCountColumn + static_cast<int>(i);
    PeriodsTable->setHorizontalHeaderItem(c, new QTableWidgetItem(codes[i]));
    const auto found = kept.find(codes[i].toStdString());
    for (int r = 0; r < PeriodsTable->rowCount(); ++r) {
      // Each kept vector holds one value per row, and the row count has not changed since the
      // values were collected, so indexing by r stays in range.
      const QString value =
          found == kept.end() ? QString() : found->second[static_cast<std::size_t>(r)];
      // Every count cell gets a new item. The ZHR and warnings cells are left to Recompute, which
      // creates any missing item.
      PeriodsTable->setItem(r, c, new QTableWidgetItem(value));
    }
  }
  PeriodsTable->setHorizontalHeaderItem(
      ZhrColumn(), new QTableWidgetItem(Translated("ObservationsWindow", "ZHR ± σ")));
  PeriodsTable->setHorizontalHeaderItem(
      WarningsColumn(), new QTableWidgetItem(Translated("ObservationsWindow", "Warnings")));
  recomputing_ = false;
}

namespace {

// The ZHR of one shower's count in a period read without faults, as its cell
// shows it ("PER 85.2 ± 9.1"); the period's warnings for that shower (the
// radiant low, the Sun high, out of season) go into `read`, marked in column c.
QString PeriodZhrText(const Shower& shower, const QString& code, int64_t n,
                      const std::unordered_map<int64_t, const VmdbSession*>& sites, int c,
                      RowRead* read) {
  // Session id 1 is the key of the one site in sites, so EvaluatePeriods finds the typed place.
  VmdbRate rate;
  rate.id = 1;
  rate.sessionId = 1;
  rate.startUt = *read->start;
  rate.endUt = *read->end;
  rate.teffHours = *read->teff;
  rate.f = *read->f;
  rate.lm = *read->lm;
  rate.shower = shower.code;
  rate.number = n;
  // The shower's own r is used, and the single rate gives a single result, hence front().
  const PeriodZhrResult result = EvaluatePeriods(shower, shower.r, {rate}, sites).front();
  QString text;
  if (result.zhr) {
    // sigma as for a bin of one period: sqrt(0.5 + N) C / Teff.
    const double sigma = CombineZhr({result.period}, shower.r).sigma;
    text = code + QChar(' ') + OneDecimal(*result.zhr) + QStringLiteral(" ± ") + OneDecimal(sigma);
  } else {
    // A period the ZHR cannot be computed for still shows its shower with a dash.
    text = code + QStringLiteral(" –");
  }
  // The sky checks add warnings, not faults: the count is still stored, and only its colour
  // changes.
  if (result.sky.radiantAltitudeDeg < kMinRadiantAltitudeDeg) {
    read->warnings << code + Translated("ObservationsWindow", ": radiant ") +
                          OneDecimal(result.sky.radiantAltitudeDeg) +
                          Translated("ObservationsWindow", "° high, below 20°");
    read->warningColumns.push_back(c);
  }
  if (result.sky.sunAltitudeDeg > kMaxSunAltitudeDeg) {
    read->warnings << code + Translated("ObservationsWindow", ": Sun at ") +
                          OneDecimal(result.sky.sunAltitudeDeg) +
                          Translated("ObservationsWindow", "°, above −12°");
    read->warningColumns.push_back(c);
  }
  if (!result.sky.active) {
    read->warnings << code + Translated("ObservationsWindow", ": outside its activity period");
    read->warningColumns.push_back(c);
  }
  return text;
}

}  // namespace

void ObservationsWindow::Recompute() {
  // The flag is set for the whole pass, since setItem, setText and setBackground below emit
  // itemChanged.
  recomputing_ = true;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::vector<QString> codes = CountCodes();
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  // ZHR needs both coordinates in range; a night without a place still reads rows and checks them.
  const bool placeKnown = lat && lon && std::fabs(*lat) <= 90.0 && std::fabs(*lon) <= 180.0;
  VmdbSession site;
  // One site with id 1 stands for the typed place. Its coordinates are set only when known, and no
  // ZHR is computed otherwise.
  site.id = 1;
  if (placeKnown) {
    site.latitudeDeg = *lat;
    site.longitudeDeg = *lon;
  }
  // The map holds a pointer to the local site, valid only during this call.
  const std::unordered_map<int64_t, const VmdbSession*> sites{{1, &site}};

  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    for (int c = 0; c < PeriodsTable->columnCount(); ++c) {
      // A missing item is created so every cell can take a background and flags.
      if (PeriodsTable->item(row, c) == nullptr)
        PeriodsTable->setItem(row, c, new QTableWidgetItem);
      // Backgrounds are cleared first so colours from an earlier read do not stay on cells now
      // correct.
      PeriodsTable->item(row, c)->setBackground(QBrush());
    }
    for (int c : {ZhrColumn(), WarningsColumn()}) {
      QTableWidgetItem* item = PeriodsTable->item(row, c);
      // The ZHR and warnings cells are made read-only, on every pass, because RebuildColumns may
      // have moved them.
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    RowRead read = ReadRow(PeriodsTable, row, night, codes);
    QStringList zhrs;
    // A ZHR is computed only for a non-empty row without faults, since PeriodZhrText dereferences
    // every value.
    if (!read.empty && read.faults.isEmpty()) {
      if (!placeKnown)
        read.warnings << Translated("ObservationsWindow",
                                    "no ZHR without the site's latitude and longitude");
      for (const auto& [code, n] : read.counts) {
        const Shower* shower = catalogue_.Find(code.toStdString());
        // SPO, and any code the catalogue lacks, has no radiant and so no ZHR.
        if (shower == nullptr || !placeKnown) continue;  // SPO: no radiant
        zhrs << PeriodZhrText(*shower, code, n, sites, CountColumn(code), &read);
      }
    }
    PeriodsTable->item(row, ZhrColumn())->setText(zhrs.join(QStringLiteral("; ")));
    // Faults are listed before warnings in the cell and its tooltip.
    QStringList notes = read.faults;
    notes << read.warnings;
    QTableWidgetItem* warnings = PeriodsTable->item(row, WarningsColumn());
    warnings->setText(notes.join(QStringLiteral("; ")));
    warnings->setToolTip(notes.join(QChar('\n')));
    for (int c : read.warningColumns) PeriodsTable->item(row, c)->setBackground(kWarningColour);
    // Fault colours are applied after warning colours, so a column with both shows as a fault.
    for (int c : read.faultColumns) PeriodsTable->item(row, c)->setBackground(kFaultColour);
    if (!read.faults.isEmpty())
      warnings->setBackground(kFaultColour);
    else if (!read.warnings.isEmpty())
      warnings->setBackground(kWarningColour);
  }
  // The distributions depend on the periods just read, so they are checked again within the same
  // guarded pass.
  RecomputeMagnitudes();
  recomputing_ = false;
}

void ObservationsWindow::RecomputeMagnitudes() {
  // The caller's flag is saved, so when Recompute calls this the guard stays on until Recompute
  // clears it.
  const bool outer = recomputing_;
  recomputing_ = true;
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  const std::vector<QString> codes = CountCodes();
  std::vector<RowRead> periods;
  // The periods are re-read here rather than taken from Recompute, since a magnitude edit alone
  // calls this.
  for (int row = 0; row < PeriodsTable->rowCount(); ++row) {
    periods.push_back(ReadRow(PeriodsTable, row, night, codes));
  }
  for (int row = 0; row < MagnitudesTable->rowCount(); ++row) {
    for (int c = 0; c < MagnitudesTable->columnCount(); ++c) {
      if (MagnitudesTable->item(row, c) == nullptr)
        MagnitudesTable->setItem(row, c, new QTableWidgetItem);
      MagnitudesTable->item(row, c)->setBackground(QBrush());
    }
    for (int c : {kMagnitudeTotalColumn, kMagnitudeWarningsColumn}) {
      QTableWidgetItem* item = MagnitudesTable->item(row, c);
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    }
    const MagnitudeRead read = ReadMagnitudeRow(MagnitudesTable, row, periods, codes);
    // The total is shown even for a row with faults, so odd halves are visible; an empty row shows
    // nothing.
    MagnitudesTable->item(row, kMagnitudeTotalColumn)
        ->setText(read.empty ? QString() : HalvesText(read.totalHalves));
    QStringList notes = read.faults;
    notes << read.warnings;
    QTableWidgetItem* warnings = MagnitudesTable->item(row, kMagnitudeWarningsColumn);
    warnings->setText(notes.join(QStringLiteral("; ")));
    warnings->setToolTip(notes.join(QChar('\n')));
    for (int c : read.warningColumns) MagnitudesTable->item(row, c)->setBackground(kWarningColour);
    for (int c : read.faultColumns) MagnitudesTable->item(row, c)->setBackground(kFaultColour);
    if (!read.faults.isEmpty())
      warnings->setBackground(kFaultColour);
    else if (!read.warnings.isEmpty())
      warnings->setBackground(kWarningColour);
  }
  recomputing_ = outer;
}

bool ObservationsWindow::ReadSession(VmdbSession* session, std::vector<VmdbRate>* rates,
                                     std::vector<VmdbMagnitude>* magnitudes, QString* fault) const {
  // The checks run in form order, and only the first fault is returned.
  const QDate night = QDate::fromString(NightEdit->text().trimmed(), Qt::ISODate);
  if (!night.isValid()) {
    *fault = Translated("ObservationsWindow", "Night of: a date YYYY-MM-DD (the evening's)");
    return false;
  }
  const std::optional<double> lat = ReadNumber(LatEdit->text());
  if (!lat || !ValidLatitude(*lat)) {
    *fault = Translated("ObservationsWindow", "Latitude: a number from -90 to 90 (north positive)");
    return false;
  }
  const std::optional<double> lon = ReadNumber(LonEdit->text());
  if (!lon || !ValidLongitude(*lon)) {
    *fault =
        Translated("ObservationsWindow", "Longitude: a number from -180 to 180 (east positive)");
    return false;
  }
  // Elevation is optional: an empty field stores none, while a typed value must read and lie in
  // range.
  std::optional<double> elevation;
  if (!ElevationEdit->text().trimmed().isEmpty()) {
    elevation = ReadNumber(ElevationEdit->text());
    if (!elevation || !ValidElevation(*elevation)) {
      *fault = QCoreApplication::translate("ObservationsWindow",
                                           "Elevation: metres, from -1000 to 10000");
      return false;
    }
  }
  *session = VmdbSession{};
  // Session id 1 matches the sessionId of every rate and magnitude row built below; the store's
  // AddSession returns the id actually stored.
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
    // Every row is pushed, empty ones too, so periods[i] is table row i, as the period numbers of
    // the magnitude rows expect.
    periods.push_back(ReadRow(PeriodsTable, row, night, codes));
    const RowRead& read = periods.back();
    if (read.empty) continue;
    if (!read.faults.isEmpty()) {
      *fault =
          Translated("ObservationsWindow", "Period %1: %2").arg(row + 1).arg(read.faults.front());
      return false;
    }
    // A non-empty period needs at least one count; "0" counts, so a shower watched and not seen is
    // stored.
    if (read.counts.empty()) {
      *fault = Translated("ObservationsWindow",
                          "Period %1: no count typed (type 0 for a shower watched and not seen)")
                   .arg(row + 1);
      return false;
    }
    AppendRates(read, rates);
  }
  // At least one period with counts is required; distributions alone are refused.
  if (rates->empty()) {
    *fault = Translated("ObservationsWindow", "No period typed");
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
    // Distribution ids run from 1 in table order, skipping empty rows.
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
  // A fault shows in red; any other message takes the label's usual colour.
  MessageLabel->setStyleSheet(fault ? QStringLiteral("color: #b2182b") : QString());
  MessageLabel->setText(text);
}

bool ObservationsWindow::Save() {
  VmdbSession session;
  std::vector<VmdbRate> rates;
  std::vector<VmdbMagnitude> magnitudes;
  QString fault;
  if (!ReadSession(&session, &rates, &magnitudes, &fault)) {
    ShowMessage(Translated("ObservationsWindow", "Not saved: ") + fault, true);
    return false;
  }
  try {
    std::error_code ec;
    // The database's folder is made if missing; any error is kept in ec rather than thrown.
    std::filesystem::create_directories(std::filesystem::path(databasePath_).parent_path(), ec);
    ObservationStore store(databasePath_, ObservationStore::Mode::kCreate);
    // The stored session's id is kept, so an export before the next edit writes the rows as
    // stored.
    savedSessionId_ = store.AddSession(session, rates, magnitudes);
  } catch (const std::exception& e) {
    ShowMessage(Translated("ObservationsWindow", "Not saved: ") + WindowMessage(e.what()), true);
    return false;
  }
  QString saved = Translated("ObservationsWindow", "Saved as session %1 (%2 rate rows) in %3")
                      .arg(*savedSessionId_)
                      .arg(rates.size())
                      .arg(QString::fromStdString(databasePath_));
  if (!magnitudes.empty()) {
    saved +=
        Translated("ObservationsWindow", "; %1 magnitude distributions").arg(magnitudes.size());
  }
  ShowMessage(saved, false);
  // edited_ is cleared while savedSessionId_ stays set, until MarkEdited or SetPlaceAndNight.
  edited_ = false;
  return true;
}

bool ObservationsWindow::ExportTo(const QString& folder) {
  VmdbSession session;
  std::vector<VmdbRate> rates;
  std::vector<VmdbMagnitude> magnitudes;
  QString fault;
  // The typed rows are read and checked even when the saved ones will be exported, so a form with
  // faults exports nothing.
  if (!ReadSession(&session, &rates, &magnitudes, &fault)) {
    ShowMessage(Translated("ObservationsWindow", "Not exported: ") + fault, true);
    return false;
  }
  QString note = Translated("ObservationsWindow", " (not saved: ids from 1)");
  try {
    if (savedSessionId_) {
      // Unchanged since it was saved: the rows as stored, with their ids.
      ObservationStore store(databasePath_, ObservationStore::Mode::kExisting);
      const std::vector<VmdbSession> stored = store.Sessions({*savedSessionId_});
      // If the store does not return exactly that one session, the typed rows are exported,
      // numbered from 1, with the default note.
      if (stored.size() == 1) {
        session = stored.front();
        rates = store.Rates({*savedSessionId_}, std::nullopt);
        magnitudes = store.Magnitudes({*savedSessionId_}, std::nullopt);
        note = Translated("ObservationsWindow", " (session %1 as saved)").arg(*savedSessionId_);
      }
    }
  } catch (const std::exception& e) {
    ShowMessage(Translated("ObservationsWindow", "Not exported: ") + WindowMessage(e.what()), true);
    return false;
  }
  // The files are named folder/Session-skyvane-<night>.csv, and likewise for Rate and Magnitude,
  // using the night as typed.
  const QString stem =
      QStringLiteral("-skyvane-") + NightEdit->text().trimmed() + QStringLiteral(".csv");
  const std::string dir = folder.toStdString();
  const std::vector<std::pair<std::string, std::string>> files = {
      {dir + "/Session" + stem.toStdString(), WriteVmdbSessions({session})},
      {dir + "/Rate" + stem.toStdString(), WriteVmdbRates(rates)},
      {dir + "/Magnitude" + stem.toStdString(), WriteVmdbMagnitudes(magnitudes, false)},
  };
  // The three files go out together or not at all.
  std::string reason;
  // WriteLogFiles returns the path that failed, with its reason, or an empty string when all three
  // were written.
  if (const std::string failed = WriteLogFiles(files, &reason); !failed.empty()) {
    ShowMessage(Translated("ObservationsWindow", "Not exported: cannot write ") +
                    QString::fromStdString(QuotedValue(failed)) + QStringLiteral(": ") +
                    QString::fromStdString(reason),
                true);
    return false;
  }
  ShowMessage(
      Translated("ObservationsWindow", "Exported the Session, Rate and Magnitude files to ") +
          folder + note,
      false);
  return true;
}

bool ObservationsWindow::ImportFiles(const QStringList& paths) {
  const ShowerCatalogue& catalogue = catalogue_;
  // The lookup maps a file's shower code to the catalogue's code, or to an empty view for a code
  // the catalogue lacks.
  const ShowerCodeLookup lookup = [&catalogue](std::string_view code) {
    const Shower* shower = catalogue.Find(code);
    return shower == nullptr ? std::string_view() : std::string_view(shower->code);
  };
  std::vector<std::string> files;
  for (const QString& path : paths) files.push_back(path.toStdString());
  QStringList lines;
  // The one import of every front end (log_import.h).
  const LogImportResult result = ImportLogFiles(databasePath_, files, lookup);
  // Refused rows are listed before warnings; the summary is put in front of both below.
  for (const LogImportNote& note : result.refused) {
    lines << QString::fromStdString(OneLineMessage(LogImportLine(note)));
  }
  for (const LogImportNote& note : result.warnings) {
    lines << QString::fromStdString(OneLineMessage(LogImportLine(note)));
  }
  // A store fault refuses the whole import; only the notes and the fault are shown.
  if (!result.storeFault.empty()) {
    lines << Translated("ObservationsWindow", "Not imported: ") +
                 WindowMessage(OneLineMessage(result.storeFault));
    ShowMessage(lines.join(QChar('\n')), true);
    return false;
  }
  const ImportCounts& total = result.counts;
  QString summary = QCoreApplication::translate(
                        "ObservationsWindow",
                        "Imported %1 sessions, %2 periods (%3 rate rows), %4 distributions; "
                        "%5 rows already stored, %6 rows refused")
                        .arg(total.sessions)
                        .arg(total.periods)
                        .arg(total.rates)
                        .arg(total.distributions)
                        .arg(total.alreadyStored)
                        .arg(result.refusedRows);
  if (total.duplicates > 0) {
    summary += QCoreApplication::translate("ObservationsWindow", "; %1 duplicate rate rows skipped")
                   .arg(total.duplicates);
  }
  lines.prepend(summary);
  // The import counts as clean when no row was refused. A warning alone still shows the message in
  // the fault colour but returns true.
  const bool clean = result.refused.empty();
  ShowMessage(lines.join(QChar('\n')), !clean || !result.warnings.empty());
  return clean;
}
