#include "SkyvaneU1.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSlider>
#include <QString>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "SkyvaneUnit2.h"
#include "calculate.h"
#include "clear_print.h"
#include "exceptions.h"
#include "form_fonts.h"
#include "fp_guard.h"
#include "input_limits.h"
#include "julian_day.h"
#include "language.h"
#include "layered_picture.h"
#include "layered_press.h"
#include "line_palette.h"
#include "map_inputs.h"
#include "map_shower.h"
#include "night_report.h"
#include "night_window.h"
#include "numeric.h"
#include "observation_database.h"
#include "observations_window.h"
#include "observing_conditions.h"
#include "options.h"
#include "overlay_controls.h"
#include "picture.h"
#include "place_option.h"
#include "projection.h"
#include "show_exception.h"
#include "shower_model.h"
#include "shower_picker.h"
#include "shower_source.h"
#include "sky_atlas_file.h"
#include "str_to_float.h"
#include "time_slider.h"

TForm1* Form1 = nullptr;

namespace {

// Shows the picture's current state when a command ends, also when it ends
// with an exception after having drawn part of its figures.
class RefreshOnExit {
 public:
  explicit RefreshOnExit(TImage* image) : image_(image) {}
  ~RefreshOnExit() { image_->Redraw(); }
  RefreshOnExit(const RefreshOnExit&) = delete;
  RefreshOnExit& operator=(const RefreshOnExit&) = delete;

 private:
  TImage* image_;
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

TForm1::TForm1(QWidget* owner)
    : QWidget(owner), layers_(std::make_unique<LayeredPicture>(CleanMapPicture())) {
  setupUi(this);
  PinFontsToPixels(this);
  // uic places a top-level window at the origin; the layout's place is here.
  move(192, 131);
  // The first program's window was 480 high; the time slider's row under the
  // strip makes it taller. Every control of the layout keeps its place.
  resize(724, 508);

  // The layout writes the defaults with a decimal comma; they are read with
  // the locale's separator, so they are written with it.
  const QChar separator = QChar::fromLatin1(LocaleDecimalSeparator());
  Edit1->setText(Edit1->text().replace(QChar(','), separator));
  Edit3->setText(Edit3->text().replace(QChar(','), separator));

  Image1->SetPicture(&layers_->Composed());
  // Larger than the first program's window, or on a screen of another pixel
  // ratio, the map is drawn anew from the layers at the control's size.
  Image1->SetRenderer([this](const QRectF& source, QSize pixels, double ratio) {
    return layers_->RenderView(source, pixels, ratio, TranslatedMapText);
  });
  overlays_ = std::make_unique<OverlayControls>(this, Button4, LocaleDecimalSeparator());

  // The status line in the strip under the map, left of the colour bar and
  // below the overlay check boxes.
  statusLine = new QLabel(this);
  statusLine->setObjectName(QStringLiteral("statusLine"));
  statusLine->setGeometry(48, 467, 318, 13);
  statusLine->setTextFormat(Qt::PlainText);
  statusLine->show();
  Image1->setMouseTracking(true);
  Image1->installEventFilter(this);
  safeLinesAction = new QAction(Translated("TForm1", "Colour-blind safe lines"), this);
  safeLinesAction->setObjectName(QStringLiteral("safeLinesAction"));
  safeLinesAction->setCheckable(true);
  safeLinesAction->setToolTip(Translated("TForm1",
                                         "Line colours that stay apart for protanopia, "
                                         "deuteranopia and tritanopia; from the next press"));
  safeLinesAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  safeLinesAction->setShortcutContext(Qt::WindowShortcut);
  addAction(safeLinesAction);
  connect(safeLinesAction, &QAction::toggled, this, [this](bool safe) { ShowLineColours(safe); });
  skyBrightnessAction = new QAction(Translated("TForm1", "Sky brightness"), this);
  skyBrightnessAction->setObjectName(QStringLiteral("skyBrightnessAction"));
  skyBrightnessAction->setCheckable(true);
  skyBrightnessAction->setToolTip(Translated("TForm1",
                                             "Shade the sky's brightness at the zenith, with the "
                                             "imported light atlas; from the next press"));
  // The Night window without a mouse: Ctrl+N opens it at the place last
  // shown, or empty for a place to type, with the inputs' date and shower.
  auto* nightAction = new QAction(this);
  nightAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  nightAction->setShortcutContext(Qt::WindowShortcut);
  addAction(nightAction);
  connect(nightAction, &QAction::triggered, this, [this] { NightByKeyboard(); });

  connect(Button1, &QPushButton::clicked, this, [this] {
    RunCommand([this] { Button1Click(); });
    FocusFieldInFault();
  });
  connect(Button2, &QPushButton::clicked, this, [this] { RunCommand([this] { Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { RunCommand([this] { Button3Click(); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { RunCommand([this] { Button4Click(); }); });
  // Enter in a number field presses "Calculate", as Enter on the focused
  // button does.
  for (QLineEdit* field : {Edit1, Edit2, Edit3}) {
    connect(field, &QLineEdit::returnPressed, Button1, &QPushButton::click);
  }

  DateTimePicker1->setDate(TodayThroughJulianDay());

  std::string showerMessage;
  showerPicker_ = new ShowerPicker(ProgramShowerCatalogue(WindowsShowerFile(), &showerMessage),
                                   showerComboBox, DateTimePicker1, Edit3, Edit1, Edit2, this);
  if (!showerMessage.empty()) {
    // Not modal: the window is usable with the built-in catalogue.
    auto* box = new QMessageBox(QMessageBox::Warning, "Skyvane",
                                QString::fromStdString(showerMessage), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
  }
  // "Observations…" in the free space of the right column above "About",
  // after every other control in the tab order.
  observationsButton = new QPushButton(Translated("TForm1", "Observations…"), this);
  observationsButton->setObjectName(QStringLiteral("observationsButton"));
  observationsButton->setGeometry(624, 368, 89, 25);
  observationsButton->show();
  QWidget::setTabOrder(showerComboBox, observationsButton);
  connect(observationsButton, &QPushButton::clicked, this, [this] { ObservationsClick(); });
  // The time slider's row, after every other control in the tab order.
  timeSlider = new TimeSlider(this, observationsButton);
  timeSlider->Moved = [this](UtMinute instant) { return SliderMoved(instant); };
  // The first program's order stays (Calculate, date, RA, Dec, Clear, hours,
  // Print, About); the controls added since follow it in reading order: the
  // shower picker and "Observations…" in the right column, the strip under
  // the map, the slider's row.
  std::vector<QWidget*> chain{Button4, showerComboBox, observationsButton};
  for (const auto& [overlay, box] : overlays_->lineCheckBoxes) chain.push_back(box);
  chain.insert(chain.end(),
               {overlays_->rateNowCheckBox, overlays_->nightTotalCheckBox, overlays_->darkSkyLmEdit,
                timeSlider->playButton, timeSlider->slider, timeSlider->stepComboBox});
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  Button1->setFocus();
  // Every control's place in the first program's window, where they return
  // whenever the window is back at that size.
  for (QObject* child : children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget != nullptr && !widget->isWindow())
      defaultPlaces_.push_back({widget, widget->geometry()});
  }
}

TForm1::~TForm1() = default;

std::string TranslatedMapText(const std::string& text) {
  // The marks the overlays write on the map (sun_drawing.cpp,
  // radiant_drawing.cpp, moon_overlay.cpp).
  static const char* const kMarks[] = {
      QT_TRANSLATE_NOOP("MapPicture", "X Radiant in zenith"),
      QT_TRANSLATE_NOOP("MapPicture", "X Sun in zenith"),
  };
  for (const char* mark : kMarks) {
    if (text == mark) return QCoreApplication::translate("MapPicture", mark).toStdString();
  }
  // "X Moon 48%": the Moon's mark with its illuminated fraction.
  static const QRegularExpression moon(QStringLiteral("^X Moon (\\d{1,3})%$"));
  const QRegularExpressionMatch match = moon.match(QString::fromStdString(text));
  if (match.hasMatch()) {
    return QCoreApplication::translate("MapPicture", "X Moon %1%")
        .arg(match.captured(1))
        .toStdString();
  }
  return text;
}

MapWindowLayout MapWindowLayoutFor(QSize window) {
  MapWindowLayout layout;
  if (window.width() <= kDefaultWindowSize.width() &&
      window.height() <= kDefaultWindowSize.height())
    return layout;
  // The map's column takes the width the right column (115) and the left
  // margin (48) leave; its height shows 432 rows of the picture (down to
  // the 90 S label) above the strip, slider and margins under it (107).
  const double byWidth = (window.width() - 163) / 561.0;
  const double byHeight = (window.height() - 107) / 432.0;
  layout.scale = std::max(1.0, std::min(byWidth, byHeight));
  layout.imageSize =
      QSize(static_cast<int>(std::lround(561.0 * layout.scale)),
            std::clamp(window.height() - 107, static_cast<int>(std::lround(401.0 * layout.scale)),
                       static_cast<int>(std::lround(432.0 * layout.scale))));
  return layout;
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

namespace {

// The projected Earth's right edge on the map picture
// (tools/mapgen/README.md); right of it, from column 532, the latitudes'
// labels 90N to 90S, each ten rows high around its parallel's row.
constexpr int kEarthRightColumn = 528;

// The overlay strip's width in the first program's window (overlay_controls.cpp).
constexpr int kDefaultStripWidth = 390;

}  // namespace

void TForm1::PlaceControls() {
  const MapWindowLayout layout = MapWindowLayoutFor(size());
  // The map picture's control in the first program's window.
  const QRect image(48, 40, 561, 401);
  const int dx = image.left() + layout.imageSize.width() - (image.right() + 1);
  const int dy = image.top() + layout.imageSize.height() - (image.bottom() + 1);
  for (const auto& [widget, place] : defaultPlaces_) {
    if (widget.isNull()) continue;
    QRect moved = place;
    if (widget == Image1) {
      moved.setSize(layout.imageSize);
    } else if (place.left() > image.right()) {
      moved.translate(dx, 0);  // the right column
    } else if (place.top() > image.bottom()) {
      // The rows under the map: moved down; a row as wide as the map and
      // the right column together widens with them, the colour bar stays at
      // the right end.
      if (place.left() == image.left() && place.right() > image.right() + 60) {
        moved.setWidth(place.width() + dx);
        moved.translate(0, dy);
      } else if (place.left() > image.left() + image.width() / 2) {
        moved.translate(dx, dy);
      } else {
        moved.translate(0, dy);
      }
    } else if (image.intersects(place)) {
      // Over the map: at the same place of the map, scaled.
      double top = (place.top() - image.top()) * layout.scale;
      if (layout.scale > 1.0 && place.left() - image.left() >= kEarthRightColumn) {
        // In the column of the latitudes' labels (rows 83.5 + 56 k to
        // 93.5 + 56 k of the picture), which the control, unscaled, would
        // cover on a larger map: halfway between the two labels around
        // its middle, where 46 rows of the picture stay free.
        const double middle = place.top() - image.top() + place.height() / 2.0;
        const double between =
            116.5 + 56.0 * std::clamp(std::round((middle - 116.5) / 56.0), 0.0, 5.0);
        top = between * layout.scale - place.height() / 2.0;
      }
      moved.moveTopLeft(QPoint(image.left() + static_cast<int>(std::lround(
                                                  (place.left() - image.left()) * layout.scale)),
                               image.top() + static_cast<int>(std::lround(top))));
    }
    if (widget->geometry() != moved) widget->setGeometry(moved);
  }
  // On a larger window the strip under the map reaches the colour bar, and
  // its texts take the room.
  QWidget* strip = overlays_->strip;
  const int stripWidth = layout.scale > 1.0
                             ? std::max(strip->width(), overlays_->colourBar->x() - strip->x() - 4)
                             : kDefaultStripWidth;
  if (strip->width() != stripWidth) strip->resize(stripWidth, strip->height());
  overlays_->UseRoom(layout.scale > 1.0);
  Image1->SetViewScale(layout.scale);
}

void TForm1::ObservationsClick() {
  if (observationsWindow_ == nullptr) {
    std::string message;
    observationsWindow_ =
        new ObservationsWindow(ProgramShowerCatalogue(WindowsShowerFile(), &message),
                               DefaultObservationDatabasePath(), this);
    observationsWindow_->SetPlaceAndNight(0.0, 0.0, DateTimePicker1->date());
    observationsWindow_->LatEdit->clear();
    observationsWindow_->LonEdit->clear();
  }
  observationsWindow_->show();
  observationsWindow_->raise();
}

void TForm1::FocusFieldInFault() {
  QLineEdit* field = fieldInFault_;
  fieldInFault_ = nullptr;
  if (field == nullptr) return;
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
}

void TForm1::Button1Click() {
  const char separator = LocaleDecimalSeparator();
  // Braced initialisation reads the controls in the order written. "Hours"
  // may also be a clock time, "22:30".
  const CalculateTexts texts{Edit2->text().toStdString(), Edit1->text().toStdString(),
                             HoursFieldText(Edit3->text(), separator).toStdString(),
                             DateTimePicker1->text().toStdString()};
  RefreshOnExit refresh(Image1);
  FpGuard guard;
  // The first number field that does not read names itself in the message
  // and takes the focus once the message is closed.
  const auto named = [this](QLineEdit* field, const QLabel* label, const Exception& e) {
    fieldInFault_ = field;
    return EConvertError(Translated("TForm1", "%1: %2")
                             .arg(label->text(), QString::fromStdString(e.Message()))
                             .toStdString());
  };
  const struct {
    QLineEdit* field;
    const QLabel* label;
    const std::string& text;
  } fields[] = {{Edit2, Label3, texts.declination},
                {Edit1, Label4, texts.rightAscension},
                {Edit3, Label6, texts.hours}};
  for (const auto& f : fields) {
    try {
      static_cast<void>(StrToFloat(f.text, separator));
    } catch (const EConvertError& e) {
      throw named(f.field, f.label, e);
    }
  }
  MapInputs inputs = ReadCalculateInputs(texts, separator);
  try {
    inputs.overlays = overlays_->Read(separator);
    inputs.overlays.safeLines = safeLinesAction->isChecked();
    inputs.overlays.skyBrightness = skyBrightnessAction->isChecked();
  } catch (const EConvertError& e) {
    throw named(overlays_->darkSkyLmEdit, overlays_->darkSkyLmLabel, e);
  } catch (const Exception&) {
    // Out of range: the message names the field already.
    fieldInFault_ = overlays_->darkSkyLmEdit;
    throw;
  }
  if (inputs.overlays.skyBrightness && !inputs.overlays.rateNow && !inputs.overlays.nightTotal) {
    inputs.atlasCandelas = MapAtlasCandelas(SkyAtlasPath());
  }
  // A picked shower wrote the radiant: the shadings take its ZHR and r.
  if (const Shower* shower =
          showerPicker_->Catalogue().Find(showerPicker_->PickedCode().toStdString())) {
    double jd = 0.0;
    JulianDay(inputs.year, inputs.month, inputs.day, inputs.hour, inputs.minute, &jd);
    inputs.shower = MapShowerAt(*shower, jd);
  }
  // The slider takes this press once it is drawn; a press that fails leaves
  // none to move.
  latest_.reset();
  nightShown_.reset();
  timeSlider->Disable();
  const std::size_t mark = layers_->LinesMark();
  PressReport report;
  try {
    report = DrawPress(*layers_, inputs);
  } catch (...) {
    // A press that ends with a fault after its shading keeps that shading:
    // the colour bar follows it.
    overlays_->ShowLegend(layers_->CurrentShading());
    throw;
  }
  overlays_->ShowLegend(layers_->CurrentShading());
  // What an overlay could not show (a cloud forecast that does not cover
  // the instant), said with the press.
  if (!report.notes.empty()) statusLine->setText(OverlayControls::NoteText(report.notes.front()));
  latest_ = LatestPress{
      mark,        texts,        inputs.overlays, showerPicker_->PickedCode().toStdString(),
      inputs.year, inputs.month, inputs.day,      std::nullopt,
      nullptr};
  // The slider's frames keep the press's colour scale of the rate now.
  if (inputs.overlays.rateNow && !inputs.overlays.nightTotal && layers_->CurrentShading()) {
    latest_->rateScaleMax = layers_->CurrentShading()->legend.maxValue;
  }
  latest_->atlasCandelas = inputs.atlasCandelas;
  if (inputs.overlays.nightTotal)
    nightShown_ = std::array<int32_t, 3>{inputs.year, inputs.month, inputs.day};
  double jd = 0.0;
  JulianDay(inputs.year, inputs.month, inputs.day, inputs.hour, inputs.minute, &jd);
  FpClear();
  // Years 1 to 9999: the slider's dates are those the date picker shows.
  if (std::isfinite(jd) && jd >= 1721426.0 && jd <= 5373483.0) {
    std::optional<SliderPlace> place;
    if (nightWindow_ != nullptr && nightWindow_->Night() != nullptr) {
      place = SliderPlace{nightWindow_->Request().latDeg, nightWindow_->Request().lonEastDeg};
    }
    timeSlider->StartAt(UtMinuteOf(jd), place);
  }
}

bool TForm1::SliderMoved(UtMinute instant) {
  if (!latest_) return false;
  bool drawn = false;
  RunCommand([&] {
    const auto day = std::chrono::floor<std::chrono::days>(instant);
    const std::chrono::year_month_day date{day};
    const auto minuteOfDay = static_cast<int>((instant - day).count());
    const char separator = LocaleDecimalSeparator();
    // The fields show the instant; the shower picker follows them (its
    // radiant for a picked shower).
    DateTimePicker1->setDate(QDate(int{date.year()}, static_cast<int>(unsigned{date.month()}),
                                   static_cast<int>(unsigned{date.day()})));
    Edit3->setText(SliderHoursText(minuteOfDay / 60, minuteOfDay % 60, separator));
    const std::string& code = latest_->showerCode;
    CalculateTexts texts = latest_->texts;
    texts.hours = Edit3->text().toStdString();
    texts.date = DateTimePicker1->text().toStdString();
    if (!code.empty() && showerPicker_->PickedCode().toStdString() == code) {
      texts.declination = Edit2->text().toStdString();
      texts.rightAscension = Edit1->text().toStdString();
    }
    statusLine->setText(QCoreApplication::translate("TimeSlider", "Map at %1")
                            .arg(timeSlider->instantLabel->text()));
    RefreshOnExit refresh(Image1);
    FpGuard guard;
    MapInputs inputs = ReadCalculateInputs(texts, separator);
    inputs.overlays = latest_->overlays;
    inputs.rateScaleMax = latest_->rateScaleMax;
    inputs.atlasCandelas = latest_->atlasCandelas;
    if (const Shower* shower = showerPicker_->Catalogue().Find(code)) {
      double jd = 0.0;
      JulianDay(inputs.year, inputs.month, inputs.day, inputs.hour, inputs.minute, &jd);
      inputs.shower = MapShowerAt(*shower, jd);
    }
    // A night total stays the press's night, moved by the slider's whole
    // days; computed again only when the night changes.
    bool keepShading = false;
    std::optional<std::array<int32_t, 3>> night;
    if (inputs.overlays.nightTotal) {
      const std::chrono::year_month_day pressDay{
          std::chrono::year{latest_->year},
          std::chrono::month{static_cast<unsigned>(latest_->month)},
          std::chrono::day{static_cast<unsigned>(latest_->day)}};
      std::array<int32_t, 3> fields{latest_->year, latest_->month, latest_->day};
      if (pressDay.ok()) {
        const std::chrono::year_month_day moved{std::chrono::sys_days{pressDay} +
                                                std::chrono::days{timeSlider->DayOffset()}};
        fields = {int{moved.year()}, static_cast<int32_t>(unsigned{moved.month()}),
                  static_cast<int32_t>(unsigned{moved.day()})};
      }
      inputs.nightYear = fields[0];
      inputs.nightMonth = fields[1];
      inputs.nightDay = fields[2];
      night = fields;
      // The clouds follow the instant: the shading they are part of is drawn
      // again.
      keepShading = nightShown_ == night && !inputs.overlays.Chosen("clouds");
    }
    nightShown_.reset();
    try {
      DrawPressFrame(*layers_, latest_->mark, inputs, keepShading);
    } catch (...) {
      overlays_->ShowLegend(layers_->CurrentShading());
      throw;
    }
    nightShown_ = night;
    overlays_->ShowLegend(layers_->CurrentShading());
    drawn = true;
  });
  return drawn;
}

const QImage& TForm1::Picture() const { return layers_->Composed(); }

void TForm1::Button2Click() {
  QImage fresh = LoadCleanMap();  // throws with the old picture untouched
  RefreshOnExit refresh(Image1);
  auto layers = std::make_unique<LayeredPicture>(std::move(fresh));
  Image1->SetPicture(&layers->Composed());
  layers_ = std::move(layers);
  overlays_->ShowLegend(std::nullopt);
  latest_.reset();
  nightShown_.reset();
  timeSlider->Disable();
}

void TForm1::Button3Click() { PrintFormImage(grab().toImage()); }

void TForm1::Button4Click() {
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

namespace {
// A number typed in the locale's way (point or comma).
std::optional<double> ReadTypedNumber(const QString& text) {
  return options::TypedDecimal(text.trimmed().toStdString());
}

bool OnEarth(int x, int y) {
  return x >= kEarthFirstColumn && x < kEarthFirstColumn + kEarthColumns && y >= kEarthFirstRow &&
         y < kEarthFirstRow + kEarthRows;
}
}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        const QPoint p = Image1->PicturePixelAt(mouse->position());
        RunCommand([this, p] { MapClick(p.x(), p.y()); });
        return true;
      }
    } else if (event->type() == QEvent::MouseMove) {
      const QPoint p = Image1->PicturePixelAt(static_cast<QMouseEvent*>(event)->position());
      MapHover(p.x(), p.y());
    } else if (event->type() == QEvent::Leave) {
      ShowPointerLine(QString());
    } else if (event->type() == QEvent::ContextMenu) {
      QMenu menu(this);
      menu.addAction(safeLinesAction);
      menu.addAction(skyBrightnessAction);
      if (overlays_->menuOverlayAction != nullptr) {
        menu.addAction(overlays_->menuOverlayAction);
        menu.addAction(overlays_->cloudFileAction);
      }
      menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm1::ReadNightRequest(double latDeg, double lonEastDeg, NightRequest* q,
                              QString* why) const {
  const QDate date = DateTimePicker1->date();
  q->date = {date.year(), date.month(), date.day()};
  try {
    limits::RequireNightDate(options::Option{"Date", date.toString(Qt::ISODate).toStdString()},
                             q->date);
  } catch (const options::UsageError&) {
    // The reader's message is the command line's (English).
    *why = Translated("TForm1", "Date: a night's date lies within 0001-01-02 to 9999-12-30");
    return false;
  }
  q->latDeg = latDeg;
  q->lonEastDeg = lonEastDeg;
  q->clock = LocalClock{};
  const QString code = showerPicker_->PickedCode();
  if (!code.isEmpty()) {
    q->showerCode = code.toStdString();
  } else {
    const std::optional<double> ra = ReadTypedNumber(Edit1->text());
    const std::optional<double> dec = ReadTypedNumber(Edit2->text());
    if (!ra || !limits::Contains(limits::kRaHours, *ra)) {
      *why = Translated("TForm1", "RA h: a number from 0 to 24");
      return false;
    }
    if (!dec || !limits::Contains(limits::kDecDeg, *dec)) {
      *why = Translated("TForm1", "Dec deg: a number from -90 to 90");
      return false;
    }
    q->showerCode.reset();
    q->raHours = *ra;
    q->decDeg = *dec;
  }
  const std::optional<double> lm = ReadTypedNumber(overlays_->darkSkyLmEdit->text());
  if (!lm || !limits::Contains(limits::kDarkSkyLm, *lm)) {
    *why = Translated("TForm1", "Dark-sky lm: a number from 1 up to, not including, 7.93");
    return false;
  }
  q->darkSkyLm = *lm;
  return true;
}

void TForm1::ShowLineColours(bool safe) {
  // The first program's legend colours (SkyvaneU1.ui) and their safe ones.
  const struct {
    QLabel* label;
    Color colour;
  } legends[] = {{Label9, clRed},
                 {Label10, clRed},
                 {Label11, clGreen},
                 {Label8, clFuchsia},
                 {Label12, clFuchsia}};
  for (const auto& legend : legends) {
    const Color c = safe ? SafeLineColour(legend.colour) : legend.colour;
    const QColor colour(static_cast<int>((c >> 16) & 0xFFu), static_cast<int>((c >> 8) & 0xFFu),
                        static_cast<int>(c & 0xFFu));
    QPalette palette = legend.label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    legend.label->setPalette(palette);
  }
}

void TForm1::EnsureNightWindow() {
  if (nightWindow_ != nullptr) return;
  std::string message;
  nightWindow_ = new NightForm(ProgramShowerCatalogue(WindowsShowerFile(), &message), this);
  // "Save report…": the map with this window's overlays.
  nightWindow_->WriteReport = [this](const NightSetup& night, const NightRequest& shown,
                                     const QString& path) {
    MapOverlayOptions overlays;
    try {
      overlays = overlays_->Read(LocaleDecimalSeparator());
    } catch (const Exception& e) {
      return QString::fromStdString(e.Message());
    }
    overlays.safeLines = safeLinesAction->isChecked();
    overlays.darkSkyLm = shown.darkSkyLm;
    std::string catalogueMessage;
    return WriteNightReport(night, shown,
                            ProgramShowerCatalogue(WindowsShowerFile(), &catalogueMessage),
                            overlays, PaperOfLocale(), path);
  };
}

void TForm1::NightByKeyboard() {
  const bool fresh = nightWindow_ == nullptr || nightWindow_->Night() == nullptr;
  EnsureNightWindow();
  if (fresh) {
    // No place yet: the inputs' date, shower and sky, the place to be typed.
    NightRequest request;
    QString why;
    if (!ReadNightRequest(0.0, 0.0, &request, &why)) {
      statusLine->setText(why);
      return;
    }
    nightWindow_->PrepareRequest(request);
  }
  nightWindow_->show();
  nightWindow_->raise();
  nightWindow_->activateWindow();
  nightWindow_->LatEdit->setFocus(Qt::ShortcutFocusReason);
  nightWindow_->LatEdit->selectAll();
}

void TForm1::MapClick(int x, int y) {
  if (!OnEarth(x, y)) return;
  const double lat = LatOfRowCentre(y);
  const double lonEast = -LonWestOfColumnCentre(x);
  NightRequest request;
  QString why;
  if (!ReadNightRequest(lat, lonEast, &request, &why)) {
    statusLine->setText(why);
    return;
  }
  // The Night window's time zone, as typed there, stays for every new place.
  if (nightWindow_ != nullptr) {
    QString zoneWhy;
    const std::optional<LocalClock> clock = nightWindow_->TypedClock(&zoneWhy);
    if (!clock) {
      nightWindow_->ShowPlaceWithMessage(lat, lonEast, zoneWhy);
      nightWindow_->show();
      nightWindow_->raise();
      return;
    }
    request.clock = *clock;
  }
  EnsureNightWindow();
  nightWindow_->ShowNight(request);
  nightWindow_->show();
  nightWindow_->raise();
  nightWindow_->activateWindow();
}

void TForm1::MapHover(int x, int y) {
  if (!OnEarth(x, y)) {
    ShowPointerLine(QString());
    return;
  }
  const double lat = LatOfRowCentre(y);
  const double lonEast = -LonWestOfColumnCentre(x);
  QString text = QStringLiteral("%1° %2  %3° %4")
                     .arg(std::fabs(lat), 0, 'f', 1)
                     .arg(QLatin1Char(lat < 0 ? 'S' : 'N'))
                     .arg(std::fabs(lonEast), 0, 'f', 1)
                     .arg(QLatin1Char(lonEast < 0 ? 'W' : 'E'));
  // The nearest place of the gazetteer: "12 km NE of Potsdam, Brandenburg, DE".
  if (const std::optional<QString> place = NearestPlaceText(lat, lonEast)) {
    text += QStringLiteral("  ") + *place;
  }
  const std::optional<double> ra = ReadTypedNumber(Edit1->text());
  const std::optional<double> dec = ReadTypedNumber(Edit2->text());
  const std::optional<double> hour = ReadTypedNumber(Edit3->text());
  const std::optional<double> lm = ReadTypedNumber(overlays_->darkSkyLmEdit->text());
  if (ra && dec && hour && lm && limits::Contains(limits::kRaHours, *ra) &&
      limits::Contains(limits::kDecDeg, *dec) && limits::Contains(limits::kDarkSkyLm, *lm)) {
    const QDate date = DateTimePicker1->date();
    const double jd = static_cast<double>(date.toJulianDay()) - 0.5 + *hour / 24.0;
    ShowerRateInputs shower{*ra, *dec, 100.0, 2.5};
    bool percent = true;
    const QString code = showerPicker_->PickedCode();
    if (!code.isEmpty()) {
      std::string message;
      static const ShowerCatalogue catalogue =
          ProgramShowerCatalogue(WindowsShowerFile(), &message);
      if (const Shower* s = catalogue.Find(code.toStdString())) {
        if (const std::optional<double> zhr = ZhrAt(*s, jd)) {
          shower.zhr = *zhr;
          shower.r = s->r;
          percent = false;
        }
      }
    }
    try {
      const ObservingConditions c = ObserveAt(jd, lat, lonEast, shower, *lm);
      text += Translated("TForm1", "  radiant %1°  Sun %2°  rate %3%4")
                  .arg(c.radiantAltitudeDeg, 0, 'f', 0)
                  .arg(c.sunAltitudeDeg, 0, 'f', 0)
                  .arg(c.hourlyRate, 0, 'f', 0)
                  .arg(percent ? Translated("TForm1", "% ZHR") : Translated("TForm1", "/h"));
    } catch (const std::invalid_argument&) {
      // An input out of the model's range: the place alone.
    }
  }
  ShowPointerLine(text);
}

void TForm1::ShowPointerLine(const QString& text) {
  pointerLine_ = text;
  // The status line is 318 pixels wide in the first program's window: a
  // place's name with its region and country does not always fit.
  const QString shown =
      statusLine->fontMetrics().elidedText(text, Qt::ElideRight, statusLine->width());
  statusLine->setText(shown);
  const QString tip = shown == text ? QString() : text;
  Image1->setToolTip(tip);
  // A tooltip already shown follows the pointer's line.
  if (QToolTip::isVisible()) {
    if (tip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(QCursor::pos(), tip, Image1);
    }
  }
}
