#pragma once
// "skyvane rates" below the command line: the conditions at one place and
// instant written as a table (texts in the chosen language) or as JSON.

#include <string>

#include "observing_conditions.h"
#include "sky_quality.h"

// What the rates command computed, with the texts of its heading.
struct RatesAtInstant {
  std::string when;           // the instant as given: "2026-08-12 22:00 UT"
  double jd = 0.0;            // the instant, Julian Day (UT)
  double latDeg = 0.0;        // -90 to 90, north positive
  double lonEastDeg = 0.0;    // -180 to 180, east positive
  std::string showerName;     // "Perseids (PER)" or the typed radiant
  bool percentOfZhr = false;  // the rate is in % of ZHR (no ZHR known or given)
  DarkSky sky;                // the place's dark sky
  ObservingConditions conditions;
};

// The JSON object, ended by a newline.
std::string RatesJson(const RatesAtInstant& r);

// The table, ended by a newline.
std::string RatesTable(const RatesAtInstant& r);
