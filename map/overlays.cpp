#include <iterator>

#include "ephemeris.h"
#include "fp_guard.h"
#include "julian_day.h"
#include "line_palette.h"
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

namespace {

// Passes every call on to the canvas beneath, the pen and brush colours
// changed to the safe palette's (SafeLineColour, SafeLabelColour) and each
// line stroked in its safe style (SafeLineStyle).
class SafePaletteCanvas : public Canvas {
 public:
  explicit SafePaletteCanvas(Canvas& beneath) : beneath_(beneath) {}
  void SetPenColor(Color color) override {
    beneath_.SetPenColor(SafeLineColour(color));
    beneath_.SetPenStyle(SafeLineStyle(color));
  }
  void SetPenWidth(int32_t width) override { beneath_.SetPenWidth(width); }
  void SetBrushColor(Color color) override { beneath_.SetBrushColor(SafeLabelColour(color)); }
  void SetPenStyle(PenStyle style) override { beneath_.SetPenStyle(style); }
  void MoveTo(int32_t x, int32_t y) override { beneath_.MoveTo(x, y); }
  void LineTo(int32_t x, int32_t y) override { beneath_.LineTo(x, y); }
  void TextOut(int32_t x, int32_t y, const std::string& text) override {
    beneath_.TextOut(x, y, text);
  }
  void BeginOverlay(const std::string& name) override { beneath_.BeginOverlay(name); }
  void BeginFineCurve(const std::vector<FinePoint>& points) override {
    beneath_.BeginFineCurve(points);
  }
  void EndFineCurve() override { beneath_.EndFineCurve(); }

 private:
  Canvas& beneath_;
};

}  // namespace

void DrawPressLines(Canvas& canvas, const MapInputs& inputs, const PressEpoch& epoch) {
  SafePaletteCanvas safe(canvas);
  Canvas& target = inputs.overlays.safeLines ? static_cast<Canvas&>(safe) : canvas;
  // Every press begins with a solid pen, whatever a press before it left
  // (one in the safe palette that failed half-way).
  canvas.SetPenStyle(PenStyle::kSolid);
  for (const Overlay* overlay : kOverlays) {
    if (!OverlayEnabled(*overlay, inputs.overlays)) continue;
    target.BeginOverlay(overlay->name);
    overlay->draw(target, inputs, epoch, *overlay);
  }
  // The pen solid again for whatever the canvas draws next.
  if (inputs.overlays.safeLines) canvas.SetPenStyle(PenStyle::kSolid);
  FpCheckpoint();
}
