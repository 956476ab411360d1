#pragma once
// The observer's dark sky in the three ways observers give it: a limiting
// magnitude, a sky-quality meter's reading (mag/arcsec^2 at the zenith), a
// Bortle class; and where the figure came from.
//
// One conversion for all: the limit relation of Schaefer 1990
// (LimitingMagnitudeFromSky) at the point the observer watches, 50 degrees
// high (kLookAltitudeDeg), whose dark sky is brighter than the zenith's by
// the gradient of Krisciunas & Schaefer 1991 (eq. 2: B(Z) = B_zen
// 10^(-0.4 k (X - 1)) X, with kExtinctionMagPerAirmass; 0.22 mag/arcsec^2).

#include <string_view>

enum class SkySource {
  kDefault,   // nothing given: the dark-sky limit 6.5
  kLimit,     // --lm
  kMeter,     // --sqm
  kBortle,    // --bortle
  kAtlas,     // the imported light-pollution atlas at the place
  kEstimate,  // an estimate from population
};

// "default", "lm", "sqm", "bortle", "atlas", "estimate": the JSON's words.
std::string_view SkySourceName(SkySource source);

struct DarkSky {
  double limitingMagnitude = 6.5;  // at the look point, below 7.93
  double zenithMagArcsec2 = 0.0;   // the zenith's dark sky, mag/arcsec^2
  SkySource source = SkySource::kDefault;
};

// The dark sky of a limit (below 7.93; else std::invalid_argument).
DarkSky DarkSkyFromLimit(double lm, SkySource source);
// The dark sky of a zenith reading, mag/arcsec^2 (finite; else
// std::invalid_argument).
DarkSky DarkSkyFromZenith(double zenithMagArcsec2, SkySource source);

// The zenith's dark sky in mag/arcsec^2 and the look point's, each from the
// other (the gradient above).
double LookPointSkyFromZenith(double zenithMagArcsec2);
double ZenithSkyFromLookPoint(double lookMagArcsec2);

// The Bortle scale as sky-quality readings (the table several open planners
// use, e.g. the MIT-licensed bortlefinder): class 1 from 22.0, 2 from 21.7,
// 3 from 21.3, 4 from 20.8, 5 from 20.0, 6 from 19.1, 7 from 18.0, 8 from
// 17.0, 9 below. The scale describes a sky; it is no measurement, so a class
// stands for the middle of its readings (class 1: 22.0, the natural sky of
// Falchi et al. 2016; class 9: 16.5, between 17 and the brightest reading
// taken, 16).
inline constexpr int kBortleClasses = 9;
// The class of a reading (finite), 1 to 9.
int BortleClassOf(double zenithMagArcsec2);
// The least reading of a class, mag/arcsec^2 (class 1: 22.0 ... class 8:
// 17.0); class 9 has none: -infinity. cls 1 to 9, else std::invalid_argument.
double BortleClassLowerBound(int cls);
// The reading a class stands for; cls 1 to 9, else std::invalid_argument.
double BortleClassSky(int cls);
