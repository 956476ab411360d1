#pragma once
// Overlays: the drawings of a press, each one unit with its pen, its legend
// label and its break rule. A press draws every enabled overlay in the order
// of MapOverlays(). Adding an overlay is one file defining its Overlay and
// one line in the list of overlays.cpp.

#include <cstdint>
#include <span>
#include <string_view>

#include "canvas.h"
#include "map_inputs.h"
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

struct Overlay;
using DrawOverlayFn = void (*)(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch,
                               const Overlay& overlay);
using OverlayEnabledFn = bool (*)(const MapOverlayOptions& options);

struct Overlay {
  const char* name;      // stable name by which tests and tools refer to it
  Color penColor;
  int32_t penWidth;      // pixels
  const char* label;     // its legend text
  BreakRule breakRule;   // for its curves
  OverlayEnabledFn enabled;
  DrawOverlayFn draw;
};

// Always drawn, the first program's drawings.
bool OverlayAlwaysOn(const MapOverlayOptions& options);

// Every overlay, in drawing order (a later one covers an earlier one).
std::span<const Overlay* const> MapOverlays();

// The overlay of that name; nullptr if there is none.
const Overlay* FindOverlay(std::string_view name);

// Draws every enabled overlay in order, each preceded by
// canvas.BeginOverlay(name), then is a floating-point checkpoint.
void DrawPressLines(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch);
