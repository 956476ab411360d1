#pragma once
// `skyvane rates`: the observing conditions and the hourly rate of a meteor
// shower at one place and one instant, as a table or as JSON.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shower_rate_inputs.h"

// Finds a shower by its code (e.g. "PER") and gives its numbers at jdUt
// (radiant with its drift, ZHR on that date, r); nullopt for an unknown code.
using ShowerLookup =
    std::function<std::optional<ShowerRateInputs>(std::string_view code, double jdUt)>;

// Runs the command with the arguments that follow "rates" (argv[0] is the
// first of them; argc may be 0). Writes the result to stdout, or one line
// naming the bad argument to stderr. Returns 0 on success, 2 for bad usage.
// showers resolves --shower; without it --shower is refused as unknown.
int RunRatesCommand(int argc, char** argv, const ShowerLookup& showers = nullptr);

// The same, collecting what would go to stdout and stderr.
int RunRatesCommand(int argc, char** argv, std::string& out, std::string& err,
                    const ShowerLookup& showers = nullptr);
