// The "Night" window.
#include "night_window.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "input_limits.h"
#include "language.h"
#include "night_observations.h"
#include "observation_database.h"
#include "observations_window.h"
#include "options.h"
#include "place_field.h"
#include "place_option.h"
#include "season_view.h"
#include "time_zone.h"
#include "where_view.h"
#include "window_messages.h"

NightChartView::NightChartView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(600, 360);
  setObjectName(QStringLiteral("ChartView"));
}

void NightChartView::SetChart(std::shared_ptr<const NightSetup> night) {
  night_ = std::move(night);
  update();
}

void NightChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (night_) {
    DrawNightChart(painter, QRectF(rect()), night_->chart);
  }
}

namespace {
QString DegreesText(double value) { return QString::number(value, 'f', 4); }

// A decimal number typed with a point or a comma.
std::optional<double> TypedNumber(const QString& text) {
  return options::TypedDecimal(text.toStdString());
}
}  // namespace

NightForm::NightForm(ShowerCatalogue catalogue, QWidget* parent)
    : QWidget(parent, Qt::Window), catalogue_(std::move(catalogue)) {
  setObjectName(QStringLiteral("NightWindow"));
  setWindowTitle(Translated("NightForm", "Night"));
  MakeFields();
  MakeViews();
  LayOut();
  ConnectActions();
}

// The place, coordinates and zone fields, the buttons and the message line.
void NightForm::MakeFields() {
  PlaceEdit = new QLineEdit(this);
  PlaceEdit->setObjectName(QStringLiteral("PlaceEdit"));
  PlaceEdit->setPlaceholderText(Translated("NightForm", "Berlin, Paris, FR…"));
  PlaceEdit->setToolTip(Translated("NightForm",
                                   "A place by name (GeoNames, CC BY 4.0): Enter "
                                   "fills latitude, longitude and time zone"));
  placeField_ = new PlaceField(PlaceEdit, this);
  PlaceCompleter = placeField_->Completer();
  placeField_->Found = [this](const places::Place& place) {
    LatEdit->setText(DegreesText(place.latDeg));
    LonEdit->setText(DegreesText(place.lonEastDeg));
    ZoneEdit->setText(
        QString::fromUtf8(place.zone.data(), static_cast<qsizetype>(place.zone.size())));
    ShowClick();
  };
  placeField_->Message = [this](const QString& message) { MessageLabel->setText(message); };
  LatEdit = new QLineEdit(this);
  LatEdit->setObjectName(QStringLiteral("LatEdit"));
  LonEdit = new QLineEdit(this);
  LonEdit->setObjectName(QStringLiteral("LonEdit"));
  ZoneEdit = new QLineEdit(this);
  ZoneEdit->setObjectName(QStringLiteral("ZoneEdit"));
  ZoneEdit->setPlaceholderText(Translated("NightForm", "mean solar time"));
  ShowButton = new QPushButton(Translated("NightForm", "Show"), this);
  ShowButton->setObjectName(QStringLiteral("ShowButton"));
  SaveChartButton = new QPushButton(Translated("NightForm", "Save chart…"), this);
  SaveChartButton->setObjectName(QStringLiteral("SaveChartButton"));
  SaveReportButton = new QPushButton(Translated("NightForm", "Save report…"), this);
  SaveReportButton->setObjectName(QStringLiteral("SaveReportButton"));
  observationsButton = new QPushButton(Translated("NightForm", "Observations…"), this);
  observationsButton->setObjectName(QStringLiteral("observationsButton"));
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setStyleSheet(QStringLiteral("color: #b2182b"));
}

// The Night, Season and Where-to-go views in their tabs.
void NightForm::MakeViews() {
  ChartView = new NightChartView(this);
  ViewTabs = new QTabWidget(this);
  ViewTabs->setObjectName(QStringLiteral("ViewTabs"));
  Season = new SeasonView(this);
  ViewTabs->addTab(ChartView, QCoreApplication::translate("NightForm", "Night"));
  ViewTabs->addTab(Season, QCoreApplication::translate("NightForm", "Season"));
  Where = new WhereView(this);
  Where->SetCatalogue(catalogue_);
  Where->Home = [this]() -> std::optional<NightRequest> {
    if (!night_) return std::nullopt;
    return request_;
  };
  Where->SiteChosen = [this](const WhereSite& site) {
    // The site's night with the sky it was ranked with, as "skyvane night"
    // gives it there with that sky.
    NightRequest q = request_;
    q.latDeg = site.latDeg;
    q.lonEastDeg = site.lonEastDeg;
    q.darkSkyLm = site.sky.limitingMagnitude;
    q.skySource = site.sky.source;
    q.skyZenithMagArcsec2 = site.sky.zenithMagArcsec2;
    ShowNight(q);
    ViewTabs->setCurrentWidget(ChartView);
  };
  ViewTabs->addTab(Where, QCoreApplication::translate("NightForm", "Where to go"));
}

// The fields in one row, the message with the buttons that act on the night
// shown in the next, the views below.
void NightForm::LayOut() {
  auto* row = new QHBoxLayout;
  auto* placeLabel = new QLabel(Translated("NightForm", "Place"), this);
  placeLabel->setBuddy(PlaceEdit);
  row->addWidget(placeLabel);
  row->addWidget(PlaceEdit);
  row->addWidget(new QLabel(Translated("NightForm", "Latitude °N"), this));
  row->addWidget(LatEdit);
  row->addWidget(new QLabel(Translated("NightForm", "Longitude °E"), this));
  row->addWidget(LonEdit);
  row->addWidget(new QLabel(Translated("NightForm", "Time zone"), this));
  row->addWidget(ZoneEdit);
  row->addWidget(ShowButton);
  row->addStretch(1);
  // Room for a place's whole label and a zone's whole name
  // ("Frankfurt (Oder), Brandenburg, DE", "America/Argentina/Cordoba"); the
  // buttons that act on the night shown go to the message's row.
  PlaceEdit->setMinimumWidth(
      fontMetrics().horizontalAdvance(QStringLiteral("Frankfurt (Oder), Brandenburg, DE")));
  ZoneEdit->setMinimumWidth(
      fontMetrics().horizontalAdvance(QStringLiteral("America/Argentina/Cordoba")));
  auto* messageRow = new QHBoxLayout;
  messageRow->addWidget(MessageLabel, 1);
  messageRow->addWidget(SaveChartButton);
  messageRow->addWidget(SaveReportButton);
  messageRow->addWidget(observationsButton);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addLayout(messageRow);
  column->addWidget(ViewTabs, 1);
  resize(1000, 660);
}

void NightForm::ConnectActions() {
  connect(ShowButton, &QPushButton::clicked, this, [this] { ShowClick(); });
  connect(LatEdit, &QLineEdit::returnPressed, this, [this] { ShowClick(); });
  connect(LonEdit, &QLineEdit::returnPressed, this, [this] { ShowClick(); });
  connect(ZoneEdit, &QLineEdit::returnPressed, this, [this] { ShowClick(); });
  connect(SaveChartButton, &QPushButton::clicked, this, [this] { SaveChartClick(); });
  connect(SaveReportButton, &QPushButton::clicked, this, [this] { SaveReportClick(); });
  connect(observationsButton, &QPushButton::clicked, this, [this] { ObservationsClick(); });
  connect(ViewTabs, &QTabWidget::currentChanged, this, [this] { RefreshSeason(); });
}

bool NightForm::PlaceClick() { return placeField_->LookUp(); }

void NightForm::SeasonClick() { ViewTabs->setCurrentWidget(Season); }

void NightForm::RefreshSeason() {
  if (ViewTabs->currentWidget() != Season || !seasonStale_ || !night_) return;
  seasonStale_ = false;
  Season->ShowSeasonOf(request_, catalogue_);
}

void NightForm::ObservationsClick() {
  if (observations_ == nullptr) {
    observations_ = new ObservationsWindow(catalogue_, DefaultObservationDatabasePath(), this);
  }
  observations_->SetPlaceAndNight(
      request_.latDeg, request_.lonEastDeg,
      QDate(request_.date.year, request_.date.month, request_.date.day));
  observations_->show();
  observations_->raise();
}

void NightForm::ShowNight(const NightRequest& request) {
  LatEdit->setText(DegreesText(request.latDeg));
  LonEdit->setText(DegreesText(request.lonEastDeg));
  switch (request.clock.kind) {
    case ClockKind::kMeanSolar:
      ZoneEdit->clear();
      break;
    case ClockKind::kFixed:
      ZoneEdit->setText(request.clock.name.empty() ? QString::number(request.clock.hours)
                                                   : QString::fromStdString(request.clock.name));
      break;
    case ClockKind::kNamed:
      ZoneEdit->setText(QString::fromStdString(request.clock.name));
      break;
  }
  try {
    NightSetup setup = ComputeNight(request, catalogue_);
    // The observer's stored counts of this shower, place and night.
    const QString storeFault = AttachStoredObservations(&setup, request, catalogue_,
                                                        DefaultObservationDatabasePath(), false);
    auto night = std::make_shared<const NightSetup>(std::move(setup));
    request_ = request;
    night_ = night;
    ChartView->SetChart(night);
    seasonStale_ = true;
    RefreshSeason();
    MessageLabel->clear();
    if (!storeFault.isEmpty())
      MessageLabel->setText(Translated("NightForm", "Observations not shown: ") +
                            WindowMessage(storeFault.toStdString()));
    setWindowTitle(Translated("NightForm", "Night: %1").arg(night->placeLabel));
  } catch (const NightInputError& e) {
    MessageLabel->setText(WindowMessage(e.what()));
  }
}

void NightForm::ShowClick() {
  NightRequest q = request_;
  const std::optional<double> lat = TypedNumber(LatEdit->text());
  const std::optional<double> lon = TypedNumber(LonEdit->text());
  if (!lat || !limits::Contains(limits::kLatitude, *lat)) {
    MessageLabel->setText(
        Translated("NightForm", "Latitude: a number from %1 (north positive)")
            .arg(QLatin1String(limits::kLatitude.text.data(),
                               static_cast<qsizetype>(limits::kLatitude.text.size()))));
    return;
  }
  if (!lon || !limits::Contains(limits::kLongitude, *lon)) {
    MessageLabel->setText(
        Translated("NightForm", "Longitude: a number from %1 (east positive)")
            .arg(QLatin1String(limits::kLongitude.text.data(),
                               static_cast<qsizetype>(limits::kLongitude.text.size()))));
    return;
  }
  q.latDeg = *lat;
  q.lonEastDeg = limits::FoldLongitude(*lon);
  QString why;
  const std::optional<LocalClock> clock = TypedClock(&why);
  if (!clock) {
    MessageLabel->setText(why);
    return;
  }
  q.clock = *clock;
  ShowNight(q);
}

std::optional<LocalClock> NightForm::TypedClock(QString* why) const {
  const QString zone = ZoneEdit->text().trimmed();
  const QString rule =
      Translated("NightForm", "Time zone: hours from -14 to 14, or a name such as Europe/Berlin");
  if (zone.isEmpty()) return LocalClock{};
  if (const std::optional<double> hours = TypedNumber(zone)) {
    if (!limits::Contains(limits::kZoneHours, *hours)) {
      *why = rule;
      return std::nullopt;
    }
    return LocalClock{ClockKind::kFixed, *hours, std::string()};
  }
  try {
    return TimeZoneValue(options::Option{"Time zone", zone.toStdString()});
  } catch (const options::UsageError&) {
    // The reader's message is the command line's (English); the window
    // names the zone in its own language.
    *why = Translated("NightForm", "Time zone “%1” is not known. %2").arg(zone, rule);
    return std::nullopt;
  }
}

void NightForm::PrepareRequest(const NightRequest& request) {
  request_ = request;
  LatEdit->clear();
  LonEdit->clear();
  MessageLabel->clear();
}

void NightForm::ShowPlaceWithMessage(double latDeg, double lonEastDeg, const QString& message) {
  LatEdit->setText(DegreesText(latDeg));
  LonEdit->setText(DegreesText(lonEastDeg));
  MessageLabel->setText(message);
}

void NightForm::SaveChartClick() {
  if (!night_) return;
  const QString path = QFileDialog::getSaveFileName(
      this, Translated("NightForm", "Save chart"), QStringLiteral("night.png"),
      Translated("NightForm", "Pictures (*.png *.svg *.pdf)"));
  if (path.isEmpty()) return;
  const QString error = SaveNightChart(path, night_->chart);
  MessageLabel->setText(error);
}

void NightForm::SaveReportClick() {
  if (!night_ || !WriteReport) return;
  const QString path = QFileDialog::getSaveFileName(this, Translated("NightForm", "Save report"),
                                                    QStringLiteral("night-report.pdf"),
                                                    QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  MessageLabel->setText(WriteReport(*night_, request_, path));
}
