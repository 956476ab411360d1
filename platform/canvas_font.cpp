#include "canvas_font.h"

#include <QFontMetrics>

namespace {
constexpr int kCanvasFontPixelSize = 11;
}

QFont CanvasFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPixelSize(kCanvasFontPixelSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

TextCell MeasureText(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  return TextCell{metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}
