#pragma once
// Fonts of a window built from its layout.

class QWidget;

// The layouts give font sizes in points for a screen of 96 pixels per inch.
// This pins the font of form and of every widget whose layout sets a font to
// its pixel size at that resolution, the point size times 4/3 rounded to the
// nearest pixel (8 pt: 11 px, 10 pt: 13 px, 12 pt: 16 px, 14 pt: 19 px,
// 18 pt: 24 px), so that the layout does not move with the screen's dpi.
// Widgets without a font of their own follow form's.
//
// A widget whose layout sets the integer property "fitPixelSize" takes that
// pixel size instead: the free font is wider than the one the layout was
// designed with, and the smaller size keeps the text inside its box.
void PinFontsToPixels(QWidget* form);
