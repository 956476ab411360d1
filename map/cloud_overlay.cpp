// The cloud layer: a forecast's total cloud cover at the press's instant,
// interpolated in space and time (MapInputs' CloudCoverSource), as grey whose
// opacity is in proportion to the cover, under every line; places the grid
// does not reach, or where it has no value, stay as they are. With the
// clouds goes the attribution their source's licence asks for, in the lower
// left of the projected Earth.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "layered_press.h"
#include "overlay.h"
#include "projection.h"

namespace {

// A light grey: apart from every line's colour and from the shadings' ramps,
// and dark enough to show on the white of the map's ice.
constexpr Color kCloudGrey = 0x909090;

// The opacity of an overcast sky (cover 1): the coastlines and the shading
// under it still show through; a cover c is drawn at c times this.
constexpr double kOvercastOpacity = 0.75;

// The attribution's top-left corner: inside the projected Earth, its line
// ending above row 401, the last the main window's map shows.
constexpr int32_t kAttributionX = 2;
constexpr int32_t kAttributionY = 386;

// One channel of `over` at opacity alpha (0..1) composed over the pixel
// under, whose own opacity is underAlpha, into a pixel of opacity outAlpha
// (non-premultiplied, source over).
uint32_t Channel(uint32_t over, double alpha, uint32_t under, double underAlpha, double outAlpha) {
  const double value = (over * alpha + under * underAlpha * (1.0 - alpha)) / outAlpha;
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The grey at opacity alpha (0..1] composed over argb, source over.
uint32_t OverGrey(uint32_t argb, double alpha) {
  const double underAlpha = static_cast<double>(argb >> 24) / 255.0;
  const double outAlpha = alpha + underAlpha * (1.0 - alpha);
  uint32_t out = static_cast<uint32_t>(std::lround(outAlpha * 255.0)) << 24;
  for (const int shift : {16, 8, 0}) {
    const uint32_t grey = (kCloudGrey >> shift) & 0xFFu;
    const uint32_t under = (argb >> shift) & 0xFFu;
    out |= Channel(grey, alpha, under, underAlpha, outAlpha) << shift;
  }
  return out;
}

bool TintClouds(const MapInputs& inputs, const PressEpoch& epoch, ShadingPicture* picture,
                std::vector<std::string>* notes) {
  const CloudCoverSource* clouds = inputs.overlays.clouds.get();
  if (clouds == nullptr) return false;
  if (!clouds->SpansInstant(epoch.jd)) {
    // The same words at every instant, so that it is said once for many
    // presses or frames.
    notes->push_back(clouds->Description() +
                     " does not cover the map's instant; the map is drawn without clouds");
    return false;
  }
  const GridAxes axes = MapGridAxes();
  bool drawn = false;
  for (int32_t r = 0; r < kEarthRows; ++r) {
    const int32_t y = kEarthFirstRow + r;
    if (y < 0 || y >= picture->height) continue;
    for (int32_t c = 0; c < kEarthColumns; ++c) {
      const int32_t x = kEarthFirstColumn + c;
      if (x < 0 || x >= picture->width) continue;
      const std::optional<double> cover = clouds->CoverAt(
          axes.latDeg[static_cast<size_t>(r)], axes.lonEastDeg[static_cast<size_t>(c)], epoch.jd);
      if (!cover) continue;
      const double alpha = std::clamp(*cover, 0.0, 1.0) * kOvercastOpacity;
      // Clear sky is drawn as clear: not even a faint veil.
      if (alpha < 0.5 / 255.0) continue;
      uint32_t& pixel = picture->argb[static_cast<size_t>(y) * static_cast<size_t>(picture->width) +
                                      static_cast<size_t>(x)];
      pixel = OverGrey(pixel, alpha);
      drawn = true;
    }
  }
  return drawn;
}

// The attribution, wherever the clouds are drawn: a forecast that does not
// span the instant is not shown, and its source is not named.
void DrawCloudAttribution(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch,
                          const Overlay& overlay) {
  const CloudCoverSource* clouds = inputs.overlays.clouds.get();
  if (clouds == nullptr || !clouds->SpansInstant(epoch.jd)) return;
  canvas.SetPenColor(overlay.penColor);
  canvas.SetPenWidth(overlay.penWidth);
  canvas.SetBrushColor(clWhite);
  canvas.TextOut(kAttributionX, kAttributionY, clouds->Attribution());
}

}  // namespace

extern const Overlay kCloudOverlay = {
    "clouds",
    kCloudGrey,
    1,
    SKYVANE_OVERLAY_TEXT("MapLegend", "Grey = cloud cover (forecast)"),
    BreakRule::k200OrMore,
    DrawCloudAttribution,
    "--clouds",
    "also the cloud cover of the GRIB2 forecast FILE at the instant (skyvane clouds fetch), "
    "grey as the cover is thick; undrawn where the forecast does not reach",
    SKYVANE_OVERLAY_TEXT("OverlayControls", "Clouds"),
    "FILE",
    TintClouds,
};
