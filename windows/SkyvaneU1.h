#pragma once
// The main window: the world map, the inputs of "Calculate" and the four
// command buttons. Built from resources/SkyvaneU1.ui; the handlers read the
// controls and hand them to the map commands.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calculate.h"
#include "image_control.h"
#include "locale_separator.h"
#include "map_inputs.h"
#include "time_slider.h"
#include "ui_SkyvaneU1.h"

class LayeredPicture;
class NightForm;
class ObservationsWindow;
class QPushButton;
class OverlayControls;
class QAction;
class QLabel;
class QLineEdit;
class ShowerPicker;
struct NightRequest;

// The first program's window size.
inline constexpr QSize kDefaultWindowSize(724, 508);

// Where the map goes in a main window of some size: the map picture's
// control and its scale (control pixels per picture pixel). At the first
// program's size, or smaller, the control is 561 x 401 at scale 1; larger,
// the map grows with the window, its aspect kept, until it shows the whole
// latitude range (432 rows of the picture) and the controls around it move
// with it.
struct MapWindowLayout {
  double scale = 1.0;
  QSize imageSize{561, 401};
};
MapWindowLayout MapWindowLayoutFor(QSize window);

// A text the map draws (a label such as "X Sun in zenith") in the language of
// the program, for the map drawn anew at other sizes.
std::string TranslatedMapText(const std::string& text);

class TForm1 : public QWidget, public Ui::TForm1 {
 public:
  // Builds every control from the layout, sets the number fields' defaults in
  // the locale's decimal separator and the date picker to today, and puts the
  // focus on "Calculate". The window is not shown.
  explicit TForm1(QWidget* owner = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // "Calculate": reads the declination, the right ascension, the hours and the
  // date picker's text, in this order, then the overlay controls, and draws
  // on the map picture: the press's shading, then its lines.
  void Button1Click();
  // "Clear": replaces the map picture, with all its drawings, by the clean map
  // read from Skyvane.bmp in the current working directory.
  void Button2Click();
  // "Print": prints the window's client area on the default printer.
  void Button3Click();
  // "About": shows the About window, not modal, in front.
  void Button4Click();

  // The map picture that Image1 shows and "Calculate" draws on: the world
  // map, the latest press's shading, the lines of every press.
  const QImage& Picture() const;

  // "Colour-blind safe lines", in the map's context menu (right click) and
  // on Ctrl+L anywhere in the window: checked, every press draws
  // its lines in the safe palette (map/line_palette.h) and the legends
  // beside the map take its colours. Off at start: the first program's
  // colours.
  QAction* safeLinesAction = nullptr;
  // "Sky brightness", in the map's context menu: checked, a press without a
  // rate shading shades the zenith sky's brightness at its instant
  // (map/shading.h: ShadeZenithSky), with the imported atlas's light where
  // there is one. In the menu, not the strip, so that the window at its
  // size keeps its controls and look. Off at start.
  QAction* skyBrightnessAction = nullptr;

  // The controls of the optional overlays under the map.
  OverlayControls& Overlays() { return *overlays_; }

  // A click on the map picture's pixel (x, y): opens the "Night" window for
  // the place at the pixel's centre (inverse projection), with the date
  // picker's date, the picked shower (or the typed radiant) and the dark-sky
  // limiting magnitude. Pixels off the projected Earth do nothing.
  void MapClick(int x, int y);
  // Ctrl+N: the "Night" window from the keyboard, at the place last shown;
  // the first time with the date picker's date, the picked shower (or the
  // typed radiant) and the dark-sky limiting magnitude, its place fields
  // empty and focused for typing (Enter shows the night).
  void NightByKeyboard();
  // The pointer over the map picture's pixel (x, y): the status line under
  // the map shows the place, the radiant's and the Sun's altitude and the
  // rate at the date and hour of the inputs. A line wider than the status
  // line is cut there with "…" and shown whole as the map's tooltip.
  void MapHover(int x, int y);

  // "Observations…": the "Observations" window for the date picker's night
  // (one window, shown again by each press).
  void ObservationsClick();
  QPushButton* observationsButton = nullptr;  // in the free space above "About"
  ObservationsWindow* Observations() const { return observationsWindow_; }

  // The status line under the map (statusLine) and the "Night" window (null
  // until the map is first clicked).
  QLabel* statusLine = nullptr;
  // The pointer's line as MapHover last wrote it, whole (empty off the map).
  QString PointerLine() const { return pointerLine_; }
  NightForm* Night() const { return nightWindow_; }

  // The time slider under the strip (its own row, which makes the window
  // taller than the first program's): it moves the instant of the latest
  // press. Disabled until a press, again after "Clear".
  TimeSlider* timeSlider = nullptr;
  // The slider at instant: the date picker and "Hours" show it, the latest
  // press is drawn again there (DrawPressFrame) over the presses before it,
  // the status line names it. False (with the message shown) when the frame
  // failed.
  bool SliderMoved(UtMinute instant);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows the pointer's line (empty: none) in the status line, cut to its
  // width, and the whole line as the map's tooltip when it was cut.
  void ShowPointerLine(const QString& text);
  QString pointerLine_;
  // Every control at its place for the window's size (MapWindowLayoutFor).
  void PlaceControls();
  std::vector<std::pair<QPointer<QWidget>, QRect>> defaultPlaces_;

  // The night request of the inputs at a place; false with a message when an
  // input does not read.
  bool ReadNightRequest(double latDeg, double lonEastDeg, NightRequest* request,
                        QString* why) const;

  // The latest press, as the time slider draws it again: the lines layer's
  // mark before it, its texts, options and picked shower, its date.
  struct LatestPress {
    std::size_t mark = 0;
    CalculateTexts texts;
    MapOverlayOptions overlays;
    std::string showerCode;
    int32_t year = 0, month = 0, day = 0;
    std::optional<double> rateScaleMax;                       // the rate-now shading's scale
    std::shared_ptr<const std::vector<float>> atlasCandelas;  // the zenith sky's atlas
  };
  // Creates the "Night" window once, its report written with this window's
  // overlays.
  void EnsureNightWindow();
  // The legends beside the map in the line colours in force.
  void ShowLineColours(bool safe);
  // After a press: the number field whose text did not read (named in the
  // message) takes the focus.
  void FocusFieldInFault();
  QLineEdit* fieldInFault_ = nullptr;
  std::optional<LatestPress> latest_;
  // The night whose total the shading shows now (a night-total press).
  std::optional<std::array<int32_t, 3>> nightShown_;

  NightForm* nightWindow_ = nullptr;
  ObservationsWindow* observationsWindow_ = nullptr;
  // The layers of the map picture; the lines layer keeps pen, brush and
  // position between presses. Replaced by "Clear".
  std::unique_ptr<LayeredPicture> layers_;
  std::unique_ptr<OverlayControls> overlays_;
  // The "Shower" drop-down's logic (showerComboBox); owned by the window.
  ShowerPicker* showerPicker_ = nullptr;
};

// The program's one main window.
extern TForm1* Form1;
