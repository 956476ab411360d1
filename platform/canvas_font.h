#pragma once
// The canvas font: the text of the map's labels ("X Radiant in zenith").
//
// The original canvas wrote in the 8-point system font, whose characters are
// 11 pixels high at 96 dots per inch and whose cells are 13 pixels high. The
// stand-in is Liberation Sans (metrically compatible with Arial) at a pixel
// size of 11, so that sizes do not move with the screen's dpi: its cells are
// 13 pixels high as well. Glyphs are drawn without antialiasing, fully
// hinted and without kerning, so that the same text always sets the same
// pixels.
//
// Needs a QGuiApplication (font database).

#include <QFont>
#include <QString>

QFont CanvasFont();

// The cell of a text in the canvas font, in pixels: its width (the advance
// of the whole text in the font) and the original font's cell height (13)
// and ascent (11, from the cell's top to the base line).
struct TextCell {
  int width;
  int height;
  int ascent;
};
TextCell MeasureText(const QFont& font, const QString& text);
