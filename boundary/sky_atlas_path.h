#pragma once
// Where `skyvane sky import` keeps the local grid of artificial sky
// brightness (light_atlas.h), for every command and window that reads it.

#include <string>

// The user's data location plus "skyvane/sky-atlas.grid"
// (~/.local/share/skyvane/sky-atlas.grid unless XDG_DATA_HOME says otherwise).
std::string SkyAtlasPath();
