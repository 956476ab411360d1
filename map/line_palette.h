#pragma once
// The colour-blind safe colours of the map's lines, for the setting
// "colour-blind safe lines" (off: the first program's colours).
//
// Under a simulation of deuteranopia the first program's red radiant line
// and green twilight line look alike, and so do the fuchsia earth-grazers
// and the Moon's sky blue. The safe palette keeps every line of the map
// apart under protanopia, deuteranopia and tritanopia (Machado, Oliveira &
// Fernandes 2009, severity 1), by at least 20 units of CAM02-UCS ΔE
// (Luo, Cui & Li 2006) between any two of them: Okabe & Ito's vermillion for
// the radiant, black for the twilight line, Tol's wine for the
// earth-grazers; the Moon's sky blue and the darkness line's blue, Okabe &
// Ito's already, stay. tools/cvd_palette.py measures it.

#include <array>
#include <utility>

#include "canvas.h"

// Each first-program line colour and its safe replacement.
inline constexpr std::array<std::pair<Color, Color>, 3> kSafeLineColours = {{
    {clRed, 0xD55E00},      // radiant: Okabe & Ito's vermillion
    {clGreen, 0x000000},    // Sun and nautical twilight: black
    {clFuchsia, 0x882255},  // earth-grazers: Paul Tol's wine
}};

// The colour a line of colour c takes in the safe palette: its replacement,
// or c itself (the Moon, the darkness line, white and black).
Color SafeLineColour(Color c);

// The colour a label's cells of brush colour c take in the safe palette:
// that of its line, except the Sun's label, whose black line would hide its
// black text: a light grey (Paul Tol's 0xBBBBBB) behind it instead.
Color SafeLabelColour(Color c);

// The colours of every line of the map in the safe palette, the lines'
// own first: radiant, twilight, earth-grazers, Moon, astronomical darkness.
std::array<Color, 5> SafeLinePalette();

// The style a line of first-program colour c takes in the safe palette,
// where colour alone keeps two lines less than 30 units of CAM02-UCS ΔE
// apart under one of the simulations (tools/cvd_palette.py): the darkness
// line dashed (against the Moon's line, 22.4 apart under tritanopia, and the
// earth-grazers, 25.2 under protanopia), the earth-grazers dotted (against
// the radiant's line, 24.3 under tritanopia); every other line solid.
PenStyle SafeLineStyle(Color c);

// The styles of the lines of SafeLinePalette(), in its order.
std::array<PenStyle, 5> SafeLineStyles();
