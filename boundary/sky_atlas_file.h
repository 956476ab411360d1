#pragma once
// The user's own map of artificial sky brightness ("skyvane sky import"
// writes it): the local grid of light_atlas.h in the user's data folder,
// which every command reads for a place whose sky the user does not give.

#include <optional>
#include <string>

#include "sky_quality.h"

// The local grid: the user's data location plus "skyvane/sky-atlas.grid"
// (~/.local/share/skyvane/sky-atlas.grid unless XDG_DATA_HOME says otherwise).
std::string SkyAtlasPath();

// The dark sky at a place from the local grid: the atlas's artificial light
// over the natural sky, as SkySource::kAtlas; nullopt without a grid or for a
// place outside the atlas. A damaged grid gives nullopt and one line on
// stderr as "skyvane COMMAND: ..." (the dark sky of 6.5 is then taken).
std::optional<DarkSky> AtlasDarkSkyAt(const char* command, double latDeg, double lonEastDeg);
