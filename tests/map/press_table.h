#pragma once
// The presses whose canvas operations are kept in tests/map/presses/<name>.txt.
// The test compares each press with its file; tools/regenerate-press-goldens.sh
// writes the files from this table (map_press_goldens).

#include "calculate.h"

namespace map_test {

struct Press {
  const char* name;  // also the file of its expected canvas operations
  CalculateTexts texts;
  char separator;
};

// Presses covering the branches: the default radiant (the Perseids at their
// maximum); a radiant at the North Pole near the June solstice; on the
// equator near the December solstice; a southern radiant (southern-cap flag,
// declination moved north) at the March equinox; right ascensions just after
// 0 h and just before 24 h.
inline const Press kPresses[] = {
    {"default_radiant", {"57", "3,0", "22,5", "2002-08-12"}, ','},
    {"declination_90_june_solstice", {"90", "0", "12", "2002-06-21"}, '.'},
    {"declination_0_december_solstice", {"0", "6", "0", "2002-12-22"}, '.'},
    {"southern_radiant_march_equinox", {"-40", "12", "18", "2002-03-20"}, '.'},
    {"right_ascension_near_0", {"20", "0.01", "3.5", "2002-10-21"}, '.'},
    {"right_ascension_near_24", {"20", "23.99", "3.5", "2002-10-21"}, '.'},
};

}  // namespace map_test
