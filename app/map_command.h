#pragma once
// "skyvane map": the map of one or more "Calculate" presses, drawn onto the
// clean world map and written to a file, without a display.

// argv[0] is "map"; the options follow. Returns the exit status: 0 when the
// file was written, 2 for bad usage (one line on stderr naming the argument),
// 1 when a press or the writing fails (its message on stderr; no file is
// written).
int RunMapCommand(int argc, char** argv);
