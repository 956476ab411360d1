#include "sun_drawing.h"

#include "angles.h"
#include "projection.h"
#include "trace_altitude_circle.h"

namespace {

// The half turn of the Sun's hour-angle reduction, single precision.
constexpr float kSunPi = 3.141592f;
constexpr long double kSunTwoPi = 2.0L * static_cast<long double>(kSunPi);

constexpr float kNauticalTwilightAltitudeDeg = -12.0f;
constexpr int32_t kTwilightPenWidth = 2;

}  // namespace

float SunHourAngle(float sunRa, float theta0) {
  float h = static_cast<float>(static_cast<long double>(theta0) - sunRa);
  if (h > kSunPi) h = static_cast<float>(static_cast<long double>(h) - kSunTwoPi);
  if (h < -kSunPi) h = static_cast<float>(static_cast<long double>(h) + kSunTwoPi);
  return h;
}

void DrawSunAndTwilightLine(Canvas& canvas, float sunRa, float sunDec, float theta0) {
  const float sunDecDeg = RadToDeg(sunDec);
  const float h = SunHourAngle(sunRa, theta0);
  const int32_t x0 = MapX(RadToDeg(h));
  const int32_t y0 = MapY(sunDecDeg);
  canvas.SetPenColor(clGreen);
  canvas.SetPenWidth(kTwilightPenWidth);
  canvas.MoveTo(x0, y0);
  canvas.SetBrushColor(clGreen);
  canvas.TextOut(x0, y0, "X Sun in zenith");
  TraceAltitudeCircle(canvas, sunDecDeg, h, kNauticalTwilightAltitudeDeg, BreakRule::k200OrMore);
}
