#pragma once
// Reads a light-pollution atlas from a GeoTIFF (libtiff, with the GeoTIFF
// tags made known to it) and reduces it, row by row, to the local grid of
// light_atlas.h: never more than one band of rows in memory.

#include <string>

enum class AtlasUnits {
  kMilliCandelas,  // artificial zenith luminance, mcd/m^2 (the World Atlas 2015)
  kMagArcsec2,     // artificial zenith brightness, mag/arcsec^2
};

// The grid file's bytes from the GeoTIFF at path: one band, numbers (8 to 64
// bit integers or floats), in degrees of longitude and latitude (a tie point
// and a pixel scale), at most kMaxAtlasWidth x kMaxAtlasHeight pixels.
// Throws AtlasError with one line naming what is wrong: not a regular file
// (a folder, a pipe, a device), not a TIFF, no georeference, not in degrees,
// a size out of bounds, samples of another kind or out of the units' range,
// a truncated or damaged file.
inline constexpr unsigned kMaxAtlasWidth = 200000;   // the World Atlas: 43200
inline constexpr unsigned kMaxAtlasHeight = 100000;  // the World Atlas: 17400
std::string ReduceAtlasGeoTiff(const std::string& path, AtlasUnits units);
