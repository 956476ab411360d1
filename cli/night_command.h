#pragma once
// "skyvane night": the night at one place as a chart file, a table or JSON.

// Runs "skyvane night" with the arguments after the command's name. Returns
// the exit status: 0 done, 1 the night could not be computed or written, 2 bad
// usage.
int RunNightCommand(int argc, char** argv);
