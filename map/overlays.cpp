#include <array>

#include "ephemeris.h"
#include "fp_guard.h"
#include "julian_day.h"
#include "overlay.h"
#include "sidereal_time.h"

// Each overlay is defined in its own file.
extern const Overlay kRadiant30Overlay;     // radiant_drawing.cpp
extern const Overlay kSunTwilightOverlay;  // sun_drawing.cpp
extern const Overlay kEarthGrazersOverlay; // earth_grazers_overlay.cpp
extern const Overlay kMoonOverlay;         // moon_overlay.cpp

namespace {

// Drawing order: the red line, the green line, the fuchsia line on top of
// them, then the optional overlays.
const std::array<const Overlay*, 4> kOverlays = {
    &kRadiant30Overlay,
    &kSunTwilightOverlay,
    &kEarthGrazersOverlay,
    &kMoonOverlay,
};

}  // namespace

PressEpoch PressEpochOf(const MapInputs& inputs) {
  PressEpoch epoch;
  JulianDay(inputs.year, inputs.month, inputs.day, inputs.hour, inputs.minute, &epoch.jd);
  epoch.theta0 = SiderealTime(epoch.jd, 0.0f);
  int32_t selected[BodyCount] = {};
  selected[Sun] = 1;
  EphemerisResults sun;
  ComputeEphemeris(epoch.jd, 0.0f, 0.0f, 0.0f, selected, sun);
  epoch.sunRa = sun.rightAscension[Sun];
  epoch.sunDec = sun.declination[Sun];
  return epoch;
}

bool OverlayAlwaysOn(const MapOverlayOptions& options) {
  static_cast<void>(options);
  return true;
}

std::span<const Overlay* const> MapOverlays() { return kOverlays; }

const Overlay* FindOverlay(std::string_view name) {
  for (const Overlay* overlay : kOverlays) {
    if (name == overlay->name) return overlay;
  }
  return nullptr;
}

void DrawPressLines(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch) {
  for (const Overlay* overlay : kOverlays) {
    if (!overlay->enabled(inputs.overlays)) continue;
    canvas.BeginOverlay(overlay->name);
    overlay->draw(canvas, inputs, epoch, *overlay);
  }
  FpCheckpoint();
}
