#pragma once
// A shower chosen by its code, one rule for every command and window: codes
// are compared without case, an unknown code is bad usage naming the nearest
// codes, and a shower outside its activity period has no radiant, ZHR or rate
// on that date.

#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue.h"

// The shower with that code ("per" finds PER). Throws options::UsageError
// "invalid value for OPTION: unknown shower code 'X' (nearest: A, B, C)".
const Shower& ChosenShower(const ShowerCatalogue& catalogue, std::string_view code,
                           std::string_view option = "--shower");

// The shower's period as "07-17 to 08-24".
std::string PeriodText(const Shower& shower);

// A shower asked for on a date outside its period: a failure (exit status 1,
// or a message in a window), not bad usage.
class ShowerNotActiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ShowerNotActiveError "PER is not active on 2026-03-01 (period 07-17
// to 08-24)" unless the shower is active at jdUt (IsActive: jdUt's UT date
// within the period). dateText names the date for the message.
void RequireActive(const Shower& shower, double jdUt, std::string_view dateText);
