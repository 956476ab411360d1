#pragma once
// A catalogue shower as the map's shadings take it.

#include <optional>

#include "catalogue.h"
#include "map_inputs.h"

// The shower for the shadings of a press at jdUt (JD UT): its radiant on
// every instant (RadiantAt) with ZHR(solar longitude) and its r. Nothing when
// the catalogue knows no ZHR for it at jdUt (a variable ZHR, or no activity
// profile): the shading then reads as a percentage of the ZHR, as for a
// radiant typed by hand, rather than with an invented rate.
std::optional<MapShower> MapShowerAt(const Shower& shower, double jdUt);
