#pragma once
// "skyvane sky": the user's own map of artificial sky brightness. `skyvane
// sky import FILE` reduces a light-pollution atlas (the World Atlas 2015
// GeoTIFF, or any GeoTIFF of artificial zenith brightness) to the local grid
// of light_atlas.h in the user's data folder, which every command then reads
// for a place whose sky the user does not give.

#include <optional>
#include <string>

#include "sky_atlas_path.h"
#include "sky_quality.h"

// Runs "skyvane sky" with the arguments after the command's name. Returns the
// exit status: 0 done, 1 the file could not be read or the grid not written
// (the earlier grid untouched), 2 bad usage.
int RunSkyCommand(int argc, char** argv);

// The dark sky at a place from the local grid: the atlas's artificial light
// over the natural sky, as SkySource::kAtlas; nullopt without a grid or for a
// place outside the atlas. A damaged grid gives nullopt and one line on
// stderr as "skyvane COMMAND: ..." (the dark sky of 6.5 is then taken).
std::optional<DarkSky> AtlasDarkSkyAt(const char* command, double latDeg, double lonEastDeg);
