#include "angles.h"

#include <cmath>

#include "numeric.h"

namespace {
constexpr double kNormDegToRadPi = 3.141592653589;
constexpr double kDegToRadPi = 3.141592;
// RadToDeg divides by this value; it is applied as its reciprocal
// 0.3183093242159357 held in extended precision.
constexpr double kRadToDegPi = 3.1415982;
constexpr long double kRadToDegInvPi = 1.0L / static_cast<long double>(kRadToDegPi);
}  // namespace

namespace {

// The exact remainder of deg by 360 with the sign of deg, the value of
// std::fmod(deg, 360.0), without the library's bit-by-bit loop. Below 2^52 the
// quotient q = trunc(|deg| / 360) is found to within one; q * 360 is exact
// (q < 2^44) and a multiple of ulp(|deg|), so |deg| - q * 360 is exact, and
// the one correction step gives the exact remainder, which is representable.
double Remainder360(double deg) {
  const double magnitude = std::fabs(deg);
  if (!(magnitude < 0x1p52)) return std::fmod(deg, 360.0);  // every such double is an integer
  constexpr double kInv360 = 1.0 / 360.0;
  const double quotient = std::trunc(magnitude * kInv360);
  double r = magnitude - quotient * 360.0;
  if (r < 0.0) {
    r += 360.0;
  } else if (r >= 360.0) {
    r -= 360.0;
  }
  return std::copysign(r, deg);
}

}  // namespace

double NormDegToRad(double deg) {
  // Subtracting or adding 360 one turn at a time is exact for every double
  // below 2^55, so the loop's result is the exact remainder. Exact multiples
  // keep the loops' boundary behaviour: above 360 they stop at 360, below 0
  // they stop at 0. The last step of the upward loop is one rounded addition
  // of 360 to the remainder, as here.
  if (deg > 360.0) {
    const double r = Remainder360(deg);
    deg = (r == 0.0) ? 360.0 : r;
  } else if (deg < 0.0) {
    const double r = Remainder360(deg);
    deg = (r == 0.0) ? 0.0 : r + 360.0;
  }
  return static_cast<double>(static_cast<long double>(deg) * numeric::kInv180 *
                             static_cast<long double>(kNormDegToRadPi));
}

float DegToRad(float deg) {
  return static_cast<float>(static_cast<long double>(deg) * numeric::kInv180 *
                            static_cast<long double>(kDegToRadPi));
}

float RadToDeg(float rad) {
  return static_cast<float>(static_cast<long double>(rad) * kRadToDegInvPi * 180.0L);
}

double FoldTurn(double value, double turn) {
  double folded = std::fmod(value, turn);
  if (folded < 0.0) folded += turn;
  if (folded >= turn) folded = 0.0;  // -1e-17 + 360 rounds to 360
  return folded;
}

double FoldDegrees(double deg) { return FoldTurn(deg, 360.0); }

double WrapDegrees(double deg) { return FoldDegrees(deg + 180.0) - 180.0; }
