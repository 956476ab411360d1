#pragma once
// `skyvane rates`: the observing conditions and the hourly rate of a meteor
// shower at one place and one instant, as a table or as JSON.

#include <optional>
#include <string>
#include <string_view>

#include "shower_rate_inputs.h"

// Runs the command with the arguments that follow "rates" (argv[0] is the
// first of them; argc may be 0). Writes the result to stdout, or one line
// naming the bad argument to stderr. Returns 0 on success, 1 when the rate
// cannot be given (a shower out of season or without a known ZHR, a bad
// --showers file, stdout not writable), 2 for bad usage. --shower is looked
// up in the program's catalogue (ProgramShowerCatalogue, with --showers FILE).
int RunRatesCommand(int argc, char** argv);

// The same, collecting what would go to stdout and stderr.
int RunRatesCommand(int argc, char** argv, std::string& out, std::string& err);
