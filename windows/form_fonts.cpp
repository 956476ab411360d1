#include "form_fonts.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {

// Pixels of a point size at 96 pixels per inch: pt * 96/72, rounded to the
// nearest whole pixel in integer arithmetic.
int PixelsAt96Dpi(int points) { return (points * 4 + 1) / 3; }

void Pin(QWidget* widget) {
  QFont font = widget->font();
  const QVariant fit = widget->property("fitPixelSize");
  if (fit.isValid()) {
    font.setPixelSize(fit.toInt());
  } else if (font.pointSize() > 0) {
    font.setPixelSize(PixelsAt96Dpi(font.pointSize()));
  } else {
    return;  // already in pixels
  }
  widget->setFont(font);
}

}  // namespace

void PinFontsToPixels(QWidget* form) {
  Pin(form);
  for (QWidget* child : form->findChildren<QWidget*>()) {
    if (child->testAttribute(Qt::WA_SetFont) || child->property("fitPixelSize").isValid()) {
      Pin(child);
    }
  }
}
