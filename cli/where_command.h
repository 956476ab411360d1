#pragma once
// "skyvane where": where within a distance of home to watch a shower tonight.

// Runs "skyvane where" with the arguments after the command's name. Returns
// the exit status: 0 done, 1 the night could not be computed or written, 2
// bad usage.
int RunWhereCommand(int argc, char** argv);
