#pragma once
// `skyvane ephemeris`: the places of the Sun, the Moon and the planets for one
// instant and observer, as a table or as JSON.

#include <string>

// Runs the command with the arguments that follow "ephemeris" (argv[0] is the
// first of them; argc may be 0). Writes the result to stdout, or one line
// naming the bad argument to stderr. Returns the exit status: 0 on success,
// 2 for bad usage (nothing is written to stdout then), 1 when stdout cannot
// be written (the system's reason on stderr).
int RunEphemerisCommand(int argc, char** argv);

// The same, collecting what would go to stdout and stderr.
int RunEphemerisCommand(int argc, char** argv, std::string& out, std::string& err);
