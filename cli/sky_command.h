#pragma once
// "skyvane sky": the user's own map of artificial sky brightness. `skyvane
// sky import FILE` reduces a light-pollution atlas (the World Atlas 2015
// GeoTIFF, or any GeoTIFF of artificial zenith brightness) to the local grid
// of light_atlas.h in the user's data folder, which every command then reads
// for a place whose sky the user does not give.

// Runs "skyvane sky" with the arguments after the command's name. Returns the
// exit status: 0 done, 1 the file could not be read or the grid not written
// (the earlier grid untouched), 2 bad usage.
int RunSkyCommand(int argc, char** argv);
