#include "layered_press.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "exceptions.h"
#include "fp_guard.h"
#include "iso_date.h"
#include "light_atlas.h"
#include "overlay.h"
#include "projection.h"
#include "shading.h"
#include "zenith_sky.h"

namespace {

GridPlacement EarthPlacement() {
  return GridPlacement{kEarthFirstRow, kEarthFirstColumn, kEarthRows, kEarthColumns, 550, 500};
}

template <class Cells>
float MaxOf(const Cells& values) {
  float top = 0.0f;
  for (const float v : values) {
    if (v > top) top = v;
  }
  return top;
}

std::string ShowerName(const MapInputs& inputs) {
  return inputs.shower ? inputs.shower->code : std::string();
}

std::optional<Shading> RateNowShading(const MapInputs& inputs, const PressEpoch& epoch,
                                      const GridAxes& axes) {
  const ShowerRateInputs shower = ShowerAt(inputs, epoch.jd);
  const RateLayer layer = ComputeRateLayer(axes, epoch.jd, shower, inputs.overlays.darkSkyLm);
  if (!inputs.shower) {
    // ZHR 100: the rate is the percentage of the ZHR, on a fixed scale.
    return ShadeGrid(layer.hourlyRate.data(), layer.lowRadiant.data(), EarthPlacement(), 100.0,
                     "Rate now, % of ZHR (r 2.5)");
  }
  char title[96];
  std::snprintf(title, sizeof title, "%s meteors per hour now (ZHR %.0f)",
                ShowerName(inputs).c_str(), shower.zhr);
  // One scale for the shower, not for the instant: the same colour is the
  // same rate in every frame of a night.
  const double scaleZhr = inputs.shower->scaleZhr > 0.0 ? inputs.shower->scaleZhr : shower.zhr;
  const double scaleMax = inputs.rateScaleMax && *inputs.rateScaleMax > 0.0
                              ? *inputs.rateScaleMax
                              : RateNowScaleMax(scaleZhr, shower.r, inputs.overlays.darkSkyLm);
  return ShadeGrid(layer.hourlyRate.data(), layer.lowRadiant.data(), EarthPlacement(), scaleMax,
                   title);
}

std::optional<Shading> NightTotalShading(const MapInputs& inputs, const GridAxes& axes,
                                         PressReport* report) {
  const bool ownNight = inputs.nightYear != 0;
  const int32_t year = ownNight ? inputs.nightYear : inputs.year;
  const int32_t month = ownNight ? inputs.nightMonth : inputs.month;
  const int32_t day = ownNight ? inputs.nightDay : inputs.day;
  const NightTotalLayer layer =
      ComputeNightTotalLayer(axes, year, month, day, kNightStepMinutes, inputs.overlays.darkSkyLm,
                             [&inputs](double jdUt) { return ShowerAt(inputs, jdUt); });
  report->nightTotal = true;
  report->bestPlaces = FindBestPlaces(axes, layer, 5, 20.0);
  char title[96];
  if (inputs.shower) {
    std::snprintf(title, sizeof title, "%s meteors in the night of %s", ShowerName(inputs).c_str(),
                  calendar::IsoDateText(year, month, day).c_str());
  } else {
    std::snprintf(title, sizeof title, "Meteors in the night of %s at ZHR 100",
                  calendar::IsoDateText(year, month, day).c_str());
  }
  return ShadeGrid(layer.expectedTotal.data(), nullptr, EarthPlacement(),
                   NiceScaleMax(static_cast<double>(MaxOf(layer.expectedTotal))), title);
}

std::optional<Shading> ZenithSkyShading(const MapInputs& inputs, const PressEpoch& epoch,
                                        const GridAxes& axes) {
  static const std::vector<float> none;
  const ZenithSkyLayer layer =
      ComputeZenithSkyLayer(axes, epoch.jd, inputs.atlasCandelas ? *inputs.atlasCandelas : none);
  return ShadeZenithSky(layer.magArcsec2.data(), EarthPlacement(),
                        inputs.atlasCandelas ? kZenithSkyTitleAtlas : kZenithSkyTitleNatural);
}

}  // namespace

std::shared_ptr<const std::vector<float>> MapAtlasCandelas(const std::string& gridPath) {
  try {
    const GridAxes axes = MapGridAxes();
    std::optional<std::vector<float>> candelas =
        AtlasCandelasOnGrid(gridPath, axes.latDeg, axes.lonEastDeg);
    if (!candelas) return nullptr;
    return std::make_shared<const std::vector<float>>(std::move(*candelas));
  } catch (const AtlasError& e) {
    throw Exception(e.what());
  }
}

double RateNowScaleMax(double zhr, double r, double darkSkyLm) {
  const double darker = std::max(0.0, darkSkyLm - 6.5);
  const double top = zhr * std::pow(r, darker);
  return std::max(1.0, NiceScaleMax(top));
}

GridAxes MapGridAxes() {
  GridAxes axes;
  for (int32_t r = 0; r < kEarthRows; ++r)
    axes.latDeg.push_back(LatOfRowCentre(kEarthFirstRow + r));
  for (int32_t c = 0; c < kEarthColumns; ++c) {
    axes.lonEastDeg.push_back(-LonWestOfColumnCentre(kEarthFirstColumn + c));
  }
  return axes;
}

namespace {

// The shading chosen by the options, before the overlays' pictures.
std::optional<Shading> ChosenShading(const MapInputs& inputs, const PressEpoch& epoch,
                                     PressReport* report) {
  const MapOverlayOptions& o = inputs.overlays;
  if (!o.nightTotal && !o.rateNow && !o.skyBrightness) return std::nullopt;
  try {
    const GridAxes axes = MapGridAxes();
    if (o.nightTotal) return NightTotalShading(inputs, axes, report);
    if (o.rateNow) return RateNowShading(inputs, epoch, axes);
    return ZenithSkyShading(inputs, epoch, axes);
  } catch (const std::invalid_argument& e) {
    throw Exception(e.what());
  }
}

}  // namespace

std::optional<Shading> PressShading(const MapInputs& inputs, const PressEpoch& epoch,
                                    PressReport* report) {
  std::optional<Shading> shading = ChosenShading(inputs, epoch, report);
  for (const Overlay* overlay : MapOverlays()) {
    if (overlay->tint == nullptr || !OverlayEnabled(*overlay, inputs.overlays)) continue;
    if (shading) {
      overlay->tint(inputs, epoch, &shading->picture, &report->notes);
      continue;
    }
    Shading alone;
    alone.picture.width = 550;
    alone.picture.height = 500;
    alone.picture.argb.assign(550 * 500, 0u);
    if (overlay->tint(inputs, epoch, &alone.picture, &report->notes)) shading = std::move(alone);
  }
  return shading;
}

PressReport DrawPress(MapLayers& layers, const MapInputs& inputs) {
  FpGuard guard;
  const PressEpoch epoch = PressEpochOf(inputs);
  PressReport report;
  std::optional<Shading> shading = PressShading(inputs, epoch, &report);
  layers.ReplaceShading(std::move(shading));
  DrawPressLines(layers.Lines(), inputs, epoch);
  return report;
}

PressReport Calculate(MapLayers& layers, const CalculateTexts& texts, char decimalSeparator,
                      const MapOverlayOptions& options, const std::optional<MapShower>& shower,
                      std::shared_ptr<const std::vector<float>> atlasCandelas) {
  FpGuard guard;
  MapInputs inputs = ReadCalculateInputs(texts, decimalSeparator);
  inputs.overlays = options;
  inputs.shower = shower;
  inputs.atlasCandelas = std::move(atlasCandelas);
  return DrawPress(layers, inputs);
}
