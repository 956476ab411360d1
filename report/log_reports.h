#pragma once
// "skyvane log" below the command line: the sub-commands that read the
// observation store (zhr, r, profile, list) and give their output as a table
// in the chosen language or as JSON (English keys), ready to be written.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "activity_profile.h"
#include "catalogue.h"

// A failure: the one line after "skyvane log: ", exit status 1.
struct LogFailure {
  std::string message;
};

// What every sub-command reads from its command line.
struct LogRequest {
  std::optional<std::string> db;
  std::vector<std::string> files;
  std::vector<int64_t> sessions;
  std::optional<std::string> outDir;
  std::optional<std::string> shower;
  std::optional<double> r;
  bool periods = false;
  std::optional<double> binDeg;
  std::optional<double> slFrom, slTo;
  bool json = false;
  // profile
  bool rFit = false;
  std::optional<int32_t> year;
  std::optional<double> shiftDeg, meteors, minBinDeg, maxBinDeg;
  ProfileRules rules;
  std::optional<std::string> out;
};

// The observation database: --db, else the user's default; with `create`,
// the default's folder is made. Throws LogFailure when it cannot be.
std::string LogDatabasePath(const LogRequest& q, bool create);

// "log zhr": the shower's ZHR per rate period (--periods) or in bins of
// solar longitude (--bin). Throws options::UsageError (an unknown shower,
// SPO), StoreError.
std::string LogZhr(const LogRequest& q, const ShowerCatalogue& catalogue);

// What "log r" writes: the fitted population index, and a warning line for
// distributions left out (empty: none).
struct LogOutput {
  std::string text;
  std::string warning;
};

// "log r": the population index fitted to the stored magnitude
// distributions. Throws LogFailure (no meteors), options::UsageError,
// StoreError.
LogOutput LogPopulationIndex(const LogRequest& q, const ShowerCatalogue& catalogue);

// "log profile": the activity profile over the year, its chart written to
// --out (nothing more to write then without --json). Throws LogFailure,
// options::UsageError, StoreError.
std::string LogProfile(const LogRequest& q, const ShowerCatalogue& catalogue);

// "log list": the stored sessions. Throws StoreError.
std::string LogList(const LogRequest& q);
