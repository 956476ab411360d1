#pragma once
// The command-line flags of the optional overlays, from the overlays' own
// list (map/overlay.h): `skyvane map` and `skyvane report` take every flag
// that an overlay declares, with the help line it declares, and
// --safe-lines, the lines in the colour-blind safe palette (line_palette.h).
// A command that has a flag of the same name for itself (report's --clouds,
// the night's forecast) names it in taken, and the overlay's is left out.

#include <string>
#include <string_view>
#include <vector>

#include "map_inputs.h"
#include "options.h"

// One option-table entry per optional overlay ("--moon", no value;
// "--clouds", a value).
std::vector<options::OptionSpec> OverlayOptionSpecs(
    const std::vector<std::string_view>& taken = {});

// Chooses the overlay whose flag option is, keeping the value of a flag that
// takes one (MapOverlayOptions::values), or the safe palette for
// --safe-lines; false when it is neither. Throws options::UsageError for an
// empty value.
bool ReadOverlayOption(const options::Option& option, MapOverlayOptions* overlays,
                       const std::vector<std::string_view>& taken = {});

// The help lines of the overlays' flags: "  --moon" (or "  --clouds FILE")
// padded to `column`, then the help wrapped at 78 columns, each line ended by
// a newline.
std::string OverlayOptionsHelp(std::size_t column, const std::vector<std::string_view>& taken = {});

// "[--moon] [--darkness] [--clouds FILE] [--safe-lines]": the flags for a
// usage line.
std::string OverlayFlagsSynopsis(const std::vector<std::string_view>& taken = {});
