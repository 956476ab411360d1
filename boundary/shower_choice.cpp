/*
 * Resolves a shower code against a catalogue and checks its activity period, giving two kinds of
 * failure: an unknown code is a UsageError naming the option and the nearest codes, and a date
 * outside the period is a ShowerNotActiveError.
 */
#include "shower_choice.h"

#include <cstdio>

#include "options.h"
#include "shower_model.h"

const Shower& ChosenShower(const ShowerCatalogue& catalogue, std::string_view code,
                           std::string_view option) {
  if (const Shower* shower = catalogue.Find(code)) return *shower;
  std::string nearest;
  // Looks up at most three nearest codes from only the first 16 characters of what was typed.
  for (const std::string& c : catalogue.NearestCodes(code.substr(0, 16), 3)) {
    nearest += (nearest.empty() ? "" : ", ") + c;
  }
  throw options::UsageError{"invalid value for " + std::string(option) + ": unknown shower code " +
                            options::Quoted(code) + " (nearest: " + nearest + ")"};
}

std::string PeriodText(const Shower& shower) {
  char text[32];
  // Months and days take two digits each, giving "07-17 to 08-24", well within 32 bytes.
  std::snprintf(text, sizeof text, "%02d-%02d to %02d-%02d", shower.start.month, shower.start.day,
                shower.end.month, shower.end.day);
  return text;
}

void RequireActive(const Shower& shower, double jdUt, std::string_view dateText) {
  if (IsActive(shower, jdUt)) return;
  throw ShowerNotActiveError(shower.code + " is not active on " + std::string(dateText) +
                             " (period " + PeriodText(shower) + ")");
}
