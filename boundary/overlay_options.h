#pragma once
// The command-line flags of the optional overlays, from the overlays' own
// list (map/overlay.h): `skyvane map` and `skyvane report` take every flag
// that an overlay declares, with the help line it declares, and
// --safe-lines, the lines in the colour-blind safe palette (line_palette.h).

#include <string>
#include <vector>

#include "map_inputs.h"
#include "options.h"

// One option-table entry per optional overlay ("--moon", no value).
std::vector<options::OptionSpec> OverlayOptionSpecs();

// Chooses the overlay whose flag option is, or the safe palette for
// --safe-lines; false when it is neither.
bool ReadOverlayOption(const options::Option& option, MapOverlayOptions* overlays);

// The help lines of the overlays' flags: "  --moon" padded to `column`, then
// the help wrapped at 78 columns, each line ended by a newline.
std::string OverlayOptionsHelp(std::size_t column);

// "[--moon] [--darkness] [--safe-lines]": the flags for a usage line.
std::string OverlayFlagsSynopsis();
