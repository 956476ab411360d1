#pragma once
// A computed night written for "skyvane night": as a table (the heading,
// the events in local and UT time, a row per step, the expected total; the
// texts in the chosen language) or as JSON (English keys, instants in ISO
// 8601 UTC, numbers with a decimal point whatever the locale).

#include <string>

#include "night_setup.h"

// The JSON object of the night, ended by a newline.
std::string NightJson(const NightSetup& night, const NightRequest& request);

// The table of the night, ended by a newline.
std::string NightTable(const NightSetup& night, const NightRequest& request);
