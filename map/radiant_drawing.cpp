#include "radiant_drawing.h"

#include "angles.h"
#include "projection.h"
#include "trace_altitude_circle.h"

namespace {

// The half turn of the radiant's hour-angle reduction, single precision.
constexpr float kRadiantPi = 3.141592f;
constexpr long double kRadiantTwoPi = 2.0L * static_cast<long double>(kRadiantPi);

constexpr float kHalfRateAltitudeDeg = 30.0f;
constexpr float kHorizonAltitudeDeg = 0.0f;
constexpr int32_t kHalfRatePenWidth = 3;
constexpr int32_t kEarthGrazersPenWidth = 10;

}  // namespace

float RadiantHourAngle(float raDeg, float theta0) {
  float h = static_cast<float>(static_cast<long double>(theta0) - DegToRad(raDeg));
  if (h < -kRadiantPi) h = static_cast<float>(static_cast<long double>(h) + kRadiantTwoPi);
  if (h > kRadiantPi) h = static_cast<float>(static_cast<long double>(h) - kRadiantTwoPi);
  return h;
}

void DrawRadiantZenithAnd30Line(Canvas& canvas, float decDeg, float raDeg, float theta0) {
  const float h = RadiantHourAngle(raDeg, theta0);
  const int32_t x0 = MapX(RadToDeg(h));
  const int32_t y0 = MapY(decDeg);
  canvas.SetPenColor(clRed);
  canvas.SetBrushColor(clRed);
  canvas.SetPenWidth(kHalfRatePenWidth);
  canvas.MoveTo(x0, y0);
  canvas.TextOut(x0, y0, "X Radiant in zenith");
  TraceAltitudeCircle(canvas, decDeg, h, kHalfRateAltitudeDeg, BreakRule::kMoreThan200);
}

void DrawEarthGrazersLine(Canvas& canvas, float decDeg, float raDeg, float theta0) {
  const float h = RadiantHourAngle(raDeg, theta0);
  const int32_t x0 = MapX(RadToDeg(h));
  const int32_t y0 = MapY(decDeg);
  canvas.SetPenColor(clFuchsia);
  canvas.SetPenWidth(kEarthGrazersPenWidth);
  canvas.MoveTo(x0, y0);
  TraceAltitudeCircle(canvas, decDeg, h, kHorizonAltitudeDeg, BreakRule::kMoreThan200);
}
