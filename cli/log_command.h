#pragma once
// `skyvane log`: the observation log. import reads IMO VMDB CSV files into the
// observation database, export writes them back, zhr and r compute a shower's
// zenithal hourly rates and population index from it, list shows its sessions.

// Runs the command with the arguments that follow "log" (argv[0] is the
// sub-command; argc may be 0). Results on stdout, messages on stderr.
// Returns 0 on success, 1 for a failure (a refused file or row included), 2
// for bad usage.
int RunLogCommand(int argc, char** argv);
