#pragma once
// "skyvane clouds": the cloud cover forecast fetched from ECMWF's open data.

// Runs "skyvane clouds" with the arguments after the command's name. Returns
// the exit status: 0 done, 1 the forecast could not be fetched or written, 2
// bad usage.
int RunCloudsCommand(int argc, char** argv);
