#include "where_view.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "input_limits.h"
#include "night_chart.h"
#include "options.h"
#include "place_option.h"
#include "sky_atlas_file.h"
#include "window_messages.h"

namespace {

// The sky of a site as the list shows it: "21.61 estimate".
QString SkyText(const DarkSky& sky) {
  const char* source = nullptr;
  switch (sky.source) {
    case SkySource::kEstimate:
      source = QT_TRANSLATE_NOOP("WhereView", "estimate");
      break;
    case SkySource::kAtlas:
      source = QT_TRANSLATE_NOOP("WhereView", "atlas");
      break;
    case SkySource::kMeter:
      source = QT_TRANSLATE_NOOP("WhereView", "meter");
      break;
    case SkySource::kBortle:
      source = QT_TRANSLATE_NOOP("WhereView", "Bortle");
      break;
    case SkySource::kLimit:
    case SkySource::kDefault:
      source = QT_TRANSLATE_NOOP("WhereView", "from lm");
      break;
  }
  return QStringLiteral("%1 %2")
      .arg(sky.zenithMagArcsec2, 0, 'f', 2)
      .arg(QCoreApplication::translate("WhereView", source));
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment align = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(align | Qt::AlignVCenter);
  return item;
}

}  // namespace

WhereView::WhereView(QWidget* parent)
    : QWidget(parent),
      RadiusEdit(new QLineEdit(QStringLiteral("150"), this)),
      FindButton(new QPushButton(QCoreApplication::translate("WhereView", "Find"), this)),
      MessageLabel(new QLabel(this)),
      SiteTable(new QTableWidget(0, 7, this)) {
  setObjectName(QStringLiteral("WhereView"));
  RadiusEdit->setObjectName(QStringLiteral("RadiusEdit"));
  RadiusEdit->setMaximumWidth(80);
  FindButton->setObjectName(QStringLiteral("FindButton"));
  MessageLabel->setObjectName(QStringLiteral("WhereMessageLabel"));
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);
  SiteTable->setObjectName(QStringLiteral("SiteTable"));
  SiteTable->setHorizontalHeaderLabels(
      {QCoreApplication::translate("WhereView", "Place"),
       QCoreApplication::translate("WhereView", "km"),
       QCoreApplication::translate("WhereView", "Direction"),
       QCoreApplication::translate("WhereView", "Sky (mag/arcsec²)"),
       QCoreApplication::translate("WhereView", "Meteors"),
       QCoreApplication::translate("WhereView", "Best hour"),
       QCoreApplication::translate("WhereView", "Clouds")});
  SiteTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  SiteTable->setSelectionMode(QAbstractItemView::SingleSelection);
  SiteTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SiteTable->verticalHeader()->setVisible(false);
  SiteTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < 7; ++column) {
    SiteTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  auto* label = new QLabel(QCoreApplication::translate("WhereView", "Radius (km)"), this);
  label->setBuddy(RadiusEdit);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(RadiusEdit);
  row->addWidget(FindButton);
  row->addStretch(1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(MessageLabel);
  column->addWidget(SiteTable, 1);
  auto* source = new QLabel(
      QCoreApplication::translate("WhereView", "Places: %1").arg(QLatin1String(kPlacesAttribution)),
      this);
  source->setObjectName(QStringLiteral("WhereSourceLabel"));
  column->addWidget(source);
  setTabOrder(RadiusEdit, FindButton);
  setTabOrder(FindButton, SiteTable);

  connect(FindButton, &QPushButton::clicked, this, [this] { FindClick(); });
  connect(RadiusEdit, &QLineEdit::returnPressed, this, [this] { FindClick(); });
  connect(SiteTable, &QTableWidget::cellActivated, this, [this](int rowIndex, int) {
    if (rowIndex < 0 || static_cast<std::size_t>(rowIndex) >= sites_.size() || !SiteChosen) return;
    SiteChosen(sites_[static_cast<std::size_t>(rowIndex)]);
  });
}

WhereView::~WhereView() {
  if (worker_ != nullptr) {
    // The worker holds only its own copies and the shared outcome: it is
    // waited for, not cut off.
    worker_->disconnect(this);
    worker_->wait();
    delete worker_;
  }
}

void WhereView::FindClick() {
  if (Busy()) return;
  const std::optional<NightRequest> home = Home ? Home() : std::nullopt;
  if (!home) {
    MessageLabel->setText(QCoreApplication::translate(
        "WhereView", "Show a night first: its place is the home searched around."));
    return;
  }
  const std::optional<double> radius = options::TypedDecimal(RadiusEdit->text().toStdString());
  if (!radius || !limits::Contains(limits::kWhereRadiusKm, *radius)) {
    MessageLabel->setText(
        QCoreApplication::translate("WhereView", "Radius: a number of km from 1 to 500"));
    RadiusEdit->setFocus();
    RadiusEdit->selectAll();
    return;
  }
  WhereRequest request;
  request.home = *home;
  request.radiusKm = *radius;
  if (QFileInfo::exists(QString::fromStdString(SkyAtlasPath()))) {
    request.siteSky = [](double lat, double lon) { return AtlasDarkSkyAt("where", lat, lon); };
  }
  auto outcome = std::make_shared<Outcome>();
  outcome_ = outcome;
  const ShowerCatalogue catalogue = catalogue_;
  worker_ = QThread::create([request, catalogue, outcome] {
    try {
      outcome->result = FindWhereToGo(request, catalogue, ProgramGazetteer());
    } catch (const std::exception& e) {
      outcome->error = e.what();
    }
  });
  connect(worker_, &QThread::finished, this, [this] { ShowResult(); });
  FindButton->setEnabled(false);
  MessageLabel->setText(QCoreApplication::translate("WhereView", "Ranking the sites within %1 km…")
                            .arg(*radius, 0, 'f', 0));
  worker_->start();
}

void WhereView::ShowResult() {
  worker_->wait();
  delete worker_;
  worker_ = nullptr;
  FindButton->setEnabled(true);
  const std::shared_ptr<Outcome> outcome = std::move(outcome_);
  sites_.clear();
  homeSite_.reset();
  SiteTable->setRowCount(0);
  if (!outcome || !outcome->result) {
    MessageLabel->setText(
        QCoreApplication::translate("WhereView", "The sites could not be ranked: %1")
            .arg(outcome ? WindowMessage(outcome->error) : QString()));
    return;
  }
  const WhereResult& result = *outcome->result;
  sites_ = result.sites;
  homeSite_ = result.home;
  bool clouds = false;
  for (const WhereSite& site : sites_) clouds |= !std::isnan(site.cloudCover);
  SiteTable->setColumnHidden(6, !clouds);
  SiteTable->setRowCount(static_cast<int>(sites_.size()));
  for (std::size_t i = 0; i < sites_.size(); ++i) {
    const WhereSite& site = sites_[i];
    const int r = static_cast<int>(i);
    SiteTable->setItem(r, 0, Cell(QString::fromStdString(site.name)));
    SiteTable->setItem(r, 1, Cell(QString::number(site.distanceKm, 'f', 0), Qt::AlignRight));
    // The compass point in the language chosen (the texts of the nearest
    // place's line, boundary/place_option.cpp).
    const std::string compass(places::CompassName(places::CompassPoint(site.bearingDeg)));
    SiteTable->setItem(r, 2, Cell(QCoreApplication::translate("Places", compass.c_str())));
    SiteTable->setItem(r, 3, Cell(SkyText(site.sky)));
    SiteTable->setItem(r, 4, Cell(QString::number(site.expectedTotal, 'f', 0), Qt::AlignRight));
    SiteTable->setItem(
        r, 5,
        Cell(site.bestHourJdUt ? LocalClockText(result.homeNight.chart, *site.bestHourJdUt)
                               : QStringLiteral("--:--")));
    SiteTable->setItem(r, 6,
                       Cell(std::isnan(site.cloudCover)
                                ? QStringLiteral("–")
                                : QStringLiteral("%1 %").arg(site.cloudCover * 100.0, 0, 'f', 0),
                            Qt::AlignRight));
  }
  MessageLabel->setText(
      QCoreApplication::translate(
          "WhereView",
          "%1 sites ranked within the radius; home (%2): %3 meteors. Double-click a site for its "
          "night.")
          .arg(result.sitesRanked)
          .arg(SkyText(result.home.sky))
          .arg(result.home.expectedTotal, 0, 'f', 0));
}
