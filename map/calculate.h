#pragma once
// "Calculate": the map's main command, as a function of its four input texts.

#include <string>

#include "canvas.h"

struct CalculateTexts {
  std::string declination;     // radiant declination, degrees ("57")
  std::string rightAscension;  // radiant right ascension, hours ("3,0")
  std::string hours;           // hour of Universal Time ("22,5")
  std::string date;            // the date picker's text, year-month-day ("2002-08-12")
};

// Reads and converts the texts (declination, right ascension, hours, date,
// in that order; numbers with decimalSeparator), forms the Julian Day and the
// Greenwich sidereal time of the instant, asks the ephemeris for the Sun, and
// draws onto canvas, in this order: the radiant's zenith mark and 30-degree
// line in red, the sub-solar mark and the nautical-twilight line in green, the
// radiant's horizon line in fuchsia (pen 10). See calculate_inputs.h for the
// reading of the texts, radiant_drawing.h and sun_drawing.h for the drawings.
//
// Everything is converted before anything is drawn: a text that is not a
// number throws EConvertError ("'<text>' is not a valid floating point
// value") for the first unreadable of declination, right ascension and hours,
// and the canvas is untouched. Runs inside an FpGuard: a floating-point fault
// throws EInvalidOp, EZeroDivide or EOverflow at the next canvas operation or
// at the end of the press; what was drawn before it stays. Leaves the canvas
// with a fuchsia pen of width 10 and a green brush.
//
// The composition of ReadCalculateInputs (map_inputs.h) and DrawPress.
void Calculate(Canvas& canvas, const CalculateTexts& texts, char decimalSeparator);

struct MapInputs;

// The drawing half of "Calculate": the instant and the Sun (PressEpochOf,
// overlay.h), then every enabled overlay onto canvas (DrawPressLines). With
// every optional overlay off, the operations of the first program. Runs
// inside an FpGuard, with the same fault reporting as Calculate.
void DrawPress(Canvas& canvas, const MapInputs& inputs);
