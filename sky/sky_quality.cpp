#include "sky_quality.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "sky_brightness.h"

namespace {
// The lower bound of each class's readings, class 1 first; the last is the
// brightest reading the commands take.
constexpr double kClassFrom[kBortleClasses] = {22.0, 21.7, 21.3, 20.8, 20.0,
                                               19.1, 18.0, 17.0, 16.0};
// The reading each class stands for: the middle of its readings.
constexpr double kClassSky[kBortleClasses] = {22.0,  21.85, 21.5, 21.05, 20.4,
                                              19.55, 18.55, 17.5, 16.5};

// The dark sky at the look point over the zenith's, magnitudes (KS91 eq. 2).
double LookPointBrightening() {
  const double x = OpticalPathLength(90.0 - kLookAltitudeDeg);
  return -2.5 * std::log10(std::pow(10.0, -0.4 * kExtinctionMagPerAirmass * (x - 1.0)) * x);
}
}  // namespace

std::string_view SkySourceName(SkySource source) {
  switch (source) {
    case SkySource::kDefault:
      return "default";
    case SkySource::kLimit:
      return "lm";
    case SkySource::kMeter:
      return "sqm";
    case SkySource::kBortle:
      return "bortle";
    case SkySource::kAtlas:
      return "atlas";
    case SkySource::kEstimate:
      return "estimate";
  }
  return "default";
}

double LookPointSkyFromZenith(double zenithMagArcsec2) {
  return zenithMagArcsec2 + LookPointBrightening();
}

double ZenithSkyFromLookPoint(double lookMagArcsec2) {
  return lookMagArcsec2 - LookPointBrightening();
}

DarkSky DarkSkyFromLimit(double lm, SkySource source) {
  DarkSky sky;
  sky.limitingMagnitude = lm;
  sky.zenithMagArcsec2 = ZenithSkyFromLookPoint(SkyFromLimitingMagnitude(lm));
  sky.source = source;
  return sky;
}

DarkSky DarkSkyFromZenith(double zenithMagArcsec2, SkySource source) {
  if (!std::isfinite(zenithMagArcsec2)) {
    throw std::invalid_argument("the sky brightness must be a number");
  }
  DarkSky sky;
  sky.zenithMagArcsec2 = zenithMagArcsec2;
  sky.limitingMagnitude = LimitingMagnitudeFromSky(LookPointSkyFromZenith(zenithMagArcsec2));
  sky.source = source;
  return sky;
}

int BortleClassOf(double zenithMagArcsec2) {
  for (int i = 0; i + 1 < kBortleClasses; ++i) {
    if (zenithMagArcsec2 >= kClassFrom[i]) return i + 1;
  }
  return kBortleClasses;
}

double BortleClassLowerBound(int cls) {
  if (cls < 1 || cls > kBortleClasses) {
    throw std::invalid_argument("the Bortle class must be 1 to 9");
  }
  return cls == kBortleClasses ? -std::numeric_limits<double>::infinity() : kClassFrom[cls - 1];
}

double BortleClassSky(int cls) {
  if (cls < 1 || cls > kBortleClasses) {
    throw std::invalid_argument("the Bortle class must be 1 to 9");
  }
  return kClassSky[cls - 1];
}
