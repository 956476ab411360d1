#pragma once
// "skyvane season": a shower's nights at one place, as a table, JSON or a
// chart file.

// Runs "skyvane season" with the arguments after the command's name. Returns
// the exit status: 0 done, 1 the season could not be computed or written, 2
// bad usage.
int RunSeasonCommand(int argc, char** argv);
