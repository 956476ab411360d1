#pragma once
// "skyvane report": the night at one place on one PDF page, with the map at
// the best hour, the night chart, the times and the planets' ephemeris.

// Runs the command with the arguments after its name. Returns the exit
// status: 0 written, 1 the night could not be computed or written, 2 bad usage.
int RunReportCommand(int argc, char** argv);
