#include "hourly_rate.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "angles.h"
#include "sky_brightness.h"

namespace {

void Require(bool ok, const char* what) {
  if (!ok) throw std::invalid_argument(what);
}
}  // namespace

double ObservedHourlyRate(double zhr, double r, double radiantAltitudeDeg, double lm) {
  if (!(radiantAltitudeDeg > 0.0)) return 0.0;
  return zhr * std::sin(radiantAltitudeDeg * angles::kRadPerDeg) *
         std::pow(r, lm - kZhrLimitingMagnitude);
}

void CheckDarkSkyLm(double lm) { SkyFromLimitingMagnitude(lm); }

void CheckShowerRateInputs(const ShowerRateInputs& shower) {
  Require(std::isfinite(shower.raHours) && shower.raHours >= 0.0 && shower.raHours <= 24.0,
          "the radiant's right ascension must be 0 to 24 hours");
  Require(std::isfinite(shower.decDeg) && shower.decDeg >= -90.0 && shower.decDeg <= 90.0,
          "the radiant's declination must be -90 to 90 degrees");
  Require(std::isfinite(shower.zhr) && shower.zhr >= 0.0, "the ZHR must be a number, 0 or more");
  Require(std::isfinite(shower.r) && shower.r > 1.0 && shower.r <= 10.0,
          "the population index r must be above 1 and at most 10");
}
