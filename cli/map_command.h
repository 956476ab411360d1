#pragma once
// "skyvane map": the map of one or more "Calculate" presses, drawn onto the
// clean world map and written to a file, without a display.

// Runs the command with the arguments that follow "map" (argv[0] is the first
// of them; argc may be 0). Returns the exit status: 0 when the
// file was written, 2 for bad usage (one line on stderr naming the argument),
// 1 when a press or the writing fails (its message on stderr; no file is
// written).
int RunMapCommand(int argc, char** argv);
