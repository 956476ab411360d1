#pragma once
// A computed season written for "skyvane season": as a table (a night a
// line, the maximum and the best night marked; texts in the chosen language)
// or as JSON (English keys, instants in ISO 8601 UTC).

#include <string>

#include "season.h"

// The JSON object of the season, ended by a newline.
std::string SeasonJson(const Season& s, const SeasonRequest& q);

// The table of the season, ended by a newline.
std::string SeasonTable(const Season& s, const SeasonRequest& q);
