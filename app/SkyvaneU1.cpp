#include "SkyvaneU1.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include "SkyvaneUnit2.h"
#include "calculate.h"
#include "clear_print.h"
#include "form_fonts.h"
#include "fp_guard.h"
#include "julian_day.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "map_inputs.h"
#include "numeric.h"
#include "overlay_controls.h"
#include "picture.h"
#include "show_exception.h"

TForm1* Form1 = nullptr;

namespace {

// Shows the picture's current state when a command ends, also when it ends
// with an exception after having drawn part of its figures.
class RefreshOnExit {
 public:
  explicit RefreshOnExit(QWidget* image) : image_(image) {}
  ~RefreshOnExit() { image_->update(); }
  RefreshOnExit(const RefreshOnExit&) = delete;
  RefreshOnExit& operator=(const RefreshOnExit&) = delete;

 private:
  QWidget* image_;
};

// Today's local date through the Julian Day: the days from 1899-12-30, the
// date picker's epoch, both at 12:00 so that the half days cancel.
QDate TodayThroughJulianDay() {
  const QDate today = QDate::currentDate();
  double jdToday = 0.0;
  double jdEpoch = 0.0;
  JulianDay(today.year(), today.month(), today.day(), 12, 0, &jdToday);
  JulianDay(1899, 12, 30, 12, 0, &jdEpoch);
  const int32_t days = TruncToInt(static_cast<long double>(jdToday - jdEpoch));
  FpClear();
  return QDate(1899, 12, 30).addDays(days);
}

}  // namespace

char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() < 0x7F) {
    return static_cast<char>(point.at(0).unicode());
  }
  return '.';
}

TForm1::TForm1(QWidget* owner)
    : QWidget(owner), layers_(std::make_unique<LayeredPicture>(CleanMapPicture())) {
  setupUi(this);
  PinFontsToPixels(this);
  // uic places a top-level window at the origin; the layout's place is here.
  move(192, 131);

  // The layout writes the defaults with a decimal comma; they are read with
  // the locale's separator, so they are written with it.
  const QChar separator = QChar::fromLatin1(LocaleDecimalSeparator());
  Edit1->setText(Edit1->text().replace(QChar(','), separator));
  Edit3->setText(Edit3->text().replace(QChar(','), separator));

  Image1->SetPicture(&layers_->Composed());
  overlays_ = std::make_unique<OverlayControls>(this, Button4, LocaleDecimalSeparator());

  connect(Button1, &QPushButton::clicked, this, [this] { RunCommand([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { RunCommand([this] { Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { RunCommand([this] { Button3Click(); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { RunCommand([this] { Button4Click(); }); });

  DateTimePicker1->setDate(TodayThroughJulianDay());
  Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() {
  // Braced initialisation reads the controls in the order written.
  const CalculateTexts texts{Edit2->text().toStdString(), Edit1->text().toStdString(),
                             Edit3->text().toStdString(), DateTimePicker1->text().toStdString()};
  const char separator = LocaleDecimalSeparator();
  RefreshOnExit refresh(Image1);
  FpGuard guard;
  MapInputs inputs = ReadCalculateInputs(texts, separator);
  inputs.overlays = overlays_->Read(separator);
  try {
    DrawPress(*layers_, inputs);
  } catch (...) {
    // A press that ends with a fault after its shading keeps that shading:
    // the colour bar follows it.
    overlays_->ShowLegend(layers_->CurrentShading());
    throw;
  }
  overlays_->ShowLegend(layers_->CurrentShading());
}

const QImage& TForm1::Picture() const { return layers_->Composed(); }

void TForm1::Button2Click() {
  QImage fresh = LoadCleanMap();  // throws with the old picture untouched
  RefreshOnExit refresh(Image1);
  auto layers = std::make_unique<LayeredPicture>(std::move(fresh));
  Image1->SetPicture(&layers->Composed());
  layers_ = std::move(layers);
  overlays_->ShowLegend(std::nullopt);
}

void TForm1::Button3Click() { PrintFormImage(grab().toImage()); }

void TForm1::Button4Click() {
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}
