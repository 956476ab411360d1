#pragma once
// The options that "skyvane night", "report" and "season" share, read into a
// NightRequest, and the steps those commands take alike: the catalogue, the
// night, the sky from the user's atlas.

#include <optional>
#include <string>
#include <vector>

#include "night_setup.h"
#include "options.h"

// The options that "night", "report" and "season" share.
extern const std::vector<options::OptionSpec> kNightOptions;

// Reads the shared options of a parsed command line into a request; options
// not shared are skipped. Throws options::UsageError naming the option.
// --lm, --sqm and --bortle give the dark sky (limits::DarkSkyOptions).
NightRequest NightRequestFromOptions(const std::vector<options::Option>& given);

// With no sky given (--lm, --sqm, --bortle), the sky at the request's place
// from an imported atlas (AtlasDarkSkyAt), if any.
void TakeAtlasSky(const char* command, NightRequest* request);

// Reads the catalogue for a command; false (with the message written to
// stderr as "skyvane COMMAND: ...") when a named --showers file cannot be used.
bool LoadCatalogue(const char* command, const std::optional<std::string>& file,
                   ShowerCatalogue* catalogue);

// The night, or nothing with *status set to the exit status of its failure
// (2 bad usage, 1 cannot be computed) and its message written to stderr.
std::optional<NightSetup> Night(const char* command, const NightRequest& request,
                                const ShowerCatalogue& catalogue, int* status);

// The extension of a file name, lower case, "" without one.
std::string Extension(const std::string& path);

// The file named by --showers among the parsed options, if any. Throws
// options::UsageError for an empty name.
std::optional<std::string> ShowersFileOption(const std::vector<options::Option>& given);

// The file named by --clouds among the parsed options, if any. Throws
// options::UsageError for an empty name.
std::optional<std::string> CloudsFileOption(const std::vector<options::Option>& given);

// Reads the cloud forecast of --clouds into the request; false (with the
// message written to stderr as "skyvane COMMAND: ...") when it cannot be read.
bool LoadClouds(const char* command, const std::optional<std::string>& file, NightRequest* request);

// The --clouds line of a command's --help.
extern const char kCloudsOptionHelp[];
