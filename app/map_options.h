#pragma once
// The arguments of "skyvane map": the presses and the output file. No Qt.

#include <string>
#include <vector>

#include "calculate.h"

enum class OutputKind { kPng, kBmp, kSvg };

struct MapRequest {
  std::vector<CalculateTexts> presses;  // at least one, each complete
  std::string out = "skyvane-map.png";
  OutputKind kind = OutputKind::kPng;   // by the extension of out
};

// Reads the arguments that follow "map" (see skyvane map --help): --date,
// --hour, --ra, --dec for each press, --then between presses (a press takes
// what it does not give from the press before), --out once. The numbers stay
// texts, read by the press as the window's fields are; the date must be a
// valid date (options::ParseIsoDate). Throws options::UsageError naming the
// argument.
MapRequest ParseMapArguments(int argc, char** argv);
