#include "canvas_font.h"

#include <QFontMetrics>

namespace {
constexpr int kCanvasFontPixelSize = 11;
// The cell of the original 8-point system font: 13 pixels high with the base
// line 11 pixels below its top. Liberation Sans at 11 pixels has an ascent of
// 10 and a descent of 2, so its glyphs fit the same cell on the same base
// line.
constexpr int kCellHeight = 13;
constexpr int kCellAscent = 11;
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
  return TextCell{metrics.horizontalAdvance(text), kCellHeight, kCellAscent};
}
