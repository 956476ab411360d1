#include "projection.h"

#include "numeric.h"

namespace {
constexpr long double kColumnOfGreenwich = 264.0L;
constexpr long double kColumnsPerHalfTurn = 264.0L;  // 180 degrees of longitude
constexpr long double kRowOfEquator = 256.0L;
constexpr long double kRowsPerQuarterTurn = 168.0L;  // 90 degrees of latitude
}  // namespace

int32_t MapX(float lonWestDeg) {
  return TruncToInt(kColumnOfGreenwich -
                    static_cast<long double>(lonWestDeg) * numeric::kInv180 * kColumnsPerHalfTurn);
}

int32_t MapY(float latDeg) {
  return TruncToInt(kRowOfEquator -
                    static_cast<long double>(latDeg) * numeric::kInv90 * kRowsPerQuarterTurn);
}

double LonWestOfColumnCentre(int32_t x) {
  const double centre = static_cast<double>(x) + 0.5;
  return (264.0 - centre) * (180.0 / 264.0);
}

double LatOfRowCentre(int32_t y) {
  const double centre = static_cast<double>(y) + 0.5;
  return (256.0 - centre) * (90.0 / 168.0);
}

double MapXContinuous(double lonWestDeg) { return 264.0 - lonWestDeg * (264.0 / 180.0); }

double MapYContinuous(double latDeg) { return 256.0 - latDeg * (168.0 / 90.0); }
