#include <iterator>

#include "ephemeris.h"
#include "fp_guard.h"
#include "julian_day.h"
#include "overlay.h"
#include "sidereal_time.h"

// Each overlay is defined in its own file and listed in overlay_list.inc.
#define SKYVANE_OVERLAY(name) extern const Overlay name;
#include "overlay_list.inc"
#undef SKYVANE_OVERLAY

namespace {

#define SKYVANE_OVERLAY(name) &name,
const Overlay* const kOverlays[] = {
#include "overlay_list.inc"
};
#undef SKYVANE_OVERLAY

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

bool OverlayEnabled(const Overlay& overlay, const MapOverlayOptions& options) {
  return overlay.flag == nullptr || options.Chosen(overlay.name);
}

std::vector<const Overlay*> OptionalOverlays() {
  std::vector<const Overlay*> optional;
  for (const Overlay* overlay : kOverlays) {
    if (overlay->flag != nullptr) optional.push_back(overlay);
  }
  return optional;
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
    if (!OverlayEnabled(*overlay, inputs.overlays)) continue;
    canvas.BeginOverlay(overlay->name);
    overlay->draw(canvas, inputs, epoch, *overlay);
  }
  FpCheckpoint();
}
