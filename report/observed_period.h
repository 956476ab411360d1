#pragma once
// One counting period of the observer's log, as the night's report lists it.

#include <cstdint>
#include <optional>
#include <string>

struct ObservedPeriodRow {
  int64_t startUt = 0;      // seconds of UT since 1970
  int64_t endUt = 0;
  double teffHours = 0.0;   // effective observing time
  double lm = 0.0;          // limiting magnitude of the period
  int64_t meteors = 0;      // N of the night's shower
  std::optional<double> zhr;  // none when the radiant was not above the horizon
  double sigma = 0.0;       // sqrt(0.5 + N) C / Teff, with zhr
  bool used = false;        // whether a ZHR profile would take it
  std::string reason;       // why not used; empty when used
};
