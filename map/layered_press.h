#pragma once
// A press on the layered map: the shading of the press (the rate now or the
// night total), then its lines.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "map_inputs.h"
#include "map_layers.h"
#include "rate_layer.h"

// The pixel-centre axes of the projected Earth (projection.h: rows 88 to 423,
// columns 0 to 527), by the inverse projection; longitudes east positive.
GridAxes MapGridAxes();

// What a press found besides its drawings.
struct PressReport {
  bool nightTotal = false;           // the night total was computed
  std::vector<BestPlace> bestPlaces; // its five best places, at least 20 degrees apart
  // What an overlay could not show (a cloud forecast that does not span the
  // instant), one line each, English.
  std::vector<std::string> notes;
};

// Step of the night total, minutes: the night is cut into steps of at most
// this length.
inline constexpr double kNightStepMinutes = 10.0;

// The artificial light of the atlas grid file at gridPath (light_atlas.h)
// over MapGridAxes(), for MapInputs::atlasCandelas; nullptr without such a
// file. Throws Exception for a file that is no such grid.
std::shared_ptr<const std::vector<float>> MapAtlasCandelas(const std::string& gridPath);

// The title of the zenith sky's colour bar, with or without an atlas.
inline constexpr const char* kZenithSkyTitleAtlas = "Zenith sky now, mag/arcsec² (atlas)";
inline constexpr const char* kZenithSkyTitleNatural =
    "Zenith sky now, mag/arcsec² (no atlas: natural sky)";

// The shading of a press at epoch (PressEpochOf(inputs)): the night total,
// the rate now, the zenith sky or none, as DrawPress chooses it, with the
// translucent pictures of the chosen overlays that have one (Overlay::tint,
// the cloud cover) composed over it, alone when there is no shading (a
// shading of no colour bar); the night total's best places and the
// overlays' notes go into report. Throws Exception for a bad dark-sky limiting
// magnitude or shower number. Runs inside an FpGuard.
struct PressEpoch;
std::optional<Shading> PressShading(const MapInputs& inputs, const PressEpoch& epoch,
                                    PressReport* report);

// One press: the instant and the Sun (PressEpochOf), the shading, then the
// lines (DrawPressLines). The shading is the night total of the date when
// inputs.overlays.nightTotal is set, else the hourly rate at the instant when
// rateNow is set, else the zenith sky's brightness at the instant
// (ComputeZenithSkyLayer with inputs.atlasCandelas, ShadeZenithSky) when
// skyBrightness is set, else none; it replaces the shading of the press before.
// Everything is computed before the layers change: a bad dark-sky limiting
// magnitude or shower number (std::invalid_argument from the sky layer)
// throws Exception with its message and leaves the layers as they were.
// Runs inside an FpGuard.
PressReport DrawPress(MapLayers& layers, const MapInputs& inputs);

// "Calculate" on the layers with the optional overlays: ReadCalculateInputs,
// then DrawPress with options and, for the shadings, shower (none: the typed
// radiant at ZHR 100, r 2.5).
PressReport Calculate(MapLayers& layers, const CalculateTexts& texts, char decimalSeparator,
                      const MapOverlayOptions& options,
                      const std::optional<MapShower>& shower = std::nullopt,
                      std::shared_ptr<const std::vector<float>> atlasCandelas = nullptr);
