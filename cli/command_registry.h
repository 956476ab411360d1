#pragma once
// The commands of the command line, one table: each command's name, its
// one-line summary and its run function. `skyvane --help`, the manual page and
// the shell completions are made from it; adding a command is its own file
// plus one line of the table (command_registry.cpp).

#include <span>
#include <string_view>

struct CommandEntry {
  std::string_view name;     // "night"
  std::string_view summary;  // one line for skyvane --help
  // Runs the command with the arguments after its name; returns the exit
  // status (0 done, 1 failed, 2 bad usage). Every command answers --help.
  int (*run)(int argc, char** argv);
};

// Every command, in the order skyvane --help lists them.
std::span<const CommandEntry> Commands();

// Runs a command line whose argv[1] is a command or a program option:
// --help (the commands from the table), --version, --commands (their names,
// one a line, for scripts), or a command's name. Returns the exit status; an
// unknown command is bad usage (2).
int RunCommandLine(int argc, char** argv);
