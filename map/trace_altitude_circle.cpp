#include "trace_altitude_circle.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "angles.h"
#include "projection.h"

namespace {

// The half turn of the map's hour-angle and latitude reductions, held in
// single precision: 3.1415920257568359375.
constexpr float kTracePi = 3.141592f;
constexpr long double kTraceHalfPi = static_cast<long double>(kTracePi) * 0.5L;

constexpr int kFirstPositionAngleDeg = 5;
constexpr int kPositionAngleStepDeg = 10;
constexpr int kPointsPerHalf = 18;
constexpr int64_t kBreakColumns = 200;

}  // namespace

bool JoinsPoints(int32_t previousX, int32_t x, BreakRule rule) {
  const int64_t columnDifference = std::abs(static_cast<int64_t>(previousX) - x);
  return rule == BreakRule::kMoreThan200 ? columnDifference <= kBreakColumns
                                         : columnDifference < kBreakColumns;
}

namespace {

// Ends the canvas's smooth curve however the tracing ends, also by an
// exception of a canvas operation.
class FineCurveScope {
 public:
  FineCurveScope(Canvas& canvas, const std::vector<FinePoint>& points) : canvas_(canvas) {
    canvas_.BeginFineCurve(points);
  }
  ~FineCurveScope() { canvas_.EndFineCurve(); }
  FineCurveScope(const FineCurveScope&) = delete;
  FineCurveScope& operator=(const FineCurveScope&) = delete;

 private:
  Canvas& canvas_;
};

}  // namespace

std::vector<FinePoint> FineAltitudeCircle(double decDeg, double hourAngleDeg, double altitudeDeg,
                                          int pointsPerTurn) {
  // The exact tracing's faults are reported by the canvas's next operation;
  // whatever this computes must not add to them or clear them.
  std::fexcept_t savedFlags{};
  std::fegetexceptflag(&savedFlags, FE_ALL_EXCEPT);
  constexpr double kDeg = 3.14159265358979323846 / 180.0;
  const int count = std::max(8, pointsPerTurn);
  const double lat0 = decDeg * kDeg;
  const double lon0 = -hourAngleDeg * kDeg;  // east positive
  const double radius = (90.0 - altitudeDeg) * kDeg;
  // The zenith point Z and the unit vectors north (N) and east (E) there.
  const double z[3] = {std::cos(lat0) * std::cos(lon0), std::cos(lat0) * std::sin(lon0),
                       std::sin(lat0)};
  const double n[3] = {-std::sin(lat0) * std::cos(lon0), -std::sin(lat0) * std::sin(lon0),
                       std::cos(lat0)};
  const double e[3] = {-std::sin(lon0), std::cos(lon0), 0.0};
  const double cosR = std::cos(radius);
  const double sinR = std::sin(radius);
  std::vector<FinePoint> points;
  points.reserve(static_cast<std::size_t>(count) + 8);
  double previousLon = 0.0;
  double previousLat = 0.0;
  for (int i = 0; i <= count; ++i) {
    const double a = 2.0 * 3.14159265358979323846 * static_cast<double>(i) / count;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    double p[3];
    for (int k = 0; k < 3; ++k) p[k] = cosR * z[k] + sinR * (ca * n[k] + sa * e[k]);
    const double latDeg = std::asin(std::clamp(p[2], -1.0, 1.0)) / kDeg;
    const double lonDeg = std::atan2(p[1], p[0]) / kDeg;
    if (i > 0 && std::abs(lonDeg - previousLon) > 180.0) {
      // Crosses the antimeridian: on to the edge, then on from the other.
      const double edge = lonDeg < previousLon ? 180.0 : -180.0;
      const double unwrapped = lonDeg + (edge > 0.0 ? 360.0 : -360.0);
      const double t = (edge - previousLon) / (unwrapped - previousLon);
      const double edgeLat = previousLat + t * (latDeg - previousLat);
      points.push_back({MapXContinuous(-edge), MapYContinuous(edgeLat), false});
      points.push_back({MapXContinuous(edge), MapYContinuous(edgeLat), true});
    }
    points.push_back({MapXContinuous(-lonDeg), MapYContinuous(latDeg), i == 0});
    previousLon = lonDeg;
    previousLat = latDeg;
  }
  std::fesetexceptflag(&savedFlags, FE_ALL_EXCEPT);
  return points;
}

void TraceAltitudeCircle(Canvas& canvas, float decDeg, float hourAngleRad, float altitudeDeg,
                         BreakRule rule) {
  const FineCurveScope fine(
      canvas,
      FineAltitudeCircle(static_cast<double>(decDeg), static_cast<double>(RadToDeg(hourAngleRad)),
                         static_cast<double>(altitudeDeg), kFineCirclePoints));
  const float p = DegToRad(static_cast<float>(90.0L - static_cast<long double>(decDeg)));
  const float z = DegToRad(static_cast<float>(90.0L - static_cast<long double>(altitudeDeg)));
  const bool southernCap =
      static_cast<float>(static_cast<long double>(decDeg) + altitudeDeg) < 0.0f;

  const double halfDifference = static_cast<double>((static_cast<long double>(p) - z) * 0.5L);
  const double halfSum = static_cast<double>((static_cast<long double>(p) + z) * 0.5L);
  // The quotients of S and D before the division by tan(a/2).
  const long double cosQuotient = static_cast<long double>(std::cos(halfDifference)) /
                                  static_cast<long double>(std::cos(halfSum));
  const long double sinQuotient = static_cast<long double>(std::sin(halfDifference)) /
                                  static_cast<long double>(std::sin(halfSum));
  const long double tanHalfSum = static_cast<long double>(std::tan(halfSum));
  const float hourAngleDeg = RadToDeg(hourAngleRad);

  for (int half = 1; half <= 2; ++half) {
    int32_t previousX = 0;
    for (int i = 0; i < kPointsPerHalf; ++i) {
      const int positionAngleDeg = kFirstPositionAngleDeg + i * kPositionAngleStepDeg;
      const float a = DegToRad(static_cast<float>(positionAngleDeg));
      const long double tanHalfA = static_cast<long double>(
          std::tan(static_cast<double>(static_cast<long double>(a) * 0.5L)));

      const long double s =
          static_cast<long double>(std::atan(static_cast<double>(cosQuotient / tanHalfA)));
      const long double d =
          static_cast<long double>(std::atan(static_cast<double>(sinQuotient / tanHalfA)));
      const float psi = static_cast<float>(s + d);
      const float phi = static_cast<float>(s - d);

      const long double cosHalfSumAngles = static_cast<long double>(
          std::cos(static_cast<double>((static_cast<long double>(psi) + phi) * 0.5L)));
      const long double cosHalfDifferenceAngles = static_cast<long double>(
          std::cos(static_cast<double>((static_cast<long double>(psi) - phi) * 0.5L)));
      const float c =
          static_cast<float>(2.0L * static_cast<long double>(std::atan(static_cast<double>(
                                        tanHalfSum * cosHalfSumAngles / cosHalfDifferenceAngles))));

      const float latitudeDeg =
          c > 0.0f ? RadToDeg(static_cast<float>(kTraceHalfPi - static_cast<long double>(c)))
                   : RadToDeg(static_cast<float>(kTraceHalfPi + static_cast<long double>(c)));

      float phiDeg = RadToDeg(phi);
      if (southernCap) {
        phiDeg = static_cast<float>(static_cast<long double>(phiDeg) + 180.0L);
        if (phiDeg > 360.0f) phiDeg = static_cast<float>(static_cast<long double>(phiDeg) - 360.0L);
      }

      float lonWestDeg = half == 1
                             ? static_cast<float>(static_cast<long double>(hourAngleDeg) - phiDeg)
                             : static_cast<float>(static_cast<long double>(hourAngleDeg) + phiDeg);
      if (lonWestDeg > 180.0f) {
        lonWestDeg = static_cast<float>(static_cast<long double>(lonWestDeg) - 360.0L);
      }
      if (lonWestDeg < -180.0f) {
        lonWestDeg = static_cast<float>(static_cast<long double>(lonWestDeg) + 360.0L);
      }

      const int32_t x = MapX(lonWestDeg);
      const int32_t y = MapY(latitudeDeg);
      if (i == 0 || !JoinsPoints(previousX, x, rule)) {
        canvas.MoveTo(x, y);
      } else {
        canvas.LineTo(x, y);
      }
      previousX = x;
    }
  }
}
