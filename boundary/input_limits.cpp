#include "input_limits.h"

#include <cmath>


namespace limits {

bool Contains(const Range& range, double value) {
  if (!std::isfinite(value) || value < range.low || value > range.high) return false;
  if (range.highOpen && value >= range.high) return false;
  // The population index must lie above 1: r = 1 leaves no meteor below the
  // limit and makes every correction infinite.
  if (&range == &kPopulationIndex && !(value > range.low)) return false;
  return true;
}

double Value(const options::Option& option, const Range& range) {
  const std::optional<double> value = options::ParseDecimal(option.value);
  if (!value) {
    throw options::UsageError{"invalid value for " + option.name + ": " +
                              options::Quoted(option.value) +
                              " is not a number written with a decimal point"};
  }
  if (!Contains(range, *value)) {
    throw options::UsageError{"invalid value for " + option.name + ": " +
                              options::Quoted(option.value) + " (the " +
                              std::string(range.quantity) + " must lie within " +
                              std::string(range.text) + ")"};
  }
  return *value;
}

double FoldLongitude(double lonEastDeg) {
  double folded = std::fmod(lonEastDeg, 360.0);
  if (folded >= 180.0) folded -= 360.0;
  if (folded < -180.0) folded += 360.0;
  return folded;
}

}  // namespace limits
