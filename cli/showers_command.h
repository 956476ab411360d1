#pragma once
// `skyvane showers`: the meteor showers active at an instant, every shower of
// the catalogue with its maximum in a year, as a table, JSON or an iCalendar
// file.

#include <string>

// Runs the command with the arguments that follow "showers" (argv[0] is the
// first of them; argc may be 0). Returns the exit status: 0 on success, 2 for
// bad usage (one line naming the option on stderr, nothing on stdout). A
// user's shower file that cannot be used gets one line on stderr; the
// built-in catalogue is used and the command goes on.
int RunShowersCommand(int argc, char** argv);

// The same, collecting what would go to stdout and stderr.
int RunShowersCommand(int argc, char** argv, std::string& out, std::string& err);
