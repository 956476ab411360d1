#pragma once
// Overlays: the drawings of a press, each one unit with its pen, its legend
// label, its break rule and, for an optional one, its command-line flag and
// its check box. A press draws every enabled overlay in the order of
// MapOverlays(). Adding an overlay is one file defining its Overlay and one
// line in overlay_list.inc: `skyvane map`, `skyvane report` and the
// main window's strip of overlay check boxes are built from that list.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "map_inputs.h"
#include "map_layers.h"
#include "trace_altitude_circle.h"

// The instant of a press and the Sun at it, as "Calculate" forms them.
struct PressEpoch {
  double jd = 0.0;       // Julian Day of the date, hour and minute (Universal Time)
  float theta0 = 0.0f;   // Greenwich sidereal time, radians, 0..2 pi (SiderealTime(jd, 0))
  float sunRa = 0.0f;    // the Sun's right ascension, radians (ComputeEphemeris, Sun alone)
  float sunDec = 0.0f;   // the Sun's declination, radians
};

// JulianDay of the inputs' date, hour and minute, SiderealTime(jd, 0), then
// ComputeEphemeris(jd, 0, 0, 0) with the Sun alone selected.
PressEpoch PressEpochOf(const MapInputs& inputs);

// Marks an overlay's text for the catalogues: lupdate reads it as
// QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so that a new overlay's
// file is all it takes for its legend and check box to be translated. The
// text stays English here; the windows and the report translate it where
// they show it (context "OverlayControls" for a check box, "MapLegend" for a
// legend). The map picture itself draws no overlay text from here.
#define SKYVANE_OVERLAY_TEXT(context, text) text

struct Overlay;
using DrawOverlayFn = void (*)(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch,
                               const Overlay& overlay);

// An overlay drawn as a translucent picture under every line (the cloud
// cover): composes itself, source over, onto picture (the map picture's
// size: the press's shading, or transparent without one) at the press's
// instant. Returns whether it drew; what it could not show goes to notes
// (one line each, English).
using TintOverlayFn = bool (*)(const MapInputs& inputs, const PressEpoch& epoch,
                               ShadingPicture* picture, std::vector<std::string>* notes);

struct Overlay {
  const char* name;      // stable name by which tests, tools and options refer to it
  Color penColor;
  int32_t penWidth;      // pixels
  const char* label;     // its legend text (SKYVANE_OVERLAY_TEXT("MapLegend", ...))
  BreakRule breakRule;   // for its curves
  DrawOverlayFn draw;
  // An optional overlay: its command-line flag ("--moon"), the flag's help
  // (one line), and its check box's text in the window
  // (SKYVANE_OVERLAY_TEXT("OverlayControls", ...)). nullptr for the
  // first program's drawings, which every press draws.
  const char* flag = nullptr;
  const char* flagHelp = nullptr;
  const char* checkBoxText = nullptr;
  // The value the flag takes ("FILE"), kept in MapOverlayOptions::values;
  // nullptr for a flag of no value.
  const char* flagValue = nullptr;
  // Its translucent picture under the lines, drawn with the shading; nullptr
  // for an overlay of lines alone.
  TintOverlayFn tint = nullptr;
};

// Whether a press with these options draws the overlay: always for the first
// program's drawings, when chosen for an optional one.
bool OverlayEnabled(const Overlay& overlay, const MapOverlayOptions& options);

// The optional overlays, in drawing order.
std::vector<const Overlay*> OptionalOverlays();

// Every overlay, in drawing order (a later one covers an earlier one).
std::span<const Overlay* const> MapOverlays();

// The overlay of that name; nullptr if there is none.
const Overlay* FindOverlay(std::string_view name);

// Draws every enabled overlay in order, each preceded by
// canvas.BeginOverlay(name), then is a floating-point checkpoint. The pen is
// made solid first; with the safe lines (MapOverlayOptions::safeLines) each
// line takes its safe colour and style (line_palette.h), and the pen is
// solid again at the end.
void DrawPressLines(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch);
