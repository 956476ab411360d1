#pragma once
// The options of "skyvane log"'s sub-commands read into a LogRequest through
// the one option reader (options.h); "import" takes its files as operands.

#include <string_view>

#include "log_reports.h"

// Reads argv[0] .. argv[argc - 1], the arguments after the sub-command
// `command` (import, export, zhr, r, list or profile), checks each value
// against its range and the options against each other. Throws
// options::UsageError naming the option.
LogRequest ReadLogRequest(std::string_view command, int argc, const char* const* argv);
