/*
 * The activity-profile tab: controls for shower, year, binning and fitting r, a chart and a
 * message line. Draw reads the controls, loads the profile from the observation database and turns
 * it into chart input. ChartWidget holds a reference to chart_, so Draw only assigns chart_ and
 * calls update for the chart to repaint; until the first Draw it paints a default input.
 */
#include "profile_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

#include "activity_profile_input.h"
#include "output.h"
#include "window_messages.h"

namespace {

// The chart, painted from the view's last input.
class ChartWidget : public QWidget {
 public:
  // Stores a reference to the view's chart_, not a copy, so it must not outlive the view; being
  // its child, it is deleted with it.
  ChartWidget(const ProfileChartInput& input, QWidget* parent) : QWidget(parent), input_(input) {
    setObjectName(QStringLiteral("ProfileChart"));
    setMinimumSize(480, 280);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawProfileChart(painter, QRectF(rect()), input_);
  }

 private:
  const ProfileChartInput& input_;
};

QString Tr(const char* text) { return QCoreApplication::translate("ProfileView", text); }

}  // namespace

ProfileView::ProfileView(const ShowerCatalogue& catalogue, std::string databasePath,
                         QWidget* parent)
    : QWidget(parent), catalogue_(catalogue), databasePath_(std::move(databasePath)) {
  setObjectName(QStringLiteral("ProfileView"));
  ShowerBox = new QComboBox(this);
  ShowerBox->setObjectName(QStringLiteral("ProfileShowerBox"));
  // Each entry shows "code name" and carries the code as data, which Draw looks up in the
  // catalogue.
  for (const Shower& s : catalogue_.All()) {
    ShowerBox->addItem(
        QStringLiteral("%1 %2").arg(QString::fromStdString(s.code), QString::fromStdString(s.name)),
        QString::fromStdString(s.code));
  }
  // Preselects PER when the catalogue has it; otherwise the first shower stays selected.
  if (const int per = ShowerBox->findData(QStringLiteral("PER")); per >= 0)
    ShowerBox->setCurrentIndex(per);
  YearBox = new QSpinBox(this);
  YearBox->setObjectName(QStringLiteral("ProfileYearBox"));
  YearBox->setRange(1900, 2100);
  YearBox->setValue(QDate::currentDate().year());
  BinningBox = new QComboBox(this);
  BinningBox->setObjectName(QStringLiteral("ProfileBinningBox"));
  BinningBox->addItem(Tr("degrees per bin"));
  BinningBox->addItem(Tr("meteors per bin"));
  BinBox = new QDoubleSpinBox(this);
  BinBox->setObjectName(QStringLiteral("ProfileBinBox"));
  BinBox->setDecimals(3);
  // Degree mode: 0.01 to 10 degrees, 0.25 by default.
  BinBox->setRange(0.01, 10.0);
  BinBox->setValue(0.25);
  FitRBox = new QCheckBox(Tr("fit r per bin"), this);
  FitRBox->setObjectName(QStringLiteral("ProfileFitRBox"));
  DrawButton = new QPushButton(Tr("Draw"), this);
  DrawButton->setObjectName(QStringLiteral("ProfileDrawButton"));
  ChartArea = new ChartWidget(chart_, this);
  MessageLabel = new QLabel(this);
  MessageLabel->setObjectName(QStringLiteral("ProfileMessageLabel"));
  MessageLabel->setTextFormat(Qt::PlainText);
  MessageLabel->setWordWrap(true);

  auto* controls = new QHBoxLayout;
  controls->addWidget(new QLabel(Tr("Shower"), this));
  controls->addWidget(ShowerBox, 1);
  controls->addWidget(new QLabel(Tr("Year"), this));
  controls->addWidget(YearBox);
  controls->addWidget(BinBox);
  controls->addWidget(BinningBox);
  controls->addWidget(FitRBox);
  controls->addWidget(DrawButton);
  auto* column = new QVBoxLayout(this);
  column->addLayout(controls);
  column->addWidget(ChartArea, 1);
  column->addWidget(MessageLabel);

  // A change of mode resets the bin box to that mode's range and default, e.g. meteor mode gives
  // whole numbers from 1 to 100000, starting at 100.
  connect(BinningBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index == 1) {
      BinBox->setDecimals(0);
      BinBox->setRange(1.0, 100000.0);
      BinBox->setValue(100.0);
    } else {
      BinBox->setDecimals(3);
      BinBox->setRange(0.01, 10.0);
      BinBox->setValue(0.25);
    }
  });
  connect(DrawButton, &QPushButton::clicked, this, [this] { Draw(); });
}

bool ProfileView::Draw() {
  const Shower* shower = catalogue_.Find(ShowerBox->currentData().toString().toStdString());
  // A code missing from the catalogue returns false and leaves the chart and message as they were.
  if (shower == nullptr) return false;
  ProfileRules rules;
  rules.year = YearBox->value();
  ProfileBinning binning;
  QString binText;
  if (BinningBox->currentIndex() == 1) {
    binning.meteors = BinBox->value();
    binning.minDeg = 0.01;
    binning.maxDeg = 2.0;
    binText = Tr("bins of at least %1 meteors").arg(binning.meteors, 0, 'f', 0);
  } else {
    binning.widthDeg = BinBox->value();
    binText = Tr("bins of %1°").arg(binning.widthDeg, 0, 'g', 4);
  }
  // An empty r asks the loader to fit r per bin; otherwise the catalogue's r for the shower is
  // used.
  const std::optional<double> r =
      FitRBox->isChecked() ? std::nullopt : std::optional<double>(shower->r);
  try {
    profile_ = LoadActivityProfile(databasePath_, *shower, r, rules, binning);
  } catch (const std::exception& e) {
    // Any exception clears both the profile and the chart, so a failed draw leaves no older chart
    // on screen.
    profile_ = ActivityProfile{};
    chart_ = ProfileChartInput{};
    MessageLabel->setText(Tr("Cannot draw the profile: ") +
                          WindowMessage(OneLineMessage(e.what())));
    ChartArea->update();
    return false;
  }
  const QString rText = r ? Tr("r %1").arg(*r, 0, 'f', 2) : Tr("r fitted per bin");
  // The caption combines bins, r and usage, e.g. "bins of 0.25°, r 2.20; 42 periods used" when the
  // catalogue's r is 2.2.
  chart_ = ProfileChartOf(*shower, profile_,
                          Tr("%1, %2; %3 periods used").arg(binText, rText).arg(profile_.used));
  QStringList excluded;
  // Each exclusion reason is listed with its count, joined by commas, or "none" when there are no
  // exclusions.
  for (const auto& [reason, count] : profile_.excluded) {
    excluded << QStringLiteral("%1 %2").arg(QString::fromStdString(reason)).arg(count);
  }
  MessageLabel->setText(
      Tr("%1 bins from %2 periods; excluded: %3")
          .arg(profile_.bins.size())
          .arg(profile_.used)
          .arg(excluded.isEmpty() ? Tr("none") : excluded.join(QStringLiteral(", "))));
  ChartArea->update();
  return true;
}
