#pragma once
// The main window: the world map, the inputs of "Calculate" and the four
// command buttons. Built from resources/SkyvaneU1.ui; the handlers read the
// controls and hand them to the map commands.

#include <QImage>
#include <QWidget>
#include <memory>

#include "image_control.h"
#include "ui_SkyvaneU1.h"

class ImageCanvas;
class ShowerPicker;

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
  // date picker's text, in this order, and draws on the map picture.
  void Button1Click();
  // "Clear": replaces the map picture, with all its drawings, by the clean map
  // read from Skyvane.bmp in the current working directory.
  void Button2Click();
  // "Print": prints the window's client area on the default printer.
  void Button3Click();
  // "About": shows the About window, not modal, in front.
  void Button4Click();

  // The map picture that Image1 shows and "Calculate" draws on.
  const QImage& Picture() const { return picture_; }

 private:
  QImage picture_;
  // The drawing surface of picture_: it keeps pen, brush and position between
  // presses, and is replaced with the picture.
  std::unique_ptr<ImageCanvas> canvas_;
  // The "Shower" drop-down's logic (ComboBox1); owned by the window.
  ShowerPicker* showerPicker_ = nullptr;
};

// The decimal separator of the user's locale, with which the number fields
// are written and read: the locale's own when it is one ASCII character,
// otherwise the point.
char LocaleDecimalSeparator();

// The program's one main window.
extern TForm1* Form1;
